#pragma once
#include <string>
#include <vector>

namespace fakes {

// A page as poppler's pdftoppm paints it: one grey byte a pixel, row by row.
struct GreyPicture {
    int width = 0, height = 0;
    std::vector<unsigned char> pixels;
};

// Every page of a PDF file at the resolution (dots per inch); empty when pdftoppm fails.
std::vector<GreyPicture> PdfPictures(const std::string& pdf, int dpi);

// How far two pictures of one size differ (-1 when their sizes differ): for each pixel, how
// far its grey level lies outside those of the same pixel and its neighbours in the other
// picture; the largest such distance, and how many pixels lie further out than the tolerance.
// A glyph set a fraction of a pixel aside (the rasterizer snaps glyphs to quarter pixels)
// stays within its neighbours; a mark drawn in one picture only does not.
struct PictureDifference {
    int largest = -1;
    long beyond = 0;
};
PictureDifference ComparePictures(const GreyPicture& a, const GreyPicture& b, int tolerance);

// "" when the two PDFs have as many pages and each pair of pages looks alike at the
// resolution, within the tolerance in grey levels; otherwise what differs. Pages with nothing
// drawn on them prove nothing and are reported too.
std::string DifferentPictures(const std::string& pdfA, const std::string& pdfB, int dpi, int tolerance);

}  // namespace fakes

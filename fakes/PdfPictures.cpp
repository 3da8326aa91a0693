#include "fakes/PdfPictures.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "fakes/TempDir.h"

namespace fakes {

namespace {

// A binary PGM ("P5") as pdftoppm writes it.
GreyPicture ReadPgm(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int width = 0, height = 0, maxval = 0;
    in >> magic >> width >> height >> maxval;
    in.get();  // the one blank after the header
    GreyPicture p;
    if (magic != "P5" || width <= 0 || height <= 0 || maxval != 255) return p;
    p.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    in.read(reinterpret_cast<char*>(p.pixels.data()), static_cast<std::streamsize>(p.pixels.size()));
    if (!in) return GreyPicture{};
    p.width = width, p.height = height;
    return p;
}

}  // namespace

std::vector<GreyPicture> PdfPictures(const std::string& pdf, int dpi) {
    TempDir dir("orvex-pictures");
    std::string cmd = "pdftoppm -q -gray -r " + std::to_string(dpi) + " '" + pdf + "' '" + dir.File("p") + "'";
    if (std::system(cmd.c_str()) != 0) return {};
    // p-1.pgm ... p-N.pgm, the number padded to the width of the last one.
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(dir.Path())) files.push_back(e.path().string());
    std::sort(files.begin(), files.end());
    std::vector<GreyPicture> pages;
    for (const std::string& f : files) pages.push_back(ReadPgm(f));
    return pages;
}

namespace {

// How far a pixel of one picture lies outside the grey levels around the same place in the
// other (the pixel and its eight neighbours).
int Outside(const GreyPicture& p, const GreyPicture& other, int x, int y) {
    int lo = 255, hi = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= other.width || ny >= other.height) continue;
            int g = other.pixels[static_cast<size_t>(ny) * static_cast<size_t>(other.width) + static_cast<size_t>(nx)];
            lo = std::min(lo, g), hi = std::max(hi, g);
        }
    int g = p.pixels[static_cast<size_t>(y) * static_cast<size_t>(p.width) + static_cast<size_t>(x)];
    return g < lo ? lo - g : g > hi ? g - hi : 0;
}

}  // namespace

PictureDifference ComparePictures(const GreyPicture& a, const GreyPicture& b, int tolerance) {
    PictureDifference d;
    if (a.width != b.width || a.height != b.height || a.pixels.size() != b.pixels.size()) return d;
    d.largest = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            int diff = std::max(Outside(a, b, x, y), Outside(b, a, x, y));
            d.largest = std::max(d.largest, diff);
            if (diff > tolerance) ++d.beyond;
        }
    return d;
}

std::string DifferentPictures(const std::string& pdfA, const std::string& pdfB, int dpi, int tolerance) {
    std::vector<GreyPicture> a = PdfPictures(pdfA, dpi), b = PdfPictures(pdfB, dpi);
    if (a.empty()) return "no pages painted from " + pdfA;
    if (a.size() != b.size()) return std::to_string(a.size()) + " pages against " + std::to_string(b.size());
    std::ostringstream out;
    for (size_t i = 0; i < a.size(); ++i) {
        PictureDifference d = ComparePictures(a[i], b[i], tolerance);
        bool drawn = std::any_of(a[i].pixels.begin(), a[i].pixels.end(), [](unsigned char g) { return g < 128; });
        if (d.largest < 0) {
            out << "page " << i + 1 << ": " << a[i].width << "x" << a[i].height << " against " << b[i].width << "x"
                << b[i].height << "\n";
        } else if (d.beyond > 0) {
            out << "page " << i + 1 << ": " << d.beyond << " pixels differ, by up to " << d.largest << " grey levels\n";
        } else if (!drawn) {
            out << "page " << i + 1 << ": nothing drawn\n";
        }
    }
    return out.str();
}

}  // namespace fakes

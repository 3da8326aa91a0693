#pragma once
#include <string>
#include <vector>

namespace print {

// PDF page count, merge and split (qpdf). Failures raise core::Exception with the file name.
int PdfPageCount(const std::string& path);
// Pages of every input in order into one output file.
void PdfMerge(const std::vector<std::string>& inputs, const std::string& output);
// Pages first..last (from 1, inclusive) of the input into the output.
void PdfExtractPages(const std::string& input, int first, int last, const std::string& output);
// One file per page, named outputPrefix + "_<n>.pdf"; returns their names in page order.
std::vector<std::string> PdfSplit(const std::string& input, const std::string& outputPrefix);

// The split-and-merge object the framework's PDF routines call.
class PdfSplitMerge {
public:
    int GetNumberOfPages(const std::string& path) const { return PdfPageCount(path); }
    void Merge(const std::vector<std::string>& inputs, const std::string& output) const { PdfMerge(inputs, output); }
    std::vector<std::string> Split(const std::string& input, const std::string& outputPrefix) const {
        return PdfSplit(input, outputPrefix);
    }
};

}  // namespace print

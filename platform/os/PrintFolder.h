#pragma once
// Where print jobs go when nothing is printed on paper: one file per job in a folder, named
// by its order, its origin and its kind (0001-TF_Preview.pdf, 0002-printer.prn), and a line
// for each on a stream ("printed: PATH", "opened: PATH"). Numbers go on from the files
// already in the folder.
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/os/Os.h"

namespace os {

class PrintFolderSink : public ShellSink, public PrinterPortSink {
public:
    // origin names the window a document came from ("" when none is known); processes go
    // on to next, which runs them.
    PrintFolderSink(std::string folder, std::ostream& out, std::function<std::string()> origin, ShellSink& next);

    int Run(const ShellRequest& request) override;
    void Send(const PrintJob& job) override;

    // The files written, in order.
    const std::vector<std::string>& Files() const { return files_; }

private:
    std::string Keep(const std::string& origin, const std::string& extension, const std::string& data,
                     const char* verb);

    std::string folder_;
    std::ostream& out_;
    std::function<std::string()> origin_;
    ShellSink& next_;
    std::vector<std::string> files_;
    int last_ = 0;
};

// Routes the shell's print and open requests and the printer port into a sink while it lives.
class ScopedPrintFolder {
public:
    explicit ScopedPrintFolder(PrintFolderSink& sink) {
        SetShellSink(&sink);
        SetPrinterPortSink(&sink);
    }
    ~ScopedPrintFolder() {
        SetShellSink(nullptr);
        SetPrinterPortSink(nullptr);
    }
    ScopedPrintFolder(const ScopedPrintFolder&) = delete;
    ScopedPrintFolder& operator=(const ScopedPrintFolder&) = delete;
};

}  // namespace os

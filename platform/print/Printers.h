#pragma once
// The workstation's printers as the print spooler keeps them: each printer has its driver, port,
// device mode (the paper it prints on) and the named forms (paper sizes) it offers. The stand-in
// starts with one dot-matrix printer holding the standard forms; tests and the host install
// others. A printer can be told to fail opening, listing or adding forms with the system's text.
#include <memory>
#include <string>
#include <vector>

namespace print {

class Document;

// Device-mode fields (which members of the device mode are set).
constexpr unsigned kDmPaperSize = 0x00000002;
constexpr unsigned kDmFormName = 0x00010000;

// Sizes and printable area in thousandths of a millimetre.
struct PrinterForm {
    std::string name;
    unsigned flags = 0;  // 0 a user form, 1 built into the spooler
    long width = 0, height = 0;
    long left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const PrinterForm&) const = default;
};

struct DeviceMode {
    unsigned fields = 0;
    std::string formName;
    int paperSize = 9;  // 9 A4; past the standard ones, a form's place in the printer's list
    bool operator==(const DeviceMode&) const = default;
};

struct PrinterInfo {
    std::string name, driver, port;
    bool hasDeviceMode = true;
    DeviceMode devMode;
    std::vector<PrinterForm> forms;
    std::string openError, enumError, addError;  // "" when the call works
};

// Replaces the printers; defaultIndex names the current one (-1 for none).
void InstallPrinters(std::vector<PrinterInfo> printers, int defaultIndex = 0);
// Back to the stand-in's own single printer.
void ResetPrinters();
std::vector<std::string> PrinterNames();
// A copy of the current printer, or nullptr when the system has none.
std::unique_ptr<PrinterInfo> CurrentPrinter();
// A copy of a printer by name, nullptr when there is none of that name.
std::unique_ptr<PrinterInfo> FindPrinter(const std::string& name);
// Makes the named printer current with the given device mode; false when it does not exist.
bool SelectPrinter(const std::string& name, const DeviceMode& devMode);

// A printer opened for its forms.
class OpenedPrinter {
public:
    // nullptr when the printer does not exist or cannot be opened.
    static std::unique_ptr<OpenedPrinter> Open(const std::string& name);
    const std::string& Name() const { return name_; }
    // The printer's forms; raises core::Exception with the system's text when listing fails.
    std::vector<PrinterForm> EnumForms() const;
    // False when the printer has no form of that name.
    bool DeleteForm(const std::string& formName);
    // Raises core::Exception with the system's text when the form cannot be added (a name taken).
    void AddForm(const PrinterForm& form);

private:
    explicit OpenedPrinter(std::string name) : name_(std::move(name)) {}
    std::string name_;
};

// The system's text for a form that exists already.
extern const char* const kFormExistsText;

// Prints a document on the named printer ("" for the current one): a PDF in the temporary folder
// handed to the shell's print with "lp -d PRINTER". Returns the file written.
std::string PrintDocumentOn(const Document& doc, const std::string& printer);

}  // namespace print

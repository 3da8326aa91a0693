#include "platform/print/Printers.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <unistd.h>

#include "platform/core/Errors.h"
#include "platform/os/Os.h"
#include "platform/print/Document.h"
#include "platform/print/Render.h"

namespace print {

const char* const kFormExistsText = "O arquivo já existe.";

namespace {

std::vector<PrinterInfo> StandardPrinters() {
    PrinterInfo p;
    p.name = "Epson LX-300";
    p.driver = "winspool";
    p.port = "LPT1:";
    p.forms = {{"Letter", 1, 215900, 279400, 0, 0, 215900, 279400},
               {"Legal", 1, 215900, 355600, 0, 0, 215900, 355600},
               {"A4", 1, 210000, 297000, 0, 0, 210000, 297000}};
    return {p};
}

struct Spooler {
    std::mutex mutex;
    std::vector<PrinterInfo> printers = StandardPrinters();
    int current = 0;

    PrinterInfo* Find(const std::string& name) {
        auto it = std::find_if(printers.begin(), printers.end(), [&](const PrinterInfo& p) { return p.name == name; });
        return it == printers.end() ? nullptr : &*it;
    }
};

Spooler& TheSpooler() {
    static Spooler s;
    return s;
}

std::string Quote(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

}  // namespace

void InstallPrinters(std::vector<PrinterInfo> printers, int defaultIndex) {
    Spooler& s = TheSpooler();
    std::lock_guard lock(s.mutex);
    s.printers = std::move(printers);
    s.current = defaultIndex < static_cast<int>(s.printers.size()) ? defaultIndex : -1;
}

void ResetPrinters() { InstallPrinters(StandardPrinters(), 0); }

std::vector<std::string> PrinterNames() {
    Spooler& s = TheSpooler();
    std::lock_guard lock(s.mutex);
    std::vector<std::string> out;
    for (const auto& p : s.printers) out.push_back(p.name);
    return out;
}

std::unique_ptr<PrinterInfo> CurrentPrinter() {
    Spooler& s = TheSpooler();
    std::lock_guard lock(s.mutex);
    if (s.current < 0 || s.current >= static_cast<int>(s.printers.size())) return nullptr;
    return std::make_unique<PrinterInfo>(s.printers[static_cast<size_t>(s.current)]);
}

std::unique_ptr<PrinterInfo> FindPrinter(const std::string& name) {
    Spooler& s = TheSpooler();
    std::lock_guard lock(s.mutex);
    PrinterInfo* p = s.Find(name);
    return p ? std::make_unique<PrinterInfo>(*p) : nullptr;
}

bool SelectPrinter(const std::string& name, const DeviceMode& devMode) {
    Spooler& s = TheSpooler();
    std::lock_guard lock(s.mutex);
    PrinterInfo* p = s.Find(name);
    if (!p) return false;
    p->devMode = devMode;
    s.current = static_cast<int>(p - s.printers.data());
    return true;
}

std::unique_ptr<OpenedPrinter> OpenedPrinter::Open(const std::string& name) {
    Spooler& s = TheSpooler();
    std::lock_guard lock(s.mutex);
    PrinterInfo* p = s.Find(name);
    if (!p || !p->openError.empty()) return nullptr;
    return std::unique_ptr<OpenedPrinter>(new OpenedPrinter(name));
}

std::vector<PrinterForm> OpenedPrinter::EnumForms() const {
    Spooler& s = TheSpooler();
    std::lock_guard lock(s.mutex);
    PrinterInfo* p = s.Find(name_);
    if (!p) return {};
    if (!p->enumError.empty()) throw core::Exception(p->enumError);
    return p->forms;
}

bool OpenedPrinter::DeleteForm(const std::string& formName) {
    Spooler& s = TheSpooler();
    std::lock_guard lock(s.mutex);
    PrinterInfo* p = s.Find(name_);
    if (!p) return false;
    auto it = std::find_if(p->forms.begin(), p->forms.end(), [&](const PrinterForm& f) { return f.name == formName; });
    if (it == p->forms.end()) return false;
    p->forms.erase(it);
    return true;
}

void OpenedPrinter::AddForm(const PrinterForm& form) {
    Spooler& s = TheSpooler();
    std::lock_guard lock(s.mutex);
    PrinterInfo* p = s.Find(name_);
    if (!p) throw core::Exception(kFormExistsText);
    if (!p->addError.empty()) throw core::Exception(p->addError);
    for (const auto& f : p->forms)
        if (f.name == form.name) throw core::Exception(kFormExistsText);
    p->forms.push_back(form);
}

std::string PrintDocumentOn(const Document& doc, const std::string& printer) {
    static std::atomic<unsigned> counter{0};
    std::string path =
        os::TempFolder() + "orvex-print-" + std::to_string(::getpid()) + "-p" + std::to_string(++counter) + ".pdf";
    RenderPdf(doc, path);
    os::ShellRequest r;
    r.kind = os::ShellRequest::Kind::Print;
    r.file = path;
    r.command = (printer.empty() ? "lp " : "lp -d " + Quote(printer) + " ") + Quote(path);
    os::CurrentShellSink().Run(r);
    return path;
}

}  // namespace print

#pragma once
#include <string>
#include <vector>

// Operating-system services of the workstation: folders, environment, shell and printer port.
// Everything that would hand a file to another program goes through a sink, so tests can
// install a recording sink and see the file and the command instead of running anything.
namespace os {

// The temporary folder, always with a trailing '/' (TMPDIR, else /tmp/).
std::string TempFolder();
std::string CurrentFolder();  // without trailing '/'
void SetCurrentFolder(const std::string& folder);
// Full path of a file name in the current folder.
std::string ExpandFileName(const std::string& fileName);

// Renames a file unless its new name is taken, in one step, so that no file written
// meanwhile under that name is replaced. False when the name is taken; other failures raise.
bool RenameNoReplace(const std::string& from, const std::string& to);

// Environment variable, "" when unset.
std::string GetEnv(const std::string& name);
void SetEnv(const std::string& name, const std::string& value);  // empty value unsets
std::string ComputerName();
// The terminal-services client name (ClientName) when set, else the computer name.
std::string WorkstationName();

// Called first thing in a program: the heap's next 64 MB are asked of the kernel in huge pages,
// so that a big read (a run's 10,000 items of 130 columns) faults in a few dozen pages rather than
// sixteen thousand; and it keeps them when freed. Nothing where the kernel gives no huge pages.
void UseHugePagesForHeap();

// One request to run or hand over something.
struct ShellRequest {
    // Recorded: a command of the Windows command interpreter, kept as written and never run.
    enum class Kind { Open, Print, Process, Recorded };
    Kind kind = Kind::Open;
    std::string file;        // Open/Print: the document; Process: empty
    std::string command;     // Process: the whole command line; Open/Print: the command that would run
    std::string parameters;
    std::string folder;      // working folder, "" for the current one
    bool wait = false;
    bool minimized = false;
};

class ShellSink {
public:
    virtual ~ShellSink() = default;
    // Returns the exit code when waiting, 0 when started, -1 when it could not start.
    virtual int Run(const ShellRequest& request) = 0;
};

// Keeps every request; runs nothing.
class RecordingShellSink : public ShellSink {
public:
    int Run(const ShellRequest& request) override {
        requests.push_back(request);
        return result;
    }
    std::vector<ShellRequest> requests;
    int result = 0;
};

// The active sink; nullptr restores the one that really runs programs.
void SetShellSink(ShellSink* sink);
ShellSink& CurrentShellSink();

class ScopedShellSink {
public:
    explicit ScopedShellSink(ShellSink& sink) { SetShellSink(&sink); }
    ~ScopedShellSink() { SetShellSink(nullptr); }
    ScopedShellSink(const ScopedShellSink&) = delete;
    ScopedShellSink& operator=(const ScopedShellSink&) = delete;
};

// Opens a document with the desktop's program for it (xdg-open).
int ShellOpen(const std::string& file, const std::string& parameters = "", const std::string& folder = "");
// Prints a document on the default printer (lp).
int ShellPrint(const std::string& file);
// Starts a command line through the shell.
int StartProcess(const std::string& commandLine, const std::string& folder = "", bool wait = false,
                 bool minimized = false);

// The Windows command interpreter copying a file to the printer port ("command.com /c type
// FILE > PRN"): the command line reaches the shell sink as written, to be recorded, and the
// file's bytes go to the printer port sink. Returns the shell sink's answer.
int TypeToPrinter(const std::string& commandLine, const std::string& file, bool minimized);

// A raw print job: bytes already in the printer's language, for a printer port or queue.
struct PrintJob {
    std::string port;  // "LPT1", "PRN", a queue name or a device path
    std::string file;  // the spooled file
    std::string data;  // its bytes
};

class PrinterPortSink {
public:
    virtual ~PrinterPortSink() = default;
    virtual void Send(const PrintJob& job) = 0;
};

class RecordingPrinterPortSink : public PrinterPortSink {
public:
    void Send(const PrintJob& job) override { jobs.push_back(job); }
    std::vector<PrintJob> jobs;
};

void SetPrinterPortSink(PrinterPortSink* sink);  // nullptr restores the system one
PrinterPortSink& CurrentPrinterPortSink();

class ScopedPrinterPortSink {
public:
    explicit ScopedPrinterPortSink(PrinterPortSink& sink) { SetPrinterPortSink(&sink); }
    ~ScopedPrinterPortSink() { SetPrinterPortSink(nullptr); }
    ScopedPrinterPortSink(const ScopedPrinterPortSink&) = delete;
    ScopedPrinterPortSink& operator=(const ScopedPrinterPortSink&) = delete;
};

// Writes the data to a spool file in the temporary folder and hands it to the printer port sink.
// The system sink copies it to the port's device when the port is a path, else queues it raw
// with "lp -d <port> -o raw <file>" through the shell sink.
void SendToPrinterPort(const std::string& port, const std::string& data);

}  // namespace os

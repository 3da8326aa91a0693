#pragma once
#include <string>

// Outside libraries of the workstation, loaded by file name at run time, their exports looked up
// and called, and unloaded when the holder goes: whichever way the caller leaves, no library
// stays mapped after its call.
namespace os {

// The folder of the running program, with a trailing '/'. Tests point it elsewhere so that the
// libraries a module loads "from the program's folder" come from where the test wants.
std::string ProgramFolder();
void SetProgramFolder(const std::string& folder);  // "" restores the program's own

// The platform's file name of a library ("libNAME.so").
std::string LibraryFileName(const std::string& name);

class SharedLibrary {
public:
    // Loads the file; a failure raises core::Exception with the system's text for it.
    explicit SharedLibrary(const std::string& path);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // The export of that name, nullptr when the library has none.
    void* Symbol(const std::string& name) const;
    template <class F>
    F* Function(const std::string& name) const {
        return reinterpret_cast<F*>(Symbol(name));
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    void* handle_ = nullptr;
};

// True while some holder of this process keeps the file loaded.
bool IsLibraryLoaded(const std::string& path);

}  // namespace os

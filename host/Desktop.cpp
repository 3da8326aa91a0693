#include "host/Desktop.h"

#include <dlfcn.h>

#include <mutex>

#include "platform/core/Errors.h"

namespace host {

namespace {

struct DesktopEntries {
    ui::Interaction* (*New)(const std::string*) = nullptr;
    void (*Delete)(ui::Interaction*) = nullptr;
    void (*RunUntilClosed)(ui::Interaction*) = nullptr;
    void (*Faults)(ui::Interaction*, std::vector<std::string>*) = nullptr;
    void (*Photograph)(ui::Interaction*, ui::Form*, const std::string*, std::vector<std::string>*) = nullptr;
};

template <typename F>
void Resolve(void* lib, const char* name, F& entry) {
    entry = reinterpret_cast<F>(::dlsym(lib, name));
    if (!entry) throw core::Exception(std::string("the desktop front end has no entry ") + name);
}

// Loaded once and kept: Qt is not made to be unloaded.
const DesktopEntries& LoadDesktop() {
#ifndef ORVEX_DESKTOP_LIBRARY
    throw core::Exception("this build has no desktop front end");
#else
    static DesktopEntries entries;
    static std::once_flag once;
    static std::string failure;
    std::call_once(once, [] {
        void* lib = ::dlopen(ORVEX_DESKTOP_BUILT, RTLD_NOW | RTLD_LOCAL);
        if (!lib) lib = ::dlopen(ORVEX_DESKTOP_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (!lib) {
            const char* why = ::dlerror();
            failure = std::string("cannot load the desktop front end: ") + (why ? why : ORVEX_DESKTOP_LIBRARY);
            return;
        }
        try {
            Resolve(lib, "orvex_desktop_new", entries.New);
            Resolve(lib, "orvex_desktop_delete", entries.Delete);
            Resolve(lib, "orvex_desktop_run_until_closed", entries.RunUntilClosed);
            Resolve(lib, "orvex_desktop_faults", entries.Faults);
            Resolve(lib, "orvex_desktop_photograph", entries.Photograph);
        } catch (const core::Exception& e) {
            failure = e.what();
        }
    });
    if (!failure.empty()) throw core::Exception(failure);
    return entries;
#endif
}

}  // namespace

bool Desktop::Built() {
#ifdef ORVEX_DESKTOP_LIBRARY
    return true;
#else
    return false;
#endif
}

Desktop::Desktop(const std::string& screenshotDir) : desktop_(LoadDesktop().New(&screenshotDir)) {}

Desktop::~Desktop() { LoadDesktop().Delete(desktop_); }

void Desktop::RunUntilClosed() { LoadDesktop().RunUntilClosed(desktop_); }

std::vector<std::string> Desktop::ScreenshotFaults() {
    std::vector<std::string> faults;
    LoadDesktop().Faults(desktop_, &faults);
    return faults;
}

std::vector<std::string> Desktop::Photograph(ui::Form& form, const std::string& dir) {
    std::vector<std::string> faults;
    LoadDesktop().Photograph(desktop_, &form, &dir, &faults);
    return faults;
}

}  // namespace host

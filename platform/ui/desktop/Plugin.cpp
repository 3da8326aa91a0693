// The entries through which a program that does not link the desktop front end (and Qt with it)
// uses it once it has loaded this library: orvex-host loads it only to show windows.
#include <string>
#include <vector>

#include "platform/ui/desktop/Desktop.h"

#define ORVEX_DESKTOP_ENTRY extern "C" __attribute__((visibility("default")))

using ui::desktop::DesktopInteraction;

ORVEX_DESKTOP_ENTRY ui::Interaction* orvex_desktop_new(const std::string* screenshotDir) {
    return new DesktopInteraction(ui::desktop::DesktopOptions{screenshotDir ? *screenshotDir : std::string()});
}

ORVEX_DESKTOP_ENTRY void orvex_desktop_delete(ui::Interaction* desktop) { delete static_cast<DesktopInteraction*>(desktop); }

ORVEX_DESKTOP_ENTRY void orvex_desktop_run_until_closed(ui::Interaction* desktop) {
    static_cast<DesktopInteraction*>(desktop)->RunUntilClosed();
}

ORVEX_DESKTOP_ENTRY void orvex_desktop_faults(ui::Interaction* desktop, std::vector<std::string>* faults) {
    *faults = static_cast<DesktopInteraction*>(desktop)->ScreenshotFaults();
}

ORVEX_DESKTOP_ENTRY void orvex_desktop_photograph(ui::Interaction* desktop, ui::Form* form, const std::string* dir,
                                                  std::vector<std::string>* faults) {
    *faults = static_cast<DesktopInteraction*>(desktop)->Photograph(*form, *dir);
}

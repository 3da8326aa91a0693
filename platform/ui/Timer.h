#pragma once
#include "platform/core/DateTime.h"
#include "platform/ui/Control.h"

namespace ui {

// The toolkit's TTimer on core::Clock: it fires from Application::ProcessMessages (or
// Timer::FireDue) once its interval has passed on the clock, so tests advance the clock
// instead of sleeping. Several elapsed intervals fire once, as coalesced timer messages did.
class Timer : public Component {
public:
    explicit Timer(Component* owner);
    ~Timer() override;
    ORVEX_CLASS("TTimer", Component)

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    unsigned Interval() const { return interval_; }
    void SetInterval(unsigned ms);
    core::DateTime NextDue() const { return due_; }

    NotifyEvent OnTimer;

    // Fires every enabled timer whose time has come; returns how many fired.
    static int FireDue();

private:
    void Restart();
    bool enabled_ = true;
    unsigned interval_ = 1000;
    core::DateTime due_;
};

}  // namespace ui

#include "platform/ui/Timer.h"

#include <algorithm>
#include <vector>

#include "platform/ui/Dispatch.h"

namespace ui {

namespace {
std::vector<Timer*>& LiveTimers() {
    static std::vector<Timer*> timers;
    return timers;
}
constexpr double kMsPerDay = 86400000.0;
// Clock steps computed in seconds or days round differently from milliseconds.
constexpr double kTolerance = 1e-9;
}  // namespace

Timer::Timer(Component* owner) : Component(owner) {
    LiveTimers().push_back(this);
    Restart();
}

Timer::~Timer() { std::erase(LiveTimers(), this); }

void Timer::SetEnabled(bool v) {
    if (enabled_ == v) return;
    enabled_ = v;
    if (v) Restart();
}

void Timer::SetInterval(unsigned ms) {
    interval_ = ms;
    Restart();
}

void Timer::Restart() { due_ = core::Clock::Now() + interval_ / kMsPerDay; }

int Timer::FireDue() {
    core::DateTime now = core::Clock::Now();
    // A copy: handlers may create and free timers.
    std::vector<Timer*> due;
    for (Timer* t : LiveTimers())
        if (t->enabled_ && t->interval_ > 0 && t->due_.Value() <= now.Value() + kTolerance && t->OnTimer) due.push_back(t);
    int fired = 0;
    for (Timer* t : due) {
        auto& live = LiveTimers();
        if (std::find(live.begin(), live.end(), t) == live.end() || !t->enabled_) continue;
        t->due_ = now + t->interval_ / kMsPerDay;
        ++fired;
        auto handler = t->OnTimer;
        Dispatch::Run(t, [&] { handler(t); });
    }
    return fired;
}

}  // namespace ui

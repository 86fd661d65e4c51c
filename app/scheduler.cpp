/*
 * Keeps a virtual clock, now_, and fires the form's timers against it. TakeStock turns each
 * timer's flag and interval into a due time; Run jumps now_ to the earliest one, calls its handler
 * and takes stock again, since a handler may switch timers. Entries of schedules_ match
 * form_.Timers() by index.
 */
#include "app/scheduler.h"

#include "app/form1.h"

#include <algorithm>

namespace plomvik {

Scheduler::Scheduler(Form1& form) : form_(form) {}

void Scheduler::TakeStock()
{
    auto timers = form_.Timers();
    for (size_t i = 0; i < timers.size(); ++i) {
        const Timer& t = *timers[i].Item;
        Schedule& s = schedules_[i];
        if (!t.Enabled) {
            s.scheduled = false;
        } else if (!s.scheduled || s.interval != t.Interval) {
            // A timer already running at the same interval keeps its due time; renewing it at each
            // look would put its tick off forever.
            s.scheduled = true;
            s.interval = t.Interval;
            s.due = now_ + std::max(1, t.Interval);
        }
    }
}

void Scheduler::Advance(int ms) { Run(ms, false); }

void Scheduler::CatchUp(int ms) { Run(ms, true); }

void Scheduler::Run(int ms, bool realTime)
{
    if (paused_) return;
    TakeStock();
    const int64_t end = now_ + std::max(0, ms);
    // With interval 30, due 100 and end 250, the timer ticks once at 250 and next at 280.
    if (realTime) {
        // A timer a whole interval or more behind ticks once, now, as a desktop
        // toolkit would after a stall; the ticks it missed are dropped.
        for (Schedule& s : schedules_)
            if (s.scheduled && end - s.due >= std::max(1, s.interval)) s.due = end;
    }
    auto timers = form_.Timers();
    for (;;) {
        if (paused_ || form_.Ended) break;
        // The earliest due tick; ties go to the timer declared first.
        int next = -1;
        for (size_t i = 0; i < schedules_.size(); ++i) {
            const Schedule& s = schedules_[i];
            if (s.scheduled && s.due <= end && (next < 0 || s.due < schedules_[next].due)) next = int(i);
        }
        if (next < 0) break;
        Schedule& s = schedules_[next];
        now_ = std::max(now_, s.due);
        // Set before the handler runs, so TakeStock can replace it if the interval changes. The
        // minimum of 1 ms keeps a zero interval from looping forever.
        s.due = now_ + std::max(1, s.interval);
        (form_.*timers[next].Tick)();
        TakeStock();
    }
    // After a pause from inside a handler, now_ stays at that tick and the rest of the span is not
    // counted.
    if (!paused_) now_ = std::max(now_, end);
}

int Scheduler::MsToNextTick() const
{
    if (paused_) return -1;
    int64_t best = -1;
    for (const Schedule& s : schedules_)
        if (s.scheduled && (best < 0 || s.due < best)) best = s.due;
    return best < 0 ? -1 : int(std::max<int64_t>(0, best - now_));
}

void Scheduler::SetPaused(bool paused) { paused_ = paused; }

}  // namespace plomvik

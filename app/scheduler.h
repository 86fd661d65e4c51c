#pragma once
// The game's one clock: runs Form1's eight timers in virtual time. Tests drive
// it with Advance; the view drives it from real time with CatchUp.

#include <array>
#include <cstdint>

namespace plomvik {

class Form1;

class Scheduler {
public:
    explicit Scheduler(Form1& form);

    // Runs every tick that falls due in the next ms of virtual time (the end
    // included), in time order, ties in the timers' declared order.
    void Advance(int ms);
    // Advance for real time: a timer behind by a whole interval or more ticks
    // once and keeps its interval from now on; missed ticks are dropped.
    void CatchUp(int ms);
    // Notes timers enabled, disabled or re-timed by an event since the last look.
    void TakeStock();
    // Milliseconds until the next tick falls due; -1 when none is due or paused.
    int MsToNextTick() const;
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }
    int Now() const { return int(now_); }

private:
    struct Schedule {
        bool scheduled = false;
        int64_t due = 0;
        int interval = 0;
    };
    void Run(int ms, bool realTime);

    Form1& form_;
    std::array<Schedule, 8> schedules_{};
    int64_t now_ = 0;
    bool paused_ = false;
};

}  // namespace plomvik

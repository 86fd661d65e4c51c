// Long random play in virtual time, checking after every event what the game
// promises. PLOMVIK_SOAK_SEED replays a failure; PLOMVIK_SOAK_EVENTS sets the length.

#include "app/form1.h"
#include "app/scheduler.h"
#include "fake_platform.h"
#include "scripted_player.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace plomvik::test {
namespace {

// Plays the game at random for a set number of events and checks its rules after each one. All
// choices come from one seeded generator, so a seed repeats its run. A session stands for one run
// of the program; a quit checks that everything stopped, then replaces the session with a new one
// that must read back the same book. The record file in the current directory is what links the
// sessions, so the test moves to a temporary folder before the first one starts.
long EnvNumber(const char* name, long fallback)
{
    bool ok = false;
    const long v = qEnvironmentVariable(name).toLong(&ok);
    return ok ? v : fallback;
}

// One run of the program: start-up to quit.
struct Session {
    // The order matters: the form refers to book and platform, and scheduler and player refer to
    // the form. Members are built in this order and destroyed in reverse.
    FakePlatform platform;
    RecordBook book;
    Form1 form{book, platform};
    Scheduler scheduler{form};
    ScriptedPlayer player{form, scheduler};
};

bool SameBook(const RecordBook& a, const RecordBook& b)
{
    for (int l = 0; l < 3; ++l)
        for (int r = 0; r < 3; ++r) {
            const RecordEntry &x = a.Table[l][r], &y = b.Table[l][r];
            if (x.Time != y.Time || x.Shoes != y.Shoes || x.Date != y.Date) return false;
        }
    return true;
}

class Soak {
public:
    explicit Soak(unsigned seed) : rng_(seed)
    {
        // Excellent results on every level, so the Super shoes are there from the start.
        QFile file(QStringLiteral("pv1mem"));
        // The times 600, 690 and 740 lie within the limits for an excellent result on their
        // levels.
        file.open(QIODevice::WriteOnly);
        file.write("600\nf\n2026-01-01\n9999\nx\n\n9999\nx\n\n"
                   "690\nh\n2026-01-02\n9999\nx\n\n9999\nx\n\n"
                   "740\np\n2026-01-03\n9999\nx\n\n9999\nx\n\n0\n");
        // Closed before the session starts, so that start-up reads the complete file.
        file.close();
        NewSession();
    }

    void Run(long events)
    {
        // Stops at the first failure. An ASSERT in a helper leaves only that helper, so this test
        // is what ends the run.
        for (long i = 0; i < events && !::testing::Test::HasFailure(); ++i) {
            Event();
            Check();
        }
    }

    // The shoes raced, by MaxSpeed / 50: Figure, Hockey, High speed, Super.
    static constexpr int AllShoes = (1 << 4) | (1 << 5) | (1 << 6) | (1 << 7);
    long races = 0, finishes = 0, quits = 0;
    int levelsPlayed = 0, shoesPlayed = 0;

private:
    // Gives 0 to n - 1. Each call moves the generator on, so adding or removing one changes all
    // later play for the same seed.
    int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    void NewSession()
    {
        s_ = std::make_unique<Session>();
        s_->player.PollMs = 20;
        // Stocked before Form_Load, so that numbers are there from the start; each event then adds
        // four more.
        for (int i = 0; i < 64; ++i) s_->platform.randoms.push_back(float(Roll(1000)) / 1000.0f);
        s_->form.Form_Load();
        // Null in the first session, which has no earlier quit to compare with.
        if (expected_) {
            // What the last quit wrote must read back as the same book.
            ASSERT_TRUE(SameBook(*expected_, s_->book)) << "record file did not read back";
            ASSERT_TRUE(s_->platform.messages.empty()) << "a message at start-up after a clean quit";
        }
    }

    Form1& f() { return s_->form; }

    void Press(int16_t b) { f().Form_MouseDown(b, 0, 100, 100); }
    void Release(int16_t b) { f().Form_MouseUp(b, 0, 100, 100); }

    void Wait(int ms)
    {
        // Taken before time moves on, so that a fall ending during this wait can be noticed.
        const bool falling = f().Tim_Crush1.Enabled;
        s_->scheduler.Advance(ms);
        // A fall that ended by itself, with the race still on, shows her again.
        if (falling && !f().Tim_Crush1.Enabled && f().mnuRetry.Enabled && !f().Tim_Ending.Enabled) {
            EXPECT_TRUE(f().Pic_own.Visible) << "the heroine stayed hidden after a fall";
        }
    }

    void Event()
    {
        Form1& form = f();
        for (int i = 0; i < 4; ++i) s_->platform.randoms.push_back(float(Roll(1000)) / 1000.0f);
        // A good player is disturbed by a menu or a stray click only now and then.
        const bool racing = !form.Com_Start.Enabled;
        const int r = goodPlayer_ && racing && Roll(200) != 0 ? 999 : Roll(1000);
        if (form.Com_Start.Enabled && r < 150) {
            // Between races: settings, then a new race.
            const int pick = Roll(10);
            if (pick < 4) {
                void (Form1::*shoes[])() = {&Form1::mnuFigure_Click, &Form1::mnuHockey_Click,
                                            &Form1::mnuHispeed_Click, &Form1::mnuSuper_Click};
                MenuItem* items[] = {&form.mnuFigure, &form.mnuHockey, &form.mnuHispeed, &form.mnuSuper};
                const int k = Roll(4);
                if (items[k]->Enabled) (form.*shoes[k])();
            } else if (pick < 7) {
                void (Form1::*levels[])() = {&Form1::mnuPrimry_Click, &Form1::mnuMiddle_Click, &Form1::mnuPro_Click};
                (form.*levels[Roll(3)])();
            } else {
                ++races;
                levelsPlayed |= 1 << form.state.Level;
                shoesPlayed |= 1 << (form.state.MaxSpeed / 50);
                goodPlayer_ = Roll(12) == 0;
                form.Com_Start_Click();
            }
        } else if (r < 152 && Roll(10) == 0) {
            // A clearing locks the Super shoes again, and random play seldom earns them
            // back: it is carried out only once every pair has been raced.
            const bool yes = Roll(2) && shoesPlayed == AllShoes;
            s_->platform.answers.push_back(yes ? MsgBoxResult::Yes : MsgBoxResult::No);
            form.mnuRecordClear_Click();
        } else if (r < 154) {
            const int w = Roll(3);
            w == 0 ? form.mnuRecordView_Click() : w == 1 ? form.mnuPlayingWay_Click() : form.mnuVirsion_Click();
        } else if (r < 158 && form.mnuRetry.Enabled) {
            form.mnuRetry_Click();
        } else if (r < 162 && form.mnuRetryover.Enabled) {
            form.mnuRetryover_Click();
        } else if (r < 163 && Roll(5) == 0) {
            Quit();
        } else if (goodPlayer_ && racing && r >= 990) {
            s_->player.Poll();
            Wait(s_->player.PollMs);
        } else if (r < 700) {
            const int16_t b = int16_t(1 + Roll(2) + (Roll(20) == 0 ? 2 : 0));  // now and then the middle one
            Roll(2) ? Press(b) : Release(b);
        } else {
            Wait(Roll(400));
        }
        // A quit above has begun a new session: look at the form that runs now.
        if (f().Tim_Ending.Enabled && f().state.EndingStep == 1) {
            Wait(800);
            ++finishes;
        }
        // As the window does after every event: timers switched by it are noted now.
        s_->scheduler.TakeStock();
    }

    void Quit()
    {
        ++quits;
        const bool writes = f().state.RecordsChanged == FlagSet;
        // Copied before the quit, because NewSession destroys the session that owns the book.
        expected_ = std::make_unique<RecordBook>(s_->book);
        if (Roll(2))
            f().mnuEnd_Click();
        else
            f().Form_Unload();
        ASSERT_TRUE(f().Ended);
        // A file is required only when there was something to write.
        ASSERT_TRUE(!writes || QFile::exists(QStringLiteral("pv1mem")));
        for (const TimerEntry& t : f().Timers()) ASSERT_FALSE(t.Item->Enabled) << t.Name;
        // Without a finish or a clearing nothing was written, so the file holds the book it was read as.
        NewSession();
    }

    void Check()
    {
        Form1& form = f();
        const GameState& st = form.state;
        int shoes = 0, levels = 0;
        // Each Checked counts as 0 or 1, so a sum of 1 means exactly one item of the group is
        // ticked.
        for (MenuItem* m : {&form.mnuFigure, &form.mnuHockey, &form.mnuHispeed, &form.mnuSuper}) shoes += m->Checked;
        for (MenuItem* m : {&form.mnuPrimry, &form.mnuMiddle, &form.mnuPro}) levels += m->Checked;
        ASSERT_EQ(shoes, 1);
        ASSERT_EQ(levels, 1);
        ASSERT_TRUE(st.InputMode == 1 || st.InputMode == 2) << st.InputMode;
        ASSERT_FALSE(form.Tim_Move.Enabled && form.Tim_Idol.Enabled) << "two clocks run at once";
        // The max keeps the division valid while SegmentLength is 0.
        ASSERT_LT(st.Distance / std::max<int>(1, st.SegmentLength), 36);
        for (int l = 0; l < 3; ++l)
            for (int r = 0; r < 3; ++r) {
                const int16_t t = s_->book.Table[l][r].Time;
                ASSERT_TRUE((t >= 0 && t <= 2000) || t == EmptyTime) << "time " << t;
                if (r > 0) {
                    // Times rise from row to row, with equal ones allowed. Empty rows hold a time
                    // above 2000 and so come last.
                    ASSERT_LE(s_->book.Table[l][r - 1].Time, t) << "level " << l + 1 << " unsorted";
                }
            }
        for (const ShownMessage& m : s_->platform.messages)
            ASSERT_NE(m.style, MsgBoxStyle::CriticalOk) << "record-file failure in a healthy folder";
    }

    std::mt19937 rng_;
    std::unique_ptr<Session> s_;
    std::unique_ptr<RecordBook> expected_;
    bool goodPlayer_ = false;
};

TEST(SoakTest, AMillionRandomEventsKeepEveryPromise)
{
    QTemporaryDir dir;
    const QString old = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const unsigned seed = unsigned(EnvNumber("PLOMVIK_SOAK_SEED", 20261221));
    const long events = EnvNumber("PLOMVIK_SOAK_EVENTS", 1000000);
    SCOPED_TRACE("replay with PLOMVIK_SOAK_SEED=" + std::to_string(seed));
    Soak soak(seed);
    soak.Run(events);
    QDir::setCurrent(old);
    RecordProperty("races", int(soak.races));
    RecordProperty("finishes", int(soak.finishes));
    if (events >= 1000000) {
        EXPECT_GT(soak.races, 1000);
        EXPECT_GT(soak.finishes, 10);
        EXPECT_EQ(soak.levelsPlayed, 0b1110);
        EXPECT_EQ(soak.shoesPlayed, Soak::AllShoes);
        EXPECT_GT(soak.quits, 100);
    }
    std::cout << "races " << soak.races << ", finishes " << soak.finishes << ", quits " << soak.quits << "\n";
}

}  // namespace
}  // namespace plomvik::test

// The race screen's real window, headless: menus, mouse routing, a frame's pixels.

#include "app/main_window.h"
#include "app/race_view.h"
#include "model/scripted_player.h"
#include "window_fixture.h"

#include <QAction>
#include <QDir>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace plomvik {
namespace {

// A whole frame as the view paints it, at the given pixel ratio.
QImage FrameOf(const RaceView& view, qreal dpr = 1.0)
{
    QImage img(QSize(610, 399) * dpr, QImage::Format_RGB32);
    img.setDevicePixelRatio(dpr);
    QPainter p(&img);
    view.PaintFrame(p);
    return img;
}

class MainWindowTest : public WindowTest {
protected:
    QImage Frame(qreal dpr = 1.0) const { return FrameOf(*w->raceView(), dpr); }

    // What the screen shows of the client area once the pending repaints are done.
    QImage Shown() const
    {
        QCoreApplication::processEvents();
        const QPoint at = w->raceView()->mapTo(w.get(), QPoint(0, 0));
        return w->screen()->grabWindow(w->winId(), at.x(), at.y(), 610, 399).toImage().convertToFormat(
            QImage::Format_RGB32);
    }
    // Where two frames differ: empty when they are the same.
    static QRect Difference(const QImage& a, const QImage& b)
    {
        QRect where;
        if (a == b) return where;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) where |= QRect(x, y, 1, 1);
        return where;
    }
    // The client area but the Start button, which the race view does not paint.
    QImage WithoutStartButton(QImage img) const
    {
        QPainter(&img).fillRect(w->startButton()->geometry(), Qt::black);
        return img;
    }
};

TEST_F(MainWindowTest, OpensWithItsTitleClientAreaAndMenus)
{
    EXPECT_EQ(w->windowTitle(), "Plomvik version1.1");
    EXPECT_EQ(w->centralWidget()->size(), QSize(610, 399));

    QStringList titles;
    for (QAction* a : w->menuBar()->actions()) titles << a->text();
    EXPECT_EQ(titles, (QStringList{QString::fromUtf8("ﾌｧｲﾙ(&F)"), QString::fromUtf8("ｼｭｰｽﾞの選択(&S)"),
                                   QString::fromUtf8("ｹﾞｰﾑﾚﾍﾞﾙ(&L)"), QString::fromUtf8("ﾍﾙﾌﾟ(&H)")}));
    QMenu* file = w->menuBar()->actions().at(0)->menu();
    ASSERT_NE(file, nullptr);
    QStringList items;
    for (QAction* a : file->actions()) items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(items, (QStringList{QString::fromUtf8("ﾚｺｰﾄﾞﾀｲﾑの表示(&V)"), QString::fromUtf8("ﾚｺｰﾄﾞﾀｲﾑの初期化(&C)"),
                                  "-", QString::fromUtf8("ｹﾞｰﾑｽﾀｰﾄ(&S)"), QString::fromUtf8("ﾘﾄﾗｲ(&R)"),
                                  QString::fromUtf8("ﾘﾄﾗｲｵｰﾊﾞｰ(&O)"), "-", QString::fromUtf8("Plomvik の終了(&X)")}));

    const std::tuple<const char*, bool, bool> states[] = {
        {"mnuFigure", true, true},    {"mnuHockey", true, false}, {"mnuSuper", false, false},
        {"mnuPrimry", true, true},    {"mnuPro", true, false},    {"mnuRetry", false, false},
        {"mnuRetryover", false, false}, {"mnuStart", true, false}, {"mnuVirsion", true, false},
    };
    for (auto [name, enabled, checked] : states) {
        QAction* a = w->action(name);
        ASSERT_NE(a, nullptr) << name;
        EXPECT_EQ(a->isEnabled(), enabled) << name;
        EXPECT_EQ(a->isChecked(), checked) << name;
    }
    EXPECT_TRUE(w->startButton()->isEnabled());
    EXPECT_EQ(w->startButton()->text(), QString::fromUtf8("ｹﾞｰﾑｽﾀｰﾄ"));
    EXPECT_EQ(w->startButton()->geometry(), QRect(488, 368, 105, 25));
}

TEST_F(MainWindowTest, ChoosingShoesMovesTheCheckMarkInTheMenu)
{
    w->action("mnuHispeed")->trigger();
    EXPECT_TRUE(w->action("mnuHispeed")->isChecked());
    EXPECT_FALSE(w->action("mnuFigure")->isChecked());
    EXPECT_EQ(w->form().state.MaxSpeed, 300);
    w->action("mnuHispeed")->trigger();  // choosing it again keeps it checked
    EXPECT_TRUE(w->action("mnuHispeed")->isChecked());
}

TEST_F(MainWindowTest, OnlyACheckedItemShowsAMarkInItsMenu)
{
    // A menu item without a check mark shows nothing beside its caption, no empty box.
    auto showsBox = [&](const char* name) { return w->action(name)->isCheckable(); };
    for (const char* name : {"mnuRecordView", "mnuStart", "mnuEnd", "mnuHockey", "mnuMiddle", "mnuVirsion"})
        EXPECT_FALSE(showsBox(name)) << name;
    EXPECT_TRUE(showsBox("mnuFigure") && w->action("mnuFigure")->isChecked());

    w->action("mnuHockey")->trigger();
    EXPECT_TRUE(showsBox("mnuHockey") && w->action("mnuHockey")->isChecked());
    EXPECT_FALSE(showsBox("mnuFigure"));
    w->action("mnuStart")->trigger();
    EXPECT_FALSE(showsBox("mnuStart"));
    EXPECT_FALSE(w->action("mnuStart")->isChecked());
}

TEST_F(MainWindowTest, ResizingTheWindowMovesNothing)
{
    EXPECT_NE(w->minimumSize(), w->maximumSize()) << "the border stays sizable";
    const QPoint field = w->raceView()->mapTo(w.get(), QPoint(0, 0));
    const QPoint start = w->startButton()->mapTo(w.get(), QPoint(0, 0));
    for (QSize size : {QSize(800, 600), QSize(400, 300)}) {
        w->resize(size);
        QTest::qWait(20);
        EXPECT_EQ(w->size(), size) << "the window takes any size";
        EXPECT_EQ(w->raceView()->mapTo(w.get(), QPoint(0, 0)), field);
        EXPECT_EQ(w->startButton()->mapTo(w.get(), QPoint(0, 0)), start);
        EXPECT_EQ(w->startButton()->size(), QSize(105, 25));
    }
    // Grown, the window shows its bare colour beyond the layout.
    w->resize(800, 600);
    QTest::qWait(20);
    const QImage shot = w->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(shot.width() - 3, shot.height() - 3)), w->palette().color(QPalette::Button));
}

TEST_F(MainWindowTest, PressesAnywhereButTheStartButtonReachTheStrokeHandlers)
{
    // A press sets the button state to held, whatever else it does.
    const std::pair<const char*, QPoint> places[] = {
        {"playfield", QPoint(300, 200)}, {"sprite", QPoint(290, 260)}, {"map strip", QPoint(300, 20)},
        {"time title", QPoint(20, 375)}, {"clock", QPoint(115, 375)},  {"bare window", QPoint(300, 390)},
    };
    const std::pair<Qt::MouseButton, int16_t> buttons[] = {{Qt::LeftButton, 3}, {Qt::RightButton, 3}};
    for (auto [name, where] : places)
        for (auto [button, held] : buttons) {
            w->form().state.ButtonState = 0;
            QTest::mousePress(w->raceView(), button, {}, where);
            EXPECT_EQ(w->form().state.ButtonState, held) << name;
            QTest::mouseRelease(w->raceView(), button, {}, where);
            EXPECT_EQ(w->form().state.ButtonState, 2) << name;
        }

    w->form().state.ButtonState = 0;
    QTest::mousePress(w->startButton(), Qt::LeftButton);
    QTest::mouseRelease(w->startButton(), Qt::LeftButton);
    // The click started a race (which sets 1) and never counted as a stroke (3 or 2).
    EXPECT_EQ(w->form().state.ButtonState, 1);
    EXPECT_FALSE(w->startButton()->isEnabled());
}

TEST_F(MainWindowTest, ButtonCodesFollowTheGamesConvention)
{
    EXPECT_EQ(ButtonCode(Qt::LeftButton), 1);
    EXPECT_EQ(ButtonCode(Qt::RightButton), 2);
    EXPECT_EQ(ButtonCode(Qt::MiddleButton), 4);
    EXPECT_EQ(ShiftCode(Qt::ShiftModifier | Qt::AltModifier), 5);
}

TEST_F(MainWindowTest, FirstFramePaintsSkyTrackAndSnowAsDrawn)
{
    const QImage img = Frame();
    const QPoint back(8, 48);  // the playfield's corner in the client area
    auto at = [&](int col, int row) { return QColor(img.pixel(back + QPoint(col, row))).rgb() & 0xffffff; };
    EXPECT_EQ(at(0, 0), 0x0f10ffu);      // deep blue top row of the sky
    EXPECT_EQ(at(592, 0), 0x0f10ffu);
    EXPECT_EQ(at(20, 74), 0x80ffffu);    // pale cyan below the fade
    EXPECT_EQ(at(20, 200), 0xffffffu);   // snow beside the track
    EXPECT_EQ(at(570, 300), 0xffffffu);
    const std::pair<int, unsigned> bands[] = {{90, 0xc0ffff}, {100, 0xcfffff}, {130, 0xd0ffff},
                                              {150, 0xdfffff}, {220, 0xefffff}, {286, 0xf0ffff},
                                              {300, 0xffffff}};
    for (auto [row, rgb] : bands) {
        // The middle column, away from the heroine standing at 264..324 in the first screen.
        if (row >= 232 && row < 282) continue;
        EXPECT_EQ(at(304, row), rgb) << "row " << row;
    }
    // The map strip's top row and its white middle rows.
    EXPECT_EQ(QColor(img.pixel(300, 8)).rgb() & 0xffffff, 0x50c0ffu);
    EXPECT_EQ(QColor(img.pixel(300, 8 + 13)).rgb() & 0xffffff, 0xffffffu);
}

TEST_F(MainWindowTest, AMessageStaysWithinItsLabelsWidth)
{
    // The stand-in face is wider than the layout's; the words must still end inside the label.
    const QImage img = Frame();
    const Label& l = w->form().Lab_Select1;
    ASSERT_TRUE(l.Visible);
    const QPoint back(8, 48);
    const int right = back.x() + int((l.Left + l.Width) / TwipsPerPixel) + 1;
    const int top = back.y() + int(l.Top / TwipsPerPixel);
    int magenta = 0, beyond = 0;
    for (int y = top; y < top + 30; ++y)
        for (int x = back.x(); x < back.x() + 593; ++x) {
            const QColor c(img.pixel(x, y));
            if (c.red() > 200 && c.green() < 150 && c.blue() > 200) (x >= right ? beyond : magenta)++;
        }
    EXPECT_GT(magenta, 100);  // the words are there
    EXPECT_EQ(beyond, 0);
}

TEST_F(MainWindowTest, WaitingRepaintsNothing)
{
    const int before = w->repaints();
    // Two ticks of the map timer while waiting change nothing on screen.
    w->scheduler().Advance(2000);
    w->DriveTimers();
    EXPECT_EQ(w->repaints(), before);
    w->form().Com_Start_Click();
    w->DriveTimers();
    EXPECT_GT(w->repaints(), before);
}

TEST_F(MainWindowTest, RepaintingOnlyWhatChangedShowsTheWholeFrame)
{
    // A real race, frame by frame: what the screen shows after each repaint of
    // the changed rectangles is what a whole repaint shows, and what a view
    // with nothing cached would paint; at the scale factor the run sets, on
    // a platform that honours it.
    const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
    if (!factor.isEmpty()) {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        ASSERT_DOUBLE_EQ(w->devicePixelRatio(), factor.toDouble());
        // Scaled up, the virtual screen is too small for the window's usual
        // place; the screen can show only what lies on it.
        w->move(0, 0);
        QTest::qWait(50);
    }
    const qreal dpr = w->devicePixelRatio();
    Form1& form = w->form();
    w->startButton()->click();
    test::ScriptedPlayer player(form, w->scheduler());
    int frames = 0;
    auto check = [&](const char* phase) {
        // The window sits where the scale may put it between device pixels,
        // so the whole frame to compare with is the one the screen shows.
        // The game's time stands still meanwhile: on a slow build real time
        // would catch up with it while the events of the grabs are handled.
        w->scheduler().SetPaused(true);
        const QImage shown = WithoutStartButton(Shown());
        w->raceView()->repaint();
        QRect wrong = Difference(shown, WithoutStartButton(Shown()));
        if (wrong.isEmpty() && frames % 25 == 0) wrong = Difference(Frame(dpr), FrameOf(RaceView(form), dpr));
        w->scheduler().SetPaused(false);
        ++frames;
        if (wrong.isEmpty()) return true;
        ADD_FAILURE() << phase << ", frame " << frames << ": differs in " << wrong.x() << "," << wrong.y() << " "
                      << wrong.width() << "x" << wrong.height() << " device pixels";
        return false;
    };
    for (int t = 0; t < 5000; t += 30) {  // the countdown
        w->scheduler().Advance(30);
        w->DriveTimers();
        if (!check("countdown")) return;
    }
    for (int t = 0; t < 40000 && !form.Tim_Ending.Enabled && !form.Com_Start.Enabled; t += 30) {
        for (int poll = 0; poll < 3; ++poll) {
            player.Poll();
            w->scheduler().Advance(10);
        }
        w->DriveTimers();
        if (!check("race")) return;
    }
    if (!form.Com_Start.Enabled) {
        form.GiveUp();
        w->DriveTimers();
    }
    for (int t = 0; t < 3000; t += 30) {  // the messages, the crying or the celebration
        w->scheduler().Advance(30);
        w->DriveTimers();
        if (!check("after the race")) return;
    }
    // And back to the start, which hides the messages again.
    w->startButton()->click();
    check("start again");
    EXPECT_GT(frames, 300);
}

TEST_F(MainWindowTest, TheStartButtonRepaintsOnlyWhenItsStateChanges)
{
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint) ++paints;
            return false;
        }
    } counter;
    w->startButton()->click();
    Shown();
    w->startButton()->installEventFilter(&counter);
    for (int t = 0; t < 8000; t += 30) {  // the countdown and the clock running
        w->scheduler().Advance(30);
        w->DriveTimers();
        Shown();
    }
    EXPECT_GT(w->form().state.RaceTime, 10.0f);
    EXPECT_EQ(counter.paints, 0);
    w->action("mnuRetryover")->trigger();  // Give-up enables it again
    Shown();
    EXPECT_GT(counter.paints, 0);
}

TEST_F(MainWindowTest, AFrameAtTwiceThePixelRatioIsDrawnAnewAndStaysCrisp)
{
    const QImage once = Frame(1.0);  // the view has drawn at ratio 1 before
    const QImage twice = Frame(2.0);
    const RaceView fresh(w->form());
    EXPECT_EQ(twice, FrameOf(fresh, 2.0)) << "nothing drawn at ratio 1 is reused";
    // Pixel art stays pixel art: each pixel of the sky and of the map strip is
    // a block of two by two of its colour.
    for (const QRect& area : {QRect(8, 48, 593, 60), QRect(8, 8, 593, 25)})
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                for (QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
                    ASSERT_EQ(twice.pixel(QPoint(x, y) * 2 + d), once.pixel(x, y)) << x << "," << y;
}

// The event loop stalls past a tick that ends the race; a menu command clicked
// then runs only after that tick, which disabled it, and must do nothing.
TEST_F(MainWindowTest, ACommandDisabledByTheTickCaughtUpBeforeItDoesNothing)
{
    Form1& f = w->form();
    f.Com_Start_Click();
    // The countdown is over and the standing clock is one tick from the limit.
    f.Tim_Openning.Enabled = false;
    f.Tim_Idol.Enabled = true;
    f.mnuRetry.Enabled = true;
    f.mnuRetryover.Enabled = true;
    f.state.InputMode = 1;
    f.state.RaceTime = float(f.state.TimeLimit - 1);
    w->DriveTimers();
    ASSERT_TRUE(w->action("mnuRetry")->isEnabled());

    // Stalled, without handling events, until the clock's tick is due.
    const int due = w->scheduler().Now() + w->scheduler().MsToNextTick();
    while (w->GameTime() < due) {
    }
    w->action("mnuRetry")->trigger();

    EXPECT_TRUE(f.Lab_Timeup.Visible);       // the tick ran first: time up
    EXPECT_FALSE(f.Tim_Openning.Enabled);    // and Retry did not restart the race
    EXPECT_TRUE(f.Com_Start.Enabled);
    EXPECT_FALSE(w->action("mnuRetry")->isEnabled());
}

}  // namespace
}  // namespace plomvik

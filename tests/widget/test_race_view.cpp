// The race view's parts: what its change tracker reports, and what its
// paint draws from the table of layers, offscreen.

#include "app/race_view.h"
#include "model/fake_platform.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace plomvik {
namespace {

struct ViewTest : ::testing::Test {
    test::FakePlatform platform;
    RecordBook book;
    Form1 form{book, platform};

    static QImage FrameOf(const RaceView& view)
    {
        QImage img(610, 399, QImage::Format_RGB32);
        QPainter p(&img);
        view.PaintFrame(p);
        return img;
    }
    static QRect Difference(const QImage& a, const QImage& b)
    {
        QRect where;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) where |= QRect(x, y, 1, 1);
        return where;
    }
};

TEST(ChangeTrackerTest, ReportsTheOldAndNewBoundsOfWhatChangedOnly)
{
    ChangeTracker tracker;
    EXPECT_TRUE(tracker.Empty());
    LayerKey still{QRect(0, 0, 100, 100), {}, {}};
    LayerKey sprite{QRect(10, 10, 5, 5), {1, 2}, {}};
    tracker.Painted({still, sprite});
    EXPECT_TRUE(tracker.Take({still, sprite}, 1.0, QPoint()).isEmpty());

    LayerKey moved{QRect(40, 40, 5, 5), {3, 2}, {}};
    EXPECT_EQ(tracker.Take({still, moved}, 1.0, QPoint()), QRegion(QRect(10, 10, 5, 5)) + QRect(40, 40, 5, 5));
    // A new caption in the same place changes its pixels as well.
    LayerKey recaptioned = moved;
    recaptioned.caption = QStringLiteral("9.9");
    EXPECT_EQ(tracker.Take({still, recaptioned}, 1.0, QPoint()), QRegion(QRect(40, 40, 5, 5)));
    // Gone: only where it was.
    EXPECT_EQ(tracker.Take({still, LayerKey()}, 1.0, QPoint()), QRegion(QRect(40, 40, 5, 5)));
}

TEST(ChangeTrackerTest, WidensToWholeDevicePixelsFromTheWindowsCorner)
{
    struct Case {
        QRect r;
        qreal dpr;
        QPoint origin;
        QRect widened;
    };
    const Case cases[] = {
        {QRect(255, 140, 3, 3), 1.0, QPoint(0, 19), QRect(255, 140, 3, 3)},
        {QRect(255, 140, 3, 3), 2.0, QPoint(0, 19), QRect(255, 140, 3, 3)},
        // Every second pixel is a device pixel's edge, counted from the window's corner.
        {QRect(255, 140, 3, 3), 1.5, QPoint(0, 19), QRect(254, 139, 4, 4)},
        {QRect(256, 141, 2, 2), 1.5, QPoint(0, 19), QRect(256, 141, 2, 2)},
        // Every fourth.
        {QRect(1, 1, 1, 1), 1.25, QPoint(0, 0), QRect(0, 0, 4, 4)},
        {QRect(5, 5, 4, 4), 1.75, QPoint(1, 3), QRect(3, 5, 8, 4)},
        {QRect(), 1.5, QPoint(0, 19), QRect()},
    };
    for (const Case& c : cases) {
        const QRect w = WholeDevicePixels(c.r, c.dpr, c.origin);
        EXPECT_EQ(w, c.widened) << c.dpr << " " << c.r.x() << "," << c.r.y();
        if (w.isEmpty()) continue;
        for (qreal edge : {w.left() + c.origin.x(), w.right() + 1 + c.origin.x(), w.top() + c.origin.y(),
                           w.bottom() + 1 + c.origin.y()})
            EXPECT_DOUBLE_EQ(edge * c.dpr, std::round(edge * c.dpr));
    }
}

TEST_F(ViewTest, ALayerInTheTableIsRepaintedWhenItChanges)
{
    // The same view without the label's layer and with it: the label's
    // coming is reported, and repainted, only by the view that draws it.
    const DrawnLayer still = RaceLayers[0];
    ASSERT_EQ(still.draws, Draws::Still);
    const DrawnLayer hold{Draws::Message, {&Form1::Lab_Hold}, 0x00ff00};
    RaceView without(form, nullptr, {still});
    RaceView with(form, nullptr, {still, hold});
    const QImage before = FrameOf(with);
    FrameOf(without);

    form.Lab_Hold.Visible = true;
    EXPECT_TRUE(without.TakeChanges().isEmpty());
    const QRegion changed = with.TakeChanges();
    const QRect drawn = Difference(before, FrameOf(with));
    ASSERT_FALSE(drawn.isEmpty());
    EXPECT_TRUE(changed.contains(drawn)) << "repainted beyond what was reported";

    // Moved, its old place is repainted too.
    form.Lab_Hold.Left += 900;
    const QRegion moved = with.TakeChanges();
    EXPECT_TRUE(moved.contains(drawn));
    EXPECT_TRUE(moved.contains(drawn.translated(60, 0)));
}

TEST_F(ViewTest, EveryLayerThatMovesIsRepaintedWhereItWasAndIs)
{
    // Whatever a layer of the race screen draws, its pixels before and
    // after a move lie within what the tracker reports; the still layer's
    // moves with the controls it holds.
    form.StartUp();
    form.StartRace();
    for (PictureBox* pb : {&form.Pic_own, &form.Pic_Cerif, &form.Pic_Signal}) pb->Visible = true;
    form.Pic_Cerif.SetPicture(Holder::Pic_C_Great);
    form.Pic_Signal.SetPicture(Holder::Pic_Sig1);
    form.Ima_View_Right = {6000, 3000, 990, 800, true, Holder::Ima_Goal};
    form.Ima_View_Left = {800, 2600, 700, 560, true, Holder::Ima_Ohen};
    form.Ima_Hazard = {4200, 3300, 1100, 900, true, Holder::Ima_Haz_Tree};
    form.Lab_Time.Caption = QStringLiteral("12.3");
    RaceView view(form);
    for (size_t i = 0; i < view.Layers().size(); ++i) {
        const DrawnLayer& layer = view.Layers()[i];
        RaceView alone(form, nullptr,
                       layer.draws == Draws::Still ? std::vector<DrawnLayer>{layer}
                                                   : std::vector<DrawnLayer>{RaceLayers[0], layer});
        const QImage before = FrameOf(alone);
        auto move = [&](auto& c, float by) {
            c.Visible = true;
            c.Left += by;
        };
        std::visit(
            [&](auto m) {
                if constexpr (!std::is_same_v<decltype(m), std::monostate>) move(form.*m, 450);
            },
            layer.shows[0]);
        const QRegion changed = alone.TakeChanges();
        const QImage after = FrameOf(alone);
        const QRect drawn = Difference(before, after);
        EXPECT_FALSE(drawn.isEmpty()) << "layer " << i;
        for (int y = drawn.top(); y <= drawn.bottom(); ++y)
            for (int x = drawn.left(); x <= drawn.right(); ++x)
                if (before.pixel(x, y) != after.pixel(x, y)) {
                    ASSERT_TRUE(changed.contains(QPoint(x, y))) << "layer " << i << " at " << x << "," << y;
                }
    }
}

TEST_F(ViewTest, AClockWithoutACaptionShowsNone)
{
    RaceView view(form);
    const QRect clock(110, 366, 60, 26);
    auto cyan = [&](const QImage& img) {
        int n = 0;
        for (int y = clock.top(); y <= clock.bottom(); ++y)
            for (int x = clock.left(); x <= clock.right(); ++x)
                if (QColor(img.pixel(x, y)).rgb() == qRgb(0, 255, 255)) ++n;
        return n;
    };
    // A caption the face sets as it is, and one set glyph by glyph.
    for (const char* was : {"Time", "12.3"}) {
        form.Lab_Time.Caption = QString::fromLatin1(was);
        ASSERT_GT(cyan(FrameOf(view)), 0) << was;
        form.Lab_Time.Caption.clear();
        EXPECT_EQ(cyan(FrameOf(view)), 0) << "after " << was;
    }
}

TEST_F(ViewTest, APlayfieldBeyondTheWindowIsDrawnWhereItFits)
{
    // Moved partly out of the layout, the playfield's picture is drawn up to
    // the layout's edge and nothing is written beyond it.
    form.Pic_Back.Left = 7995;  // 533 px: 77 of its 593 columns fit
    const QImage img = FrameOf(RaceView(form));
    EXPECT_EQ(QColor(img.pixel(600, 48)).rgb() & 0xffffff, 0x0f10ffu);  // the sky's top row
    EXPECT_EQ(QColor(img.pixel(540, 48)).rgb() & 0xffffff, 0x0f10ffu);
    // Left of the map strip and the border, the window's own colour, on every row.
    const QRgb bare = RaceView(form).palette().color(QPalette::Button).rgb();
    for (int y = 0; y < 399; ++y) ASSERT_EQ(img.pixel(3, y), bare) << "row " << y;
}

}  // namespace
}  // namespace plomvik

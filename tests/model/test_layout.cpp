// The race screen as every run opens it, and the picture catalogue.

#include "game_fixture.h"

namespace plomvik::test {
namespace {

// Compares the form, as the fixture leaves it, with literal tables of geometry, captions, timers
// and menu entries. Of and ExpectRect reduce controls of different types to plain Rects and
// compare them under the control's name. The first three tests only read the form, while the last
// one puts pictures into slots through SetPicture and reads the sizes back. Table rows carry a
// name into the failure message, since a failure inside a loop would not otherwise tell which row
// differed.
class LayoutTest : public GameTest {};

struct Rect {
    float left, top, width, height;
    bool visible;
};

// A control type needs only these five member names, not a common base. The order must follow the
// fields of Rect, and the braces make the compiler reject a member that would narrow, such as a
// double going into a float.
template <typename C>
Rect Of(const C& c)
{
    return {c.Left, c.Top, c.Width, c.Height, c.Visible};
}

// EXPECT rather than ASSERT lets one run report every wrong value of a control and go on to the
// next. Exact comparison works because the expected lengths are whole numbers that a float holds
// without rounding.
void ExpectRect(const char* name, Rect got, Rect want)
{
    SCOPED_TRACE(name);
    EXPECT_EQ(got.left, want.left);
    EXPECT_EQ(got.top, want.top);
    EXPECT_EQ(got.width, want.width);
    EXPECT_EQ(got.height, want.height);
    EXPECT_EQ(got.visible, want.visible);
}

TEST_F(LayoutTest, ControlsStandWhereTheWindowIsLaidOut)
{
    // Each row reads its control while the table is being built, before the first comparison.
    // Lengths are in twips, 15 to the pixel: the 8895 by 4695 of Pic_Back is a picture of 593 by
    // 313 pixels.
    const std::pair<const char*, std::pair<Rect, Rect>> rows[] = {
        {"Pic_Map", {Of(form.Pic_Map), {120, 120, 8895, 375, true}}},
        {"Pic_Map_own", {Of(form.Pic_Map_own), {0, 0, 375, 375, true}}},
        {"Pic_Back", {Of(form.Pic_Back), {120, 720, 8895, 4695, true}}},
        {"Lab_Time_Titl", {Of(form.Lab_Time_Titl), {240, 5520, 825, 315, true}}},
        {"Lab_Time", {Of(form.Lab_Time), {1665, 5520, 390, 315, true}}},
        {"Pic_own", {Of(form.Pic_own), {3960, 3600, 900, 675, false}}},
        {"Pic_Demo", {Of(form.Pic_Demo), {3960, 3480, 900, 750, true}}},
        {"Pic_Cerif", {Of(form.Pic_Cerif), {3840, 2640, 1095, 735, false}}},
        {"Pic_Signal", {Of(form.Pic_Signal), {1560, 2040, 1125, 450, false}}},
        {"Ima_View_Right", {Of(form.Ima_View_Right), {0, 2280, 1500, 1200, true}}},
        {"Ima_View_Left", {Of(form.Ima_View_Left), {0, 2040, 1500, 1200, true}}},
        {"Ima_Hazard", {Of(form.Ima_Hazard), {0, 2520, 1500, 1200, false}}},
        {"Lab_Congra", {Of(form.Lab_Congra), {1560, 360, 5895, 405, false}}},
        {"Lab_Hold", {Of(form.Lab_Hold), {3000, 360, 2685, 405, false}}},
        {"Lab_Thank", {Of(form.Lab_Thank), {2760, 360, 3255, 405, false}}},
        {"Lab_Timeup", {Of(form.Lab_Timeup), {3120, 360, 2700, 405, false}}},
        {"Lab_Excellent", {Of(form.Lab_Excellent), {3360, 2280, 2655, 405, false}}},
        {"Lab_Verygood", {Of(form.Lab_Verygood), {3240, 2280, 2775, 405, false}}},
        {"Lab_Good", {Of(form.Lab_Good), {3600, 2280, 1935, 405, false}}},
        {"Lab_Select1", {Of(form.Lab_Select1), {480, 960, 7890, 405, false}}},
        {"Lab_Select2", {Of(form.Lab_Select2), {960, 1680, 6855, 405, false}}},
    };
    for (const auto& [name, rects] : rows) ExpectRect(name, rects.first, rects.second);

    EXPECT_EQ(form.Pic_Demo.Picture, Holder::Pic_Fight);
    EXPECT_EQ(form.Ima_Hazard.Picture, Holder::Ima_Haz_Hall1);
    EXPECT_EQ(form.Pic_own.Picture, Holder::Pic_own_Layout);
    // The right roadside slot is visible from the start but holds no picture yet.
    EXPECT_EQ(form.Ima_View_Right.Picture, Holder::None);
    EXPECT_EQ(form.Com_Start.Caption, QString::fromUtf8("ｹﾞｰﾑｽﾀｰﾄ"));
    EXPECT_TRUE(form.Com_Start.Enabled);
    EXPECT_EQ(form.Lab_Time.Caption, "0.0");
    EXPECT_EQ(form.Lab_Select1.Caption, "You can select skating shoes, and  game level.");
    EXPECT_EQ(form.Lab_Select2.Caption, "You can use \"The super skating shoes\".");
}

TEST_F(LayoutTest, OnlyTheMapTimerRunsAndEachHasItsInterval)
{
    const std::pair<const char*, Timer> want[] = {
        {"Tim_Map", {true, 1000}},     {"Tim_Openning", {false, 750}}, {"Tim_Idol", {false, 100}},
        {"Tim_Wait", {false, 100}},    {"Tim_Move", {false, 30}},      {"Tim_Crush1", {false, 300}},
        {"Tim_Great", {false, 500}},   {"Tim_Ending", {false, 750}},
    };
    // Rows pair up by position, so want needs the same order and number of entries as Timers()
    // returns.
    auto timers = form.Timers();
    for (size_t i = 0; i < timers.size(); ++i) {
        SCOPED_TRACE(want[i].first);
        EXPECT_STREQ(timers[i].Name, want[i].first);
        EXPECT_EQ(timers[i].Item->Enabled, want[i].second.Enabled);
        EXPECT_EQ(timers[i].Item->Interval, want[i].second.Interval);
    }
}

TEST_F(LayoutTest, MenuBarHoldsEveryItemInOrderUncheckedAndOnlySuperDisabled)
{
    // The menus flattened in order: a title, its items, then the next title. Names are compared
    // letter by letter, so the spelling here must be the one the form stores.
    const char* want[][2] = {
        {"mnuFileItem", "ﾌｧｲﾙ(&F)"},
        {"mnuRecordView", "ﾚｺｰﾄﾞﾀｲﾑの表示(&V)"},
        {"mnuRecordClear", "ﾚｺｰﾄﾞﾀｲﾑの初期化(&C)"},
        {"mnuPertition1", "-"},
        {"mnuStart", "ｹﾞｰﾑｽﾀｰﾄ(&S)"},
        {"mnuRetry", "ﾘﾄﾗｲ(&R)"},
        {"mnuRetryover", "ﾘﾄﾗｲｵｰﾊﾞｰ(&O)"},
        {"mnuPartition4", "-"},
        {"mnuEnd", "Plomvik の終了(&X)"},
        {"mnuShoesItem", "ｼｭｰｽﾞの選択(&S)"},
        {"mnuFigure", "ﾌｨｷﾞｱ (初級) (&F)"},
        {"mnuHockey", "ﾎｯｹｰ (中級) (&H)"},
        {"mnuHispeed", "ﾊｲｽﾋﾟｰﾄﾞ (上級) (&P)"},
        {"mnuPartition2", "-"},
        {"mnuSuper", "ｽｰﾊﾟｰ (最上級) (&S)"},
        {"mnuLevelItem", "ｹﾞｰﾑﾚﾍﾞﾙ(&L)"},
        {"mnuPrimry", "初級(&A)"},
        {"mnuMiddle", "中級(&M)"},
        {"mnuPro", "上級(&P)"},
        {"mnuHelp", "ﾍﾙﾌﾟ(&H)"},
        {"mnuPlayingWay", "ｹﾞｰﾑの遊び方(&P)"},
        {"mnuPartion3", "-"},
        {"mnuVirsion", "ﾊﾞｰｼﾞｮﾝ情報(&A)"},
    };
    size_t i = 0;
    // Captures i by reference, so the position in want carries on from one menu to the next.
    // ASSERT_LT leaves only the lambda, not the test: with surplus entries i stays at the end of
    // the table while the walk goes on.
    auto expect = [&](const char* name, const MenuItem& item, bool separator, bool hasClick) {
        ASSERT_LT(i, std::size(want));
        SCOPED_TRACE(name);
        EXPECT_STREQ(name, want[i][0]);
        EXPECT_EQ(item.Caption, QString::fromUtf8(want[i][1]));
        EXPECT_FALSE(item.Checked);
        // The std::string makes this a comparison of text; two const char pointers would be
        // compared by address.
        EXPECT_EQ(item.Enabled, std::string(name) != "mnuSuper");
        if (separator) {
            EXPECT_FALSE(hasClick);
        }
        ++i;
    };
    ASSERT_EQ(form.MenuBar.size(), 4u);
    for (const Menu& m : form.MenuBar) {
        expect(m.Name, *m.Title, false, false);
        for (const MenuEntry& e : m.Items) {
            const bool separator = e.Item->Caption == "-";
            expect(e.Name, *e.Item, separator, e.Click != nullptr);
            // The lambda refuses a handler on a separator, and this demands one on the other
            // items. Titles pass false for both flags, so their clicks are not checked.
            if (!separator) {
                EXPECT_NE(e.Click, nullptr) << e.Name;
            }
        }
    }
    // Catches entries missing from the end, which the bound check in the lambda cannot notice.
    EXPECT_EQ(i, std::size(want));
}

TEST_F(LayoutTest, SlotsTakeTheirPicturesSizeAndImagesKeepTheirs)
{
    // Every picture meant for a slot has that slot's size.
    for (Holder h : {Holder::Pic_Idol, Holder::Pic_Left1, Holder::Pic_Right_d3, Holder::Pic_Crush1,
                     Holder::Pic_Idol_d2}) {
        form.Pic_own.SetPicture(h);
        EXPECT_EQ(form.Pic_own.Width, 900);
        EXPECT_EQ(form.Pic_own.Height, 675);
    }
    for (Holder h : {Holder::Pic_Fight, Holder::Pic_Oh, Holder::Pic_Why}) {
        form.Pic_Demo.SetPicture(h);
        EXPECT_EQ(form.Pic_Demo.Width, 900);
        EXPECT_EQ(form.Pic_Demo.Height, 750);
    }
    form.Pic_Cerif.SetPicture(Holder::Pic_C_why);
    EXPECT_EQ(form.Pic_Cerif.Width, 1095);
    EXPECT_EQ(form.Pic_Cerif.Height, 735);
    form.Pic_Signal.SetPicture(Holder::Pic_Sig3);
    EXPECT_EQ(form.Pic_Signal.Width, 1125);
    EXPECT_EQ(form.Pic_Signal.Height, 450);
    form.Pic_Cerif.SetPicture(Holder::None);
    EXPECT_EQ(form.Pic_Cerif.Picture, Holder::None);

    // At 15 twips to the pixel this picture is 3000 by 1200, while Ima_Hazard is laid out 1500
    // wide: an image slot's size does not follow from its picture.
    EXPECT_EQ(PixelSize(Holder::Ima_Haz_Tree), QSize(200, 80));
    EXPECT_EQ(PixelSize(Holder::Pic_Back), QSize(593, 313));
    EXPECT_EQ(PixelSize(Holder::Pic_Back) * TwipsPerPixel, QSize(8895, 4695));
    EXPECT_EQ(HolderName(Holder::Pic_C_why), "Pic_C_why");
    EXPECT_TRUE(HolderName(Holder::None).isEmpty());
}

}  // namespace
}  // namespace plomvik::test

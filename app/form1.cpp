/*
 * Gives the race screen its opening values and ties each menu item and timer to its handler. The
 * constructor fills the plain control fields first, then MenuBar, whose entries point at this
 * object's own members and handlers; Timers hands out the timers in the same way. The click
 * handlers hold no game logic: they pass control to an operation of the form or to one of the
 * platform's modal windows, several of them only while their control is enabled. Form_Load belongs
 * after construction, once the platform's callbacks are in place.
 */
#include "app/form1.h"

namespace plomvik {

namespace {

// A string literal as the last argument picks this overload, a Holder the template below. The text
// is read as UTF-8.
void Place(Label& l, float left, float top, float width, float height, bool visible, const char* text)
{
    l.Left = left;
    l.Top = top;
    l.Width = width;
    l.Height = height;
    l.Visible = visible;
    l.Caption = QString::fromUtf8(text);
}

// Serves PictureBox and Image alike, as both have these fields. Picture is assigned directly and
// not through SetPicture, so the size given here stands whatever the picture's own size is.
template <typename Control>
void Place(Control& c, float left, float top, float width, float height, bool visible, Holder picture)
{
    c.Left = left;
    c.Top = top;
    c.Width = width;
    c.Height = height;
    c.Visible = visible;
    c.Picture = picture;
}

// Clears Checked too, so no shoe or level is marked until a later operation marks one.
void Item(MenuItem& m, const char* caption, bool enabled = true)
{
    m.Caption = QString::fromUtf8(caption);
    m.Enabled = enabled;
    m.Checked = false;
}

}  // namespace

// The race screen as every run opens it, before any handler has acted.
Form1::Form1(RecordBook& book, Platform& platform) : book_(book), platform_(platform)
{
    // Twips: 7320 / 15 puts the button 488 pixels from the left, and 1575 / 15 makes it 105 pixels
    // wide.
    Com_Start.Left = 7320;
    Com_Start.Top = 5520;
    Com_Start.Width = 1575;
    Com_Start.Height = 375;
    Com_Start.Caption = QString::fromUtf8("ｹﾞｰﾑｽﾀｰﾄ");
    Com_Start.Enabled = true;

    // Pic_Map_own lies inside Pic_Map, so its 0, 0 is that strip's corner and not the window's.
    Place(Pic_Map, 120, 120, 8895, 375, true, Holder::Pic_Map);
    Place(Pic_Map_own, 0, 0, 375, 375, true, Holder::Pic_Map_own);
    Place(Pic_Back, 120, 720, 8895, 4695, true, Holder::Pic_Back);
    Place(Lab_Time_Titl, 240, 5520, 825, 315, true, "TIME :");
    Place(Lab_Time, 1665, 5520, 390, 315, true, "0.0");

    // Places here count from the corner of Pic_Back. Pic_own and Pic_Demo share Left 3960 and only
    // one starts visible; the countdown's third step swaps them. Pic_Cerif stands 120 twips
    // further left, and its 1095 x 735 twips are the 73 x 49 pixels of a speech bubble, though it
    // holds no picture yet.
    Place(Pic_own, 3960, 3600, 900, 675, false, Holder::Pic_own_Layout);
    Place(Pic_Demo, 3960, 3480, 900, 750, true, Holder::Pic_Fight);
    Place(Pic_Cerif, 3840, 2640, 1095, 735, false, Holder::None);
    Place(Pic_Signal, 1560, 2040, 1125, 450, false, Holder::None);
    Place(Ima_View_Right, 0, 2280, 1500, 1200, true, Holder::None);
    Place(Ima_View_Left, 0, 2040, 1500, 1200, true, Holder::None);
    Place(Ima_Hazard, 0, 2520, 1500, 1200, false, Holder::Ima_Haz_Hall1);

    // All messages start hidden. The first four share Top 360 and the three ratings share Top
    // 2280, so two visible at once in one row would overlap.
    Place(Lab_Congra, 1560, 360, 5895, 405, false, "Congratulation, It's a new record!!");
    Place(Lab_Hold, 3000, 360, 2685, 405, false, "It's a hold Time.");
    Place(Lab_Thank, 2760, 360, 3255, 405, false, "Thank you playing!");
    Place(Lab_Timeup, 3120, 360, 2700, 405, false, "Sorry... Time up.");
    Place(Lab_Excellent, 3360, 2280, 2655, 405, false, "Excellent play!");
    Place(Lab_Verygood, 3240, 2280, 2775, 405, false, "Very good play!");
    Place(Lab_Good, 3600, 2280, 1935, 405, false, "Good play!");
    Place(Lab_Select1, 480, 960, 7890, 405, false, "You can select skating shoes, and  game level.");
    Place(Lab_Select2, 960, 1680, 6855, 405, false, "You can use \"The super skating shoes\".");

    // Each pair is Enabled, then the interval in milliseconds. Only Tim_Map runs from the start;
    // the others wait for a handler to enable them, as the countdown does with Tim_Idol, whose 100
    // ms tick adds 1 to RaceTime, a tenth of a second.
    Tim_Map = {true, 1000};
    Tim_Openning = {false, 750};
    Tim_Idol = {false, 100};
    Tim_Wait = {false, 100};
    Tim_Move = {false, 30};
    Tim_Crush1 = {false, 300};
    Tim_Great = {false, 500};
    Tim_Ending = {false, 750};

    // The letter after & is the item's keyboard mnemonic in Qt menus.
    Item(mnuFileItem, "ﾌｧｲﾙ(&F)");
    Item(mnuRecordView, "ﾚｺｰﾄﾞﾀｲﾑの表示(&V)");
    Item(mnuRecordClear, "ﾚｺｰﾄﾞﾀｲﾑの初期化(&C)");
    Item(mnuPertition1, "-");
    Item(mnuStart, "ｹﾞｰﾑｽﾀｰﾄ(&S)");
    Item(mnuRetry, "ﾘﾄﾗｲ(&R)");
    Item(mnuRetryover, "ﾘﾄﾗｲｵｰﾊﾞｰ(&O)");
    Item(mnuPartition4, "-");
    Item(mnuEnd, "Plomvik の終了(&X)");
    Item(mnuShoesItem, "ｼｭｰｽﾞの選択(&S)");
    Item(mnuFigure, "ﾌｨｷﾞｱ (初級) (&F)");
    Item(mnuHockey, "ﾎｯｹｰ (中級) (&H)");
    Item(mnuHispeed, "ﾊｲｽﾋﾟｰﾄﾞ (上級) (&P)");
    Item(mnuPartition2, "-");
    // The one item that starts disabled.
    Item(mnuSuper, "ｽｰﾊﾟｰ (最上級) (&S)", false);
    Item(mnuLevelItem, "ｹﾞｰﾑﾚﾍﾞﾙ(&L)");
    Item(mnuPrimry, "初級(&A)");
    Item(mnuMiddle, "中級(&M)");
    Item(mnuPro, "上級(&P)");
    Item(mnuHelp, "ﾍﾙﾌﾟ(&H)");
    Item(mnuPlayingWay, "ｹﾞｰﾑの遊び方(&P)");
    Item(mnuPartion3, "-");
    Item(mnuVirsion, "ﾊﾞｰｼﾞｮﾝ情報(&A)");

    // The entries hold addresses of this form's members, which stay valid because Form1 cannot be
    // copied. A null Click makes the window add a separator. The window also keeps pointers to the
    // entries themselves, so the lists must not grow or be reassigned once its menu bar is built.
    MenuBar = {
        {"mnuFileItem",
         &mnuFileItem,
         {{"mnuRecordView", &mnuRecordView, &Form1::mnuRecordView_Click},
          {"mnuRecordClear", &mnuRecordClear, &Form1::mnuRecordClear_Click},
          {"mnuPertition1", &mnuPertition1, nullptr},
          {"mnuStart", &mnuStart, &Form1::mnuStart_Click},
          {"mnuRetry", &mnuRetry, &Form1::mnuRetry_Click},
          {"mnuRetryover", &mnuRetryover, &Form1::mnuRetryover_Click},
          {"mnuPartition4", &mnuPartition4, nullptr},
          {"mnuEnd", &mnuEnd, &Form1::mnuEnd_Click}}},
        {"mnuShoesItem",
         &mnuShoesItem,
         {{"mnuFigure", &mnuFigure, &Form1::mnuFigure_Click},
          {"mnuHockey", &mnuHockey, &Form1::mnuHockey_Click},
          {"mnuHispeed", &mnuHispeed, &Form1::mnuHispeed_Click},
          {"mnuPartition2", &mnuPartition2, nullptr},
          {"mnuSuper", &mnuSuper, &Form1::mnuSuper_Click}}},
        {"mnuLevelItem",
         &mnuLevelItem,
         {{"mnuPrimry", &mnuPrimry, &Form1::mnuPrimry_Click},
          {"mnuMiddle", &mnuMiddle, &Form1::mnuMiddle_Click},
          {"mnuPro", &mnuPro, &Form1::mnuPro_Click}}},
        {"mnuHelp",
         &mnuHelp,
         {{"mnuPlayingWay", &mnuPlayingWay, &Form1::mnuPlayingWay_Click},
          {"mnuPartion3", &mnuPartion3, nullptr},
          {"mnuVirsion", &mnuVirsion, &Form1::mnuVirsion_Click}}},
    };
}

// Built anew on each call, but the entries point at the live timers, so a change made through Item
// reaches the form.
std::array<TimerEntry, 8> Form1::Timers()
{
    return {{
        {"Tim_Map", &Tim_Map, &Form1::Tim_Map_Timer},
        {"Tim_Openning", &Tim_Openning, &Form1::Tim_Openning_Timer},
        {"Tim_Idol", &Tim_Idol, &Form1::Tim_Idol_Timer},
        {"Tim_Wait", &Tim_Wait, &Form1::Tim_Wait_Timer},
        {"Tim_Move", &Tim_Move, &Form1::Tim_Move_Timer},
        {"Tim_Crush1", &Tim_Crush1, &Form1::Tim_Crush1_Timer},
        {"Tim_Great", &Tim_Great, &Form1::Tim_Great_Timer},
        {"Tim_Ending", &Tim_Ending, &Form1::Tim_Ending_Timer},
    }};
}

// Menu and button clicks only name the operation they run. A click that comes
// after a tick has disabled its control (the event loop was late) does nothing.
void Form1::Com_Start_Click() { if (Com_Start.Enabled) StartRace(); }
void Form1::mnuStart_Click() { if (mnuStart.Enabled) StartRace(); }
void Form1::mnuRetry_Click() { if (mnuRetry.Enabled) RetryRace(); }
// Runs the same GiveUp as ClockStep does at the time limit, only without showing Lab_Timeup.
void Form1::mnuRetryover_Click() { if (mnuRetryover.Enabled) GiveUp(); }
// Returns only when the window has closed.
void Form1::mnuRecordView_Click() { platform_.ShowModal(SecondaryWindow::Form2); }
void Form1::mnuRecordClear_Click() { ClearRecords(); }
void Form1::mnuEnd_Click() { QuitGame(); }
// The item itself is passed on, so one SetShoes serves all four kinds; SetLevel works likewise for
// the three levels.
void Form1::mnuFigure_Click() { if (mnuFigure.Enabled) SetShoes(mnuFigure); }
void Form1::mnuHockey_Click() { if (mnuHockey.Enabled) SetShoes(mnuHockey); }
void Form1::mnuHispeed_Click() { if (mnuHispeed.Enabled) SetShoes(mnuHispeed); }
void Form1::mnuSuper_Click() { if (mnuSuper.Enabled) SetShoes(mnuSuper); }
void Form1::mnuPrimry_Click() { if (mnuPrimry.Enabled) SetLevel(mnuPrimry); }
void Form1::mnuMiddle_Click() { if (mnuMiddle.Enabled) SetLevel(mnuMiddle); }
void Form1::mnuPro_Click() { if (mnuPro.Enabled) SetLevel(mnuPro); }
void Form1::mnuPlayingWay_Click() { platform_.ShowModal(SecondaryWindow::Form4); }
void Form1::mnuVirsion_Click() { platform_.ShowModal(SecondaryWindow::Form3); }

void Form1::Form_Load() { StartUp(); }

bool Form1::SuperUnlocked() const
{
    // Works bitwise on flags that are -1 or 0: -1 & -1 & -1 is -1, so true, while a single 0 makes
    // the result 0. A flag set to some other value could break this, as 1 & 2 is 0.
    return (state.ExcellentBeginner & state.ExcellentIntermediate & state.ExcellentAdvanced) != 0;
}

}  // namespace plomvik

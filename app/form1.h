#pragma once
// The race screen as plain data: its controls, its state record, the menu bar
// and one handler per control event. It never draws, sleeps or reads a clock.

#include "app/controls.h"
#include "app/game_state.h"
#include "app/platform.h"
#include "records/record_book.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace plomvik {

class Form1;
class LineWriter;

// Opens the record file for writing; the game's own one sits on QSaveFile.
using LineWriterFactory = std::function<std::unique_ptr<LineWriter>(const QString& path)>;

struct MenuEntry {
    const char* Name;
    MenuItem* Item;
    void (Form1::*Click)();  // null for a separator
};

struct Menu {
    const char* Name;
    MenuItem* Title;
    std::vector<MenuEntry> Items;
};

struct TimerEntry {
    const char* Name;
    Timer* Item;
    void (Form1::*Tick)();
};

class Form1 {
public:
    Form1(RecordBook& book, Platform& platform);
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    GameState state;

    // Controls directly on the window.
    CommandButton Com_Start;
    PictureBox Pic_Map;
    PictureBox Pic_Map_own;  // inside Pic_Map
    PictureBox Pic_Back;
    Label Lab_Time_Titl;
    Label Lab_Time;

    // Slots inside Pic_Back.
    PictureBox Pic_own;
    PictureBox Pic_Demo;
    PictureBox Pic_Cerif;
    PictureBox Pic_Signal;
    Image Ima_View_Right;
    Image Ima_View_Left;
    Image Ima_Hazard;

    // Message labels inside Pic_Back.
    Label Lab_Congra;
    Label Lab_Hold;
    Label Lab_Thank;
    Label Lab_Timeup;
    Label Lab_Excellent;
    Label Lab_Verygood;
    Label Lab_Good;
    Label Lab_Select1;
    Label Lab_Select2;

    // Timers, in their declared order.
    Timer Tim_Map;
    Timer Tim_Openning;
    Timer Tim_Idol;
    Timer Tim_Wait;
    Timer Tim_Move;
    Timer Tim_Crush1;
    Timer Tim_Great;
    Timer Tim_Ending;

    // Menus and their items.
    MenuItem mnuFileItem;
    MenuItem mnuRecordView, mnuRecordClear, mnuPertition1, mnuStart, mnuRetry, mnuRetryover,
        mnuPartition4, mnuEnd;
    MenuItem mnuShoesItem;
    MenuItem mnuFigure, mnuHockey, mnuHispeed, mnuPartition2, mnuSuper;
    MenuItem mnuLevelItem;
    MenuItem mnuPrimry, mnuMiddle, mnuPro;
    MenuItem mnuHelp;
    MenuItem mnuPlayingWay, mnuPartion3, mnuVirsion;

    // The menu bar in order, for the view to build itself from.
    std::vector<Menu> MenuBar;
    // The eight timers in declared order, with their tick handlers.
    std::array<TimerEntry, 8> Timers();

    // The game's operations.
    void StartUp();
    void StartRace();
    void RetryRace();
    void GiveUp();
    void SetShoes(MenuItem& clicked);
    void SetLevel(MenuItem& clicked);
    void StrokePress(int16_t Button, int16_t Shift, float X, float Y);
    void StrokeRelease(int16_t Button, int16_t Shift, float X, float Y);
    void ReadRecordFile();
    bool WriteRecordFile();
    void QuitGame();
    // The session ends without the player (a signal, the display gone): what
    // QuitGame would write is written, with no message box, since nobody is
    // left to answer one. The write is not retried when it fails.
    void SaveWithoutAsking();
    // SaveWithoutAsking, then the program ends, even when the write failed.
    void QuitWithoutAsking();
    void ClearRecords();
    QString ShoeCode() const;

    // Event handlers, one per control event.
    void Form_Load();
    void Form_Unload();
    void Form_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void Form_MouseUp(int16_t Button, int16_t Shift, float X, float Y);
    void Lab_Time_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void Lab_Time_MouseUp(int16_t Button, int16_t Shift, float X, float Y);
    void Lab_Time_Titl_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void Lab_Time_Titl_MouseUp(int16_t Button, int16_t Shift, float X, float Y);
    void Com_Start_Click();
    void mnuRecordView_Click();
    void mnuRecordClear_Click();
    void mnuStart_Click();
    void mnuRetry_Click();
    void mnuRetryover_Click();
    void mnuEnd_Click();
    void mnuFigure_Click();
    void mnuHockey_Click();
    void mnuHispeed_Click();
    void mnuSuper_Click();
    void mnuPrimry_Click();
    void mnuMiddle_Click();
    void mnuPro_Click();
    void mnuPlayingWay_Click();
    void mnuVirsion_Click();
    void Tim_Map_Timer();
    void Tim_Openning_Timer();
    void Tim_Idol_Timer();
    void Tim_Wait_Timer();
    void Tim_Move_Timer();
    void Tim_Crush1_Timer();
    void Tim_Great_Timer();
    void Tim_Ending_Timer();

    // Shared steps of several handlers.
    // The race clock's tick: shared by Tim_Idol and the end of every race-loop tick.
    void ClockStep();
    // Start and the settings offered again, at Give-up and at the finish.
    void EndOfRaceOffer();
    // The race loop's step 6.
    void HazardStep();
    // 1 while the button is released, the shoes' GlideFactor otherwise.
    float StepFactor() const;
    // All three Excellent flags set.
    bool SuperUnlocked() const;
    // The end of a race seen from the front: the skater hidden, the front view
    // in her place with the pose, the bubble 120 twips to its left (its
    // visibility left as it is).
    void FaceTheViewer(Holder pose, Holder bubble);
    // The five race timers every end of a race stops, in the same order.
    void StopRaceTimers();
    // What every start of a fall does: strokes locked, the sequence armed at
    // its entry step, the standing clock on, the glide and the charge stopped.
    void BeginFall(int16_t entryStep);

    RecordBook& Book() { return book_; }
    const RecordBook& Book() const { return book_; }
    Platform& platform() { return platform_; }

    // The record file's writer; empty means the game's own, on QSaveFile.
    LineWriterFactory OpenLineWriter;
    // Set once QuitGame has ended the program.
    bool Ended = false;

private:
    // The 28 lines through the record file's writer; false when any failed.
    bool WriteRecordLines();
    // Every timer stopped, then the program ended.
    void EndProgram();

    RecordBook& book_;
    Platform& platform_;
};

// RaceTime / 10 by the mask "0.0".
QString FormatClock(float raceTime);

}  // namespace plomvik

#include "app/form1.h"
namespace plomvik {
void Form1::ReadRecordFile()
{
    for (auto& level : book_.Table)
        for (auto& row : level) row = EmptyRecordEntry();
}
bool Form1::WriteRecordFile() { return true; }
void Form1::QuitGame()
{
    for (auto& t : Timers()) t.Item->Enabled = false;
    Ended = true;
    platform_.End();
}
void Form1::ClearRecords() {}
void Form1::Form_Unload() { if (!Ended) QuitGame(); }
}  // namespace plomvik

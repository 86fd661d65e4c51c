#include "app/form1.h"
namespace plomvik {
void Form1::Tim_Openning_Timer() {}
void Form1::Tim_Idol_Timer() {}
void Form1::ClockStep() {}
void Form1::GiveUp() {}
}  // namespace plomvik

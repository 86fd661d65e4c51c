#include "app/form1.h"
namespace plomvik {
void Form1::StrokePress(int16_t, int16_t, float, float) {}
void Form1::StrokeRelease(int16_t, int16_t, float, float) {}
void Form1::Tim_Wait_Timer() {}
void Form1::Form_MouseDown(int16_t Button, int16_t Shift, float X, float Y) { StrokePress(Button, Shift, X, Y); }
void Form1::Form_MouseUp(int16_t Button, int16_t Shift, float X, float Y) { StrokeRelease(Button, Shift, X, Y); }
void Form1::Lab_Time_MouseDown(int16_t Button, int16_t Shift, float X, float Y) { StrokePress(Button, Shift, X, Y); }
void Form1::Lab_Time_MouseUp(int16_t Button, int16_t Shift, float X, float Y) { StrokeRelease(Button, Shift, X, Y); }
void Form1::Lab_Time_Titl_MouseDown(int16_t Button, int16_t Shift, float X, float Y) { StrokePress(Button, Shift, X, Y); }
void Form1::Lab_Time_Titl_MouseUp(int16_t Button, int16_t Shift, float X, float Y) { StrokeRelease(Button, Shift, X, Y); }
}  // namespace plomvik

#include "app/form1.h"
namespace plomvik {
void Form1::Tim_Move_Timer() {}
void Form1::Tim_Map_Timer() {}
float Form1::StepFactor() const { return state.ButtonState == 2 ? 1.0f : state.GlideFactor; }
}  // namespace plomvik

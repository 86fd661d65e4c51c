#include "app/form1.h"
namespace plomvik {
void Form1::HazardStep() {}
void Form1::Tim_Great_Timer() {}
}  // namespace plomvik

#include "app/form1.h"
namespace plomvik {
void Form1::Tim_Crush1_Timer() {}
}  // namespace plomvik

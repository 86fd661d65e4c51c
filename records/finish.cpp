#include "app/form1.h"
namespace plomvik {
void Form1::Tim_Ending_Timer() {}
QString Form1::ShoeCode() const { return QString(); }
}  // namespace plomvik

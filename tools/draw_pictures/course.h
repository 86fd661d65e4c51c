// What stands along and on the course: the roadside boards and figures, the
// hazards, the goal board, the playfield, the course map and the start lights.
#pragma once

#include <QImage>

namespace drawing {

QImage Signal(int lit);
QImage Tree();
QImage KingdomBoard();
QImage SnowCountryBoard();
QImage SnowmanAndFriend();
QImage Cheering();
QImage GoalBoard();
QImage Hole(bool splash);
QImage Log();
QImage Playfield();
QImage MapStrip(int w);
QImage MapMarker();

}  // namespace drawing

// The speech bubbles, the help windows' pictures and the program's icons.
#pragma once

#include <QImage>
#include <QString>

namespace drawing {

QImage Bubble(const QString& word, QRgb colour, quint32 seed, QRgb shadow = 0);
QImage CutToFigure(const QImage& pose, QRgb bg, int w, int h);
QImage Smeared(const QImage& figure, QRgb bg, int w);
QImage Greeting();
QImage Icon(int size);

}  // namespace drawing

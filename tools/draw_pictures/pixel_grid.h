// Pictures placed by hand, pixel by pixel, the way a pixel artist works: rows
// of characters, one character a colour, with a legend beside them naming the
// colour of each character. They are kept as text here in the sources.
//
//   const Grid Ear = {
//       ".kk.",
//       "kppk",
//       "kffk",
//   };
//   const Legend EarInk = {{'k', Black}, {'f', Fur}, {'p', Pink}};
//   PaintGrid(img, {10, 4}, Ear, EarInk);        // over what the picture holds
//   QImage ear = GridPicture(Ear, EarInk, IceBg);  // a picture of its own
//
// '.' leaves the pixel as it was. Every other character must be in the legend
// and every row as long as the first: otherwise the program stops and names the
// row, so a slip of the keyboard never reaches a picture. A mirrored pose is
// drawn once and turned with Mirror().
#pragma once

#include <QImage>
#include <QPoint>

#include <string_view>
#include <vector>

namespace drawing {

using Grid = std::vector<std::string_view>;  // top row first

struct Ink {
    char key;
    QRgb colour;
};
using Legend = std::vector<Ink>;

// Paints the grid with its top-left pixel at `topLeft`, clipped to the picture.
void PaintGrid(QImage& img, QPoint topLeft, const Grid& rows, const Legend& legend);

// The grid as a picture of its own size on the given background.
QImage GridPicture(const Grid& rows, const Legend& legend, QRgb bg);

}  // namespace drawing

/*
 * Turns rows of characters into pixels: GridPicture makes a canvas of the grid's size and hands it
 * to PaintGrid, which looks up each character's colour and ends the program through Refuse at the
 * first bad row.
 */
#include "tools/draw_pictures/pixel_grid.h"

#include "tools/draw_pictures/raster.h"

#include <cstdio>
#include <cstdlib>

namespace drawing {

namespace {

[[noreturn]] void Refuse(const Grid& rows, size_t row, const char* why)
{
    // A string_view need not end in a zero byte, so its length goes along as the precision.
    std::fprintf(stderr, "pixel grid row %zu \"%.*s\": %s\n", row, int(rows[row].size()), rows[row].data(), why);
    std::exit(1);
}

}  // namespace

void PaintGrid(QImage& img, QPoint topLeft, const Grid& rows, const Legend& legend)
{
    for (size_t y = 0; y < rows.size(); ++y) {
        if (rows[y].size() != rows[0].size()) Refuse(rows, y, "not as long as the first row");
        for (size_t x = 0; x < rows[y].size(); ++x) {
            const char key = rows[y][x];
            if (key == '.') continue;
            const Ink* ink = nullptr;
            // The search runs to the end, so the last of two entries with the same key wins.
            for (const Ink& i : legend)
                if (i.key == key) ink = &i;
            if (!ink) Refuse(rows, y, "a character the legend does not name");
            Put(img, topLeft.x() + int(x), topLeft.y() + int(y), ink->colour);
        }
    }
}

QImage GridPicture(const Grid& rows, const Legend& legend, QRgb bg)
{
    QImage img = Blank(rows.empty() ? 0 : int(rows[0].size()), int(rows.size()), bg);
    PaintGrid(img, {0, 0}, rows, legend);
    return img;
}

}  // namespace drawing

#pragma once
// The race screen's pictures: those of the catalogue, decoded when first
// drawn, and the pictures the view draws once and keeps until what they show
// changes.

#include "app/controls.h"
#include "app/race_changes.h"

#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QRgb>
#include <vector>

namespace plomvik {

// Every picture of the catalogue, decoded from the resources when first drawn:
// the first screen needs only a few of them.
class PictureCache {
public:
    PictureCache();
    const QPixmap& Get(Holder h) const;

private:
    mutable std::vector<QPixmap> pixmaps_;  // by enumerator, None first
};

// The picture as its file has it, or a stand-in of its size in case the file is missing.
QImage Decoded(Holder h);
// Decodes the picture straight into its place in `into`; false when it would
// not fit there whole or its file is not as the catalogue says, and nothing
// may have been drawn.
bool DecodeInPlace(Holder h, QImage& into, QPoint at);

// Where the painter's device pixels lie: its pixel ratio, and how far into a
// device pixel the view's (0, 0) falls. Pictures kept in device pixels are
// drawn so that their pixels land on the device's whole, so a picture puts the
// same pixels on screen whichever part of it is repainted.
struct DeviceGrid {
    qreal dpr = 1;
    QPointF phase;
    bool operator==(const DeviceGrid& o) const { return dpr == o.dpr && phase == o.phase; }
    bool operator!=(const DeviceGrid& o) const { return !(*this == o); }
    // The device pixels, counted from the one that holds the view's (0, 0),
    // that a rectangle of the view touches.
    QRect Device(const QRectF& r) const;
    // That rectangle of device pixels in the view's coordinates.
    QRectF Logical(const QRect& device) const;
};

// A picture drawn in device pixels and kept with what it was drawn from.
struct KeptPicture {
    QImage image;
    DeviceGrid grid;
    LayerKey key;
    QRect device;  // where it goes, as DeviceGrid::Device gives it
    QRgb colour = 0;
    bool Holds(const DeviceGrid& g, const LayerKey& k, QRgb c = 0) const
    {
        return !image.isNull() && grid == g && key == k && colour == c;
    }
};

}  // namespace plomvik

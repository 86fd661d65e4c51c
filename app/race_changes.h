#pragma once
// Tells which pixels of the race screen changed since they were last painted,
// by walking the table of drawn layers.

#include "app/race_layers.h"

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>
#include <array>
#include <cstring>
#include <vector>

namespace plomvik {

// What one layer shows and where, enough to tell whether its pixels changed:
// the pixels it may touch and what its controls hold. A layer that shows
// nothing has the empty key, whatever its controls hold.
struct LayerKey {
    QRect bounds;
    std::array<float, 18> values{};  // each control's place, size, visibility, picture
    QString caption;                 // its label's

    // Bit for bit: quicker than float by float for a key compared at every
    // frame, and a value that is not equal to itself is still unchanged.
    bool operator==(const LayerKey& o) const
    {
        return bounds == o.bounds && std::memcmp(values.data(), o.values.data(), sizeof values) == 0 &&
               caption == o.caption;
    }
    bool operator!=(const LayerKey& o) const { return !(*this == o); }
};

// The key of a layer that touches the given bounds.
LayerKey KeyOf(const Form1& form, const DrawnLayer& layer, const QRect& bounds);

class ChangeTracker {
public:
    // Nothing has been painted yet: the first frame is to be painted whole.
    bool Empty() const { return painted_.empty(); }
    // Takes stock of a frame painted whole.
    void Painted(std::vector<LayerKey> keys) { painted_ = std::move(keys); }
    // The old and the new bounds of every layer whose key changed since the
    // last call, each widened to whole device pixels: at a fractional pixel
    // ratio a rectangle that ends inside a device pixel would repaint part of
    // it. `origin` is where the layers' (0, 0) lies in the window, whose
    // corner is a device pixel's.
    QRegion Take(std::vector<LayerKey> now, qreal dpr, QPoint origin);

private:
    std::vector<LayerKey> painted_;
};

// The smallest rectangle around r whose edges fall on device pixels' edges.
QRect WholeDevicePixels(const QRect& r, qreal dpr, QPoint origin);

}  // namespace plomvik

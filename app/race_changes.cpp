/*
 * Turns each drawn layer into a key of its bounds and its controls' fields, then compares one
 * frame's keys with the last to find the region to repaint. KeyOf visits a layer's controls with
 * one KeyWriter, which packs their fields in table order. ChangeTracker::Take matches keys by
 * index, so both frames must list the layers in the same order.
 */
#include "app/race_changes.h"

#include <cmath>

namespace plomvik {

namespace {

struct KeyWriter {
    LayerKey& key;
    size_t at = 0;

    void Put(std::initializer_list<float> values)
    {
        // Three picture boxes or images fill the 18 slots exactly, at six values each; a label
        // takes five. Values past the end are dropped.
        for (float v : values)
            if (at < key.values.size()) key.values[at++] = v;
    }
    void operator()(std::monostate) {}
    void operator()(PictureBox Form1::*m) { Put(form->*m); }
    void operator()(Image Form1::*m) { Put(form->*m); }
    void operator()(Label Form1::*m)
    {
        const Label& l = form->*m;
        Put({l.Left, l.Top, l.Width, l.Height, float(l.Visible)});
        // Shared, not copied, when it is the only one: appending would copy
        // a caption that the program holds as a literal.
        if (key.caption.isNull())
            key.caption = l.Caption;
        else
            key.caption += l.Caption;
    }
    template <typename Picture>
    void Put(const Picture& c)
    {
        Put({c.Left, c.Top, c.Width, c.Height, float(c.Visible), float(c.Picture)});
    }
    const Form1* form;
};

}  // namespace

LayerKey KeyOf(const Form1& form, const DrawnLayer& layer, const QRect& bounds)
{
    LayerKey key;
    if (bounds.isEmpty()) return key;
    key.bounds = bounds;
    KeyWriter writer{key, 0, &form};
    // The writer goes in by reference, so `at` carries on from one control to the next.
    for (const Control& c : layer.shows) std::visit(writer, c);
    return key;
}

QRect WholeDevicePixels(const QRect& r, qreal dpr, QPoint origin)
{
    if (r.isEmpty()) return r;
    // Logical pixels fall on device pixels' edges every `step` of them.
    int step = 1;
    while (step < 64 && std::abs(step * dpr - std::round(step * dpr)) > 1e-6) ++step;
    if (step == 1) return r;
    // Edges are rounded in window coordinates, hence the origin added and taken off again. At 1.5
    // the step is 2: with origin 0, edges 3 and 7 become 2 and 8.
    auto down = [&](int e, int o) { return int(std::floor(double(e + o) / step)) * step - o; };
    auto up = [&](int e, int o) { return int(std::ceil(double(e + o) / step)) * step - o; };
    return QRect(QPoint(down(r.left(), origin.x()), down(r.top(), origin.y())),
                 QPoint(up(r.right() + 1, origin.x()) - 1, up(r.bottom() + 1, origin.y()) - 1));
}

QRegion ChangeTracker::Take(std::vector<LayerKey> now, qreal dpr, QPoint origin)
{
    static const LayerKey none;
    QRegion changed;
    for (size_t i = 0; i < now.size(); ++i) {
        // A layer with no earlier key is compared with the empty one, so it adds just its new
        // bounds.
        const LayerKey& was = i < painted_.size() ? painted_[i] : none;
        if (now[i] != was)
            changed += QRegion(WholeDevicePixels(was.bounds, dpr, origin)) + WholeDevicePixels(now[i].bounds, dpr, origin);
    }
    for (size_t i = now.size(); i < painted_.size(); ++i) changed += WholeDevicePixels(painted_[i].bounds, dpr, origin);
    painted_ = std::move(now);
    return changed;
}

}  // namespace plomvik

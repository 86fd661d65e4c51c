// The race view's paint: each layer of its table, back to front, in the parts
// of the frame that are to be repainted.

#include "app/race_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace plomvik {

namespace {

template <typename Member>
const auto& Shown(const Form1& f, const DrawnLayer& layer, size_t at = 0)
{
    return f.*std::get<Member>(layer.shows[at]);
}

}  // namespace

void RaceView::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    PaintFrame(p, e->region());
}

void RaceView::PaintFrame(QPainter& p) const { PaintFrame(p, QRegion(rect().united(RaceLayout))); }

void RaceView::PaintFrame(QPainter& p, const QRegion& region) const
{
    // A window placed at a fractional pixel ratio may put the view's corner
    // inside a device pixel.
    const QTransform toDevice = p.deviceTransform();
    const DeviceGrid grid{p.device()->devicePixelRatio(), QPointF(toDevice.dx() - std::floor(toDevice.dx()),
                                                                  toDevice.dy() - std::floor(toDevice.dy()))};
    const std::vector<LayerKey> shown = Keys();
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.setRenderHint(QPainter::Antialiasing, false);
    // Each layer, back to front, in each rectangle of the region that it
    // touches, clipped to that one rectangle and to what holds it: under a
    // clip of one rectangle Qt places a picture the same whatever the
    // rectangle; under a clip of many it takes another path, which rounds
    // otherwise.
    for (size_t i = 0; i < layers_.size(); ++i) {
        if (layers_[i].draws == Draws::Still) {
            PaintStill(p, region, shown[i], grid);
            continue;
        }
        for (const QRect& r : region) {
            if (!r.intersects(shown[i].bounds)) continue;
            p.setClipRect(QRectF(r) & ClipOf(i));
            Paint(p, i, shown[i], grid);
        }
    }
    p.restore();
    if (tracker_.Empty()) tracker_.Painted(shown);
}

void RaceView::PaintStill(QPainter& p, const QRegion& region, const LayerKey& key, const DeviceGrid& grid) const
{
    // What no control changes, from the cache, pixel for device pixel; beyond
    // the layout, when the window is grown, its bare colour.
    const KeptPicture& still = Still(key, grid);
    for (const QRect& r : region) {
        const QRect device = grid.Device(QRectF(r & RaceLayout)) & still.image.rect();
        if (!device.isEmpty()) p.drawImage(grid.Logical(device), still.image, QRectF(device));
    }
    for (const QRect& r : region.subtracted(RaceLayout)) p.fillRect(r, palette().color(QPalette::Button));
}

void RaceView::Paint(QPainter& p, size_t index, const LayerKey& key, const DeviceGrid& grid) const
{
    const DrawnLayer& layer = layers_[index];
    const QPointF holder = ClipOf(index).topLeft();
    switch (layer.draws) {
    case Draws::Still: break;
    case Draws::Image: PaintStretched(p, index, key, grid); break;
    case Draws::Marker:
    case Draws::Box: {
        const PictureBox& pb = Shown<PictureBox Form1::*>(form_, layer);
        p.drawPixmap(holder + PxRect(pb).topLeft(), pictures_.Get(pb.Picture));
        break;
    }
    case Draws::Message: {
        const Label& l = Shown<Label Form1::*>(form_, layer);
        const MessageText& m = Message(index);
        p.save();
        p.setPen(QColor(QRgb(layer.colour)));
        // From the baseline, as drawText draws.
        p.translate(holder);
        p.translate(PxRect(l).topLeft() + QPointF(0, m.ascent));
        p.scale(m.fit, 1.0);
        m.words.layout->draw(&p, QPointF(0, -m.ascent));
        p.restore();
        break;
    }
    case Draws::Clock: {
        // Cyan letters on silver, right-aligned as a label aligns them.
        const QRectF box = TimeRect();
        p.fillRect(box, QColor(192, 192, 192));
        p.setPen(QColor(0, 255, 255));
        clock_.Draw(p, QPointF(box.right() - clock_.Advance(), box.top()));
        break;
    }
    }
}

const KeptPicture& RaceView::Still(const LayerKey& key, const DeviceGrid& grid) const
{
    const QRgb colour = palette().color(QPalette::Button).rgb();
    if (still_.Holds(grid, key, colour)) return still_;

    const QRect device = grid.Device(QRectF(RaceLayout));
    QImage layer(device.size(), QImage::Format_RGB32);
    layer.setDevicePixelRatio(grid.dpr);
    layer.fill(colour);
    const PictureBox& back = form_.Pic_Back;
    const PictureBox& map = form_.Pic_Map;
    const Label& title = form_.Lab_Time_Titl;
    const QRectF backRect = PxRect(back);
    // The playfield's own picture and the map strip are drawn nowhere else, so
    // they are decoded for this and not kept; where the layer's pixels are the
    // view's, the playfield's, the biggest picture there is, is decoded
    // straight into its place.
    QImage backPicture;
    if (back.Visible) {
        const QPoint at = backRect.topLeft().toPoint();
        const bool inPlace = grid.dpr == 1 && grid.phase.isNull() && QPointF(at) == backRect.topLeft() &&
                             DecodeInPlace(Holder::Pic_Back, layer, at);
        if (!inPlace) backPicture = Decoded(Holder::Pic_Back);
    }

    QPainter p(&layer);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.translate(grid.phase / grid.dpr);
    if (map.Visible) p.drawImage(PxRect(map).topLeft(), Decoded(Holder::Pic_Map));
    if (back.Visible) {
        // The playfield's thin border.
        p.setPen(QColor(128, 128, 128));
        p.drawRect(backRect.adjusted(-1, -1, 0, 0));
        if (!backPicture.isNull()) p.drawImage(backRect.topLeft(), backPicture);
    }
    if (title.Visible) {
        // "TIME :": cyan letters on the window's colour.
        p.setFont(timeFont_);
        p.setPen(QColor(0, 255, 255));
        const QRectF titleRect = TimeTitleRect();
        p.drawText(QPointF(titleRect.left(), titleRect.top() + QFontMetricsF(timeFont_).ascent()), title.Caption);
    }
    p.end();

    still_ = {std::move(layer), grid, key, device, colour};
    return still_;
}

void RaceView::PaintStretched(QPainter& p, size_t index, const LayerKey& key, const DeviceGrid& grid) const
{
    const Image& im = Shown<Image Form1::*>(form_, layers_[index]);
    const QRect device = grid.Device(QRectF(key.bounds));
    KeptPicture& s = stretched_[index];
    if (!s.Holds(grid, key)) {
        // One buffer per slot that only grows, so that its paint engine is made once.
        if (s.grid.dpr != grid.dpr || s.image.width() < device.width() || s.image.height() < device.height()) {
            s.image = QImage(device.size().expandedTo(s.image.size()), QImage::Format_ARGB32_Premultiplied);
            s.image.setDevicePixelRatio(grid.dpr);
        }
        // Qt's nearest-pixel stretch picks its source rows from where the clip
        // begins, so it is drawn here as a whole frame draws it, clipped by the
        // playfield alone; the picture being opaque, the blit shows just it.
        QPainter q(&s.image);
        q.setCompositionMode(QPainter::CompositionMode_Source);
        q.fillRect(QRectF(QPointF(0, 0), QSizeF(device.size()) / grid.dpr), Qt::transparent);
        q.setCompositionMode(QPainter::CompositionMode_SourceOver);
        q.setRenderHint(QPainter::SmoothPixmapTransform, false);
        q.translate(-grid.Logical(device).topLeft());
        const QRectF back = PxRect(form_.Pic_Back);
        q.setClipRect(back);
        q.translate(back.topLeft());
        const QPixmap& pic = pictures_.Get(im.Picture);
        q.drawPixmap(PxRect(im), pic, QRectF(pic.rect()));
        q.end();
        s.grid = grid;
        s.key = key;
        s.device = device;
    }
    // Its pixels onto whole device pixels, and none beyond its bounds.
    p.drawImage(grid.Logical(device), s.image, QRectF(QPointF(0, 0), QSizeF(device.size())));
}

}  // namespace plomvik

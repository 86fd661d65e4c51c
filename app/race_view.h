#pragma once
// Paints the race screen from the model and turns mouse presses into strokes.
// It decides nothing and keeps no game state: what it keeps are caches of
// what it painted, so that a frame repaints only what changed.

#include "app/form1.h"
#include "app/race_changes.h"
#include "app/race_layers.h"
#include "app/race_pictures.h"
#include "app/race_text.h"

#include <QFont>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <vector>

namespace plomvik {

// The race screen's client area in pixels, and a control's place on it.
inline const QRect RaceLayout(0, 0, 610, 399);
template <typename Control>
QRectF PxRect(const Control& c)
{
    return QRectF(c.Left / TwipsPerPixel, c.Top / TwipsPerPixel, c.Width / TwipsPerPixel, c.Height / TwipsPerPixel);
}

class RaceView : public QWidget {
    Q_OBJECT
public:
    // Draws the layers of the table given, back to front; the race screen's own by default.
    explicit RaceView(Form1& form, QWidget* parent = nullptr,
                      std::vector<DrawnLayer> layers = {std::begin(RaceLayers), std::end(RaceLayers)});
    QSize sizeHint() const override { return {610, 399}; }
    const std::vector<DrawnLayer>& Layers() const { return layers_; }

    // Draws the whole client area (but the Start button) as the model stands.
    void PaintFrame(QPainter& p) const;
    // Draws what the region touches, as the whole frame would show it there;
    // the painter is to be clipped to the region.
    void PaintFrame(QPainter& p, const QRegion& region) const;
    // The rectangles whose pixels changed since the last call: the old and the
    // new place of every layer that moved, changed, came or went.
    QRegion TakeChanges();
    // Called before a mouse event reaches the model, and after it.
    std::function<void()> beforeEvent;
    std::function<void()> afterEvent;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void Mouse(QMouseEvent* e, bool press);
    QRectF TimeTitleRect() const;
    QRectF TimeRect() const;
    // The pixels a layer may touch as the model stands; empty when it shows nothing.
    QRect Bounds(size_t index) const;
    // What clips a layer: the control that holds it.
    QRectF ClipOf(size_t index) const;
    std::vector<LayerKey> Keys() const;
    void Paint(QPainter& p, size_t index, const LayerKey& key, const DeviceGrid& grid) const;
    void PaintStill(QPainter& p, const QRegion& region, const LayerKey& key, const DeviceGrid& grid) const;
    // The layer no control changes, drawn again only when what it holds or
    // the device pixel grid changed.
    const KeptPicture& Still(const LayerKey& key, const DeviceGrid& grid) const;
    // An image slot's picture stretched to its place, stretched once per change of it.
    void PaintStretched(QPainter& p, size_t index, const LayerKey& key, const DeviceGrid& grid) const;
    const MessageText& Message(size_t index) const;

    Form1& form_;
    std::vector<DrawnLayer> layers_;
    PictureCache pictures_;
    QFont timeFont_;
    QFont messageFont_;
    mutable std::vector<MessageText> messages_;  // by layer
    mutable ClockText clock_;
    mutable KeptPicture still_;
    mutable std::vector<KeptPicture> stretched_;  // by layer
    mutable ChangeTracker tracker_;
};

// Button codes as the game's handlers take them: 1 left, 2 right, 4 middle.
int16_t ButtonCode(Qt::MouseButton b);
int16_t ShiftCode(Qt::KeyboardModifiers m);

}  // namespace plomvik

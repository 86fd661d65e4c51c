#pragma once
// Paints the race screen from the model and turns mouse presses into strokes.
// It decides nothing and keeps no game state.

#include "app/form1.h"

#include <QPixmap>
#include <QWidget>
#include <array>
#include <functional>

namespace plomvik {

// Every picture of the catalogue, loaded once from the resources.
class PictureCache {
public:
    PictureCache();
    const QPixmap& Get(Holder h) const { return pixmaps_[size_t(h)]; }

private:
    std::array<QPixmap, size_t(Holder::Pic_own_Layout) + 1> pixmaps_;
};

class RaceView : public QWidget {
    Q_OBJECT
public:
    explicit RaceView(Form1& form, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {610, 399}; }

    // Draws the whole client area (but the Start button) as the model stands.
    void PaintFrame(QPainter& p) const;
    // Called before a mouse event reaches the model, and after it.
    std::function<void()> beforeEvent;
    std::function<void()> afterEvent;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void Mouse(QMouseEvent* e, bool press);
    QRectF TimeTitleRect() const;
    QRectF TimeRect() const;

    Form1& form_;
    PictureCache pictures_;
    QFont timeFont_;
    QFont messageFont_;
};

// Button codes as the game's handlers take them: 1 left, 2 right, 4 middle.
int16_t ButtonCode(Qt::MouseButton b);
int16_t ShiftCode(Qt::KeyboardModifiers m);

}  // namespace plomvik

#pragma once
// Paints the race screen from the model and turns mouse presses into strokes.
// It decides nothing and keeps no game state: what it keeps are caches of
// what it painted, so that a frame repaints only what changed.

#include "app/form1.h"

#include <QGlyphRun>
#include <QPixmap>
#include <QRawFont>
#include <QRegion>
#include <QTextLayout>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace plomvik {

// Every picture of the catalogue, decoded from the resources when first drawn:
// the first screen needs only a few of them.
class PictureCache {
public:
    const QPixmap& Get(Holder h) const;

private:
    mutable std::array<QPixmap, size_t(Holder::Pic_own_Layout) + 1> pixmaps_;
};

// What one control of the race screen shows and where, enough to tell whether
// its pixels changed since it was last painted.
struct Shown {
    QRect bounds;  // every pixel it may touch; empty when it shows nothing
    std::array<float, 5> geometry{};  // left, top, width, height, picture
    QString caption;

    bool operator==(const Shown& o) const
    {
        return bounds == o.bounds && geometry == o.geometry && caption == o.caption;
    }
    bool operator!=(const Shown& o) const { return !(*this == o); }
};
using Snapshot = std::vector<Shown>;

class RaceView : public QWidget {
    Q_OBJECT
public:
    explicit RaceView(Form1& form, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {610, 399}; }

    // Draws the whole client area (but the Start button) as the model stands.
    void PaintFrame(QPainter& p) const;
    // Draws what the region touches, as the whole frame would show it there;
    // the painter is to be clipped to the region.
    void PaintFrame(QPainter& p, const QRegion& region) const;
    // The rectangles whose pixels changed since the last call: the old and the
    // new place of every picture or label that moved, changed, came or went.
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
    // A caption laid out once: one line, drawn from its top-left corner.
    struct Words {
        QString caption;
        std::unique_ptr<QTextLayout> layout;
        qreal advance = 0;
        void Lay(const QString& text, const QFont& font);
    };
    // The clock's caption. It shows only digits and a point, which a face sets
    // side by side as they come: so once the face is seen to do that, each new
    // caption, ten a second, is set from glyphs looked up once rather than
    // shaped, which would cost more than the rest of its frame together.
    struct ClockText {
        bool looked = false;  // at the face
        bool plain = false;   // it sets the clock's characters side by side, unadjusted
        QRawFont face;
        std::array<quint32, 11> glyphs{};
        std::array<qreal, 11> advances{};
        qreal ascent = 0;
        qreal height = 0;  // the face's
        QString caption;
        QGlyphRun run;  // the caption when the face is plain
        Words words;    // otherwise
        qreal advance = 0;
        void Set(const QString& text, const QFont& font);
        void Draw(QPainter& p, QPointF topLeft) const;

    private:
        void Look(const QFont& font);
    };
    // A message label's words, narrowed to the label's width.
    struct Message {
        Words words;
        float width = -1;  // the label's
        qreal ascent = 0;
        qreal fit = 1.0;   // the horizontal squeeze that keeps them within the label
        QRectF ink;        // where they may touch, from the baseline's start
    };
    // The layer no control changes, with what it was drawn from.
    struct Still {
        QImage image;
        qreal dpr = 0;
        QRgb colour = 0;
        QString caption;
    };
    // An image slot's picture, stretched as it stands.
    struct Sprite {
        QImage image;  // in its top-left corner
        qreal dpr = 0;
        QRect device;  // where it goes, in device pixels
        std::array<float, 5> geometry{};
    };

    void Mouse(QMouseEvent* e, bool press);
    QRectF TimeTitleRect() const;
    QRectF TimeRect() const;
    // The pixels each control may touch as it stands; empty when it shows nothing.
    QRect MarkerBounds() const;
    QRect ImageBounds(const Image& im) const;
    QRect BoxBounds(const PictureBox& pb) const;
    QRect MessageBounds(size_t index) const;
    QRect ClockBounds() const;
    Snapshot TakeSnapshot() const;
    const Message& MessageWords(size_t index) const;
    // The layer no control changes: fill, map strip, playfield and its
    // outline, "TIME :". Drawn once per pixel ratio.
    const QImage& StillLayer(qreal dpr) const;
    // An image slot's picture stretched to its place, stretched once per change of it.
    void PaintStretched(QPainter& p, size_t index, qreal dpr) const;

    Form1& form_;
    PictureCache pictures_;
    QFont timeFont_;
    QFont messageFont_;
    mutable std::array<Message, 9> messages_;  // one per message label
    mutable ClockText clock_;
    mutable Still still_;
    mutable std::array<Sprite, 3> stretched_;
    mutable Snapshot painted_;  // as the last frame was painted
};

// Button codes as the game's handlers take them: 1 left, 2 right, 4 middle.
int16_t ButtonCode(Qt::MouseButton b);
int16_t ShiftCode(Qt::KeyboardModifiers m);

}  // namespace plomvik

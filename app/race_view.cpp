#include "app/race_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace plomvik {

namespace {

// The pixels a picture drawn into this rectangle may touch, a pixel to spare
// for rounding, kept within the control that holds it.
QRect Touched(const QRectF& r, const QRect& within)
{
    return r.toAlignedRect().adjusted(-1, -1, 1, 1) & within;
}

template <typename Member>
const auto& Shown(const Form1& f, const DrawnLayer& layer, size_t at = 0)
{
    return f.*std::get<Member>(layer.shows[at]);
}

}  // namespace

int16_t ButtonCode(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

int16_t ShiftCode(Qt::KeyboardModifiers m)
{
    return int16_t((m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
                   (m & Qt::AltModifier ? 4 : 0));
}

RaceView::RaceView(Form1& form, QWidget* parent, std::vector<DrawnLayer> layers)
    : QWidget(parent), form_(form), layers_(std::move(layers)), messages_(layers_.size()),
      stretched_(layers_.size())
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The window stays sizable; the controls keep their places whatever its size.
    resize(610, 399);
    timeFont_ = QFont(QString::fromUtf8("ＭＳ Ｐゴシック"));
    timeFont_.setPixelSize(21);
    messageFont_ = QFont(QString::fromUtf8("ＭＳ Ｐゴシック"));
    messageFont_.setPixelSize(27);
    messageFont_.setItalic(true);
}

QRectF RaceView::TimeTitleRect() const
{
    const Label& l = form_.Lab_Time_Titl;
    const qreal w = QFontMetricsF(timeFont_).horizontalAdvance(l.Caption) + 2;
    const QRectF at = PxRect(l);
    return QRectF(at.topLeft(), QSizeF(std::max<qreal>(w, at.width()), at.height()));
}

QRectF RaceView::TimeRect() const
{
    // The clock sizes itself to its text and keeps its left edge.
    const Label& l = form_.Lab_Time;
    clock_.Set(l.Caption, timeFont_);
    const qreal w = clock_.Advance() + 4;
    const QRectF at = PxRect(l);
    return QRectF(at.topLeft(), QSizeF(std::max<qreal>(w, at.width()), std::max<qreal>(clock_.Height(), at.height())));
}

const MessageText& RaceView::Message(size_t index) const
{
    const Label& l = Shown<Label Form1::*>(form_, layers_[index]);
    MessageText& m = messages_[index];
    m.Set(l.Caption, l.Width, messageFont_);
    return m;
}

QRectF RaceView::ClipOf(size_t index) const
{
    switch (layers_[index].draws) {
    case Draws::Marker: return PxRect(Shown<PictureBox Form1::*>(form_, layers_[index], 1));
    case Draws::Image:
    case Draws::Message:
    case Draws::Box: return PxRect(form_.Pic_Back);
    case Draws::Still:
    case Draws::Clock: break;
    }
    return QRectF(rect().united(RaceLayout));
}

QRect RaceView::Bounds(size_t index) const
{
    const DrawnLayer& layer = layers_[index];
    // What lies on the playfield or the strip shows only while they do; what
    // is hidden is told before anything is measured, since most layers are.
    auto held = [&] {
        return layer.draws == Draws::Marker ? Shown<PictureBox Form1::*>(form_, layer, 1).Visible
                                            : form_.Pic_Back.Visible;
    };
    switch (layer.draws) {
    case Draws::Still: return RaceLayout;
    case Draws::Marker:
    case Draws::Box: {
        const PictureBox& pb = Shown<PictureBox Form1::*>(form_, layer);
        if (!pb.Visible || pb.Picture == Holder::None || !held()) return {};
        const QRectF holder = ClipOf(index);
        const QPointF at = holder.topLeft() + PxRect(pb).topLeft();
        return Touched(QRectF(at, QSizeF(PixelSize(pb.Picture))), holder.toAlignedRect());
    }
    case Draws::Image: {
        const Image& im = Shown<Image Form1::*>(form_, layer);
        if (!im.Visible || im.Picture == Holder::None || im.Width <= 0 || im.Height <= 0 || !held()) return {};
        const QRectF holder = ClipOf(index);
        return Touched(PxRect(im).translated(holder.topLeft()), holder.toAlignedRect());
    }
    case Draws::Message: {
        const Label& l = Shown<Label Form1::*>(form_, layer);
        if (!l.Visible || !held()) return {};
        const MessageText& m = Message(index);
        const QRectF holder = ClipOf(index);
        const QPointF baseline = holder.topLeft() + QPointF(l.Left / TwipsPerPixel, l.Top / TwipsPerPixel + m.ascent);
        return m.ink.translated(baseline).toAlignedRect() & holder.toAlignedRect();
    }
    case Draws::Clock:
        if (!Shown<Label Form1::*>(form_, layer).Visible) return {};
        return TimeRect().toAlignedRect().adjusted(-2, -2, 2, 2);
    }
    return {};
}

std::vector<LayerKey> RaceView::Keys() const
{
    std::vector<LayerKey> keys;
    keys.reserve(layers_.size());
    for (size_t i = 0; i < layers_.size(); ++i) keys.push_back(KeyOf(form_, layers_[i], Bounds(i)));
    return keys;
}

QRegion RaceView::TakeChanges()
{
    // Until the first frame is painted all of it is to be; that frame takes
    // stock (which needs the fonts) only once it is painted.
    if (tracker_.Empty()) return rect().united(RaceLayout);
    // Where the view lies in its window's device pixels, which begin at the window's corner.
    return tracker_.Take(Keys(), devicePixelRatio(), mapTo(window(), QPoint()));
}

void RaceView::Mouse(QMouseEvent* e, bool press)
{
    const int16_t button = ButtonCode(e->button());
    const int16_t shift = ShiftCode(e->modifiers());
    const QPointF pos = e->position();
    const float x = float(pos.x() * TwipsPerPixel), y = float(pos.y() * TwipsPerPixel);
    if (beforeEvent) beforeEvent();
    // The two time labels take their own presses and hand them on unchanged.
    if (TimeRect().contains(pos)) {
        press ? form_.Lab_Time_MouseDown(button, shift, x, y) : form_.Lab_Time_MouseUp(button, shift, x, y);
    } else if (TimeTitleRect().contains(pos)) {
        press ? form_.Lab_Time_Titl_MouseDown(button, shift, x, y) : form_.Lab_Time_Titl_MouseUp(button, shift, x, y);
    } else {
        press ? form_.Form_MouseDown(button, shift, x, y) : form_.Form_MouseUp(button, shift, x, y);
    }
    if (afterEvent) afterEvent();
}

void RaceView::mousePressEvent(QMouseEvent* e) { Mouse(e, true); }
void RaceView::mouseReleaseEvent(QMouseEvent* e) { Mouse(e, false); }
// A quick second click is a press like any other.
void RaceView::mouseDoubleClickEvent(QMouseEvent* e) { Mouse(e, true); }

}  // namespace plomvik

#include "app/race_view.h"

#include <QMouseEvent>
#include <QPainter>

namespace plomvik {

namespace {

constexpr float Px = TwipsPerPixel;

QRectF PxRect(float left, float top, float width, float height)
{
    return QRectF(left / Px, top / Px, width / Px, height / Px);
}

// A stand-in of the picture's size, in case a picture file is missing.
QPixmap Placeholder(Holder h)
{
    QPixmap p(PixelSize(h));
    p.fill(QColor(240, 255, 255));
    return p;
}

}  // namespace

PictureCache::PictureCache()
{
    for (Holder h : AllHolders()) {
        QPixmap p(QStringLiteral(":/pictures/%1.png").arg(HolderName(h)));
        pixmaps_[size_t(h)] = p.isNull() ? Placeholder(h) : p;
    }
}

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

RaceView::RaceView(Form1& form, QWidget* parent) : QWidget(parent), form_(form)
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
    return QRectF(l.Left / Px, l.Top / Px, std::max<qreal>(w, l.Width / Px), l.Height / Px);
}

QRectF RaceView::TimeRect() const
{
    // The clock sizes itself to its text and keeps its left edge.
    const Label& l = form_.Lab_Time;
    const QFontMetricsF metrics(timeFont_);
    const qreal w = metrics.horizontalAdvance(l.Caption) + 4;
    return QRectF(l.Left / Px, l.Top / Px, std::max<qreal>(w, l.Width / Px),
                  std::max<qreal>(metrics.height(), l.Height / Px));
}

void RaceView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    PaintFrame(p);
}

void RaceView::PaintFrame(QPainter& p) const
{
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(rect().united(QRect(0, 0, 610, 399)), palette().color(QPalette::Button));

    // The map strip and its marker, which its strip clips.
    const QRectF map = PxRect(form_.Pic_Map.Left, form_.Pic_Map.Top, form_.Pic_Map.Width, form_.Pic_Map.Height);
    p.drawPixmap(map.topLeft(), pictures_.Get(Holder::Pic_Map));
    if (form_.Pic_Map_own.Visible) {
        p.save();
        p.setClipRect(map);
        p.drawPixmap(QPointF(map.left() + form_.Pic_Map_own.Left / Px, map.top() + form_.Pic_Map_own.Top / Px),
                     pictures_.Get(form_.Pic_Map_own.Picture));
        p.restore();
    }

    // The playfield, back to front: its own picture, the images and the
    // message labels, then the picture-box slots.
    const QRectF back = PxRect(form_.Pic_Back.Left, form_.Pic_Back.Top, form_.Pic_Back.Width, form_.Pic_Back.Height);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(back.adjusted(-1, -1, 0, 0));
    p.drawPixmap(back.topLeft(), pictures_.Get(Holder::Pic_Back));
    p.save();
    p.setClipRect(back);
    p.translate(back.topLeft());
    for (const Image* im : {&form_.Ima_View_Right, &form_.Ima_View_Left, &form_.Ima_Hazard}) {
        if (!im->Visible || im->Picture == Holder::None || im->Width <= 0 || im->Height <= 0) continue;
        const QPixmap& pic = pictures_.Get(im->Picture);
        p.drawPixmap(PxRect(im->Left, im->Top, im->Width, im->Height), pic, QRectF(pic.rect()));
    }
    struct Message {
        const Label* label;
        QColor colour;
    };
    const Message messages[] = {
        {&form_.Lab_Congra, QColor(255, 0, 0)},     {&form_.Lab_Hold, QColor(0, 255, 0)},
        {&form_.Lab_Thank, QColor(255, 0, 0)},      {&form_.Lab_Timeup, QColor(255, 0, 0)},
        {&form_.Lab_Excellent, QColor(255, 0, 0)},  {&form_.Lab_Verygood, QColor(255, 128, 0)},
        {&form_.Lab_Good, QColor(0, 0, 255)},       {&form_.Lab_Select1, QColor(255, 0, 255)},
        {&form_.Lab_Select2, QColor(0, 0, 255)},
    };
    p.setFont(messageFont_);
    for (const Message& m : messages) {
        if (!m.label->Visible) continue;
        p.setPen(m.colour);
        // The stand-in face runs wider than the one the layout was measured in:
        // narrow the words to their label's width so none runs off the playfield.
        const QFontMetricsF metrics(messageFont_);
        const qreal width = metrics.horizontalAdvance(m.label->Caption);
        const qreal fit = width > m.label->Width / Px ? m.label->Width / Px / width : 1.0;
        p.save();
        p.translate(m.label->Left / Px, m.label->Top / Px + metrics.ascent());
        p.scale(fit, 1.0);
        p.drawText(QPointF(0, 0), m.label->Caption);
        p.restore();
    }
    for (const PictureBox* pb : {&form_.Pic_own, &form_.Pic_Demo, &form_.Pic_Cerif, &form_.Pic_Signal}) {
        if (!pb->Visible || pb->Picture == Holder::None) continue;
        p.drawPixmap(QPointF(pb->Left / Px, pb->Top / Px), pictures_.Get(pb->Picture));
    }
    p.restore();

    // The clock below the playfield: cyan letters, the title on the window's
    // colour and the time on silver.
    p.setFont(timeFont_);
    const qreal ascent = QFontMetricsF(timeFont_).ascent();
    const QRectF title = TimeTitleRect();
    p.setPen(QColor(0, 255, 255));
    p.drawText(QPointF(title.left(), title.top() + ascent), form_.Lab_Time_Titl.Caption);
    const QRectF clock = TimeRect();
    p.fillRect(clock, QColor(192, 192, 192));
    p.drawText(clock, Qt::AlignRight | Qt::AlignTop, form_.Lab_Time.Caption);
}

void RaceView::Mouse(QMouseEvent* e, bool press)
{
    const int16_t button = ButtonCode(e->button());
    const int16_t shift = ShiftCode(e->modifiers());
    const QPointF pos = e->position();
    const float x = float(pos.x() * Px), y = float(pos.y() * Px);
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

#include "app/race_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace plomvik {

namespace {

constexpr float Px = TwipsPerPixel;
const QRect Layout(0, 0, 610, 399);

QRectF PxRect(float left, float top, float width, float height)
{
    return QRectF(left / Px, top / Px, width / Px, height / Px);
}

// The pixels a picture drawn into this rectangle may touch, a pixel to spare
// for rounding, kept within the control that holds it.
QRect Touched(const QRectF& r, const QRect& within)
{
    return r.toAlignedRect().adjusted(-1, -1, 1, 1) & within;
}

// A stand-in of the picture's size, in case a picture file is missing.
QPixmap Placeholder(Holder h)
{
    QPixmap p(PixelSize(h));
    p.fill(QColor(240, 255, 255));
    return p;
}

// An empty pixmap of the given size at the given pixel ratio.
QPixmap DevicePixmap(QSize deviceSize, qreal dpr)
{
    QPixmap p(deviceSize);
    p.setDevicePixelRatio(dpr);
    return p;
}

// The message labels and their colours, in drawing order.
struct Message {
    Label Form1::*label;
    QRgb colour;
};
constexpr Message Messages[] = {
    {&Form1::Lab_Congra, qRgb(255, 0, 0)},    {&Form1::Lab_Hold, qRgb(0, 255, 0)},
    {&Form1::Lab_Thank, qRgb(255, 0, 0)},     {&Form1::Lab_Timeup, qRgb(255, 0, 0)},
    {&Form1::Lab_Excellent, qRgb(255, 0, 0)}, {&Form1::Lab_Verygood, qRgb(255, 128, 0)},
    {&Form1::Lab_Good, qRgb(0, 0, 255)},      {&Form1::Lab_Select1, qRgb(255, 0, 255)},
    {&Form1::Lab_Select2, qRgb(0, 0, 255)},
};
static_assert(std::size(Messages) == 9);

// The image slots, which stretch their pictures.
constexpr Image Form1::*Images[] = {&Form1::Ima_View_Right, &Form1::Ima_View_Left, &Form1::Ima_Hazard};
static_assert(std::size(Images) == 3);

}  // namespace

const QPixmap& PictureCache::Get(Holder h) const
{
    QPixmap& p = pixmaps_[size_t(h)];
    if (p.isNull() && h != Holder::None) {
        p = QPixmap(QStringLiteral(":/pictures/%1.png").arg(HolderName(h)));
        if (p.isNull()) p = Placeholder(h);
    }
    return p;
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
    if (clockWidth_.caption != l.Caption || clockWidth_.advance < 0) {
        clockWidth_.caption = l.Caption;
        clockWidth_.advance = metrics.horizontalAdvance(l.Caption);
    }
    const qreal w = clockWidth_.advance + 4;
    return QRectF(l.Left / Px, l.Top / Px, std::max<qreal>(w, l.Width / Px),
                  std::max<qreal>(metrics.height(), l.Height / Px));
}

QRect RaceView::ClockBounds() const { return TimeRect().toAlignedRect().adjusted(-2, -2, 2, 2); }

QRect RaceView::MarkerBounds() const
{
    const PictureBox& own = form_.Pic_Map_own;
    if (!own.Visible || own.Picture == Holder::None) return {};
    const QRectF map = PxRect(form_.Pic_Map.Left, form_.Pic_Map.Top, form_.Pic_Map.Width, form_.Pic_Map.Height);
    const QSizeF size = PixelSize(own.Picture);
    return Touched(QRectF(map.topLeft() + QPointF(own.Left / Px, own.Top / Px), size), map.toAlignedRect());
}

QRect RaceView::ImageBounds(const Image& im) const
{
    if (!im.Visible || im.Picture == Holder::None || im.Width <= 0 || im.Height <= 0) return {};
    const QRectF back = PxRect(form_.Pic_Back.Left, form_.Pic_Back.Top, form_.Pic_Back.Width, form_.Pic_Back.Height);
    return Touched(PxRect(im.Left, im.Top, im.Width, im.Height).translated(back.topLeft()), back.toAlignedRect());
}

QRect RaceView::BoxBounds(const PictureBox& pb) const
{
    if (!pb.Visible || pb.Picture == Holder::None) return {};
    const QRectF back = PxRect(form_.Pic_Back.Left, form_.Pic_Back.Top, form_.Pic_Back.Width, form_.Pic_Back.Height);
    const QRectF at(back.topLeft() + QPointF(pb.Left / Px, pb.Top / Px), QSizeF(PixelSize(pb.Picture)));
    return Touched(at, back.toAlignedRect());
}

const RaceView::Words& RaceView::MessageWords(size_t index) const
{
    Words& w = words_[index];
    const Label& l = form_.*Messages[index].label;
    if (w.layout && w.caption == l.Caption && w.width == l.Width) return w;
    w.caption = l.Caption;
    w.width = l.Width;
    const QFontMetricsF metrics(messageFont_);
    w.ascent = metrics.ascent();
    w.layout = std::make_unique<QTextLayout>(l.Caption, messageFont_);
    w.layout->beginLayout();
    QTextLine line = w.layout->createLine();
    w.layout->endLayout();
    // Drawn from its baseline, as drawText draws.
    if (line.isValid()) line.setPosition(QPointF(0, -w.ascent));
    // The stand-in face runs wider than the one the layout was measured in:
    // narrow the words to their label's width so none runs off the playfield.
    const qreal advance = metrics.horizontalAdvance(l.Caption);
    w.fit = advance > l.Width / Px ? l.Width / Px / advance : 1.0;
    // The glyphs' own box, which italics lean out of, and the advance box;
    // spare pixels for the slant and the smoothing of the edges.
    const QRectF box = metrics.boundingRect(l.Caption) | QRectF(0, -w.ascent, advance, metrics.height());
    w.ink = QRectF(box.left() * w.fit, box.top(), box.width() * w.fit, box.height())
                .adjusted(-3, -3, std::ceil(w.ascent / 4) + 3, 3);
    return w;
}

QRect RaceView::MessageBounds(size_t index) const
{
    const Label& l = form_.*Messages[index].label;
    if (!l.Visible) return {};
    const Words& w = MessageWords(index);
    const QRectF back = PxRect(form_.Pic_Back.Left, form_.Pic_Back.Top, form_.Pic_Back.Width, form_.Pic_Back.Height);
    const QPointF baseline = back.topLeft() + QPointF(l.Left / Px, l.Top / Px + w.ascent);
    return w.ink.translated(baseline).toAlignedRect() & back.toAlignedRect();
}

Snapshot RaceView::TakeSnapshot() const
{
    Snapshot s;
    s.reserve(19);
    auto picture = [&](QRect bounds, const auto& c) {
        if (bounds.isEmpty())
            s.push_back({});
        else
            s.push_back({bounds, {c.Left, c.Top, c.Width, c.Height, float(c.Picture)}, {}});
    };
    auto label = [&](QRect bounds, const Label& l) {
        if (bounds.isEmpty())
            s.push_back({});
        else
            s.push_back({bounds, {l.Left, l.Top, l.Width, l.Height, 0}, l.Caption});
    };
    // The still layer changes only with the title's caption.
    s.push_back({Layout, {}, form_.Lab_Time_Titl.Caption});
    picture(MarkerBounds(), form_.Pic_Map_own);
    for (Image Form1::*im : Images) picture(ImageBounds(form_.*im), form_.*im);
    for (size_t i = 0; i < std::size(Messages); ++i) label(MessageBounds(i), form_.*Messages[i].label);
    for (const PictureBox* pb : {&form_.Pic_own, &form_.Pic_Demo, &form_.Pic_Cerif, &form_.Pic_Signal})
        picture(BoxBounds(*pb), *pb);
    label(ClockBounds(), form_.Lab_Time);
    return s;
}

QRegion RaceView::TakeChanges()
{
    Snapshot now = TakeSnapshot();
    QRegion changed;
    if (now.size() != painted_.size()) {
        changed = rect().united(Layout);
    } else {
        for (size_t i = 0; i < now.size(); ++i)
            if (now[i] != painted_[i]) changed += QRegion(painted_[i].bounds) + now[i].bounds;
    }
    painted_ = std::move(now);
    return changed;
}

const QPixmap& RaceView::StillLayer(qreal dpr) const
{
    const QRgb colour = palette().color(QPalette::Button).rgb();
    const QString& title = form_.Lab_Time_Titl.Caption;
    if (!still_.pixmap.isNull() && still_.dpr == dpr && still_.colour == colour && still_.caption == title)
        return still_.pixmap;

    QPixmap layer = DevicePixmap(QSizeF(Layout.size() * dpr).toSize(), dpr);
    QPainter p(&layer);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(Layout, QColor(colour));
    // The map strip.
    const QRectF map = PxRect(form_.Pic_Map.Left, form_.Pic_Map.Top, form_.Pic_Map.Width, form_.Pic_Map.Height);
    p.drawPixmap(map.topLeft(), pictures_.Get(Holder::Pic_Map));
    // The playfield's own picture in its thin border.
    const QRectF back = PxRect(form_.Pic_Back.Left, form_.Pic_Back.Top, form_.Pic_Back.Width, form_.Pic_Back.Height);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(back.adjusted(-1, -1, 0, 0));
    p.drawPixmap(back.topLeft(), pictures_.Get(Holder::Pic_Back));
    // "TIME :": cyan letters on the window's colour.
    p.setFont(timeFont_);
    p.setPen(QColor(0, 255, 255));
    const QRectF titleRect = TimeTitleRect();
    p.drawText(QPointF(titleRect.left(), titleRect.top() + QFontMetricsF(timeFont_).ascent()), title);
    p.end();

    still_ = {std::move(layer), dpr, colour, title, {}};
    clock_ = {};  // it was drawn on the old layer
    return still_.pixmap;
}

const QPixmap& RaceView::Stretched(size_t index, qreal dpr) const
{
    const Image& im = form_.*Images[index];
    const QRect bounds = ImageBounds(im);
    const QRect device = QRectF(QPointF(bounds.topLeft()) * dpr, QSizeF(bounds.size()) * dpr).toAlignedRect();
    const std::array<float, 5> geometry = {im.Left, im.Top, im.Width, im.Height, float(im.Picture)};
    Sprite& s = stretched_[index];
    if (!s.pixmap.isNull() && s.dpr == dpr && s.device == device && s.geometry == geometry) return s.pixmap;

    // Qt's nearest-pixel stretch picks its source rows from where the clip
    // begins, so it is drawn here as a whole frame draws it, clipped by the
    // playfield alone; the picture being opaque, the blit shows just it.
    QPixmap stretched = DevicePixmap(device.size(), dpr);
    stretched.fill(Qt::transparent);
    QPainter p(&stretched);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.translate(-QPointF(device.topLeft()) / dpr);
    const QRectF back = PxRect(form_.Pic_Back.Left, form_.Pic_Back.Top, form_.Pic_Back.Width, form_.Pic_Back.Height);
    p.setClipRect(back);
    p.translate(back.topLeft());
    const QPixmap& pic = pictures_.Get(im.Picture);
    p.drawPixmap(PxRect(im.Left, im.Top, im.Width, im.Height), pic, QRectF(pic.rect()));
    p.end();

    s = {std::move(stretched), dpr, device, geometry};
    return s.pixmap;
}

QRect RaceView::ClockDeviceRect(qreal dpr) const
{
    // Whole device pixels, so that the letters fall on the same pixels as
    // they would drawn straight onto the screen, at any pixel ratio.
    const QRect bounds = ClockBounds();
    return QRectF(QPointF(bounds.topLeft()) * dpr, QSizeF(bounds.size()) * dpr).toAlignedRect();
}

const QPixmap& RaceView::Clock(qreal dpr) const
{
    const QPixmap& still = StillLayer(dpr);
    const QRect device = ClockDeviceRect(dpr);
    const QString& caption = form_.Lab_Time.Caption;
    if (!clock_.pixmap.isNull() && clock_.dpr == dpr && clock_.caption == caption && clock_.device == device)
        return clock_.pixmap;

    QPixmap clock = DevicePixmap(device.size(), dpr);
    QPainter p(&clock);
    p.drawPixmap(QPointF(0, 0), still, QRectF(device));
    p.translate(-QPointF(device.topLeft()) / dpr);
    // The time: cyan letters on silver.
    const QRectF box = TimeRect();
    p.fillRect(box, QColor(192, 192, 192));
    p.setFont(timeFont_);
    p.setPen(QColor(0, 255, 255));
    p.drawText(box, Qt::AlignRight | Qt::AlignTop, caption);
    p.end();

    clock_ = {std::move(clock), dpr, still_.colour, caption, device};
    return clock_.pixmap;
}

void RaceView::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    PaintFrame(p, e->region());
}

void RaceView::PaintFrame(QPainter& p) const { PaintFrame(p, QRegion(rect().united(Layout))); }

void RaceView::PaintFrame(QPainter& p, const QRegion& region) const
{
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.setRenderHint(QPainter::Antialiasing, false);
    // One rectangle at a time: under a clip of one rectangle a stretched
    // picture covers the same pixels as in a whole frame; under a clip of many
    // Qt takes another path, which rounds its edges otherwise.
    for (const QRect& r : region) {
        p.save();
        p.setClipRect(r, Qt::IntersectClip);
        PaintPart(p, r);
        p.restore();
    }
}

void RaceView::PaintPart(QPainter& p, const QRect& part) const
{
    const qreal dpr = p.device()->devicePixelRatio();

    // What no control changes, from the cache; beyond the layout, when the
    // window is grown, its bare colour.
    const QRect inside = part & Layout;
    if (!inside.isEmpty())
        p.drawPixmap(QRectF(inside), StillLayer(dpr), QRectF(QPointF(inside.topLeft()) * dpr, QSizeF(inside.size()) * dpr));
    for (const QRect& r : QRegion(part).subtracted(Layout)) p.fillRect(r, palette().color(QPalette::Button));

    // The map marker, which its strip clips.
    if (part.intersects(MarkerBounds())) {
        const QRectF map = PxRect(form_.Pic_Map.Left, form_.Pic_Map.Top, form_.Pic_Map.Width, form_.Pic_Map.Height);
        p.save();
        p.setClipRect(map, Qt::IntersectClip);
        p.drawPixmap(QPointF(map.left() + form_.Pic_Map_own.Left / Px, map.top() + form_.Pic_Map_own.Top / Px),
                     pictures_.Get(form_.Pic_Map_own.Picture));
        p.restore();
    }

    // On the playfield, back to front: the images and the message labels,
    // then the picture-box slots.
    const QRectF back = PxRect(form_.Pic_Back.Left, form_.Pic_Back.Top, form_.Pic_Back.Width, form_.Pic_Back.Height);
    p.save();
    p.setClipRect(back, Qt::IntersectClip);
    p.translate(back.topLeft());
    for (size_t i = 0; i < std::size(Images); ++i) {
        const QRect bounds = ImageBounds(form_.*Images[i]);
        if (!part.intersects(bounds)) continue;
        const QPixmap& stretched = Stretched(i, dpr);
        p.drawPixmap(QPointF(stretched_[i].device.topLeft()) / dpr - back.topLeft(), stretched);
    }
    for (size_t i = 0; i < std::size(Messages); ++i) {
        if (!part.intersects(MessageBounds(i))) continue;
        const Label& l = form_.*Messages[i].label;
        const Words& w = MessageWords(i);
        p.setPen(QColor(Messages[i].colour));
        p.save();
        p.translate(l.Left / Px, l.Top / Px + w.ascent);
        p.scale(w.fit, 1.0);
        w.layout->draw(&p, QPointF(0, 0));
        p.restore();
    }
    for (const PictureBox* pb : {&form_.Pic_own, &form_.Pic_Demo, &form_.Pic_Cerif, &form_.Pic_Signal}) {
        if (!part.intersects(BoxBounds(*pb))) continue;
        p.drawPixmap(QPointF(pb->Left / Px, pb->Top / Px), pictures_.Get(pb->Picture));
    }
    p.restore();

    // The clock below the playfield.
    if (part.intersects(ClockBounds())) p.drawPixmap(QPointF(ClockDeviceRect(dpr).topLeft()) / dpr, Clock(dpr));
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

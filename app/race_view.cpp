#include "app/race_view.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace plomvik {

namespace {

constexpr float Px = TwipsPerPixel;
const QRect Layout(0, 0, 610, 399);

// A control's place in pixels.
template <typename Control>
QRectF PxRect(const Control& c)
{
    return QRectF(c.Left / Px, c.Top / Px, c.Width / Px, c.Height / Px);
}

// The pixels a picture drawn into this rectangle may touch, a pixel to spare
// for rounding, kept within the control that holds it.
QRect Touched(const QRectF& r, const QRect& within)
{
    return r.toAlignedRect().adjusted(-1, -1, 1, 1) & within;
}

QString PictureFile(Holder h) { return QStringLiteral(":/pictures/%1.png").arg(HolderName(h)); }

// The picture, or a stand-in of its size in case its file is missing.
QImage Decoded(Holder h)
{
    QImage p(PictureFile(h));
    if (p.isNull()) {
        p = QImage(PixelSize(h), QImage::Format_RGB32);
        p.fill(QColor(240, 255, 255));
    }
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

// The image slots, which stretch their pictures, and the picture-box slots, in drawing order.
constexpr Image Form1::*Images[] = {&Form1::Ima_View_Right, &Form1::Ima_View_Left, &Form1::Ima_Hazard};
constexpr PictureBox Form1::*Boxes[] = {&Form1::Pic_own, &Form1::Pic_Demo, &Form1::Pic_Cerif, &Form1::Pic_Signal};

// Where each control stands in a snapshot: in drawing order, after the still layer.
constexpr size_t MarkerAt = 1;
constexpr size_t ImagesAt = MarkerAt + 1;
constexpr size_t MessagesAt = ImagesAt + std::size(Images);
constexpr size_t BoxesAt = MessagesAt + std::size(Messages);
constexpr size_t ClockAt = BoxesAt + std::size(Boxes);

}  // namespace

const QPixmap& PictureCache::Get(Holder h) const
{
    QPixmap& p = pixmaps_[size_t(h)];
    if (p.isNull() && h != Holder::None) p = QPixmap::fromImage(Decoded(h));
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

void RaceView::Words::Lay(const QString& text, const QFont& font)
{
    if (layout && caption == text) return;
    caption = text;
    layout = std::make_unique<QTextLayout>(text, font);
    layout->setCacheEnabled(true);  // keep the shaped glyphs for every drawing
    layout->beginLayout();
    QTextLine line = layout->createLine();
    layout->endLayout();
    if (line.isValid()) line.setPosition(QPointF(0, 0));
    advance = line.isValid() ? line.horizontalAdvance() : 0;
}

namespace {
const QString ClockCharacters = QStringLiteral("0123456789.");
}  // namespace

void RaceView::ClockText::Look(const QFont& font)
{
    looked = true;
    height = QFontMetricsF(font).height();
    face = QRawFont::fromFont(font);
    const QList<quint32> found = face.glyphIndexesForString(ClockCharacters);
    if (found.size() != qsizetype(glyphs.size()) || found.contains(0u)) return;
    const QList<QPointF> steps = face.advancesForGlyphIndexes(found);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        glyphs[i] = found[qsizetype(i)];
        advances[i] = steps[qsizetype(i)].x();
    }
    // Every pair of them, shaped as drawText shapes: plain when that gives
    // these glyphs at the sums of their advances.
    QString pairs;
    for (QChar a : ClockCharacters)
        for (QChar b : ClockCharacters) pairs.append(a).append(b);
    QTextLayout layout(pairs, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> shaped = layout.glyphRuns();
    if (!line.isValid() || shaped.size() != 1) return;
    const QList<quint32> shapedGlyphs = shaped[0].glyphIndexes();
    const QList<QPointF> shapedAt = shaped[0].positions();
    if (shapedGlyphs.size() != pairs.size() || shapedAt.size() != pairs.size()) return;
    qreal x = shapedAt[0].x();
    for (qsizetype i = 0; i < pairs.size(); ++i) {
        const auto k = size_t(ClockCharacters.indexOf(pairs[i]));
        if (shapedGlyphs[i] != glyphs[k] || shapedAt[i].x() != x) return;
        x += advances[k];
    }
    ascent = line.ascent();
    plain = true;
}

void RaceView::ClockText::Set(const QString& text, const QFont& font)
{
    if (looked && caption == text) return;
    if (!looked) Look(font);
    caption = text;
    if (plain) {
        QList<quint32> indexes;
        QList<QPointF> at;
        qreal x = 0;
        for (QChar c : text) {
            const qsizetype k = ClockCharacters.indexOf(c);
            if (k < 0) break;
            indexes.append(glyphs[size_t(k)]);
            at.append(QPointF(x, 0));
            x += advances[size_t(k)];
        }
        if (indexes.size() == text.size()) {
            run = QGlyphRun();
            run.setRawFont(face);
            run.setGlyphIndexes(indexes);
            run.setPositions(at);
            advance = x;
            return;
        }
    }
    run = QGlyphRun();
    words.Lay(text, font);
    advance = words.advance;
}

void RaceView::ClockText::Draw(QPainter& p, QPointF topLeft) const
{
    if (!run.isEmpty())
        p.drawGlyphRun(topLeft + QPointF(0, ascent), run);
    else if (words.layout)
        words.layout->draw(&p, topLeft);
}

QRectF RaceView::TimeRect() const
{
    // The clock sizes itself to its text and keeps its left edge.
    const Label& l = form_.Lab_Time;
    clock_.Set(l.Caption, timeFont_);
    const qreal w = clock_.advance + 4;
    return QRectF(l.Left / Px, l.Top / Px, std::max<qreal>(w, l.Width / Px),
                  std::max<qreal>(clock_.height, l.Height / Px));
}

QRect RaceView::ClockBounds() const { return TimeRect().toAlignedRect().adjusted(-2, -2, 2, 2); }

QRect RaceView::MarkerBounds() const
{
    const PictureBox& own = form_.Pic_Map_own;
    if (!own.Visible || own.Picture == Holder::None) return {};
    const QRectF map = PxRect(form_.Pic_Map);
    const QSizeF size = PixelSize(own.Picture);
    return Touched(QRectF(map.topLeft() + QPointF(own.Left / Px, own.Top / Px), size), map.toAlignedRect());
}

QRect RaceView::ImageBounds(const Image& im) const
{
    if (!im.Visible || im.Picture == Holder::None || im.Width <= 0 || im.Height <= 0) return {};
    const QRectF back = PxRect(form_.Pic_Back);
    return Touched(PxRect(im).translated(back.topLeft()), back.toAlignedRect());
}

QRect RaceView::BoxBounds(const PictureBox& pb) const
{
    if (!pb.Visible || pb.Picture == Holder::None) return {};
    const QRectF back = PxRect(form_.Pic_Back);
    const QRectF at(back.topLeft() + QPointF(pb.Left / Px, pb.Top / Px), QSizeF(PixelSize(pb.Picture)));
    return Touched(at, back.toAlignedRect());
}

const RaceView::Message& RaceView::MessageWords(size_t index) const
{
    Message& m = messages_[index];
    const Label& l = form_.*Messages[index].label;
    if (m.words.layout && m.words.caption == l.Caption && m.width == l.Width) return m;
    m.words.Lay(l.Caption, messageFont_);
    m.width = l.Width;
    const QFontMetricsF metrics(messageFont_);
    m.ascent = metrics.ascent();
    // The stand-in face runs wider than the one the layout was measured in:
    // narrow the words to their label's width so none runs off the playfield.
    const qreal advance = metrics.horizontalAdvance(l.Caption);
    m.fit = advance > l.Width / Px ? l.Width / Px / advance : 1.0;
    // The glyphs' own box, which italics lean out of, and the advance box;
    // spare pixels for the slant and the smoothing of the edges.
    const QRectF box = metrics.boundingRect(l.Caption) | QRectF(0, -m.ascent, advance, metrics.height());
    m.ink = QRectF(box.left() * m.fit, box.top(), box.width() * m.fit, box.height())
                .adjusted(-3, -3, std::ceil(m.ascent / 4) + 3, 3);
    return m;
}

QRect RaceView::MessageBounds(size_t index) const
{
    const Label& l = form_.*Messages[index].label;
    if (!l.Visible) return {};
    const Message& m = MessageWords(index);
    const QRectF back = PxRect(form_.Pic_Back);
    const QPointF baseline = back.topLeft() + QPointF(l.Left / Px, l.Top / Px + m.ascent);
    return m.ink.translated(baseline).toAlignedRect() & back.toAlignedRect();
}

Snapshot RaceView::TakeSnapshot() const
{
    Snapshot s;
    s.reserve(ClockAt + 1);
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
    for (PictureBox Form1::*pb : Boxes) picture(BoxBounds(form_.*pb), form_.*pb);
    label(ClockBounds(), form_.Lab_Time);
    return s;
}

QRegion RaceView::TakeChanges()
{
    // Until the first frame is painted all of it is to be; that frame takes
    // stock (which needs the fonts) only once it is painted.
    if (painted_.empty()) return rect().united(Layout);
    Snapshot now = TakeSnapshot();
    QRegion changed;
    for (size_t i = 0; i < now.size(); ++i)
        if (now[i] != painted_[i]) changed += QRegion(painted_[i].bounds) + now[i].bounds;
    painted_ = std::move(now);
    return changed;
}

const QImage& RaceView::StillLayer(qreal dpr) const
{
    const QRgb colour = palette().color(QPalette::Button).rgb();
    const QString& title = form_.Lab_Time_Titl.Caption;
    if (!still_.image.isNull() && still_.dpr == dpr && still_.colour == colour && still_.caption == title)
        return still_.image;

    QImage layer(QSizeF(Layout.size() * dpr).toSize(), QImage::Format_RGB32);
    layer.setDevicePixelRatio(dpr);
    layer.fill(colour);
    // The playfield's own picture and the map strip are drawn nowhere else, so
    // they are decoded for this and not kept; at ratio 1 the playfield's, the
    // biggest picture there is, is decoded straight into its place.
    const QRectF back = PxRect(form_.Pic_Back);
    const QRectF map = PxRect(form_.Pic_Map);
    QImage backPicture;
    if (dpr == 1) {
        const QPoint at = back.topLeft().toPoint();
        const QSize size = PixelSize(Holder::Pic_Back);
        QImage place(layer.scanLine(at.y()) + at.x() * 4, size.width(), size.height(), layer.bytesPerLine(),
                     QImage::Format_RGB32);
        if (!QImageReader(PictureFile(Holder::Pic_Back)).read(&place) || place.constBits() != layer.constScanLine(at.y()) + at.x() * 4)
            backPicture = Decoded(Holder::Pic_Back);
    } else {
        backPicture = Decoded(Holder::Pic_Back);
    }

    QPainter p(&layer);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawImage(map.topLeft(), Decoded(Holder::Pic_Map));
    // The playfield's thin border.
    p.setPen(QColor(128, 128, 128));
    p.drawRect(back.adjusted(-1, -1, 0, 0));
    if (!backPicture.isNull()) p.drawImage(back.topLeft(), backPicture);
    // "TIME :": cyan letters on the window's colour.
    p.setFont(timeFont_);
    p.setPen(QColor(0, 255, 255));
    const QRectF titleRect = TimeTitleRect();
    p.drawText(QPointF(titleRect.left(), titleRect.top() + QFontMetricsF(timeFont_).ascent()), title);
    p.end();

    still_ = {std::move(layer), dpr, colour, title};
    return still_.image;
}

void RaceView::PaintStretched(QPainter& p, size_t index, qreal dpr) const
{
    const Image& im = form_.*Images[index];
    const QRect bounds = ImageBounds(im);
    const QRect device = QRectF(QPointF(bounds.topLeft()) * dpr, QSizeF(bounds.size()) * dpr).toAlignedRect();
    const std::array<float, 5> geometry = {im.Left, im.Top, im.Width, im.Height, float(im.Picture)};
    Sprite& s = stretched_[index];
    if (s.dpr != dpr || s.device != device || s.geometry != geometry) {
        // One buffer per slot that only grows, so that its paint engine is made once.
        if (s.dpr != dpr || s.image.width() < device.width() || s.image.height() < device.height()) {
            s.image = QImage(device.size().expandedTo(s.image.size()), QImage::Format_ARGB32_Premultiplied);
            s.image.setDevicePixelRatio(dpr);
        }
        // Qt's nearest-pixel stretch picks its source rows from where the clip
        // begins, so it is drawn here as a whole frame draws it, clipped by the
        // playfield alone; the picture being opaque, the blit shows just it.
        QPainter q(&s.image);
        q.setCompositionMode(QPainter::CompositionMode_Source);
        q.fillRect(QRectF(QPointF(0, 0), QSizeF(device.size()) / dpr), Qt::transparent);
        q.setCompositionMode(QPainter::CompositionMode_SourceOver);
        q.setRenderHint(QPainter::SmoothPixmapTransform, false);
        q.translate(-QPointF(device.topLeft()) / dpr);
        const QRectF back = PxRect(form_.Pic_Back);
        q.setClipRect(back);
        q.translate(back.topLeft());
        const QPixmap& pic = pictures_.Get(im.Picture);
        q.drawPixmap(PxRect(im), pic, QRectF(pic.rect()));
        q.end();
        s.dpr = dpr;
        s.device = device;
        s.geometry = geometry;
    }
    p.drawImage(QPointF(device.topLeft()) / dpr, s.image, QRectF(QPointF(0, 0), QSizeF(device.size())));
}

void RaceView::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    PaintFrame(p, e->region());
}

void RaceView::PaintFrame(QPainter& p) const { PaintFrame(p, QRegion(rect().united(Layout))); }

void RaceView::PaintFrame(QPainter& p, const QRegion& region) const
{
    const qreal dpr = p.device()->devicePixelRatio();
    const Snapshot shown = TakeSnapshot();
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.setRenderHint(QPainter::Antialiasing, false);

    // What no control changes, from the cache; beyond the layout, when the
    // window is grown, its bare colour.
    const QImage& still = StillLayer(dpr);
    for (const QRect& r : region) {
        const QRect inside = r & Layout;
        if (!inside.isEmpty())
            p.drawImage(QRectF(inside), still, QRectF(QPointF(inside.topLeft()) * dpr, QSizeF(inside.size()) * dpr));
    }
    for (const QRect& r : region.subtracted(Layout)) p.fillRect(r, palette().color(QPalette::Button));

    // Then each control, back to front, in each rectangle of the region that
    // it touches, clipped to that one rectangle and to what holds it: under a
    // clip of one rectangle Qt places a picture the same whatever the
    // rectangle; under a clip of many it takes another path, which rounds
    // otherwise.
    const QRectF map = PxRect(form_.Pic_Map);
    const QRectF back = PxRect(form_.Pic_Back);
    auto inEachPart = [&](size_t at, const QRectF& holder, const auto& draw) {
        for (const QRect& r : region) {
            if (!r.intersects(shown[at].bounds)) continue;
            p.setClipRect(QRectF(r) & holder);
            draw();
        }
    };
    // The map marker, which its strip clips.
    const PictureBox& marker = form_.Pic_Map_own;
    inEachPart(MarkerAt, map, [&] {
        p.drawPixmap(QPointF(map.left() + marker.Left / Px, map.top() + marker.Top / Px), pictures_.Get(marker.Picture));
    });
    // On the playfield: the images and the message labels, then the picture-box slots.
    for (size_t i = 0; i < std::size(Images); ++i) inEachPart(ImagesAt + i, back, [&] { PaintStretched(p, i, dpr); });
    for (size_t i = 0; i < std::size(Messages); ++i) {
        const Label& l = form_.*Messages[i].label;
        const Message& m = MessageWords(i);
        inEachPart(MessagesAt + i, back, [&] {
            p.save();
            p.setPen(QColor(Messages[i].colour));
            // From the baseline, as drawText draws.
            p.translate(back.topLeft());
            p.translate(l.Left / Px, l.Top / Px + m.ascent);
            p.scale(m.fit, 1.0);
            m.words.layout->draw(&p, QPointF(0, -m.ascent));
            p.restore();
        });
    }
    for (size_t i = 0; i < std::size(Boxes); ++i) {
        const PictureBox& pb = form_.*Boxes[i];
        inEachPart(BoxesAt + i, back, [&] {
            p.save();
            p.translate(back.topLeft());
            p.drawPixmap(QPointF(pb.Left / Px, pb.Top / Px), pictures_.Get(pb.Picture));
            p.restore();
        });
    }
    // The clock below the playfield: cyan letters on silver, right-aligned
    // as a label aligns them.
    inEachPart(ClockAt, QRectF(rect().united(Layout)), [&] {
        const QRectF box = TimeRect();
        p.fillRect(box, QColor(192, 192, 192));
        p.setPen(QColor(0, 255, 255));
        clock_.Draw(p, QPointF(box.right() - clock_.advance, box.top()));
    });
    p.restore();
    if (painted_.empty()) painted_ = shown;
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

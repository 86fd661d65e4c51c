#include "app/race_text.h"

#include "app/controls.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace plomvik {

void Words::Lay(const QString& text, const QFont& font)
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

void ClockText::Look(const QFont& font)
{
    looked_ = true;
    height_ = QFontMetricsF(font).height();
    face_ = QRawFont::fromFont(font);
    const QList<quint32> found = face_.glyphIndexesForString(ClockCharacters);
    if (found.size() != qsizetype(glyphs_.size()) || found.contains(0u)) return;
    const QList<QPointF> steps = face_.advancesForGlyphIndexes(found);
    for (size_t i = 0; i < glyphs_.size(); ++i) {
        glyphs_[i] = found[qsizetype(i)];
        advances_[i] = steps[qsizetype(i)].x();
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
        if (shapedGlyphs[i] != glyphs_[k] || shapedAt[i].x() != x) return;
        x += advances_[k];
    }
    ascent_ = line.ascent();
    plain_ = true;
}

void ClockText::Set(const QString& text, const QFont& font)
{
    if (looked_ && caption_ == text) return;
    if (!looked_) Look(font);
    caption_ = text;
    if (plain_) {
        QList<quint32> indexes;
        QList<QPointF> at;
        qreal x = 0;
        for (QChar c : text) {
            const qsizetype k = ClockCharacters.indexOf(c);
            if (k < 0) break;
            indexes.append(glyphs_[size_t(k)]);
            at.append(QPointF(x, 0));
            x += advances_[size_t(k)];
        }
        if (indexes.size() == text.size()) {
            // The empty caption too: it draws nothing, not the last words.
            run_ = QGlyphRun();
            run_.setRawFont(face_);
            run_.setGlyphIndexes(indexes);
            run_.setPositions(at);
            inGlyphs_ = true;
            advance_ = x;
            return;
        }
    }
    run_ = QGlyphRun();
    inGlyphs_ = false;
    words_.Lay(text, font);
    advance_ = words_.advance;
}

void ClockText::Draw(QPainter& p, QPointF topLeft) const
{
    if (inGlyphs_) {
        if (!run_.isEmpty()) p.drawGlyphRun(topLeft + QPointF(0, ascent_), run_);
    } else if (words_.layout) {
        words_.layout->draw(&p, topLeft);
    }
}

void MessageText::Set(const QString& caption, float labelWidth, const QFont& font)
{
    if (words.layout && words.caption == caption && width == labelWidth) return;
    words.Lay(caption, font);
    width = labelWidth;
    const QFontMetricsF metrics(font);
    ascent = metrics.ascent();
    // The stand-in face runs wider than the one the layout was measured in:
    // narrow the words to their label's width so none runs off the playfield.
    const qreal room = labelWidth / TwipsPerPixel;
    const qreal advance = metrics.horizontalAdvance(caption);
    fit = advance > room ? room / advance : 1.0;
    // The glyphs' own box, which italics lean out of, and the advance box;
    // spare pixels for the slant and the smoothing of the edges.
    const QRectF box = metrics.boundingRect(caption) | QRectF(0, -ascent, advance, metrics.height());
    ink = QRectF(box.left() * fit, box.top(), box.width() * fit, box.height())
              .adjusted(-3, -3, std::ceil(ascent / 4) + 3, 3);
}

}  // namespace plomvik

#pragma once
// The race screen's captions, laid out once each and kept until they change.

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QRectF>
#include <QString>
#include <QTextLayout>
#include <array>
#include <memory>

class QPainter;

namespace plomvik {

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
class ClockText {
public:
    void Set(const QString& text, const QFont& font);
    void Draw(QPainter& p, QPointF topLeft) const;
    qreal Advance() const { return advance_; }
    qreal Height() const { return height_; }  // the face's

private:
    void Look(const QFont& font);

    bool looked_ = false;  // at the face
    bool plain_ = false;   // it sets the clock's characters side by side, unadjusted
    QRawFont face_;
    std::array<quint32, 11> glyphs_{};
    std::array<qreal, 11> advances_{};
    qreal ascent_ = 0;
    qreal height_ = 0;
    QString caption_;
    bool inGlyphs_ = false;  // the caption is `run_`, else `words_`
    QGlyphRun run_;
    Words words_;
    qreal advance_ = 0;
};

// A message label's words, narrowed to the label's width.
struct MessageText {
    Words words;
    float width = -1;  // the label's
    qreal ascent = 0;
    qreal fit = 1.0;   // the horizontal squeeze that keeps them within the label
    QRectF ink;        // where they may touch, from the baseline's start
    // Lays the caption out again when it or the label's width changed.
    void Set(const QString& caption, float labelWidth, const QFont& font);
};

}  // namespace plomvik

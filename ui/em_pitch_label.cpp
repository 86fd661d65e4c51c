#include "ui/em_pitch_label.h"

#include <QFontInfo>
#include <QPainter>
#include <QTextLayout>

namespace plomvik {

EmPitchLabel::EmPitchLabel(QWidget* parent) : QLabel(parent)
{
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QString EmPitchLabel::LaidOutText() const
{
    // A text layout breaks lines only at the line separator.
    QString t = text();
    t.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return t;
}

int EmPitchLabel::LayOut(QTextLayout& layout, int width) const
{
    const int em = QFontInfo(font()).pixelSize();
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);  // as QLabel wraps: at word or CJK boundaries
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    int lines = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // The line's top; its baseline stays at the face's ascent below it.
        line.setPosition(QPointF(0, lines * em));
        ++lines;
    }
    layout.endLayout();
    return lines;
}

int EmPitchLabel::heightForWidth(int width) const
{
    QTextLayout layout(LaidOutText(), font());
    return LayOut(layout, width) * QFontInfo(font()).pixelSize();
}

void EmPitchLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    painter.setClipRect(contentsRect());
    painter.setPen(palette().color(foregroundRole()));
    QTextLayout layout(LaidOutText(), font(), this);
    LayOut(layout, contentsRect().width());
    layout.draw(&painter, contentsRect().topLeft());
}

}  // namespace plomvik

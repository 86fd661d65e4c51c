#pragma once
// A label whose lines stand one em apart, wrapped at its width or broken at \n. The layouts were drawn for Gothic
// faces one em tall; the IPA faces standing in for them are about 8% taller, and with their
// own line spacing the longer texts would run out of the bottom of their fixed-size labels.

#include <QLabel>

class QTextLayout;

namespace plomvik {

class EmPitchLabel : public QLabel {
    Q_OBJECT
public:
    explicit EmPitchLabel(QWidget* parent = nullptr);

    // Height of the text wrapped at `width`, one em per line.
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString LaidOutText() const;
    // Lays the text out at `width`; returns the number of lines.
    int LayOut(QTextLayout& layout, int width) const;
};

}  // namespace plomvik

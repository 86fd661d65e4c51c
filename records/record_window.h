#pragma once
// Form2, the record time window: the record book as one fixed-pitch text and an OK button.

#include "records/record_book.h"

#include <QDialog>
#include <QLabel>
#include <memory>

namespace Ui {
class RecordWindow;
}

namespace plomvik {

// Lab_Record: its lines one em apart, as the layout was drawn for, so the taller stand-in
// face does not push the last table's bottom row out of the label; with its border.
class RecordLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class RecordWindow : public QDialog {
    Q_OBJECT
public:
    // Built afresh at each opening, so it shows the book of that moment.
    explicit RecordWindow(const RecordBook& book, QWidget* parent = nullptr);
    ~RecordWindow() override;

private:
    std::unique_ptr<Ui::RecordWindow> ui_;
};

}  // namespace plomvik

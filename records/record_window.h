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

class RecordWindow : public QDialog {
    Q_OBJECT
public:
    // Built afresh at each opening, so it shows the book of that moment.
    explicit RecordWindow(const RecordBook& book, QWidget* parent = nullptr);
    ~RecordWindow() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    std::unique_ptr<Ui::RecordWindow> ui_;
};

}  // namespace plomvik

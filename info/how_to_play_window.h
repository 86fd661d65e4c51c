#pragma once
// Form4, the how-to-play window: the heroine's greeting and three numbered blocks with
// pictures that explain the controls. Static: the layout is all there is; OK closes it.

#include <QDialog>
#include <memory>

namespace Ui {
class HowToPlayWindow;
}

namespace plomvik {

class HowToPlayWindow : public QDialog {
    Q_OBJECT
public:
    // Built afresh at each opening, so it always shows at its first place.
    explicit HowToPlayWindow(QWidget* parent = nullptr);
    ~HowToPlayWindow() override;

private:
    std::unique_ptr<Ui::HowToPlayWindow> ui_;
};

}  // namespace plomvik

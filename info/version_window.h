#pragma once
// Form3, the version window: the product name with its version and three notice lines.
// Static: the layout is all there is; OK closes it.

#include <QDialog>
#include <memory>

namespace Ui {
class VersionWindow;
}

namespace plomvik {

class VersionWindow : public QDialog {
    Q_OBJECT
public:
    // Built afresh at each opening, so it always shows at its first place.
    explicit VersionWindow(QWidget* parent = nullptr);
    ~VersionWindow() override;

private:
    std::unique_ptr<Ui::VersionWindow> ui_;
};

}  // namespace plomvik

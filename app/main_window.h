#pragma once
// The race screen's window: builds its menu bar from the model, drives the
// model's timers from real time and repaints when the model has changed.

#include "app/form1.h"
#include "app/qt_platform.h"
#include "app/scheduler.h"
#include "records/record_book.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QTimer>
#include <vector>

class QAction;
class QPushButton;

namespace plomvik {

class RaceView;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;

    Form1& form() { return form_; }
    Scheduler& scheduler() { return scheduler_; }
    RaceView* raceView() const { return view_; }
    QPushButton* startButton() const { return start_; }
    QAction* action(const char* itemName) const;
    QtPlatform& platform() { return platform_; }
    // Milliseconds of game time: real time less the time spent behind modal windows.
    int GameTime() const;
    // How many frames were painted; tests check that idle waiting paints none.
    int repaints() const { return repaints_; }
    // Runs the timers that have fallen due in real time, then shows the result.
    void DriveTimers();
    // The session ends under the game: the quit that asks nothing.
    void EndSession();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void BuildMenuBar();
    void CatchUpNow();
    void AfterEvent();
    void SetPaused(bool paused);

    RecordBook book_;
    QtPlatform platform_;
    Form1 form_;
    Scheduler scheduler_;
    RaceView* view_ = nullptr;
    QPushButton* start_ = nullptr;
    // One action per menu item, kept to sync its enabled state and check mark.
    struct ItemAction {
        const MenuEntry* entry;
        QAction* action;
    };
    std::vector<ItemAction> actions_;
    QTimer driver_;
    QElapsedTimer clock_;
    qint64 pausedSince_ = -1;
    qint64 pausedTotal_ = 0;
    int repaints_ = 0;
};

}  // namespace plomvik

#include "app/main_window.h"

#include "app/race_view.h"

#include <QAction>
#include <QCloseEvent>
#include <QIcon>
#include <QMenuBar>
#include <QPushButton>
#include <QApplication>

namespace plomvik {

namespace {

QIcon GameIcon()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/pictures/icon_16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/pictures/icon_32.png"), QSize(32, 32));
    return icon;
}

}  // namespace

// Members are built in declaration order, book_, platform_, form_, scheduler_, and each takes the
// earlier ones it needs, so the declarations must keep that order.
MainWindow::MainWindow() : platform_(book_, this), form_(book_, platform_), scheduler_(form_)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Plomvik version1.1"));
    setWindowIcon(GameIcon());

    view_ = new RaceView(form_, this);
    setCentralWidget(view_);
    start_ = new QPushButton(form_.Com_Start.Caption, view_);
    start_->setObjectName(QStringLiteral("Com_Start"));
    start_->setGeometry(int(form_.Com_Start.Left / TwipsPerPixel), int(form_.Com_Start.Top / TwipsPerPixel),
                        int(form_.Com_Start.Width / TwipsPerPixel), int(form_.Com_Start.Height / TwipsPerPixel));
    // Ticks already due run before the click, so the handler sees the model as it stands at that
    // moment.
    connect(start_, &QPushButton::clicked, this, [this] {
        // The ticks caught up first may have disabled it; the model then does nothing.
        CatchUpNow();
        form_.Com_Start_Click();
        AfterEvent();
    });
    view_->beforeEvent = [this] { CatchUpNow(); };
    view_->afterEvent = [this] { AfterEvent(); };

    BuildMenuBar();

    platform_.setPaused = [this](bool paused) { SetPaused(paused); };
    // close() leads to closeEvent, which skips Form_Unload once Ended is set. quit() has no effect
    // before the event loop runs, so main tests Ended itself.
    platform_.endProgram = [this] {
        driver_.stop();
        close();
        QCoreApplication::quit();
    };

    // Single shot, because AfterEvent works out a new delay each time. Precise, because intervals
    // go down to 30 ms.
    driver_.setSingleShot(true);
    driver_.setTimerType(Qt::PreciseTimer);
    connect(&driver_, &QTimer::timeout, this, &MainWindow::DriveTimers);

    // The client area (below the menu bar) is 610 x 399 px with its corner at 132, 120.
    const int menuHeight = menuBar()->sizeHint().height();
    // With a menu bar 22 pixels high the window starts at y 98 and is 421 high, so the client area
    // still spans 120 to 519.
    setGeometry(132, 120 - menuHeight, 610, 399 + menuHeight);

    // The clock and the platform callbacks must be ready before Form_Load, since start-up may
    // already use them.
    clock_.start();
    form_.Form_Load();
    AfterEvent();
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildMenuBar()
{
    for (const Menu& menu : form_.MenuBar) {
        QMenu* qmenu = menuBar()->addMenu(menu.Title->Caption);
        qmenu->setObjectName(QString::fromLatin1(menu.Name));
        for (const MenuEntry& entry : menu.Items) {
            if (!entry.Click) {
                qmenu->addSeparator();
                continue;
            }
            QAction* a = qmenu->addAction(entry.Item->Caption);
            a->setObjectName(QString::fromLatin1(entry.Name));
            auto click = entry.Click;
            connect(a, &QAction::triggered, this, [this, click, a] {
                // The model owns the check marks; undo Qt's own toggle of a checked item first.
                a->setChecked(false);
                // The ticks caught up first may have disabled it; the model then does nothing.
                CatchUpNow();
                (form_.*click)();
                AfterEvent();
            });
            // Points into form_.MenuBar, which must therefore keep its entries in place while the
            // window lives.
            actions_.push_back({&entry, a});
        }
    }
}

// Null for an unknown name, and also for separators and menu titles, which have no entry in
// actions_.
QAction* MainWindow::action(const char* itemName) const
{
    for (const ItemAction& ia : actions_)
        if (qstrcmp(ia.entry->Name, itemName) == 0) return ia.action;
    return nullptr;
}

int MainWindow::GameTime() const
{
    // The clock is read once so both uses agree. With 1200 ms of earlier pauses and a pause begun
    // at 4500, a reading of 5000 gives 5000 - 1700 = 3300, and a reading of 6000 still gives 3300.
    const qint64 now = clock_.elapsed();
    const qint64 paused = pausedTotal_ + (pausedSince_ >= 0 ? now - pausedSince_ : 0);
    return int(now - paused);
}

void MainWindow::CatchUpNow()
{
    if (form_.Ended) return;
    // Only the gap between game time and the scheduler's own time is run, and never a negative
    // one.
    scheduler_.CatchUp(std::max(0, GameTime() - scheduler_.Now()));
}

void MainWindow::DriveTimers()
{
    CatchUpNow();
    AfterEvent();
}

void MainWindow::EndSession()
{
    // A tick that has fallen due, the finish's among them, counts before the end.
    CatchUpNow();
    form_.QuitWithoutAsking();
}

void MainWindow::SetPaused(bool paused)
{
    // A repeated call must change nothing: a second pause would overwrite pausedSince_, and a
    // second resume would count from -1.
    if (paused == scheduler_.Paused()) return;
    if (paused) {
        pausedSince_ = clock_.elapsed();
    } else {
        pausedTotal_ += clock_.elapsed() - pausedSince_;
        pausedSince_ = -1;
    }
    scheduler_.SetPaused(paused);
    if (!paused) AfterEvent();
}

void MainWindow::AfterEvent()
{
    if (form_.Ended) return;
    scheduler_.TakeStock();
    for (const ItemAction& ia : actions_) {
        const MenuItem& item = *ia.entry->Item;
        ia.action->setEnabled(item.Enabled);
        // Only a checked item is checkable, so the others show no empty box beside them.
        ia.action->setCheckable(item.Checked);
        ia.action->setChecked(item.Checked);
    }
    start_->setEnabled(form_.Com_Start.Enabled);

    // Only what changed is repainted, so a tick that changed nothing visible
    // costs none; and at once, as a frame of an animation: a repaint left to
    // the event loop costs a pass of it of its own, as much as the rest of a
    // clock tick together.
    const QRegion changed = view_->TakeChanges();
    if (!changed.isEmpty()) {
        ++repaints_;
        view_->repaint(changed);
    }

    const int next = scheduler_.MsToNextTick();
    if (next >= 0)
        driver_.start(next);
    else
        driver_.stop();
}

void MainWindow::closeEvent(QCloseEvent* e)
{
    // Quitting from the menu has already run QuitGame; closing the window runs it now.
    if (!form_.Ended) form_.Form_Unload();
    // Stops the ticks, so none reaches the form after its window has closed.
    driver_.stop();
    e->accept();
}

}  // namespace plomvik

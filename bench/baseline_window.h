#pragma once
// The window the whole-process baselines share with the game: the race
// screen's title, its Japanese menu bar (built from the model's own menu
// table, as the game builds it) and its place, and nothing else.

#include "app/form1.h"
#include "fake_platform.h"

#include <QMainWindow>
#include <QMenuBar>

namespace plomvik::bench {

class BaselineWindow : public QMainWindow {
public:
    BaselineWindow() : form_(book_, platform_)
    {
        setWindowTitle(QStringLiteral("Plomvik version1.1"));
        for (const Menu& menu : form_.MenuBar) {
            QMenu* qmenu = menuBar()->addMenu(menu.Title->Caption);
            for (const MenuEntry& entry : menu.Items) {
                if (entry.Click)
                    qmenu->addAction(entry.Item->Caption);
                else
                    qmenu->addSeparator();
            }
        }
        // The client area (below the menu bar) is 610 x 399 px with its corner at 132, 120.
        const int menuHeight = menuBar()->sizeHint().height();
        setGeometry(132, 120 - menuHeight, 610, 399 + menuHeight);
    }

private:
    RecordBook book_;
    test::FakePlatform platform_;
    Form1 form_;
};

}  // namespace plomvik::bench

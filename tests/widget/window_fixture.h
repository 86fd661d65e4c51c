#pragma once
// The race screen's real window, shown headless, in its own working directory.

#include "app/main_window.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace plomvik {

class WindowTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString oldDir = QDir::currentPath();
    std::unique_ptr<MainWindow> w;

    void SetUp() override
    {
        QDir::setCurrent(dir.path());
        w = std::make_unique<MainWindow>();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }
    void TearDown() override
    {
        w.reset();
        QDir::setCurrent(oldDir);
    }
};

}  // namespace plomvik

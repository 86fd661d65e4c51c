#pragma once
// A started game in its own temporary working directory, with virtual time.

#include "app/form1.h"
#include "app/scheduler.h"
#include "fake_platform.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace plomvik::test {

class GameTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString oldDir = QDir::currentPath();
    FakePlatform platform;
    RecordBook book;
    Form1 form{book, platform};
    Scheduler scheduler{form};
    GameState& s = form.state;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QDir::setCurrent(dir.path());
    }
    void TearDown() override { QDir::setCurrent(oldDir); }

    // Loads the form as the program does before its window is first shown.
    void Load() { form.Form_Load(); }
    void Advance(int ms) { scheduler.Advance(ms); }
    // Start from the button, then run the countdown up to the third light.
    void StartAndCountDown()
    {
        form.Com_Start_Click();
        const int step = form.Tim_Openning.Interval == 750 ? 750 : 1000;
        Advance(step == 750 ? 3 * 750 + 2 * 1000 : 5 * 1000);
    }
};

}  // namespace plomvik::test

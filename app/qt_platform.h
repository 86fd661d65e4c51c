#pragma once
// The game's Platform on a real desktop: Qt message boxes and dialogs, a
// clock-seeded generator, today's date, a file lock waited for in real time.
// Modal windows pause the game's clock.

#include "app/platform.h"

#include <QPointer>
#include <QRandomGenerator>
#include <functional>

class QDialog;
class QWidget;

namespace plomvik {

struct RecordBook;

class QtPlatform : public Platform {
public:
    QtPlatform(const RecordBook& book, QWidget* parent);

    void Randomize() override;
    float Rnd() override;
    QDate Today() override;
    MsgBoxResult MsgBox(const QString& prompt, MsgBoxStyle style, const QString& title) override;
    void ShowModal(SecondaryWindow window) override;
    void DiscardSecondaryWindows() override;
    bool LockFile(int fd) override;
    void End() override;

    // Run around every modal window or message box: the race clock stands still behind it.
    std::function<void(bool)> setPaused;
    // Ends the program.
    std::function<void()> endProgram;

private:
    const RecordBook& book_;
    QWidget* parent_;
    QRandomGenerator rng_;
    QPointer<QDialog> open_;
};

}  // namespace plomvik

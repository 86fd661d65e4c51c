/*
 * Carries out the game's requests to its surroundings with Qt: random numbers, the date, message
 * boxes, modal windows, the file lock and the program's end. Pausing and ending go through
 * callbacks that the window supplies, and each is skipped while unset.
 */
#include "app/qt_platform.h"

#include "app/file_lock.h"
#include "info/how_to_play_window.h"
#include "info/version_window.h"
#include "records/record_window.h"

#include <QDateTime>
#include <QMessageBox>
#include <cmath>
#include <memory>

namespace plomvik {

QtPlatform::QtPlatform(const RecordBook& book, QWidget* parent) : book_(book), parent_(parent) {}

// The cast keeps the low 32 bits of the millisecond count, so seeds repeat after about 49.7 days.
void QtPlatform::Randomize() { rng_.seed(quint32(QDateTime::currentMSecsSinceEpoch())); }

float QtPlatform::Rnd()
{
    // A double just below 1 rounds to 1.0f; the game must never see 1.
    const float r = float(rng_.generateDouble());
    // nextafter gives the largest float below 1, which keeps the range half open.
    return r < 1.0f ? r : std::nextafter(1.0f, 0.0f);
}

QDate QtPlatform::Today() { return QDate::currentDate(); }

MsgBoxResult QtPlatform::MsgBox(const QString& prompt, MsgBoxStyle style, const QString& title)
{
    QMessageBox box(parent_);
    box.setWindowTitle(title);
    box.setText(prompt);
    if (style == MsgBoxStyle::CriticalOk) {
        box.setIcon(QMessageBox::Critical);
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
    } else {
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    }
    // exec runs an event loop of its own in which the window's timer can still fire, so game time
    // must stand still before it starts.
    if (setPaused) setPaused(true);
    const int answer = box.exec();
    if (setPaused) setPaused(false);
    if (style == MsgBoxStyle::CriticalOk) return MsgBoxResult::Ok;
    // Anything but Yes counts as No, so dismissing the question declines it.
    return answer == QMessageBox::Yes ? MsgBoxResult::Yes : MsgBoxResult::No;
}

void QtPlatform::ShowModal(SecondaryWindow window)
{
    // Each opening builds its window afresh, so it shows at its first place.
    std::unique_ptr<QDialog> dialog;
    switch (window) {
    case SecondaryWindow::Form2: dialog = std::make_unique<RecordWindow>(book_, parent_); break;
    case SecondaryWindow::Form3: dialog = std::make_unique<VersionWindow>(parent_); break;
    case SecondaryWindow::Form4: dialog = std::make_unique<HowToPlayWindow>(parent_); break;
    }
    // Borrowed pointer: the dialog belongs to this call, and open_ lets DiscardSecondaryWindows
    // reach it while exec runs.
    open_ = dialog.get();
    if (setPaused) setPaused(true);
    dialog->exec();
    open_ = nullptr;  // the window is gone with this call
    if (setPaused) setPaused(false);
}

void QtPlatform::DiscardSecondaryWindows()
{
    // Only makes exec return; ShowModal then clears open_ and destroys the dialog.
    if (open_) open_->reject();
}

// Blocks the calling thread for up to 3000 ms.
bool QtPlatform::LockFile(int fd) { return LockFileWithin(fd, RecordLockWaitMs); }

void QtPlatform::End()
{
    if (endProgram) endProgram();
}

}  // namespace plomvik

#pragma once
// Everything the game needs from its surroundings: message boxes, the modal
// windows, randomness, today's date, locking a file and ending the program.
// Tests replace it.

#include <QDate>
#include <QString>

namespace plomvik {

enum class MsgBoxStyle {
    CriticalOk,        // critical-stop icon, one OK button
    ExclamationYesNo,  // exclamation icon, Yes and No, Yes the default
};

enum class MsgBoxResult { Ok, Yes, No };

enum class SecondaryWindow { Form2, Form3, Form4 };

class Platform {
public:
    virtual ~Platform() = default;
    // Seeds the random generator from the clock.
    virtual void Randomize() = 0;
    // Uniform in [0, 1): never 1, also after rounding to single precision.
    virtual float Rnd() = 0;
    virtual QDate Today() = 0;
    // Modal; returns the button chosen.
    virtual MsgBoxResult MsgBox(const QString& prompt, MsgBoxStyle style, const QString& title) = 0;
    // Shows the window modally; returns once it has closed.
    virtual void ShowModal(SecondaryWindow window) = 0;
    virtual void DiscardSecondaryWindows() = 0;
    // Takes an exclusive lock on the open file, waiting a few seconds at most
    // while another holds it; false when it was not had. Any waiting happens
    // here, so the game itself never waits.
    virtual bool LockFile(int fd) = 0;
    // Ends the program at once.
    virtual void End() = 0;
};

}  // namespace plomvik

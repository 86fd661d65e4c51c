#pragma once
// The exclusive lock on an open file, waited for in real time: another game
// saving in place holds it for a few milliseconds.

namespace plomvik {

// How long a save waits for another game to let go of the record file.
constexpr int RecordLockWaitMs = 3000;

// Takes the exclusive lock on fd, trying again until waitMs have passed;
// false when it was not had in that time or cannot be had at all.
bool LockFileWithin(int fd, int waitMs);

}  // namespace plomvik

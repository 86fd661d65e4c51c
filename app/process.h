#pragma once
// What the game's process sets up for itself before anything else runs.

namespace plomvik {

// A write past the file-size limit then fails as on a full disk, and the game
// reports it and goes on, instead of the signal such a write raises ending it.
void IgnoreFileSizeSignal();

}  // namespace plomvik

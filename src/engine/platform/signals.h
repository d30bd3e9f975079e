#pragma once

namespace engine {

/// How the process meets the signals of the system; called first thing by a program that runs the game. A write
/// past the limit on a file's size then fails with EFBIG, as a write to a full disk fails, and the store reports it,
/// instead of the process being ended.
void SetUpSignals();

}  // namespace engine

#pragma once
// The game in a browser page: the run lives on the heap and the page's animation frames step
// it, one frame each (no function waits for the game to end). When the run ends, the page is
// told the exit code through Module.gameEnded (index.html), which saves the data folder to
// IndexedDB one last time.

#include "command_line.h"

namespace bouncefold_app {

// Starts the run and hands it to the browser's main loop; returns at once. The exit code when
// the run cannot start, else 0.
int StartGameInBrowser(const Options& options);
// Whether a run started by StartGameInBrowser is still being stepped.
bool GameRunsInBrowser();
// Saves the data folder to IndexedDB one last time and hands the page the exit code.
void TellThePageTheGameEnded(int exitCode);

}  // namespace bouncefold_app

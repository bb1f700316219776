#pragma once
// In the browser the data folder lives in memory, mounted by the page over IndexedDB (IDBFS);
// what is written reaches IndexedDB only when the page copies it there. PersistBrowserStorage
// asks the page for that copy (it coalesces requests and runs one copy at a time). Called at
// every folder flush, i.e. after each atomic write and kept-aside file, and at the game's end.
// Does nothing outside the browser.

namespace platform {

void PersistBrowserStorage();

}  // namespace platform

#pragma once
// RunAlongside: two pieces of start-up work at once. `alongside` runs on a helper thread while
// `here` runs on the calling thread; the call returns once both have finished. The browser
// build has no threads: there `here` runs first, then `alongside`, as it does wherever a
// thread cannot be started.
//
// The two must not touch the same state (each may read what neither writes). An exception
// from either is rethrown once both have finished (the one from `here` first).

#include <functional>

namespace platform {

void RunAlongside(const std::function<void()>& alongside, const std::function<void()>& here);

}  // namespace platform

#pragma once
// OpenWindowWhileContentRegisters: the first step of a windowed start. The window opens with
// its GL context on the calling (main) thread, which loads the GL driver (tens of milliseconds,
// most of it the dynamic linking of the driver's libraries), while the game's content
// registers on a helper thread (RegisterGameContent: the templates, the level files read and
// checked, the cosmetic catalogue). The game and its start-up benchmarks start so; a run
// that asks for no window registers the content where it always did, and one whose window
// failed to open has it registered all the same.
//
// Call once the services the content reads are current (settings, remote configuration) and
// before the runtime exists. Content registration touches only its own registries, the
// asset files and the log; opening the window only SDL, the driver and the log.

#include "platform/window/window.h"

namespace Game::Content {

platform::WindowOpenResult OpenWindowWhileContentRegisters(const platform::WindowOptions& options);

}  // namespace Game::Content

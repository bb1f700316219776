#pragma once
// Diagnostic output. Debug logging is off unless switched on (BOUNCEFOLD_DEBUG=1 or
// SetDebugLogging); warnings and errors always go to stderr, one line each.

#include <string_view>

namespace platform::log {

void SetDebugLogging(bool on);
bool DebugLogging();
void Debug(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

}  // namespace platform::log

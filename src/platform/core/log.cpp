/*
 * Writes each message to stderr as one prefixed line; debug messages pass only while a
 * process-wide flag is set.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform::log {
namespace {
bool InitialDebug() {
    const char* v = std::getenv("BOUNCEFOLD_DEBUG");
    return v && std::string(v) == "1";
}
bool g_debug = InitialDebug();

void Write(const char* prefix, std::string_view message) {
    // A string_view need not end in a null character, so the precision bounds how much is read.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}
}  // namespace

void SetDebugLogging(bool on) { g_debug = on; }
bool DebugLogging() { return g_debug; }
void Debug(std::string_view message) {
    if (g_debug) Write("bouncefold: debug: ", message);
}
void Warning(std::string_view message) { Write("bouncefold: warning: ", message); }
void Error(std::string_view message) { Write("bouncefold: error: ", message); }

}  // namespace platform::log

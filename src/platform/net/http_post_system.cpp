/*
 * The newest client becomes the current one; destroying it while it is current puts the one before
 * it back.
 */
#include "platform/net/http_post_system.h"

namespace platform::net {
namespace {
HttpPostSystem* g_current = nullptr;
}

HttpPostSystem::HttpPostSystem(HttpPostOptions options) : _poster(options), _previous(g_current) { g_current = this; }

HttpPostSystem::~HttpPostSystem() {
    if (g_current == this) g_current = _previous;
}

HttpPostSystem* HttpPostSystem::Current() { return g_current; }

}  // namespace platform::net

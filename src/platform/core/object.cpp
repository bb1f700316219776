/*
 * Numbers objects from one shared counter and clears their shared liveness flag on destruction.
 */
#include "platform/core/object.h"

namespace platform {
namespace {
int32_t g_nextInstanceId = 1;
}

Object::Object() : _instanceId(g_nextInstanceId++), _life(std::make_shared<bool>(true)) {}

Object::~Object() { *_life = false; }

void Object::ResetInstanceIds() { g_nextInstanceId = 1; }

}  // namespace platform

/*
 * Numbers objects in order of construction and clears the _life flag on destruction.
 */
#include "platform/core/object.h"

namespace platform {
namespace {
int32_t g_nextInstanceId = 1;
}

Object::Object() : _instanceId(g_nextInstanceId++) {}

Object::~Object() {
    if (_life) *_life = false;
}

void Object::ResetInstanceIds() { g_nextInstanceId = 1; }

}  // namespace platform

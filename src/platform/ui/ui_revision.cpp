/*
 * Holds the one counter that kept hit test results are compared with.
 */
#include "platform/ui/ui_revision.h"

namespace platform::ui {
namespace {
uint64_t g_revision = 0;
}  // namespace

uint64_t UiRevision() {
    return g_revision;
}

void NoteUiChanged() {
    ++g_revision;
}

}  // namespace platform::ui

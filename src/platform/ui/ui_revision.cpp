/*
 * Holds two process-wide counters that each note raises by one; readers compare a stored value for
 * equality.
 */
#include "platform/ui/ui_revision.h"

namespace platform::ui {
namespace {
uint64_t g_revision = 0;
uint64_t g_textRevision = 0;
}  // namespace

uint64_t UiRevision() {
    return g_revision;
}

void NoteUiChanged() {
    ++g_revision;
}

uint64_t TextRevision() {
    return g_textRevision;
}

void NoteTextChanged() {
    ++g_textRevision;
}

}  // namespace platform::ui

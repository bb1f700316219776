/*
 * Keeps one process-wide counter that watchers compare with the value they last saw.
 */
#include "platform/scene/hierarchy_revision.h"

namespace platform {
namespace {
uint64_t g_hierarchyRevision = 0;
}  // namespace

uint64_t HierarchyRevision() {
    return g_hierarchyRevision;
}

void NoteHierarchyChanged() {
    ++g_hierarchyRevision;
}

}  // namespace platform

#pragma once
// Hierarchy revision: a counter that moves whenever the shape of any object tree may have
// changed: a transform's parent is set or cleared (so a child list changed), an object is
// switched on or off (its own active flag), or objects are marked for destruction. Watchers
// that remember which children an object had and which were active (the UI's hit test
// record) need not walk the trees again while it stands. Main thread only.

#include <cstdint>

namespace platform {

uint64_t HierarchyRevision();
void NoteHierarchyChanged();

}  // namespace platform

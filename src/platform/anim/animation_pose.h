#pragma once
// AnimationPose: the values one animator frame writes, one slot per animator binding
// (animator.h). A slot is either written (it holds a value) or untouched; untouched slots
// are left alone when the pose is applied, so an animator only drives what its states animate.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

class AnimationPose {
public:
    // Makes the pose `bindingCount` slots long with every slot untouched. Keeps its storage,
    // so a steady frame does not allocate.
    void Reset(size_t bindingCount);

    // Writes slot `binding`; an index outside the pose is ignored.
    void Set(int binding, float value);
    bool Has(int binding) const;
    // The written value, or `fallback` for an untouched or unknown slot.
    float Get(int binding, float fallback = 0.0f) const;
    size_t size() const { return _values.size(); }

private:
    std::vector<float> _values;
    std::vector<uint8_t> _written;
};

}  // namespace platform

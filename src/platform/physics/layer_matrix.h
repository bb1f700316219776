#pragma once
// LayerMatrix: which pairs of the 32 collision layers interact (contacts and trigger
// overlaps). Symmetric; every pair interacts until switched off. Raycasts do not use it:
// they take a layer mask of their own.

#include <array>

#include "platform/physics/physics_types.h"

namespace platform {

class LayerMatrix {
public:
    LayerMatrix() { _rows.fill(kAllLayers); }

    // Out-of-range layers interact with nothing.
    bool Collides(int layerA, int layerB) const {
        if (!IsValidLayer(layerA) || !IsValidLayer(layerB)) return false;
        return (_rows[layerA] & LayerBit(layerB)) != 0;
    }
    // Returns false (and changes nothing) for an out-of-range layer.
    bool Set(int layerA, int layerB, bool collide) {
        if (!IsValidLayer(layerA) || !IsValidLayer(layerB)) return false;
        SetBit(layerA, layerB, collide);
        SetBit(layerB, layerA, collide);
        return true;
    }
    // The layers that `layer` interacts with (0 for an out-of-range layer).
    LayerMask MaskOf(int layer) const { return IsValidLayer(layer) ? _rows[layer] : 0u; }

    static bool IsValidLayer(int layer) { return layer >= 0 && layer < kPhysicsLayerCount; }

private:
    void SetBit(int row, int column, bool on) {
        if (on) {
            _rows[row] |= LayerBit(column);
        } else {
            _rows[row] &= ~LayerBit(column);
        }
    }
    std::array<LayerMask, kPhysicsLayerCount> _rows;
};

}  // namespace platform

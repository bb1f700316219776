#pragma once
// MeshRenderer: draws a mesh at its object's transform with one material per sub-mesh
// slot (slot i for sub-mesh i; when there are fewer materials than sub-meshes the last
// material is used for the rest). Without a RenderSystem (headless runs) it is plain data.
// A mesh can be given as a maker, called when the mesh is first asked for (the first draw):
// a run that never draws never makes it.

#include <functional>
#include <memory>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/render_registry.h"
#include "platform/scene/component.h"

namespace platform {

// A mesh to be made when first asked for (see MeshRenderer).
struct MeshMaker {
    std::function<MeshRef()> make;
};

class MeshRenderer : public Component, public RenderListed {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshRef mesh, std::vector<MaterialRef> materials);
    MeshRenderer(MeshMaker mesh, std::vector<MaterialRef> materials);
    ~MeshRenderer() override;

    // The mesh (made now by the maker given, if it has not been yet).
    const MeshRef& mesh() const {
        if (_makeMesh) MakeMesh();
        return _mesh;
    }
    void SetMesh(MeshRef mesh) {
        _mesh = std::move(mesh);
        _makeMesh.reset();
    }

    // Material slots. Shared materials are shared with every renderer that uses them.
    const std::vector<MaterialRef>& sharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<MaterialRef> materials) { _materials = std::move(materials); }
    // Slot `slot`, or null when the renderer has fewer slots.
    MaterialRef sharedMaterial(size_t slot = 0) const;
    // Sets slot `slot`, adding empty slots up to it when needed.
    void SetSharedMaterial(size_t slot, MaterialRef material);
    size_t materialCount() const { return _materials.size(); }

    // The material this renderer alone uses in `slot`: the first call replaces the shared
    // material of the slot with a copy of it (a new white material when the slot is
    // empty), so colour changes affect only this renderer.
    Material& InstanceMaterial(size_t slot = 0);

    // The material drawn for sub-mesh `subMesh` (see the header comment); null when none.
    const Material* MaterialForSubMesh(size_t subMesh) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void MakeMesh() const;

    mutable MeshRef _mesh;
    mutable std::unique_ptr<std::function<MeshRef()>> _makeMesh;  // until the mesh is first asked for
    std::vector<MaterialRef> _materials;
    std::vector<bool> _instanced;  // by slot: the slot holds this renderer's own copy
};

}  // namespace platform

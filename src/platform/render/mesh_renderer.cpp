/*
 * Keeps a renderer's mesh and material slots, and lists it in the RenderRegistry while it is
 * enabled. A mesh given as a maker is built on the first mesh() call, and a slot's material is
 * copied on its first InstanceMaterial call.
 */
#include "platform/render/mesh_renderer.h"

#include <algorithm>

#include "platform/render/render_registry.h"

namespace platform {

MeshRenderer::MeshRenderer(MeshRef mesh, std::vector<MaterialRef> materials)
    : _mesh(std::move(mesh)), _materials(std::move(materials)) {}

// An empty function is stored as no maker, so mesh() returns null instead of calling it.
MeshRenderer::MeshRenderer(MeshMaker mesh, std::vector<MaterialRef> materials)
    : _makeMesh(mesh.make ? std::make_unique<std::function<MeshRef()>>(std::move(mesh.make)) : nullptr),
      _materials(std::move(materials)) {}

void MeshRenderer::MakeMesh() const {
    // Needs a maker to be set. Moving it out first means it runs once, and its captures are freed
    // on return.
    const std::unique_ptr<std::function<MeshRef()>> make = std::move(_makeMesh);
    _mesh = (*make)();
}

MeshRenderer::~MeshRenderer() {
    RenderRegistry<MeshRenderer>::Remove(this);
}

void MeshRenderer::OnEnable() {
    RenderRegistry<MeshRenderer>::Add(this);
}
void MeshRenderer::OnDisable() {
    RenderRegistry<MeshRenderer>::Remove(this);
}

MaterialRef MeshRenderer::sharedMaterial(size_t slot) const {
    return slot < _materials.size() ? _materials[slot] : nullptr;
}

void MeshRenderer::SetSharedMaterial(size_t slot, MaterialRef material) {
    if (slot >= _materials.size()) _materials.resize(slot + 1);
    _materials[slot] = std::move(material);
    // Without this, InstanceMaterial would take the new shared material for a private copy and
    // change it for every user.
    if (slot < _instanced.size()) _instanced[slot] = false;
}

Material& MeshRenderer::InstanceMaterial(size_t slot) {
    if (slot >= _materials.size()) _materials.resize(slot + 1);
    if (slot >= _instanced.size()) _instanced.resize(slot + 1, false);
    if (!_instanced[slot]) {
        _materials[slot] =
            _materials[slot] ? std::make_shared<Material>(*_materials[slot]) : std::make_shared<Material>();
        _instanced[slot] = true;
    }
    return *_materials[slot];
}

const Material* MeshRenderer::MaterialForSubMesh(size_t subMesh) const {
    // With no materials, size() - 1 below would wrap around. With two, sub-mesh 3 uses slot 1.
    if (_materials.empty()) return nullptr;
    return _materials[std::min(subMesh, _materials.size() - 1)].get();
}

}  // namespace platform

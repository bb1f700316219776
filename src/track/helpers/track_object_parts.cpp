/*
 * Supplies the shared meshes and materials that track objects are built from, and small functions
 * that hang visuals, triggers and solid boxes under a parent. Meshes and materials live in
 * function-local statics: the first request makes one, later requests return the same instance,
 * and it stays for the life of the process. A change made through a returned reference therefore
 * shows on every object that uses it. The Add functions create a new child on each call and share
 * nothing except the mesh and material passed in.
 */
#include "track/helpers/track_object_parts.h"

#include <map>
#include <tuple>
#include <vector>

#include "platform/physics/box_collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"

namespace Game::TrackParts {

const platform::MeshRef& UnitBox() {
    static const platform::MeshRef mesh = platform::Share(platform::MakeBox(glm::vec3(1.0f)));
    return mesh;
}

// One mesh is kept per segment count. The returned reference stays valid while other counts are
// added, because std::map does not move its elements.
const platform::MeshRef& UnitCylinder(int segments) {
    static std::map<int, platform::MeshRef> meshes;
    platform::MeshRef& mesh = meshes[segments];
    if (!mesh)
        mesh = platform::Share(platform::MakeCylinder(0.5f, 1.0f, segments, platform::MeshShading::Flat));
    return mesh;
}

const platform::MeshRef& UnitSphere() {
    static const platform::MeshRef mesh =
        platform::Share(platform::MakeIcoSphere(0.5f, 1, platform::MeshShading::Flat));
    return mesh;
}

namespace {

// Adds a flat quad p0 p1 p2 p3 (in order round its edge) facing `normal`.
void AddQuad(platform::Mesh& mesh, const glm::vec3 (&p)[4], const glm::vec3& normal) {
    uint32_t index[4];
    const glm::vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Each quad gets four vertices of its own, even where faces meet, so each face keeps its own
    // normal and shades flat.
    for (int i = 0; i < 4; ++i) index[i] = mesh.AddVertex(p[i], normal, uv[i]);
    // The cross product gives the side the corners wind towards. Corners (0,0,0), (1,0,0), (1,1,0)
    // give (0,0,1): with normal +z the order is kept, with -z it is reversed. Callers can
    // therefore list corners in either direction round the edge.
    const bool facing = glm::dot(glm::cross(p[1] - p[0], p[2] - p[0]), normal) > 0.0f;
    if (facing) {
        mesh.AddTriangle(index[0], index[1], index[2]);
        mesh.AddTriangle(index[0], index[2], index[3]);
    } else {
        mesh.AddTriangle(index[0], index[2], index[1]);
        mesh.AddTriangle(index[0], index[3], index[2]);
    }
}

void AddTriangleFacing(platform::Mesh& mesh, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                       const glm::vec3& normal) {
    const uint32_t ia = mesh.AddVertex(a, normal, {0, 0});
    const uint32_t ib = mesh.AddVertex(b, normal, {1, 0});
    const uint32_t ic = mesh.AddVertex(c, normal, {1, 1});
    // Same winding test as AddQuad, for a single triangle.
    if (glm::dot(glm::cross(b - a, c - a), normal) > 0.0f) {
        mesh.AddTriangle(ia, ib, ic);
    } else {
        mesh.AddTriangle(ia, ic, ib);
    }
}

}  // namespace

const platform::MeshRef& WedgeMesh(float width, float height, float length) {
    static std::map<std::tuple<float, float, float>, platform::MeshRef> meshes;
    // The key is the exact float sizes, so sizes that differ by a rounding error get separate
    // meshes.
    platform::MeshRef& mesh = meshes[{width, height, length}];
    if (mesh) return mesh;
    platform::Mesh wedge;
    wedge.name = "Wedge";
    wedge.BeginSubMesh();
    const float x = width * 0.5f;
    const glm::vec3 footLeft{-x, 0, 0}, footRight{x, 0, 0};
    const glm::vec3 backLeft{-x, 0, length}, backRight{x, 0, length};
    const glm::vec3 topLeft{-x, height, length}, topRight{x, height, length};
    // The slope runs along (0, height, length), and (0, length, -height) is perpendicular to it.
    // Height 1 and length 2 give (0, 2, -1) before normalizing: up and back towards the foot.
    // Height and length must not both be 0, or there is nothing to normalize.
    AddQuad(wedge, {footLeft, footRight, topRight, topLeft},
            glm::normalize(glm::vec3(0.0f, length, -height)));
    AddQuad(wedge, {backLeft, backRight, topRight, topLeft}, {0, 0, 1});
    AddQuad(wedge, {footLeft, footRight, backRight, backLeft}, {0, -1, 0});
    AddTriangleFacing(wedge, footLeft, backLeft, topLeft, {-1, 0, 0});
    AddTriangleFacing(wedge, footRight, backRight, topRight, {1, 0, 0});
    wedge.MarkChanged();
    mesh = platform::Share(std::move(wedge));
    return mesh;
}

platform::MaterialRef SharedGlowMaterial(const std::string& name, const glm::vec4& color,
                                         const glm::vec3& emission) {
    platform::MaterialRef material = SharedMaterial(name, color);
    // Written on each call, so the last caller's emission applies to all users of the name. The
    // three material functions share one name table: a name used for both glow and solid is one
    // material with both settings.
    material->emission = emission;
    return material;
}

platform::MaterialRef SharedSolidMaterial(const std::string& name, const glm::vec4& color) {
    platform::MaterialRef material = SharedMaterial(name, color);
    material->edgeShade = platform::kSolidEdgeShade;
    return material;
}

platform::MaterialRef SharedMaterial(const std::string& name, const glm::vec4& color) {
    static std::map<std::string, platform::MaterialRef> materials;
    platform::MaterialRef& material = materials[name];
    // The colour counts only on the first request for a name; later calls get the existing
    // material whatever colour they pass.
    if (!material) material = platform::MakeMaterial(name, color);
    return material;
}

platform::GameObject& AddVisual(platform::Scene& scene, platform::Transform& parent, const std::string& name,
                                const platform::MeshRef& mesh, const platform::MaterialRef& material,
                                const glm::vec3& localPosition, const glm::vec3& size,
                                const glm::vec3& eulerDegrees) {
    platform::GameObject& object = scene.CreateGameObject(name, &parent);
    object.transform().SetLocalPosition(localPosition);
    object.transform().SetLocalEulerAngles(eulerDegrees);
    // The unit meshes make the scale equal to the size in world units when the parent is unscaled.
    // For a cylinder, x and z are diameters and y is the height, measured before the rotation.
    object.transform().SetLocalScale(size);
    object.AddComponent<platform::MeshRenderer>(mesh, std::vector<platform::MaterialRef>{material});
    return object;
}

PlayerDetector& AddDetector(platform::Scene& scene, platform::Transform& parent, const glm::vec3& localCentre,
                            const glm::vec3& size, platform::SplinePositioner* positioner) {
    platform::GameObject& object = scene.CreateGameObject("Detector", &parent);
    auto& trigger = object.AddComponent<platform::BoxCollider>();
    trigger.SetIsTrigger(true);
    // The child stays at the parent's origin and the collider is offset instead. Being a child,
    // the trigger follows a parent that moves or spins.
    trigger.SetCenter(localCentre);
    trigger.SetSize(size);
    auto& detector = object.AddComponent<PlayerDetector>();
    detector.positioner = positioner;
    return detector;
}

platform::GameObject& AddSolidBox(platform::Scene& scene, platform::Transform& parent,
                                  const std::string& name, const glm::vec3& localCentre,
                                  const glm::vec3& size) {
    platform::GameObject& object = scene.CreateGameObject(name, &parent);
    auto& box = object.AddComponent<platform::BoxCollider>();
    box.SetCenter(localCentre);
    box.SetSize(size);
    return object;
}

}  // namespace Game::TrackParts

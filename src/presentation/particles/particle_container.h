#pragma once
// ParticleContainer: the game's named particle effects. Each entry (Particle) names the
// effect templates (platform::Templates) it creates and where: shifted by `offset` from the
// ball, or, with `checkCameraDir`, moved `cameraDistance` (0..1) of the way towards the
// camera first. The content installs the game's container once (SetCurrent).

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

namespace Game {

struct Particle {
    std::string particleName;
    std::vector<std::string> blueprintList;  // template names
    glm::vec3 offset{0.0f};
    bool checkCameraDir = false;
    float cameraDistance = 0.0f;
};

class ParticleContainer {
public:
    std::vector<Particle> particleList;

    // Rebuilds the name table from particleList (the first entry of a name wins).
    void Refresh();
    // The entry named `name`, or null.
    const Particle* GetParticle(std::string_view name) const;

    static const ParticleContainer* Current() { return _current.get(); }
    static void SetCurrent(std::shared_ptr<const ParticleContainer> container) { _current = std::move(container); }

private:
    std::unordered_map<std::string, size_t> _particleDict;
    static inline std::shared_ptr<const ParticleContainer> _current;
};

}  // namespace Game

/*
 * Looks up particle entries by name through a table of positions in particleList, so Refresh must
 * run again after the list changes.
 */
#include "presentation/particles/particle_container.h"

namespace Game {

void ParticleContainer::Refresh() {
    _particleDict.clear();
    for (size_t i = 0; i < particleList.size(); ++i) _particleDict.emplace(particleList[i].particleName, i);
}

const Particle* ParticleContainer::GetParticle(std::string_view name) const {
    auto found = _particleDict.find(std::string(name));
    return found == _particleDict.end() ? nullptr : &particleList[found->second];
}

}  // namespace Game

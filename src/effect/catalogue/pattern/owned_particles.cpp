#include "effect/catalogue/pattern/owned_particles.h"

#include "effect/catalogue/pattern/timeline.h"

namespace efEffect {

owned_particle_t make_hidden_rectangle(const SBillboardDesc& desc, double lifetime, std::int32_t group)
{
    return std::make_unique<CBillboard>(desc, lifetime, group);
}

bool age_owned_particle(owned_particle_t& particle, double dt, std::int32_t effectUpdateMask)
{
    if (!particle)
        return false;
    const double step = paused_step(dt, effectUpdateMask);
    particle->age += step;
    if (particle->age < 0.0)
        return true;
    if (particle->Update(step))
        return true;
    particle.reset();
    return false;
}

void age_owned_particles(owned_particles_t& particles, double dt, std::int32_t effectUpdateMask)
{
    for (owned_particle_t& particle : particles)
        age_owned_particle(particle, dt, effectUpdateMask);
}

} // namespace efEffect

#include "effect/catalogue/pattern/owned_particles.h"

#include "effect/catalogue/pattern/timeline.h"

namespace efEffect {

owned_particle_t make_hidden_rectangle(const SBillboardDesc& desc, double lifetime, std::int32_t group)
{
    return std::make_unique<CBillboard>(desc, lifetime, group);
}

namespace {

// Whether the particle goes on: still waiting, or its update answered true.
bool owned_particle_goes_on(CBillboard& particle, double dt, std::int32_t effectUpdateMask)
{
    const double step = paused_step(dt, effectUpdateMask);
    particle.age += step;
    return particle.age < 0.0 || particle.Update(step);
}

} // namespace

bool age_owned_particle(owned_particle_t& particle, double dt, std::int32_t effectUpdateMask)
{
    if (!particle)
        return false;
    if (owned_particle_goes_on(*particle, dt, effectUpdateMask))
        return true;
    particle.reset();
    return false;
}

void step_owned_particle(CBillboard& particle, double dt, std::int32_t effectUpdateMask)
{
    owned_particle_goes_on(particle, dt, effectUpdateMask);
}

void age_owned_particles(owned_particles_t& particles, double dt, std::int32_t effectUpdateMask)
{
    for (owned_particle_t& particle : particles)
        age_owned_particle(particle, dt, effectUpdateMask);
}

} // namespace efEffect

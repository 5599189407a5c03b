#pragma once
// Particles an effect keeps and ages itself instead of handing them to a vertex batch: a head it
// moves, or a hidden rectangle (an untextured billboard that is never drawn) whose channels follow
// the effect's extent so that the effect can report a screen rectangle.
#include "effect/toolkit/billboard.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace efEffect {

using owned_particle_t = std::unique_ptr<CBillboard>;
using owned_particles_t = std::vector<owned_particle_t>;

// An untextured billboard of the effect's draw group that no batch holds.
owned_particle_t make_hidden_rectangle(const SBillboardDesc& desc, double lifetime, std::int32_t group);

// Ages the particle by the effect's paused step and, once the age is not negative, updates it;
// deletes it when that update answers false. Answers whether the particle still lives (false for
// none).
bool age_owned_particle(owned_particle_t& particle, double dt, std::int32_t effectUpdateMask);

// Ages and updates the particle the same way but keeps it whatever its update answers (a rectangle
// that stands for its effect beyond its own lifetime).
void step_owned_particle(CBillboard& particle, double dt, std::int32_t effectUpdateMask);

// The same for each particle of a list; an ended one leaves a null entry in its place.
void age_owned_particles(owned_particles_t& particles, double dt, std::int32_t effectUpdateMask);

} // namespace efEffect

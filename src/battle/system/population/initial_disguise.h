#pragma once
// An enemy of a floor's starting population may start in disguise: it then shows, and is, the
// unit its disguise passives (kind 84) chose, until something gives it away.
namespace orvane::battle {

class system_t;
struct spawned_unit_t;

// Draws, by the largest chance of the enemy's kind-84 passives, from its controller's disguise
// record; on success the enemy holds the disguise condition and takes the chosen row and look.
// Strong foes, mutants, changed kinds and enemies made without an actor start as they are, and so
// does every enemy when the disguise condition has no row. True when the enemy was disguised.
bool disguise_initial_enemy(system_t& system, const spawned_unit_t& spawned);

} // namespace orvane::battle

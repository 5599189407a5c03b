#pragma once
#include <cstdint>

namespace orvane::data {

// The player's cached derivations (passives, equipment bonuses) are current while this
// revision stays the same.
std::uint32_t player_cache_revision();
void invalidate_player_caches();

// The valet level cap, read from the configuration once per record.
std::int32_t valet_level_cap();

// Forgets what was computed from the record or the configuration.
void forget_record_caches();

} // namespace orvane::data

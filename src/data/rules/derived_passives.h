#pragma once
// The derived passive maps of units: from the race's own rows, the valets' youkon lines and, for
// the player, the worn equipment.
#include "data/rules/passives.h"

#include <cstdint>
#include <span>
#include <vector>

namespace orvane::data {

// The passive id of youkon line i (1-based) of slot s (1-3).
constexpr std::int32_t youkon_line_passive_id(int slot, std::int32_t line)
{
    return (0x2C0100 + slot) * 256 + line;
}

// Every row of the passive id, each with count 1.
void add_passive_rows_of(derived_passive_map_t& map, std::int32_t id);
// The rows of the race id whose required skill (third word) is 0, or is in the skill list
// (byte 44 bit 2 clear), or is not (bit set); each with count 1.
void add_race_passive_rows(derived_passive_map_t& map, std::int32_t race_id, std::span<const std::int32_t> skills);

// The passive ids of the youkon lines the valet holds, slot 1 to 3, line by line.
std::vector<std::int32_t> youkon_line_passive_ids(std::int32_t race_id);

// Builds the map into an empty slot and answers the slot: the race's rows, and with
// `changed_race` the rows of 0x24010003 unless the race row refuses them (byte 72 bit 2).
const shared_derived_map_t& derive_race_passives(shared_derived_map_t& slot, const info::unitinf_t& race,
                                                 std::span<const std::int32_t> skills, bool changed_race);
// The same, then the youkon lines the valet holds in each slot.
const shared_derived_map_t& derive_valet_passives(shared_derived_map_t& slot, const info::unitinf_t& race,
                                                  std::span<const std::int32_t> skills, bool changed_race);

} // namespace orvane::data

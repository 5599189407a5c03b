#pragma once
// The valets (companions) of the game record: their records, the active set, the id maps kept
// beside them, and their youkon and youriki values.
#include "data/record/level_record.h"
#include "data/record/record_sections.h"
#include "data/tables/row_layouts.h"

#include <cstdint>

namespace orvane::data {

const valet_map_t& unpack_valets();
const valet_record_t* find_valet(std::int32_t id);
// The valet's record for a change; null when there is none.
valet_record_t* change_valet(std::int32_t id);
// The valet's record, added with defaults (level 1) when missing and the map holds fewer than
// `limit` valets; null for id 0 or when the map is full.
valet_record_t* get_or_add_valet(std::int32_t id, std::int32_t limit = 0x7FFFFFFF);

struct valet_registration_t {
    valet_record_t* record = nullptr;
    bool is_new = false;
};
// Makes the capture form's result unit a valet at the player's level (under the valet cap).
valet_registration_t register_valet(const info::captureinf_t& form, std::int32_t player_level);
// Keeps every valet's level under the valet cap with its experience inside the level's band.
void normalize_spoofer();

// The valet's record, or a zero record when there is none.
const valet_record_t& valet_record(std::int32_t id);
// The higher of the valet's level and the level its best experience reaches.
std::int32_t valet_level(std::int32_t id, const valet_record_t& record);
std::int32_t valet_level_by_id(std::int32_t id);
std::int32_t valet_best_level(std::int32_t id);
// Experience still needed for the next level: 0 for an unknown valet, at the valet cap, or past
// the level table.
std::int32_t remaining_experience(std::int32_t id);
inline std::int32_t valet_exp_to_next(std::int32_t id)
{
    return remaining_experience(id);
}
// Raises the valet's best experience to its current experience.
void note_valet_best_level(std::int32_t id);

const id_set_t& active_valets();
void set_valet_active(std::int32_t id, bool active);
void reset_active_valets();
// The valets' positions kept in the dungeon record may be used again: they were kept, and
// they name exactly the active valets.
bool kept_positions_fit_party();

enum class id_map_t { capture_counts, best_experience, youriki, youriki_ranks };
const id_value_map_t& id_values(id_map_t which);
std::int32_t id_value(id_map_t which, std::int32_t id);
// A value of 0 removes the entry.
void set_id_value(id_map_t which, std::int32_t id, std::int32_t value);
const id_set_t& defeated_races();
void add_defeated_race(std::int32_t id);

// Youkon: slots 1-3 of a valet, slot 4 their sum.
std::int32_t valet_youkon(std::int32_t id, int slot);
// Slot 4: btConfig 180 (50); a slot: what the total leaves it.
std::int32_t valet_youkon_limit(std::int32_t id, int slot);
// Adds to a slot within its limit; answers the change.
std::int32_t add_valet_youkon(std::int32_t id, int slot, std::int32_t delta);
// The cost of raising a slot to `value`: (clamped rise) x btConfig 181 (0); 0 when not rising.
std::int32_t youkon_cost(const valet_record_t& valet, int slot, std::int32_t value);
std::int32_t add_youkon_cost(std::int32_t id, int slot, std::int32_t delta);
// The party's youkon pool (variable 4) within [0, btConfig 179 (999)]; answers the change.
std::int32_t set_youkon(std::int32_t value);
// The pool a change would leave, within the same bounds.
std::int32_t youkon_pool_after(std::int64_t delta);

// Youriki values and ranks by valet.
std::int32_t valet_youriki(std::int32_t id);
std::int32_t youriki_limit();
std::int32_t set_valet_youriki(std::int32_t id, std::int32_t value);
std::int32_t valet_youriki_rank(std::int32_t id);
// The highest rank of the valet's master entries, under btConfig 190; 0 without a master row.
std::int32_t valet_youriki_rank_limit(std::int32_t id);
std::int32_t set_valet_youriki_rank(std::int32_t id, std::int32_t rank);
// btConfig 189 + 2r.
std::int32_t youriki_rank_threshold(std::int32_t rank);
// Whether the configuration holds the rank's threshold (a short table leaves the last ranks out).
bool has_youriki_rank_threshold(std::int32_t rank);

} // namespace orvane::data

#pragma once
// Small tests and collectors handed to the walks over a unit's passive rows of one kind. Each
// points at variables its owner lends it and lives no longer than the owner's call; a
// collector answers false so that the walk visits every row, a test answers true to stop it.
// Unset row values (the unset integer, NaN) never enter arithmetic.
#include "data/tables/lookups.h"
#include "data/tables/row_layouts.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::logic {

// A uniform real in [0, 1) from the stream the filter's owner names.
using draw_source_t = std::function<double()>;

// Whether a chance passes: always at 1 or more and never at 0 or less, without a draw; else one
// draw below it. NaN never passes.
bool chance_passes(double chance, const draw_source_t& draw);

// Kind 25, the skill and action restrictions.
namespace restriction {
// Bit 0 of the parameter's second byte.
bool seals_skills(const info::passiveinf_t& row);
// Bit 1 of the parameter's low byte.
bool locks_free_action(const info::passiveinf_t& row);

// ORs every row's parameter into the owner's mask.
struct collect_t {
    std::uint32_t* mask;
    bool operator()(const info::passiveinf_t& row) const;
};

// Clears the owner's category bits the rows lock: low byte 0x08, 0x10, 0x20 (and 0x02 with
// `free_action`), high byte 0x01-0x08 from the parameter's second byte.
struct clear_locks_t {
    std::uint16_t* mask;
    bool free_action = false;
    bool operator()(const info::passiveinf_t& row) const;
};
// The masks the owners start from.
inline constexpr std::uint16_t category_locks = 0x0038;
inline constexpr std::uint16_t all_locks = 0x0F3A;
} // namespace restriction

// Kind 14: grows `current` by the row's amount (value 0) up to its cap (value 1), counting what
// was added; `minimum` keeps the smallest parameter seen.
struct capped_increment_t {
    std::int32_t* current;
    std::int32_t* added;
    std::int32_t* minimum; // starts at the largest int
    bool operator()(const info::passiveinf_t& row) const;
};

// Kind 140: appends the rows whose float value `index` passes as a chance.
struct chance_list_t {
    std::int32_t index;
    const draw_source_t* draw;
    std::vector<const info::passiveinf_t*>* rows;
    bool operator()(const info::passiveinf_t& row) const;
};

// Kind 19: for each row whose float value `index` (scaled by integer value 1 / 100 with
// `scaled`) passes as a chance, adds integer value 0 x `base` / 100 to `total`. Rows with a
// parameter count only with `with_param`.
struct chance_weighted_sum_t {
    std::int32_t index;
    bool with_param;
    bool scaled;
    double base;
    const draw_source_t* draw;
    double* total;
    bool operator()(const info::passiveinf_t& row) const;
};

// Kind 3: rows of the owner's condition (or without a parameter when the condition's flag is
// set) add their float value `index`; one of 1 or more stops the walk.
struct matching_fraction_sum_t {
    std::int32_t index;
    std::int32_t condition_id;
    bool matches_unset; // bit 7 of the condition row's byte 50
    double* total;
    bool operator()(const info::passiveinf_t& row) const;
};

// Adds float value 0 of the rows the unit qualifies for: not while it already holds passive
// integer value 0, and only while it holds the passive named by the parameter.
struct id_gated_sum_t {
    const unit::unit_t* unit;
    double* total;
    bool operator()(const info::passiveinf_t& row) const;
};

// Kind 111: adds integer value 0 of the rows whose parameter is the key.
struct keyed_sum_t {
    std::int32_t key;
    std::int32_t* total;
    bool operator()(const info::passiveinf_t& row) const;
};

// Kinds 6 and 7: the lowest negative and the highest non-negative float value 1 (both start
// at 0). The kind-6 form is gated by the owner's id (integer value 0) and accepts parameter 1
// with flag bit 0 and parameter 3 with flag bit 1 only.
struct signed_extremes_t {
    float* lowest;
    float* highest;
    bool gated = false;
    std::int32_t owner_id = 0;
    std::uint32_t owner_flags = 0;
    bool operator()(const info::passiveinf_t& row) const;
};

// Kind 121: the row's parameter is the key and one of its six values (unset read as 0, floats
// truncated) is the target value; sets `found` to 1 and stops.
struct any_value_match_t {
    std::int32_t key;
    std::int32_t value;
    std::int32_t* found;
    bool operator()(const info::passiveinf_t& row) const;
};

// Kind 126: integer values 0-2 up to the first unset one are skill ids; for each skill the
// table holds, the largest low parameter half under the high half.
using per_skill_maximum_t = std::map<std::int16_t, std::map<const info::skillinf_t*, std::int16_t>>;
struct per_skill_maximum_filter_t {
    per_skill_maximum_t* maximum;
    bool operator()(const info::passiveinf_t& row) const;
};

// Kinds 154 and 105: float value 0 when above 0 (mode bit 0), raised to float value 1 (mode
// bit 1); 0 without either.
float floor_and_ceiling(const info::passiveinf_t& row, std::uint8_t mode);
struct floor_and_ceiling_sum_t {
    std::uint8_t mode;
    double* total;
    bool operator()(const info::passiveinf_t& row) const;
};

// The hit-support record of a hit computation.
struct hit_support_passive_t {
    const info::skillinf_t* skill = nullptr;
    std::int32_t race = 0;
    double value = 0.0;
    bool second_queue = false; // a request flagged so queues on the battle's second follow-up queue
};

// Stores the skill, the race and float value 1 of the first row offered, and stops.
struct hit_support_recorder_t {
    hit_support_passive_t* record;
    bool operator()(std::int32_t race, const info::passiveinf_t& row, const info::skillinf_t& skill,
                    const hit_support_passive_t& support) const;
};

// The player's level-granted pairs of unit kind and skill, made again when the player's level
// changed since they were made.
struct level_passive_set_t {
    std::int32_t level = -1; // none made yet
    info::map_of_sets_t pairs;

    void refresh(std::int32_t player_level);
};

// Appends the rows the hit support takes. The owner lends its chance of a row, the hit-support
// evaluation (chance, the row's target, its parameter -> 0 no, 1 roll, 2 yes) and its settling
// of a roll (true: the evaluation's draw is not above the completed chance). A row aimed at a
// skill counts only when the player's level-granted pairs join that skill to the owner's key.
struct hit_support_roll_t {
    std::int32_t key;
    const std::function<double(const info::passiveinf_t&)>* chance;
    const std::function<std::int32_t(double, std::int32_t, std::int32_t)>* evaluate;
    const std::function<bool()>* settle;
    level_passive_set_t* levels;
    std::int32_t player_level;
    std::vector<const info::passiveinf_t*>* rows;
    bool operator()(const info::passiveinf_t& row) const;
};

} // namespace orvane::battle::logic

#pragma once
// The numbers the data tables and btConfig use to steer the rules: passive kinds, condition ids,
// btConfig entries with their defaults, voice events and the battle texts of the follow-ups. One
// name for each, so that every rule asks for the same number the same way.
#include "data/tables/row_layouts.h"

#include <cmath>
#include <cstdint>

namespace orvane::battle::logic {

// Unset values (0x80000000, NaN) mean "not given" and never enter arithmetic.
inline bool is_set(std::int32_t value)
{
    return value != info::unset_int;
}
inline bool is_set(double value)
{
    return !std::isnan(value);
}
// An unset integer read as 0, for the row words where nothing given means none.
inline std::int32_t set_or_zero(std::int32_t value)
{
    return is_set(value) ? value : 0;
}

// Kinds of passive rows (`info::passiveinf_t::kind`).
namespace passive {
enum kind_t : std::int32_t {
    inflicted_conditions = 2,
    condition_resistance = 3,
    attacker_element = 4,
    target_element = 5,
    attacker_damage_factor = 6,
    target_damage_factor = 7, // also the knock-back's crash-damage factor
    attacker_damage_factor_2 = 8,
    target_damage_factor_2 = 9,
    theft_guard = 12,
    hp_drain = 19,
    fatal_blow = 20,
    critical = 21,
    seal = 25,
    confusion = 26,
    skill_after_move = 27,
    mark_keeper = 28,
    blind = 29,
    family_28000001 = 30,
    race_damage_factor = 31,
    guard = 36,
    row_scale = 37,
    bad_condition_immunity = 38,
    row_gate = 40,
    swerve = 43,
    element_resistance = 44,
    repair_factor = 45,
    counter_skill = 46,
    break_into_group = 48,
    split_into_pair = 49,
    disengage = 52,
    satiety_drain = 53,
    action_block = 54,
    shake_off = 55,
    family_damage_bonus = 57,
    strike_effect = 58,
    strike_effect_area = 59,
    party_base_damage = 61,
    self_conditions = 62,
    attacker_condition_damage = 63,
    family_damage_cancel = 67,
    targeted_stat_guard = 68,
    no_satiety_cost = 68, // the resolver's reading of the same kind
    family_fatal_blow = 71,
    target_condition_damage = 72,
    hold_release = 73,
    held_side_factor = 75,
    greed_targets = 78,
    tally_damage = 79,
    fatal_blow_immunity = 80,
    transform = 81,
    critical_cap = 83,
    morph_range = 84,
    unsensed = 85,
    range_step = 86,
    side_factor_88 = 88,
    counter_request = 90,
    side_factor_89 = 89,
    choice_chance_factor = 93,
    reaction_markers = 95,
    side_factor_96 = 96,
    side_factor_97 = 97,
    opening_skill = 98,
    own_position_chance = 99,
    condition_power = 100,
    sure_reflect = 101,
    choice_chance_bonus = 103,
    area_range = 104,
    block = 105,
    reach_range = 106,
    curse_resistance = 107,
    presentation_override = 112,
    condition_turn_bonus = 111,
    bad_condition_reactions = 114,
    repair_bonus = 115,
    target_rule_a = 116,
    hug_conditions = 120,
    excluded_targets = 121,
    alarm_assist = 126,
    throw_landing_note = 128,
    extra_skills = 123,
    leading_row_critical = 129,
    target_rule_b = 130,
    darkness = 131,
    first_action_flag = 132,
    summon_list = 134,
    unmovable = 136,
    reflect_chance = 137,
    always_missed = 139,
    counter_skills = 140,
    once_only = 141,
    satiety_drain_immunity = 142,
    hit_support = 147,
    skilled_pinch = 148,
    skilled_bad = 149,
    skilled_damage = 151,
    hit_support_survival = 150,
    side_swap = 154,
    survival = 155,
};
} // namespace passive

// Condition and passive ids (condition n is 0x24000000 + n).
namespace condition {
enum id_t : std::int32_t {
    remembered_giver = 0x24000001, // its giver is kept in the dungeon record for party units
    block_reason_2 = 0x24000002,
    block_reason_4 = 0x24000004,
    hold = 0x24000007, // the hug; its giver is kept like that of condition 1
    ai_countdown = 0x24000012,
    absorbable = 0x24000014, // condition 20: a worn item can absorb it
    morphed = 0x24000019,    // condition 25: inert
    darkness_source = 0x24000028,
    delivery = 0x2400002B,   // given for 32767 turns
    anacoustic = 0x2400002F,
};
inline constexpr std::int32_t id_of(std::int32_t number)
{
    return 0x24000000 + number;
}
} // namespace condition

// btConfig entries with the values the rules take when an entry is absent.
struct config_int_t {
    std::int32_t id;
    std::int32_t fallback;
    std::int32_t read() const;
};
struct config_real_t {
    std::int32_t id;
    double fallback;
    double read() const;
};

namespace config {
inline constexpr config_int_t level_cap_kind_0{6, 100};
inline constexpr config_int_t level_cap_other{8, 100};
inline constexpr config_int_t money_cap{9, 99999999};
inline constexpr config_int_t refine_cap{10, 99};
inline constexpr config_real_t pinch_ratio{26, 0.2};
inline constexpr config_real_t confusion_flag_chance{31, 0.5};
inline constexpr config_real_t confused_step_redirect{32, 0.5};
inline constexpr config_real_t confused_step_swallow{33, 0.5};
inline constexpr config_real_t ai_repair_ratio{34, 0.9};
inline constexpr config_real_t ai_repair_exponent{35, 1.5};
inline constexpr config_real_t ai_repair_full{36, 0.0};
inline constexpr config_real_t ai_repair_empty{37, 1.0};
inline constexpr config_real_t held_condition_resist{40, 0.0};
inline constexpr config_real_t flagged_fatal_chance{63, 0.0};
inline constexpr config_real_t fatal_bonus_factor{64, 1.0};
// Crash-damage shares of the maximum HP: player, companion, other, other strong foe.
inline constexpr config_real_t crash_share_player{65, 0.01};
inline constexpr config_real_t crash_share_companion{66, 0.01};
inline constexpr config_real_t crash_share_other{67, 0.01};
inline constexpr config_real_t crash_share_strong{68, 0.01};
inline constexpr config_real_t family_bonus_damage{69, 0.0};
inline constexpr config_int_t ai_sight_radius{89, 2};
inline constexpr config_real_t empty_rob_item_chance{90, 0.1};
inline constexpr config_int_t reinforcement_level_cut{112, 0};
inline constexpr config_real_t critical_damage_term{150, 0.0};
inline constexpr config_real_t critical_damage_added{151, 0.0};
inline constexpr config_int_t ai_countdown{173, 12};
inline constexpr config_int_t smallest_reach{175, 3};
inline constexpr config_int_t whole_floor_reach{176, 10};
inline constexpr config_int_t reach_flag_extra{177, 2};
inline constexpr config_real_t drop_break_chance{220, 0.0};

// The robbing fallback pairs (121-136) are drawn by data::pick_config_weighted.
// The k-th trap kind of the trap-laying effect; an id of 0 ends the list.
inline constexpr config_int_t trap_kind_id(std::int32_t k)
{
    return {198 + 2 * k, 0};
}
inline constexpr config_real_t trap_kind_weight(std::int32_t k)
{
    return {199 + 2 * k, 0.0};
}
// The weight of breaking 1, 2 or 3 dropped items.
inline constexpr config_real_t break_count_weight(std::int32_t count)
{
    return {220 + count, 0.0};
}
} // namespace config

// Voice events, spoken only by units whose row has the voice flag.
namespace voice {
enum event_t : std::int32_t {
    hurt = 12,
    chosen_target = 13, // an effect took hold with a pre-chosen target object
    map_known = 14,
    pinch = 15,
    knocked_out_same_side = 16,
    knocked_out_other_side = 17,
    condition_1 = 18,
    condition_2 = 19,
    condition_3 = 20,
    condition_4 = 21,
    condition_6 = 23,
    condition_8 = 25,
    satiety_low = 33,
    satiety_empty = 34,
    healed = 37,
};
} // namespace voice

// Battle texts that announce follow-ups.
namespace text {
enum id_t : std::int32_t {
    counter_follow_up = 153,
    hit_support_follow_up = 318,
};
} // namespace text

// A thief that took something flees for at least this many turns.
inline constexpr std::int32_t least_flee_turns = 10;

} // namespace orvane::battle::logic

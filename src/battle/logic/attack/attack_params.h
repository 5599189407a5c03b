#pragma once
// How an attack reads its skill row: the three flag bytes of the parameter block, the chance
// bytes, the scale, offset and extra multiplier, and the element. Unset reals read as their
// neutral values, and each row with one is named once in the log.
#include "data/tables/row_layouts.h"

#include <cstdint>
#include <string_view>

namespace orvane::battle::logic {

// Bits of the attack's flag word: flag byte 0 in bits 0-7, byte 1 in 8-15, byte 2 in 16-23.
namespace attack_flag {
enum bit_t : std::uint32_t {
    counterable = 1u << 0, // the plain blow: the attacker's on-hit passives answer it
    stat_4 = 1u << 1,
    stat_19 = 1u << 2,
    stat_23 = 1u << 3,
    fixed_damage = 1u << 4,
    no_damage = 1u << 5,
    scale_needs_37 = 1u << 6, // the scale applies only for an attacker with passive kind 37
    ignores_defence = 1u << 7,
    family_check = 1u << 8,
    unanswerable = 1u << 9, // no counter skill and no kind-137 reflection answer it
    halved_side = 1u << 10,
    sure_kill = 1u << 11,
    gang = 1u << 12, // stat code 28; the neighbours strike instead
    thrown_item = 1u << 13,
    exactly_one = 1u << 14,
    configured_fatal = 1u << 15, // fatal-blow chance from btConfig 63
    cannot_kill = 1u << 16,
    doubled_side = 1u << 17,
    skill_points = 1u << 18,
    keeps_condition_2 = 1u << 20, // the hit does not shake condition 2 off
    family_bonus = 1u << 21,
};
} // namespace attack_flag

class attack_params_t {
public:
    explicit attack_params_t(const info::skillinf_t& row);

    bool has(attack_flag::bit_t bit) const { return (flags_ & bit) != 0; }
    // Flag byte 0 bit 0, or bit 1 when the attacker's kind row (a unit's race, a floor object's
    // row) has flag 0x40 in byte 72.
    bool counterable(const info::unitinf_t* attacker_row) const;
    // The top bit of the row's byte 84.
    bool skill_flag() const { return row_->flag(84, 7); }

    // Chances in percent (signed bytes 40, 41 and 42).
    std::int32_t critical_chance() const { return std::int8_t(row_->critical_chance()); }
    std::int32_t miss_chance() const { return std::int8_t(row_->miss_chance()); }
    std::int32_t fatal_chance() const { return std::int8_t(row_->fatal_chance()); }

    // Integer value 1: the family of the family checks; 0 when unset.
    std::int32_t family() const;
    // Real values 1 and 2 (unset: 1 and 0, logged).
    double scale() const;
    double offset() const;
    // The extra multiplier applied to the first multiplier M; unset leaves M as it is (logged).
    double apply_extra_multiplier(double multiplier) const;
    // 0, 1 or 2 select an element rule; -1 none (the attacker's own element, -2, reads as none:
    // units have no element of their own).
    std::int32_t element() const;

    const info::skillinf_t& row() const { return *row_; }

private:
    double real(std::size_t index, double neutral, std::string_view name) const;

    const info::skillinf_t* row_;
    std::uint32_t flags_;
};

// A fault of the rows the attack reads, logged once per row id and fault:
// "battle\btLogic: error: attack row <id>: <what>".
void report_attack_fault(std::int32_t row_id, std::string_view what);

} // namespace orvane::battle::logic

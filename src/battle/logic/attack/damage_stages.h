#pragma once
// The damage of one blow of an attack row, stage by stage: the base from the attacker's stat,
// fatal blows and critical hits, the defence, two multipliers of passive terms, the race and
// element rules, the side factors, the difficulty, the element resistance, rounding, the values
// of fatal blows and sure kills, survival, and the family cancel. No stage lets a value that is
// not a number through: an unset row value reads as its neutral value and is logged once.
#include "battle/logic/commands/unit_state.h"
#include "data/tables/row_layouts.h"
#include "foundation/runtime/random.h"

#include <cstdint>
#include <optional>

namespace orvane::battle {
struct turn_command_t;
}
namespace orvane::battle::act {
class action_t;
class subject_t;
} // namespace orvane::battle::act
namespace orvane::battle::unit {
class object_t;
class unit_t;
} // namespace orvane::battle::unit

namespace orvane::battle::logic {

// One blow: who strikes whom with which attack row, under which command.
struct blow_t {
    const info::skillinf_t* row = nullptr;
    unit_state_t* attacker = nullptr;
    unit_state_t* target = nullptr;
    const turn_command_t* command = nullptr;        // null: the blow has none (a counter blow)
    const info::skillinf_t* leading_row = nullptr;  // the command's skill row of kind 1
    act::action_t* order = nullptr;                 // where the family cancel is announced; null: nowhere
    // A floor object that strikes: its row's stats at the floor's level give the base, and no
    // unit's passives take the attacker's part (`attacker` is null then).
    const info::unitinf_t* source = nullptr;
};

struct damage_t {
    double damage = 0.0;
    bool skill_flag = false; // the row's byte 84 bit 7: passives that ask for it apply
};

// What the caller hands the fatal-blow and critical stage: without a subject it is skipped.
struct damage_context_t {
    double hp = 0.0;        // the target's hit points before the blow
    bool bonus = false;     // a bonus blow
    act::subject_t* subject = nullptr;
    bool reflect = false;   // the blow turns back on the attacker: no element rule
};

damage_t compute_damage(const blow_t& blow, const damage_context_t& context);

// Whether the blow is a critical hit; draws on the critical stream.
bool critical_test(const blow_t& blow, bool skill_flag);

// The damage an attack row deals to a unit outside a skill use (the hold damage of the turn
// upkeep, a harmful floor object): the stages without fatal blows and critical hits. A floor
// object strikes as a source with its row's stats; none for one without a row.
std::optional<double> compute_attack(unit::object_t& attacker, unit::unit_t& target, const info::skillinf_t& row);

// Skips one draw of the stream, as the rules do before some of their chances.
void skip_one_draw(Xorshift::xorshift_t<32>& stream);

// The family a unit belongs to: its kind row's family id; 0 without a row.
std::int32_t unit_family(const unit::unit_t& unit);

} // namespace orvane::battle::logic

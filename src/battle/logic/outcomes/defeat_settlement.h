#pragma once
// What follows from a unit's defeat, in a fixed order: the records that remember it, the rewards
// (experience, youriki, money, deviltry points), the items that fall to the floor and the passives
// that act on death. The game state changes at once; every visible consequence goes to the
// caller's callbacks, which decide whether whole orders or suborders show it.
#include "battle/logic/outcomes/experience.h"
#include "battle/presentation/command_chain.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace orvane::data {
struct item_t;
}
namespace orvane::info {
struct conditioninf_t;
struct passiveinf_t;
} // namespace orvane::info
namespace orvane::battle {
class system_t;
namespace unit {
class litem_t;
class unit_t;
} // namespace unit
} // namespace orvane::battle

namespace orvane::battle::logic {

// (companion race id, defeated unit, amount)
using youriki_callback_t = std::function<void(std::int32_t, unit::unit_t&, std::int32_t&)>;
// (defeated unit, amount gained)
using money_callback_t = std::function<void(unit::unit_t&, std::int32_t&)>;
using dp_callback_t = std::function<void(std::int32_t&)>;
// (unit it fell from, the new floor item, the node its appearance was pushed after)
using drop_callback_t =
    std::function<void(unit::unit_t&, const std::shared_ptr<unit::litem_t>&, const command_chain_ptr&)>;
// (defeated unit, target, the conditions added to it (handed over) in table order, its passive
// values before the first of them, its passive values now)
using conditions_callback_t =
    std::function<void(unit::unit_t&, unit::unit_t&, std::vector<const info::conditioninf_t*>&&,
                       const std::vector<std::int32_t>&, const std::vector<std::int32_t>&)>;

// Every member is called when its consequence happens; an empty one throws bad_function_call.
struct defeat_callbacks_t {
    experience_callback_t experience;
    youriki_callback_t youriki;
    money_callback_t money;
    dp_callback_t dp;
    level_callback_t level;
    drop_callback_t drop;
    conditions_callback_t conditions;
    std::function<void()> darkness; // the defeated unit kept the floor dark
};

// Causes 0-2 give every reward; 6 skips all but the boss position and the death passives; any
// other skips experience, youriki and money. `killer` and `actor` may be null.
void on_unit_defeated(unit::unit_t* killer, unit::unit_t& victim, unit::unit_t* actor, std::int32_t cause,
                      const defeat_callbacks_t& callbacks);

// Puts the item on a free cell next to the unit (its own cell when none is free); kind 4 a
// random drop, 5 a carried item. False for an empty entry or an item the floor refuses.
bool drop_item_near(unit::unit_t& unit, const data::item_t& entry, std::int32_t kind, const drop_callback_t& on_drop);

// Every carried item of an enemy unit, dropped near it as carried items; nothing for other units.
// An entry without a row is logged and skipped.
void drop_carried_items(unit::unit_t& victim, const drop_callback_t& on_drop);

// The bonus drop of the victim's kind (`variant`: the second chance column), queued at the
// player's cell as that many grid numbers.
void offer_bonus_drop(system_t& battle, unit::unit_t& victim, bool variant);

// Draws btConfig 189 times per companion: every party companion for a boss-like victim, else the
// live tracked units' races while the party has active companions.
void grant_youriki(system_t& battle, unit::unit_t& victim, bool flag, const youriki_callback_t& on_youriki);

// The money the victim carried, added to variable 3 up to btConfig 9.
void grant_money(unit::unit_t& victim, const money_callback_t& on_money);

// Kind-125 passives of the victim give their conditions to the floor's units of their race.
struct death_passive_context_t {
    unit::unit_t& victim;
    system_t& battle;
    const conditions_callback_t& on_conditions;
};
void apply_death_passives(const death_passive_context_t& context);

// What the death passives gave one target: its passive values before, and the rows added.
struct death_spread_t {
    unit::unit_t* target = nullptr;
    std::vector<std::int32_t> values_before;
    std::vector<const info::conditioninf_t*> rows;
};
// By the target's unit id.
using death_spread_map_t = std::map<std::int32_t, death_spread_t>;
struct death_spread_context_t {
    unit::unit_t& victim;
    system_t& battle;
    death_spread_map_t& spread;
};
void spread_condition_on_death(const death_spread_context_t& context, const info::passiveinf_t& entry);

} // namespace orvane::battle::logic

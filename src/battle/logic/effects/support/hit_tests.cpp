#include "battle/logic/effects/support/hit_tests.h"

#include "battle/logic/commands/action_flags.h"
#include "battle/logic/attack/condition_rules.h"
#include "battle/logic/commands/inventory_slots.h"
#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/unit/unit.h"
#include "data/record/run_records.h"
#include "data/items/item_list.h"

#include <algorithm>
#include <cmath>

namespace orvane::battle::logic {

namespace {

constexpr int equipment_slots = 3;

bool alive_and_not_inert(const unit_state_t& target)
{
    const unit::unit_t& unit = *target.unit;
    return target.current_hp() >= 1.0 && !(unit.race && unit.race->is_inert());
}

// A chance that is no number or at least 1 applies at once; else one draw on the stream the
// picker takes (marking the run record changed) decides. Asked again, the stored verdict.
template <class PickStream>
std::int32_t roll_once(hit_memo_t& memo, const unit_state_t& target, float chance, PickStream pick_stream)
{
    if (const auto known = memo.find(target.unit.get()); known != memo.end())
        return known->second;
    std::int32_t verdict = hit_applies;
    if (!std::isnan(chance) && chance < 1.0f)
        verdict = random_chance(pick_stream(), chance) ? hit_applies : hit_missed;
    memo[target.unit.get()] = verdict;
    return verdict;
}

} // namespace

float effect_chance(const info::skillinf_t& row)
{
    return row.reals[0];
}

std::int32_t common_roll(hit_memo_t& memo, const unit_state_t& target, float chance)
{
    return roll_once(memo, target, chance, [&]() -> auto& { return side_stream(*target.unit); });
}

std::int32_t curse_hit_test(hit_memo_t& memo, const unit_state_t& target, const info::skillinf_t& row)
{
    if (!alive_and_not_inert(target))
        return hit_missed;
    if (row.param != 0 && target.unit->has_passive_kind(passive::curse_resistance))
        return hit_missed;
    const float chance = effect_chance(row);
    if (!std::isnan(chance) && std::ranges::none_of(party_inventory().slots, &data::item_t::is_worn_cursed))
        return hit_missed;
    return common_roll(memo, target, chance);
}

std::int32_t appraise_hit_test(hit_memo_t& memo, const unit_state_t& target, const info::skillinf_t& row)
{
    if (!alive_and_not_inert(target))
        return hit_missed;
    const float chance = effect_chance(row);
    if (!std::isnan(chance) && std::ranges::none_of(party_inventory().slots, needs_appraisal))
        return hit_missed;
    return common_roll(memo, target, chance);
}

std::int32_t unequip_hit_test(hit_memo_t& memo, const unit_state_t& target, const info::skillinf_t& row,
                              const turn_command_t& command)
{
    const unit::unit_t& unit = *target.unit;
    if (!(unit.side_flags & unit::side_party_bits) || !unit.race)
        return hit_missed;
    const data::item_list_t& items = party_inventory();
    bool any_removable = false;
    for (int slot = 0; slot < equipment_slots && !any_removable; ++slot) {
        const data::item_t* worn = (row.param >> slot) & 1 ? items.find_equipped(unit.race->id, slot) : nullptr;
        any_removable = worn && items.check_erasable(*worn) == data::item_ok;
    }
    if (!any_removable)
        return hit_missed;
    const data::stream_t stream = uses_item(command) ? data::stream_t::item_use : data::stream_t::skill;
    return roll_once(memo, target, effect_chance(row),
                     [&]() -> auto& { return data::change_dungeon_record().stream(stream); });
}

bool needs_appraisal(const data::item_t& slot)
{
    const std::uint32_t state = slot.flags & data::item_identification_bits;
    if (slot.id == 0 || state == data::item_unidentified)
        return true;
    return state == 0 && !(slot.row && slot.row->identified_by_default());
}

} // namespace orvane::battle::logic

#include "battle/logic/candidates/row_applicability.h"

#include "battle/logic/attack/attack_action.h"
#include "battle/logic/effects/items/bomb_throw.h"
#include "battle/logic/effects/companions/combine_action.h"
#include "battle/logic/effects/units/curse_actions.h"
#include "battle/logic/effects/field/detection_actions.h"
#include "battle/logic/effects/field/field_state_actions.h"
#include "battle/logic/effects/units/forgetting_actions.h"
#include "battle/logic/effects/units/knockback_action.h"
#include "battle/logic/effects/items/item_drop_actions.h"
#include "battle/logic/effects/companions/monster_calls.h"
#include "battle/logic/effects/units/oust_action.h"
#include "battle/logic/effects/companions/reinforcement_summons.h"
#include "battle/logic/effects/units/repair_action.h"
#include "battle/logic/effects/items/steal_action.h"
#include "battle/logic/effects/units/swap_action.h"
#include "battle/logic/effects/items/take_action.h"
#include "battle/logic/effects/field/trap_laying_judge.h"
#include "battle/logic/candidates/usage_rate.h"
#include "battle/logic/effects/units/warp_action.h"
#include "battle/unit/unit.h"
#include "data/tables/lookups.h"
#include "data/tables/row_layouts.h"

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t trap_laying_kind = 63;

std::map<std::int32_t, class_test_t>& class_tests()
{
    static std::map<std::int32_t, class_test_t> tests{
        {2, [](unit::unit_t& user, const unit::unit_t& target, const info::skillinf_t& row) {
             return judge_attack(user, target, row);
         }},
        {3, judge_repair},
        {7, judge_warp},
        {9, [](unit::unit_t& user, const unit::unit_t& target, const info::skillinf_t& row) {
             return judge_curse(user, target, row);
         }},
        {16, judge_detector},
        {23, [](unit::unit_t& user, const unit::unit_t& target, const info::skillinf_t& row) {
             return judge_oust(user, target, row);
         }},
        {29, judge_forget_item},
        {21, judge_knockback},
        {31, judge_alert},
        {37, [](unit::unit_t& user, const unit::unit_t& target, const info::skillinf_t& row) {
             return judge_steal(user, target, row, 0);
         }},
        {32, judge_drop_items},
        {22, [](unit::unit_t& user, const unit::unit_t& target, const info::skillinf_t& row) {
             return judge_combine(user, target, row, 0);
         }},
        {49, judge_swap},
        {52, judge_dealert},
        {41, judge_e_summon},
        {45, judge_take_bomb},
        {56, judge_loss},
        {59, judge_add_trap},
        {62, judge_take},
        {trap_laying_kind, [](unit::unit_t&, const unit::unit_t&, const info::skillinf_t&) { return 0; }},
        {65, [](unit::unit_t& user, const unit::unit_t& target, const info::skillinf_t& row) {
             return judge_usage_rate(user, target, row, 0);
         }},
        {73, judge_y_summon},
        {77, judge_z_summon},
        {81, judge_anacoustic},
        {82, judge_deanacoustic},
        {85, judge_poison_rain},
    };
    return tests;
}

bool considered(const info::skillinf_t& row)
{
    return !row.flag(86, 5) && row.flag(85, 4);
}

bool side_accepted(const unit::unit_t& target, const info::skillinf_t& row)
{
    return info::flags_match(row.target_mask, std::uint8_t(target.side_flags), std::uint8_t(target.side_flags >> 8));
}

} // namespace

void register_class_test(std::int32_t effect_kind, class_test_t test)
{
    if (test)
        class_tests()[effect_kind] = std::move(test);
    else
        class_tests().erase(effect_kind);
}

const class_test_t* class_test(std::int32_t effect_kind)
{
    const auto found = class_tests().find(effect_kind);
    return found != class_tests().end() ? &found->second : nullptr;
}

std::int32_t cached_class_test(unit::unit_t& user, const unit::unit_t* target, const info::skillinf_t& row,
                               applicability_cache_t& cache)
{
    const class_test_t* test = considered(row) ? class_test(row.effect_kind) : nullptr;
    if (!test || !target || !side_accepted(*target, row))
        return 3;
    if (const auto found = cache.find(target); found != cache.end())
        return found->second;
    const std::int32_t result = (*test)(user, *target, row);
    cache.emplace(target, result);
    return result;
}

bool row_applies_to_target(unit::unit_t& user, applicability_target_t& target, const info::skillinf_t& row,
                           applicability_cache_t& cache, std::set<std::int32_t>* collected)
{
    switch (cached_class_test(user, target.unit.get(), row, cache)) {
    case 0:
        target.marked = true;
        return true;
    case 1:
        if (collected)
            collected->insert(std::int32_t(row.flag_word(0)));
        return true;
    case 3:
        return false;
    default:
        return true;
    }
}

} // namespace orvane::battle::logic

#include "battle/logic/steps/floor_object_tests.h"

#include "battle/act/action/action.h"
#include "battle/act/suborders/actor_suborders.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/system/world/system.h"
#include "battle/text/bt_text.h"
#include "battle/text/text_message.h"
#include "battle/unit/lower.h"
#include "battle/unit/name_tags.h"
#include "battle/unit/unit.h"
#include "data/tables/row_layouts.h"

#include <memory>
#include <set>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t tracked_object_id = 1014;
constexpr std::int32_t shelter_trap_kind = 5; // the trap row's sub-kind
constexpr std::int32_t counted_trap_kind = 4; // the row's object kind
constexpr std::int32_t trap_ignited_text = 158;
constexpr std::int32_t zone_added_text = 127;

} // namespace

bool is_trap(const unit::lower_t& object)
{
    return dynamic_cast<const unit::ltrap_t*>(&object) != nullptr;
}

bool is_unignited_trap(const unit::lower_t& object)
{
    const auto* trap = dynamic_cast<const unit::ltrap_t*>(&object);
    return trap && trap->ext;
}

bool is_object_1014(const unit::lower_t& object)
{
    return object.race && object.race->id == tracked_object_id;
}

bool is_passable_object(const unit::lower_t& object)
{
    return !is_unignited_trap(object);
}

bool is_trap_of_kind5(const unit::lower_t& object)
{
    return is_trap(object) && object.race && object.race->sub_kind == shelter_trap_kind;
}

lower_test_t ignition_visitor(act::action_t& action)
{
    return [&action](unit::lower_t& object) {
        auto* trap = dynamic_cast<unit::ltrap_t*>(&object);
        if (!trap || !trap->ext)
            return false;
        trap->ext = false;
        append_suborder(action, std::make_unique<act::ignite_actor_t>(trap->unit_id, 1, 1));
        text_message_t message = get_bt_text_plain(trap_ignited_text);
        unit::fill_name_tag(message, unit::lower_name_tag(*trap));
        push_show_log<4>(action, narrow_text(message));
        return false;
    };
}

lower_test_t zone_message_visitor(act::action_t& action)
{
    return [&action](unit::lower_t& object) {
        text_message_t message = get_bt_text_plain(zone_added_text);
        unit::fill_name_tag(message, unit::lower_name_tag(object));
        colour_tag(message, colour_end);
        push_show_log<4>(action, narrow_text(message));
        return true;
    };
}

lower_test_t trap_memory_visitor(unit::unit_t& player)
{
    return [&player](unit::lower_t& object) {
        if (!is_unignited_trap(object))
            return false;
        pc_t& pc = player.pc();
        if (!pc.one_shot_ids)
            pc.one_shot_ids = std::make_unique<std::set<std::int32_t>>();
        pc.one_shot_ids->insert(object.unit_id);
        return false;
    };
}

trap_counts_t count_kind4_traps(const system_t& battle)
{
    trap_counts_t counts;
    for (const lower_map_t::entry_t& entry : battle.lowers.entries) {
        const auto* trap = dynamic_cast<const unit::ltrap_t*>(entry.lower.get());
        if (!trap || !trap->race || trap->race->kind != counted_trap_kind)
            continue;
        ++counts.all;
        if (!trap->ext)
            ++counts.ignited;
    }
    return counts;
}

} // namespace orvane::battle::logic

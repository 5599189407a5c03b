#include "battle/logic/effects/items/floor_item_identification.h"

#include "battle/act/suborders/timed_suborders.h"
#include "battle/logic/effects/support/hit_tests.h"
#include "battle/logic/steps/placement_callbacks.h"
#include "battle/system/world/system.h"
#include "battle/unit/enemy_unit.h"
#include "battle/unit/lower.h"

namespace orvane::battle::logic {

void collect_floor_items(system_t& system, const floor_item_report_t& report, const floor_item_test_t& test)
{
    for (const lower_map_t::entry_t& entry : system.lowers.entries) {
        auto* floor_item = dynamic_cast<unit::litem_t*>(entry.lower.get());
        if (!floor_item)
            continue;
        data::item_t& item = floor_item->item;
        if (!needs_appraisal(item))
            continue;
        std::int32_t id = item.id;
        if (!test(id))
            continue;
        if (item.id != 0)
            item.set_identified(true);
        report(*floor_item, id);
    }
    const auto carried = identify_matching_items([&test](std::int32_t id) { return test(id); });
    for (const auto& [unit_id, object] : system.units)
        if (auto* enemy = dynamic_cast<unit::enemy_unit_t*>(object.get()))
            enemy->any_carried(carried);
}

void make_footer_so(system_t& system, act::action_t& order, const floor_item_test_t& test)
{
    make_footer_so(system, order.suborders, test);
}

void make_footer_so(system_t& system, std::vector<std::unique_ptr<act::suborder_t>>& suborders,
                    const floor_item_test_t& test)
{
    collect_floor_items(
        system,
        [&suborders](unit::litem_t& item, std::int32_t&) {
            suborders.push_back(std::make_unique<act::footer_so>(item.unit_id, item.floor_label()));
        },
        test);
}

void make_footer_so_of_ids(system_t& system, std::vector<std::unique_ptr<act::suborder_t>>& suborders,
                           const std::set<std::int32_t>& item_ids)
{
    make_footer_so(system, suborders, [&item_ids](std::int32_t& id) { return item_ids.contains(id); });
}

} // namespace orvane::battle::logic

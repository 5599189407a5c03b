#pragma once
// Floor items become identified when a test accepts their ids: each one is reported, or gets its
// new label as a footer suborder. The items enemies carry are identified by the same test,
// without a report.
#include "battle/act/action/action.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace orvane::battle {
class system_t;
namespace unit {
class litem_t;
}
} // namespace orvane::battle

namespace orvane::battle::logic {

// The id is handed by address, as a copy of the item's id.
using floor_item_test_t = std::function<bool(std::int32_t& item_id)>;
using floor_item_report_t = std::function<void(unit::litem_t& item, std::int32_t& item_id)>;

// An item of id 0 is tested and reported but never marked.
void collect_floor_items(system_t& system, const floor_item_report_t& report, const floor_item_test_t& test);
void make_footer_so(system_t& system, act::action_t& order, const floor_item_test_t& test);
void make_footer_so(system_t& system, std::vector<std::unique_ptr<act::suborder_t>>& suborders,
                    const floor_item_test_t& test);
// The test that accepts exactly the ids of the set.
void make_footer_so_of_ids(system_t& system, std::vector<std::unique_ptr<act::suborder_t>>& suborders,
                           const std::set<std::int32_t>& item_ids);

} // namespace orvane::battle::logic

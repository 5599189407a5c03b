#pragma once
// The item menus that an item's use opens to pick what it is used on (use kinds 1 appraise,
// 3 and 4 extra, 6 transfer). The menus that pick targets install their maker; until then no
// picker opens and such a use is refused.
#include "camp/menus/lists/itemlike_plugin.h"
#include "camp/system/camp_system.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace orvane::camp {

struct picker_source_t {
    // The item being used: an inventory slot, or the item at hand (index -1).
    std::shared_ptr<const data::item_t> item;
    std::int32_t inventory_index = -1;
    bool at_hand = false;
};

using item_picker_maker_t =
    std::function<std::unique_ptr<itemlike_plugin_t>(system_t&, std::int32_t use_kind, const picker_source_t&)>;

// Empty until the target menus install theirs.
item_picker_maker_t& item_picker_maker();

// The picker for the use kind, or null (no picker for that kind, or none installed).
std::unique_ptr<itemlike_plugin_t> make_item_picker(system_t& system, std::int32_t use_kind,
                                                    const picker_source_t& source);

} // namespace orvane::camp

#pragma once
// The item pickers over the item menus' fake interface, with the pickers installed.
#include "camp/menus/items/item_menu_fixture.h"

#include "camp/menus/lists/itemlike_menu.h"
#include "camp/menus/skills/skill_pickers.h"
#include "camp/menus/items/target_pickers.h"

#include <memory>
#include <utility>

namespace orvane::camp::test {

class TargetPickers : public ItemMenus {
protected:
    void SetUp() override
    {
        ItemMenus::SetUp();
        battle::bt_text_table().groups[1].texts[appraiser] = string_t("Lens");
        install_item_pickers();
    }
    void TearDown() override
    {
        item_picker_maker() = nullptr;
        sweets_picker_maker() = nullptr;
        ItemMenus::TearDown();
    }

    static picker_source_t in_inventory(std::int32_t index)
    {
        return {std::make_shared<const data::item_t>(slot(appraiser)), index, false};
    }
    std::shared_ptr<itemlike_menu_t> open_picker(const picker_source_t& source, std::int32_t use_kind = 1)
    {
        return pre_shared::make_pre_shared<itemlike_menu_t>(
            camp(), opener.lock()->path, make_item_picker(camp(), use_kind, source), plain_choice());
    }
    // The slot's row (the list has no sort row).
    static const item_picker_row_t& row_of(itemlike_menu_t& list, int slot)
    {
        const item_row_value_t* value = any::any_cast<item_row_value_t>(*list.list->row_data(slot));
        return dynamic_cast<const item_picker_row_t&>(*value->first);
    }
    // Chooses the slot's row: the result, then the interface's calls and the sounds.
    std::pair<result_id, log_t> choose(itemlike_menu_t& list, int slot)
    {
        log.clear();
        shell.sounds.clear();
        const result_id result = row_of(list, slot).choose(list, nullptr, input, false);
        log_t seen = log;
        seen.insert(seen.end(), shell.sounds.begin(), shell.sounds.end());
        return {result, seen};
    }
};

} // namespace orvane::camp::test

#pragma once
// The youkon menus in the item menus' camp with a youkon panel and answering message boxes.
#include "camp/menus/companions/companion_menu_fixture.h"
#include "camp/menus/recorded_boxes.h"

#include "camp/menus/companions/youkon_menu.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

namespace orvane::camp::test {

class YoukonMenus : public CompanionMenus {
protected:
    // Fixture unit rows (tests/camp/menus/fixtures/btUnit.tsv): 110 and 120 alone, 160 and 163
    // one linked family.
    static constexpr std::int32_t rat = 110, moss = 120, elder = 160, whelp = 163;

    void SetUp() override
    {
        CompanionMenus::SetUp();
        battle::bt_text_group_t& texts = battle::bt_text_table().groups[0];
        const std::pair<int, const char*> interface_texts[] = {
            {23, "+"}, {24, "-"}, {74, "Youkon"}, {75, "Confirm"}, {76, "Release"}, {77, "Distribute"},
            {168, "Not enough money."}, {189, "No companions"}, {220, "YK"}, {223, "Give %s the youkon?"},
            {224, "Release %s's youkon?"}, {225, "%s grew."}, {226, "%s let go."}, {229, "Nothing to release."},
            {230, "The pool is short."}, {231, "The companion is full."}, {232, "Only planned youkon."},
            {233, "The slot is empty."}, {234, "Nothing planned."}, {281, "Def"}, {282, "Mag"}, {283, "Res"}};
        for (const auto& [id, text] : interface_texts) {
            texts.texts[id] = string_t(text);
            texts.lists[id] = {string_t(text)};
        }
        battle::bt_text_group_t& names = battle::bt_text_table().groups[1];
        for (const auto& [id, name] :
             std::map<std::int32_t, const char*>{{rat, "Rat"}, {moss, "Moss"}, {elder, "Elder"}, {whelp, "Whelp"}})
            names.texts[id] = string_t(name);
        open_camp_with_panel();
    }

    static void add_companion(std::int32_t id, std::array<std::int32_t, 3> slots)
    {
        data::valet_record_t& record = *data::get_or_add_valet(id);
        for (std::size_t slot = 1; slot <= 3; ++slot)
            record.youkon[slot] = slots[slot - 1];
    }
    static std::array<std::int32_t, 4> slots_of(std::int32_t id) { return data::valet_record(id).youkon; }

    std::shared_ptr<youkon_sub_menu_t> open_sub_menu(std::int32_t valet)
    {
        list = open_menu<youkon_menu_t::plugin_t>();
        return pre_shared::make_pre_shared<youkon_sub_menu_t>(camp(), list->path, valet);
    }
    // Chooses the release row with the cursor on it; true when the question opened.
    bool choose_release(youkon_sub_menu_t& menu)
    {
        menu.list->grid().Advance(0);
        menu.list->grid().SetCursor(0, 1);
        boxes.queries.clear();
        menu.choose(nullptr, any::CAny(std::int64_t{youkon_row::release}), input, true);
        return !boxes.queries.empty();
    }

    recorded_boxes_t boxes;
};

} // namespace orvane::camp::test

#pragma once
// The item menus over a fake party-state interface that logs what it is asked, inside a real
// camp whose status panel and balloon log what they are asked to show.
#include "camp_fixture.h"
#include "camp/menus/items/item_order_fixture.h"

#include "battle/text/bt_text.h"
#include "camp/menus/command/command_services.h"
#include "camp/system/message_boxes.h"
#include "camp/system/viewers.h"
#include "camp/viewers/balloon_viewer.h"
#include "core/fake_ports.h"
#include "data/party/data_io.h"
#include "data/record/game_variables.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace orvane::camp::test {

using log_t = std::vector<std::string>;

inline std::string hex(std::int32_t id)
{
    char text[16];
    std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(id));
    return text;
}

// Answers the item questions as told and logs every item operation; the rest is the game
// record's answer.
class item_io_t : public data::io_t {
public:
    explicit item_io_t(log_t& log) : log(log) {}

    bool in_dungeon() override { return dungeon; }
    void refresh_identification() override { log.push_back("refresh identification"); }
    bool can_use_item(std::int32_t) override { return usable; }
    bool can_equip(std::int32_t index, bool replace) override
    {
        log.push_back("can equip " + std::to_string(index) + (replace ? " replace" : ""));
        return equippable;
    }
    bool can_remove(std::int32_t, bool) override { return removable; }
    bool item_skill_unsealed(std::int32_t, bool) override { return acts; }
    bool can_drop_item(std::int32_t) override { return droppable; }
    result_id use_inventory_item(std::int32_t index, const input_t& input, const data::item_t* before,
                                 const data::item_t* after) override
    {
        std::string call = "use " + std::to_string(index) + (before || after ? " with targets" : "");
        if (!town_uses)
            return answer_to(std::move(call));
        log.push_back(std::move(call));
        return data::io_t::use_inventory_item(index, input, before, after);
    }
    result_id use_item_at(const info::skillinf_t* skill, std::int32_t index, const input_t&) override
    {
        return answer_to("use " + hex(skill->id) + " on " + std::to_string(index));
    }
    result_id throw_item(std::int32_t index, const input_t&, std::int32_t mode) override
    {
        return answer_to("action " + std::to_string(index) + " " + std::to_string(mode));
    }
    result_id equip_item(std::int32_t index, const input_t&) override { return answer_to("equip " + std::to_string(index)); }
    result_id unequip_item(std::int32_t index) override { return answer_to("unequip " + std::to_string(index)); }
    result_id drop_item(std::int32_t index, bool& sound) override
    {
        if (plays_own_sound)
            sound = false;
        return answer_to("put down " + std::to_string(index));
    }

    bool can_use_item_ref(const data::item_t&) override { return usable; }
    bool item_ref_unsealed(const data::item_t&) override { return acts; }
    bool can_equip_underfoot(const data::item_t&) override
    {
        log.push_back("can equip at hand");
        return equippable;
    }
    bool can_pick_up(const data::item_t&) override { return takeable; }
    bool item_slot_valid(const data::item_t&) override { return exchangeable; }
    bool has_trap_underfoot(const info::unitinf_t*) override { return workable; }
    result_id use_underfoot_item(const data::item_t& slot, const input_t&, const data::item_t*,
                                 const data::item_t*) override
    {
        return answer_to("use at hand " + hex(slot.id));
    }
    result_id throw_underfoot(const data::item_t& slot, std::int32_t, const input_t&, std::int32_t mode) override
    {
        return answer_to("action at hand " + hex(slot.id) + " " + std::to_string(mode));
    }
    result_id pick_up_and_equip(const data::item_t& slot, std::int32_t, const input_t&) override
    {
        return answer_to("equip at hand " + hex(slot.id));
    }
    result_id pick_up(const data::item_t& slot, bool& sound) override
    {
        if (plays_own_sound)
            sound = false;
        return answer_to("pick up " + hex(slot.id));
    }
    result_id work_trap_underfoot(const info::unitinf_t* trap) override
    {
        return answer_to("work " + hex(trap->id));
    }

    camp::handle_t range_preview(const info::skillinf_t* skill) override
    {
        log.push_back("preview " + hex(skill->id));
        return std::make_shared<int>(0);
    }
    camp::handle_t range_preview_with_arrow(const info::skillinf_t* skill, const info::skillinf_t* item_skill) override
    {
        log.push_back("preview " + hex(skill->id) + " with " + (item_skill ? hex(item_skill->id) : "none"));
        return std::make_shared<int>(0);
    }

    void notice(const std::string& text, std::int32_t) override { log.push_back("notice " + text); }
    void log_after_presentation(const std::string& line) override { log.push_back("log " + line); }

    result_id answer_to(std::string call)
    {
        log.push_back(std::move(call));
        return answer;
    }

    log_t& log;
    bool dungeon = false;
    bool usable = true;
    bool equippable = true;
    bool removable = true;
    bool acts = true;
    bool droppable = true;
    bool takeable = true;
    bool exchangeable = true;
    bool workable = true;
    bool plays_own_sound = false;
    // Inventory uses answered by the game record, as in town.
    bool town_uses = false;
    result_id answer = 2;
};

class status_log_t : public status_viewer_t {
public:
    explicit status_log_t(log_t& log) : log(log) {}
    std::shared_ptr<void> show_equipment(const data::item_t& slot, bool compare, std::int32_t change) override
    {
        log.push_back("status " + hex(slot.id) + " owner " + std::to_string(slot.owner_or_count) + " level " +
                      std::to_string(slot.level) + (compare ? " compared" : "") + " change " + std::to_string(change));
        return std::make_shared<int>(0);
    }
    log_t& log;
};

class balloon_log_t : public balloon_viewer_t {
public:
    balloon_log_t(std::weak_ptr<balloon_log_t> self, system_t& system, log_t& log)
        : balloon_viewer_t(std::move(self), system), log(log)
    {
    }
    std::shared_ptr<void> show() override { return entry("balloon shown"); }
    std::shared_ptr<void> make_backdrop(bool flag) override { return entry("backdrop " + std::to_string(flag)); }
    std::shared_ptr<void> show_passives(const data::item_t& slot, std::int32_t offset) override
    {
        return entry("passives " + hex(slot.id) + " +" + std::to_string(offset));
    }
    std::shared_ptr<void> show_item_text(std::int32_t id, const data::item_t& slot) override
    {
        return entry("help " + std::to_string(id) + " for " + hex(slot.id));
    }
    std::shared_ptr<void> show_text(std::int32_t id) override { return entry("text " + std::to_string(id)); }
    std::shared_ptr<void> show_skill(std::int32_t id, const data::shortcut_t& key, const info::skillinf_t* row) override
    {
        return entry("skill " + hex(id) + " key " + hex(std::int32_t(key.id)) + (row ? "" : " without row"));
    }
    std::shared_ptr<void> entry(std::string line)
    {
        log.push_back(std::move(line));
        return std::make_shared<int>(0);
    }
    log_t& log;
};

// A facility with the viewers the test asks for; its first menu is a command menu stand-in with
// one list opened from it, which the item menus open beside.
class item_facility_t : public fake_facility_t {
public:
    item_facility_t(log_t& log, bool viewers) : log(log), viewers(viewers) {}
    std::shared_ptr<status_viewer_t> make_status_viewer(system_t&) override
    {
        return viewers ? std::make_shared<status_log_t>(log) : nullptr;
    }
    std::shared_ptr<balloon_viewer_t> make_balloon_viewer(system_t& system) override
    {
        return viewers ? pre_shared::make_pre_shared<balloon_log_t>(system, log) : nullptr;
    }
    bool uses_balloon() override { return balloon_wanted; }
    log_t& log;
    bool viewers;
    bool balloon_wanted = true;
};

// Logs the immediate saves, with whether the watched menu was still in the camp.
class save_watch_t : public command_services_t {
public:
    explicit save_watch_t(log_t& log) : log(log) { install_command_services(this); }
    ~save_watch_t() override { install_command_services(nullptr); }
    void save_now() override
    {
        const std::shared_ptr<node_t> menu = watched.lock();
        log.push_back(menu && menu->owner ? "save (menu open)" : "save");
    }
    log_t& log;
    std::weak_ptr<node_t> watched;
};

class notices_t : public message_box_port_t {
public:
    notices_t() { install_message_box_port(this); }
    ~notices_t() override { install_message_box_port(nullptr); }
    std::shared_ptr<void> notice(core::core_t&, const string_t& text, const std::function<void()>&, float) override
    {
        shown.push_back(std::string(text.view()));
        return std::make_shared<int>(0);
    }
    std::shared_ptr<void> query(core::core_t&, const string_t&, const string_t&, const std::function<void(bool)>&,
                                bool) override
    {
        return nullptr;
    }
    std::vector<std::string> shown;
};

// What choosing a command did, for the interface's answer (and whether it played its own sound):
// the calls, the sounds, the notices and whether the menu stayed in the camp.
struct command_outcome_t {
    result_id answer;
    bool own_sound;
    log_t calls;
    std::vector<std::string> sounds;
    std::vector<std::string> notices;
    bool stays_open;
};

class ItemMenus : public orvane::test::ItemOrder {
protected:
    void SetUp() override
    {
        ItemOrder::SetUp();
        names = {{orvane::test::herb, "herb"},     {orvane::test::sword, "sword"},
                 {orvane::test::scroll, "scroll"}, {orvane::test::armour, "armour"},
                 {orvane::test::second_of_g1, "gem"}, {appraiser, "lens"}, {whetstone, "whet"}};
        battle::bt_text_table().needs_load = false;
        battle::bt_text_group_t& texts = battle::bt_text_table().groups[0];
        for (const int id : {48, 58, 66, 109, 110, 111, 112, 113, 114, 115, 116, 117, 149}) {
            texts.texts[id] = string_t(("T" + std::to_string(id)).c_str());
            texts.lists[id] = {string_t(("T" + std::to_string(id)).c_str()), string_t(""), string_t(""),
                               string_t(("why " + std::to_string(id)).c_str())};
        }
        texts.lists[109][1] = string_t("use it");
        battle::bt_text_table().groups[1].texts[0x01000001] = string_t("snare");
        data::set_variable(0, orvane::test::member);
    }
    void TearDown() override
    {
        battle::reset_bt_text();
        if (camp_holder().body)
            camp_holder().body->Release();
        EXPECT_EQ(detail::live_node_count(), 0);
        ItemOrder::TearDown();
    }

    // Closes the camp when it goes out of scope: declared before a loop's menus, it outlives them,
    // so no menu is torn down after the camp it belongs to.
    struct camp_closer_t {
        ~camp_closer_t()
        {
            if (camp_holder().body)
                camp_holder().body->Release();
        }
    };

    // Opens the camp; its first list is `opener`.
    void open_camp(bool viewers = true)
    {
        facility = std::make_shared<item_facility_t>(log, viewers);
        facility->first_menu = [this](system_t& system) {
            auto command = pre_shared::make_pre_shared<fake_menu_t>(system, node_path_t{}, 3, true);
            opener = pre_shared::make_pre_shared<fake_menu_t>(system, command->path, 4);
        };
        ASSERT_EQ(open_camp_process(io, facility), 1);
        ASSERT_TRUE(opener.lock());
        input.fresh_input = true;
        log.clear();
    }
    system_t& camp() { return *running_camp(); }

    static void set_inventory(std::vector<data::item_t> slots)
    {
        data::item_list_t& inventory = data::item_list_t::change(data::item_list_id::inventory);
        inventory.slots = std::move(slots);
        inventory.limit = 15;
    }

    static constexpr std::int32_t appraiser = 0x0A100001; // use kind 1
    static constexpr std::int32_t whetstone = 0x0A200001; // use kind 4, raises a worn weapon by 3

    log_t log;
    std::shared_ptr<item_io_t> io = std::make_shared<item_io_t>(log);
    std::shared_ptr<item_facility_t> facility;
    std::weak_ptr<fake_menu_t> opener;
    inputter::state_t input;
    orvane::test::fake_shell_port shell;
    orvane::test::fake_input_port keys;
};

// A list's rows as "text|value|colour"; the title first when there is one.
inline std::vector<std::string> list_rows(widget::menu::menu_t& list)
{
    std::vector<std::string> rows;
    if (!list.title().empty())
        rows.push_back("title " + list.title());
    for (int row = 0; row < list.row_count(); ++row) {
        const any::CAny* value = list.row_data(row);
        const menu2::CMenu2Item* item = list.grid().GetItem(0, row);
        std::string shown = value && value->kind() == any::CAny::kind_int ? std::to_string(value->integer()) : "-";
        rows.push_back((item ? item->text : std::string("marker")) + "|" + shown +
                       (item && item->colour == 0xFF808080 ? "|grey" : ""));
    }
    return rows;
}

// A quantity menu's rows as "text|value" (bool values as true or false).
inline std::vector<std::string> quantity_rows(widget::menu::menu_t& list)
{
    std::vector<std::string> rows;
    for (int row = 0; row < list.row_count(); ++row) {
        const any::CAny* value = list.row_data(row);
        std::string shown = "-";
        if (value && value->kind() == any::CAny::kind_int)
            shown = std::to_string(value->integer());
        else if (value && value->kind() == any::CAny::kind_bool)
            shown = value->boolean() ? "true" : "false";
        rows.push_back(list.grid().GetItem(0, row)->text + "|" + shown);
    }
    return rows;
}

} // namespace orvane::camp::test

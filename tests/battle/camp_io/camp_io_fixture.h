#pragma once
// A floor with its controller for the camp interface's tests: the player p in a small room, an
// empty inventory, the camp's answer made over the floor, and helpers that lay items and traps.
#include "battle/camp_io/floor_io.h"
#include "battle/control/controller_fixture.h"
#include "battle/logic/commands/turn_command.h"
#include "battle/system/floors/floor_items.h"
#include "battle/system/world/system.h"
#include "battle/text/bt_text.h"
#include "battle/text/text_message.h"
#include "battle/unit/lower.h"
#include "battle/unit/object_init.h"
#include "battle/unit/player_unit.h"
#include "data/items/item_list.h"
#include "data/record/game_variables.h"
#include "data/rules/passives.h"

#include <memory>
#include <optional>

namespace orvane::test {

// Item rows of the rule tables: a plain stackable item (stack limit 5), a shield.
inline constexpr std::int32_t herb_row = 600;
inline constexpr std::int32_t shield_row = 800;
// Items of the camp's uses (kind 6): on one item, on two, an identification, one without a use
// or throw, one that aims, an unknown one; a weapon that may be flicked; special items (kind 10)
// of classes 0x21000060 (with its own row), 0x21000062 and 0x21000063.
inline constexpr std::int32_t one_item_use = 620;
inline constexpr std::int32_t two_item_use = 621;
inline constexpr std::int32_t identifying_item = 622;
inline constexpr std::int32_t without_use = 623;
inline constexpr std::int32_t aiming_item = 624;
inline constexpr std::int32_t unknown_item = 625;
inline constexpr std::int32_t flicked_weapon = 720;
inline constexpr std::int32_t own_row_special = 1030;
inline constexpr std::int32_t class_62_special = 1031;
inline constexpr std::int32_t class_63_special = 1032;
// Traps: one with a skill (class 1), a silent one (class 5), one hidden on the floor.
inline constexpr std::int32_t skill_trap_row = 2081;
inline constexpr std::int32_t silent_trap_row = 2086;
inline constexpr std::int32_t hidden_trap_row = 2080;
// Passives of the kinds the camp asks for.
inline constexpr std::int32_t no_pass_passive = 0x2C000F0C;    // kind 37
inline constexpr std::int32_t curse_lift_passive = 0x2C000F40; // kind 107
inline constexpr std::int32_t item_sight_passive = 0x2C000F41; // kind 144
inline constexpr std::int32_t seals_skills_passive = 0x2C000912; // kind 25, class 8
inline constexpr std::int32_t strong_throw_passive = 0x2C000F42; // kind 128
inline constexpr std::int32_t reveals_passive = 0x2C000F43;      // kind 143
inline constexpr std::int32_t bonus_passive = 0x2C000F44;        // kind 59: line 170 with the shield worn

// What the rules were asked to resolve: the command's rows, value, item id and target, the item
// it holds, and whether it carries a completion hook and a held extra (a throw's hide command).
struct resolved_command_t {
    std::int32_t skill = 0;
    std::int32_t override_skill = 0;
    std::int32_t value = 0;
    std::int32_t id = 0;
    std::int32_t target = 0;
    std::shared_ptr<data::item_t> item;
    bool hook = false;
    bool hide = false;
    std::function<void(battle::turn_command_t::suborder_list_t&)> completion;
};

class CampIoTest : public ControllerTest {
protected:
    void SetUp() override
    {
        ControllerTest::SetUp();
        use_texts(battle::bt_text_message_group, {{14, "put down <item>"},
                                                  {143, "item <item>"},
                                                  {145, "trap <trap>"},
                                                  {146, "heavy <trap>"},
                                                  {15, "took <item>"},
                                                  {156, "wearing <item>"},
                                                  {157, "took off <item>"},
                                                  {161, "cursed <unit>"},
                                                  {166, "took <item> for <item2>"}});
        data::item_list_t::reset(data::item_list_id::inventory);
        data::set_variable(data::var_player, 10);
        controller();
        io = battle::io_t::create(0);
        rules.on_resolve = [this](battle::unit::unit_t&, battle::turn_command_t& command) {
            resolved = resolved_command_t{.skill = command.skill_row ? command.skill_row->id : 0,
                                          .override_skill = command.override_row ? command.override_row->id : 0,
                                          .value = command.origin,
                                          .id = command.id,
                                          .target = command.target,
                                          .item = command.item.lock(),
                                          .hook = bool(command.completion),
                                          .hide = command.extra_b != nullptr,
                                          .completion = command.completion};
        };
    }
    void TearDown() override
    {
        io.reset();
        ControllerTest::TearDown();
    }

    fixture_floor_t build_floor() override
    {
        return build_fixture_floor(system(),
                                   {
                                       "######",
                                       "#p...#",
                                       "#....#",
                                       "######",
                                   },
                                   legend_t{.units = {{'p', {.race = 10, .side = 0x01, .facing = 2}}}, .lowers = {}});
    }

    static data::item_t item_of(std::int32_t row, std::int32_t count = 1)
    {
        data::item_t item(info::find_unitinf(row), 2);
        if (!item.is_equipment())
            item.owner_or_count = count;
        return item;
    }
    // A floor item at the cell (the player's by default).
    std::shared_ptr<battle::unit::litem_t> lay(const data::item_t& item, stratum::cell_pos cell = {1, 1})
    {
        return battle::drop_item(system(), cell, battle::drop_put_down, item, {}).item;
    }
    std::shared_ptr<battle::unit::ltrap_t> lay_trap(std::int32_t row, stratum::cell_pos cell = {1, 1})
    {
        const battle::unit::object_init_t init = battle::unit::make_object_init(
            &system(), *system().serial_counter, *info::find_unitinf(row), cell.x, cell.y);
        auto trap = std::make_shared<battle::unit::ltrap_t>(init);
        system().lowers.add(trap);
        return trap;
    }
    static data::item_list_t& inventory() { return data::item_list_t::change(data::item_list_id::inventory); }
    static const data::item_list_t& held() { return data::item_list_t::unpack(data::item_list_id::inventory); }
    // The battle-log lines made since the mark, as their texts.
    std::vector<std::string> logged() const
    {
        std::vector<std::string> lines;
        for (const std::string& call : calls_since_mark()) {
            const auto quote = call.find('"');
            if (call.find(" log_ex ") != std::string::npos && quote != std::string::npos)
                lines.push_back(call.substr(quote + 1, call.rfind('"') - quote - 1));
        }
        return lines;
    }
    // An item's name with its count as the battle log shows it.
    static std::string logged_name(const data::item_t& item)
    {
        return "[ffff40]" + std::string(battle::narrow_text(battle::text_message_t{item.name_with_count()}).view()) + "[]";
    }
    void give_passive(std::int32_t id)
    {
        player().add_passive(std::make_shared<const data::passive_source_t>(data::passive_source_t{id}), 1.0);
    }
    // The floor items (their items) lying at the cell, in index order.
    std::vector<data::item_t> items_at(stratum::cell_pos cell) const
    {
        std::vector<data::item_t> items;
        for (const auto& entry : system().lowers.entries)
            if (const auto* item = dynamic_cast<const battle::unit::litem_t*>(entry.lower.get());
                item && item->x == cell.x && item->z == cell.y)
                items.push_back(item->item);
        return items;
    }

    std::shared_ptr<battle::io_t> io;
    std::optional<resolved_command_t> resolved;
};

// The same with a valet v (race 20) beside the player.
class CampIoValetTest : public CampIoTest {
protected:
    fixture_floor_t build_floor() override
    {
        return build_fixture_floor(system(), {"#####", "#pv.#", "#####"},
                                   legend_t{.units = {{'p', {.race = 10, .side = 0x01, .facing = 2}},
                                                      {'v', {.race = 20, .side = 0x02, .valet = true}}},
                                            .lowers = {}});
    }
};

} // namespace orvane::test

#pragma once
// A floor with its controller for the camp interface's tests: the player p in a small room, an
// empty inventory, the camp's answer made over the floor, and helpers that lay items and traps.
#include "battle/camp_io/floor_io.h"
#include "battle/control/controller_fixture.h"
#include "battle/system/floor_items.h"
#include "battle/system/system.h"
#include "battle/text/bt_text.h"
#include "battle/unit/lower.h"
#include "battle/unit/object_init.h"
#include "battle/unit/player_unit.h"
#include "data/game_variables.h"
#include "data/item_list.h"
#include "data/passives.h"

#include <memory>

namespace orvane::test {

// Item rows of the rule tables: a plain stackable item (stack limit 5), a shield.
inline constexpr std::int32_t herb_row = 600;
inline constexpr std::int32_t shield_row = 800;
// Traps: one with a skill (class 1), a silent one (class 5), one hidden on the floor.
inline constexpr std::int32_t skill_trap_row = 2081;
inline constexpr std::int32_t silent_trap_row = 2086;
inline constexpr std::int32_t hidden_trap_row = 2080;
// Passives of the kinds the camp asks for.
inline constexpr std::int32_t no_pass_passive = 0x2C000F0C;    // kind 37
inline constexpr std::int32_t curse_lift_passive = 0x2C000F40; // kind 107
inline constexpr std::int32_t item_sight_passive = 0x2C000F41; // kind 144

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
                                                  {166, "took <item> for <item2>"}});
        data::item_list_t::reset(data::item_list_id::inventory);
        data::set_variable(data::var_player, 10);
        controller();
        io = battle::io_t::create(0);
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
};

} // namespace orvane::test

#include "core/inputter.h"
#include "data/fixture_data.h"
#include "data/items/item_list.h"
#include "data/party/data_io.h"
#include "data/record/game_variables.h"
#include "data/record/level_record.h"
#include "data/record/run_records.h"
#include "data/tables/display_text.h"
#include "data/tables/lookups.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>

using namespace orvane;
using namespace orvane::data;

namespace {

using enum item_list_id;

class DataIo : public ::testing::Test {
protected:
    void SetUp() override { test::use_fixture_data(); }
    void TearDown() override { set_display_text_source(nullptr); }

    static item_t item(std::int32_t id, std::int32_t owner_or_count = 1, std::int32_t level = 0)
    {
        item_t slot(info::find_unitinf(id), 2);
        slot.owner_or_count = owner_or_count;
        slot.level = level;
        return slot;
    }
    static std::size_t add(const item_t& slot) { return item_list_t::change(inventory).insert(slot); }
    static const item_t& at(std::size_t index) { return item_list_t::unpack(inventory).slots.at(index); }

    io_t io;
    inputter::state_t input;
};

// A dungeon's answer to the two questions the equip routine asks.
class dungeon_io_t : public io_t {
public:
    explicit dungeon_io_t(bool lifts) : lifts_(lifts) {}
    bool in_dungeon() override { return true; }
    bool has_passive107() override { return lifts_; }

private:
    bool lifts_;
};

} // namespace

TEST_F(DataIo, FixedAnswersOutsideADungeon)
{
    EXPECT_FALSE(io.in_dungeon());
    EXPECT_TRUE(io.underfoot().items.empty());
    EXPECT_TRUE(io.no_loss_effect());
    EXPECT_FALSE(io.has_passive37());
    EXPECT_FALSE(io.init_floor_flag());
    EXPECT_TRUE(io.can_save());
    EXPECT_TRUE(io.has_passive107());
    EXPECT_FALSE(io.has_player());
    EXPECT_TRUE(io.valet_ids().empty());
    EXPECT_EQ(io.valet_count(), 0);
    EXPECT_TRUE(io.party_members().empty());
    EXPECT_FALSE(io.is_member_alive(10));
    EXPECT_FALSE(io.mark_player_cell());
    EXPECT_FALSE(io.range_preview(nullptr));
    EXPECT_TRUE(io.deviltry_entries().empty());
    EXPECT_TRUE(io.deviltry_text(nullptr).empty());
    EXPECT_FALSE(io.skill_unlocked(nullptr));
    EXPECT_FALSE(io.can_cast_skill(nullptr));
    EXPECT_FALSE(io.can_drop_item(0));
    EXPECT_FALSE(io.item_usable_at(0));

    bool sound = true;
    const item_t potion = item(600);
    const camp::result_id refusals[] = {
        io.use_skill(nullptr, input),       io.use_devil_skill(nullptr, input), io.run_command(nullptr, 1, input),
        io.use_item_at(nullptr, 0, input),  io.throw_item(0, input, 0),         io.use_inventory_item_now(0, 0, input),
        io.drop_item(0, sound),             io.pick_up(potion, sound),          io.swap_with_underfoot(potion, sound, 0),
        io.work_trap_underfoot(nullptr),    io.open_manual(input, 0),
    };
    for (camp::result_id result : refusals)
        EXPECT_EQ(result, camp::refused);
    EXPECT_TRUE(sound);
}

TEST_F(DataIo, HitAndSkillPoints)
{
    EXPECT_EQ(io.current_member(), 0);
    change_party_record().player_hp = 30.0;
    EXPECT_EQ(io.get_hp().current, 30.0);
    EXPECT_EQ(io.get_hp().maximum, 30.0);
    change_party_record().player_hp = -4.0;
    EXPECT_EQ(io.get_hp().current, 0.0);

    change_party_record().sp = 15;
    EXPECT_EQ(io.get_sp().current, 0); // no SP maximum yet
    set_variable(var_sp_max, 10);
    EXPECT_EQ(io.get_sp().current, 10);
    EXPECT_EQ(io.get_sp().maximum, 10);
    set_variable(var_sp_max, -3);
    EXPECT_EQ(io.get_sp().maximum, 0);
}

// Level thresholds 0, 0, 10, 30, 60, 100; the player's cap (btConfig 6) is 50.
TEST_F(DataIo, LevelInfoAndBaseParameters)
{
    set_variable(var_player, 40);
    change_player_level_record() = {3, 4, 40};
    const camp::member_status_t status = io.get_level_info();
    EXPECT_EQ(status.id, 40);
    EXPECT_EQ(status.level, 3);
    EXPECT_EQ(status.best_level, 4);
    EXPECT_EQ(status.exp_to_next, 20);
    change_player_level_record() = {3, 4, 60}; // past its band still needs one more
    EXPECT_EQ(io.get_level_info().exp_to_next, 1);
    change_player_level_record() = {50, 50, 100};
    EXPECT_EQ(io.get_level_info().exp_to_next, 0);

    change_player_level_record() = {10, 10, 0};
    EXPECT_EQ(io.get_base_params(), (camp::stat_block_t{100.0, 10.0, 20.0, 30.0}));
    set_variable(var_player, 999);
    EXPECT_EQ(io.get_base_params(), camp::stat_block_t{});
}

// Member 40 at level 10: {100, 10, 20, 30}. Its worn shield (+2) adds 10 HP by its passive row.
TEST_F(DataIo, EquipmentParametersAndPreviews)
{
    set_display_text_source([](std::int32_t group, std::int32_t id, std::uint32_t index) {
        return group == name_group && index == 3 ? "n" + std::to_string(id) : std::string();
    });
    set_variable(var_player, 40);
    change_player_level_record() = {10, 10, 0};
    add(item(800, 40, 2));
    const item_t ring = item(900, 0, 3);
    const item_t better_shield = item(800, 0, 5);

    const camp::equipment_preview_t now = io.get_equipment_params(nullptr, 0, 0);
    EXPECT_EQ(now.values, (std::array<std::int32_t, 4>{110, 10, 22, 30}));
    EXPECT_EQ(now.changes, (std::array<std::int32_t, 4>{}));
    EXPECT_TRUE(now.equipment_names[0].empty());
    EXPECT_EQ(now.equipment_names[1], u"n800+2");
    EXPECT_EQ(io.get_equipment_params(&ring, 0, 0).changes, (std::array<std::int32_t, 4>{0, 0, 0, 3}));
    EXPECT_EQ(io.get_equipment_params(&better_shield, 0, 0).changes, (std::array<std::int32_t, 4>{0, 0, 3, 0}));
    EXPECT_EQ(io.get_equipment_params_ex(&ring, 1, 2).changes, io.get_equipment_params(&ring, 0, 0).changes);
    EXPECT_EQ(io.get_equipment_params_default().values, now.values);

    // Stored kind-1 passives of the party count too.
    const info::passiveinf_t& line = info::passive_rows(0x2C010101)[0];
    change_party_record().passives.emplace(1, stored_passive_t{line.id, 0, &line, nullptr, 1.0});
    EXPECT_EQ(io.get_passive_bonuses({100.0, 10.0, 20.0, 30.0}), (camp::stat_block_t{10.0, 2.0, 0.0, 0.0}));
}

TEST_F(DataIo, AddingAndTakingItems)
{
    const item_t potion = item(600, 5);
    EXPECT_TRUE(io.can_add_item(potion));
    EXPECT_FALSE(io.can_add_item(item(800, 40)));
    EXPECT_EQ(io.add_item(potion), camp::done_without_turn);
    ASSERT_EQ(item_list_t::unpack(inventory).size(), 1u);

    EXPECT_TRUE(io.can_take_item(inventory, 0));
    EXPECT_FALSE(io.can_take_item(inventory, 1));
    EXPECT_FALSE(io.can_take_item(inventory, -1));
    camp::count_result_t taken = io.take_items(inventory, 0, 2);
    EXPECT_EQ(taken.result, camp::done_without_turn);
    EXPECT_EQ(taken.count, 2);
    EXPECT_EQ(at(0).count(), 3);
    taken = io.take_items(inventory, 0, 7); // the stack runs out
    EXPECT_EQ(taken.count, 3);
    EXPECT_TRUE(item_list_t::unpack(inventory).slots.empty());
    EXPECT_EQ(io.take_items(inventory, 0, 1).count, 0);

    item_t cursed = item(702, 30);
    cursed.flags |= item_cursed;
    add(cursed);
    EXPECT_FALSE(io.can_take_item(inventory, 0));
    EXPECT_EQ(io.take_items(inventory, 0, 1).count, 0);

    // The inventory holds 15 slots (btConfig 0 is not set).
    for (int i = 0; i < 14; ++i)
        add(item(600));
    EXPECT_FALSE(io.can_add_item(potion));
    EXPECT_EQ(io.add_item(potion), camp::refused);

    // A single unit still joins a stack below its limit; an unidentified one does not join
    // identified stacks.
    const item_t one = item(600);
    EXPECT_TRUE(io.can_add_item(one));
    EXPECT_EQ(io.add_item(one), camp::done_without_turn);
    EXPECT_EQ(item_list_t::unpack(inventory).size(), 15u);
    EXPECT_EQ(at(1).count(), 2);
    item_t unknown = one;
    unknown.set_identified(false);
    EXPECT_FALSE(io.can_add_item(unknown));
    EXPECT_EQ(io.add_item(unknown), camp::refused);
}

// The plus limit is btConfig 10: 5.
TEST_F(DataIo, PlusValuesMoveWithinTheLimit)
{
    add(item(800, 0, 4));
    add(item(600));
    EXPECT_EQ(io.adjust_plus(inventory, 0, 0).result, camp::refused);
    EXPECT_TRUE(io.can_adjust_plus(inventory, 0, 3));
    camp::count_result_t moved = io.adjust_plus(inventory, 0, 3);
    EXPECT_EQ(moved.result, camp::done_without_turn);
    EXPECT_EQ(moved.count, 1);
    EXPECT_EQ(at(0).level, 5);
    EXPECT_FALSE(io.can_adjust_plus(inventory, 0, 1));
    EXPECT_EQ(io.adjust_plus(inventory, 0, 1).count, 0);
    EXPECT_EQ(io.adjust_plus(inventory, 0, -20).count, -10);
    EXPECT_EQ(at(0).level, -5);
    EXPECT_FALSE(io.can_adjust_plus(inventory, 0, -1));
    EXPECT_FALSE(io.can_adjust_plus(inventory, 1, 1)); // not equipment
    EXPECT_FALSE(io.can_adjust_plus(inventory, 2, 1));
}

TEST_F(DataIo, MovingBetweenLists)
{
    add(item(600));
    EXPECT_FALSE(io.can_move_item(inventory, inventory, 0));
    EXPECT_FALSE(io.can_move_item(inventory, item_list_id::storage, 0)); // the storage has no room yet
    EXPECT_TRUE(io.can_move_item(inventory, item_list_id::delivery, 0));
    EXPECT_EQ(io.move_item(inventory, item_list_id::delivery, 0, false), camp::rebuild);
    EXPECT_TRUE(item_list_t::unpack(inventory).slots.empty());
    EXPECT_EQ(item_list_t::unpack(item_list_id::delivery).size(), 1u);
    EXPECT_FALSE(io.can_move_item(inventory, item_list_id::delivery, -1));
}

TEST_F(DataIo, UsingItemsFromTheMenu)
{
    add(item(600));      // use kind 2
    add(item(601, 2));   // use kind 3, its skill raises appends
    add(item(800));      // equipment
    EXPECT_TRUE(io.can_use_item(0));
    EXPECT_TRUE(io.can_use_item(1));
    EXPECT_FALSE(io.can_use_item(2));
    EXPECT_FALSE(io.can_use_item(3));
    EXPECT_EQ(io.use_item_state(1), 1);
    EXPECT_EQ(io.use_item_state(2), 0);

    const item_t target = item(800);
    EXPECT_EQ(io.use_inventory_item(1, input, nullptr, &target), camp::refused);
    EXPECT_EQ(io.use_inventory_item(0, input, &target, &target), camp::refused); // use kind 2
    EXPECT_EQ(io.use_inventory_item(1, input, &target, &target), 1);
    EXPECT_EQ(at(1).count(), 1);
    EXPECT_EQ(io.use_inventory_item(1, input, &target, &target), 4);
    EXPECT_EQ(item_list_t::unpack(inventory).size(), 2u);
}

TEST_F(DataIo, EquippingForTheCurrentMember)
{
    set_variable(var_player, 30); // wears weapons of mask 1
    add(item(700));
    add(item(701));
    add(item(702));
    EXPECT_TRUE(io.can_equip(0, false));
    EXPECT_FALSE(io.can_equip(1, true)); // another mask
    EXPECT_FALSE(io.can_equip(9, true));
    EXPECT_EQ(io.equip_item(0, input), camp::done_without_turn);
    EXPECT_EQ(at(0).owner(), 30);
    EXPECT_FALSE(io.can_equip(2, false)); // a weapon is worn
    EXPECT_TRUE(io.can_equip(2, true));
    EXPECT_TRUE(io.can_remove(0, false));

    EXPECT_EQ(io.unequip_item(0), camp::done_without_turn);
    EXPECT_EQ(at(0).owner(), 0);

    // In a dungeon a cursed kind binds unless the io lifts the curse.
    dungeon_io_t lifting(true);
    EXPECT_EQ(make_equip_callback(lifting, 2), 1);
    EXPECT_FALSE(at(2).is_worn_cursed());
    io.unequip_item(2);
    dungeon_io_t binding(false);
    EXPECT_EQ(make_equip_callback(binding, 2), 2);
    EXPECT_TRUE(at(2).is_worn_cursed());
    EXPECT_FALSE(io.can_remove(2, false));
    EXPECT_TRUE(io.can_remove(2, true));
    EXPECT_EQ(make_equip_callback(lifting, 7), 0);
}

// Unit 10's master row gives skill 1000 at levels 1-4; passive rows give kind 146 at 1-19 and
// kind 145 at 1-9 and 5.
TEST_F(DataIo, SkillsAndLevelPassives)
{
    set_display_text_source([](std::int32_t group, std::int32_t id, std::uint32_t index) {
        return group == name_group && index == 1 ? "note" + std::to_string(id) : std::string();
    });
    set_variable(var_player, 10);
    change_player_level_record() = {3, 3, 10};
    const std::vector<camp::skill_entry_t> entries = io.skill_entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].value, 7);
    EXPECT_EQ(entries[0].ready, 1);
    EXPECT_EQ(entries[1].value, 3);
    EXPECT_EQ(entries[1].ready, 1);

    const std::vector<info::passive_pick_t> rows = io.level_passive_rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].row->target_id, 7001);
    EXPECT_TRUE(io.level_passives().empty()); // one player
    EXPECT_EQ(io.skill_note(1000, nullptr), "note1000");
}

TEST_F(DataIo, CampInterfaceDefaults)
{
    for (std::int32_t kind : {-1, 0, 5, 6, 7, 8, 9, 10, 11, 12}) {
        info::unitinf_t row{};
        row.kind = kind;
        EXPECT_EQ(row.is_kind_6_10_11(), kind == 6 || kind == 10 || kind == 11) << kind;
    }

    set_variable(var_player, 40);
    change_player_level_record() = {10, 10, 0};
    EXPECT_EQ(io.get_equipment_params_default().values, io.get_equipment_params_ex(nullptr, 1, 0).values);

    // A test that answers something other than 1 still makes the state exactly 1.
    struct odd_io_t : io_t {
        bool can_use_item(std::int32_t index) override { return index == 3; }
    } odd;
    EXPECT_EQ(odd.use_item_state(3), 1);
    EXPECT_EQ(odd.use_item_state(2), 0);
}

#include "unit_fixture.h"

#include "battle/kit/config_fixture.h"

#include "data/record/record_codec.h"

#include <cfloat>
#include <functional>

using namespace orvane;
using namespace orvane::battle::unit;

namespace {

using EnemyState = test::UnitTest;

using element_writer_t = std::function<void(ovd::value_writer_t&)>;

std::vector<std::uint8_t> state_bytes(const std::vector<element_writer_t>& elements)
{
    ovd::value_writer_t writer;
    for (const element_writer_t& element : elements)
        element(writer);
    std::vector<std::uint8_t> bytes;
    writer.append_encoded(bytes);
    return bytes;
}

element_writer_t int_element(std::int32_t value)
{
    return [value](ovd::value_writer_t& w) { w.put_int32(value); };
}
element_writer_t real_element(double value)
{
    return [value](ovd::value_writer_t& w) { w.put_double(value); };
}
element_writer_t item_element(std::int32_t id)
{
    return [id](ovd::value_writer_t& w) { data::codec::put(w, data::item_t(info::find_unitinf(id), 2)); };
}
element_writer_t no_passives()
{
    return [](ovd::value_writer_t& w) { w.begin_nested().close(); };
}

std::shared_ptr<enemy_unit_t> loaded_enemy(std::int32_t& counter, std::vector<std::uint8_t> bytes,
                                           std::int32_t race_id = 40)
{
    object_init_t init = make_unit_init(nullptr, counter, *info::find_unitinf(race_id), 0, 0, 4, 0x0100, {});
    init.saved_state = std::move(bytes);
    return std::make_shared<enemy_unit_t>(init);
}

std::vector<std::int32_t> carried_ids(const unit_state_t& state)
{
    std::vector<std::int32_t> ids;
    for (const data::item_t& item : state.carried)
        ids.push_back(item.id);
    return ids;
}

TEST_F(EnemyState, LegacyFormsDecodeAsTheyWere)
{
    struct legacy_case_t {
        const char* name;
        std::vector<element_writer_t> elements;
        std::vector<std::int32_t> carried;
        std::int32_t transformed;
    };
    const std::vector<legacy_case_t> cases = {
        {"legacy id last", {no_passives(), int_element(3), int_element(2), real_element(12.5), int_element(600)},
         {600}, 0},
        {"legacy id then race",
         {no_passives(), int_element(3), int_element(2), real_element(12.5), int_element(700), int_element(13)},
         {700}, 13},
        {"legacy id then items",
         {no_passives(), int_element(3), int_element(2), real_element(12.5), int_element(600), int_element(0),
          item_element(800)},
         {800}, 0},
        {"legacy id without a row",
         {no_passives(), int_element(3), int_element(2), real_element(12.5), int_element(99999)}, {}, 0},
    };
    for (const legacy_case_t& c : cases) {
        const auto enemy = loaded_enemy(counter, state_bytes(c.elements));
        const unit_state_t& state = enemy->state();
        EXPECT_EQ(state.levels.level, 3) << c.name;
        EXPECT_EQ(state.levels.best_level, 3) << c.name;
        EXPECT_EQ(state.levels.experience, 30) << c.name; // the threshold of level 3
        EXPECT_EQ(state.level_mark, 3) << c.name;
        EXPECT_EQ(state.hp, 12.5) << c.name;
        EXPECT_FALSE(state.stored_set) << c.name;
        EXPECT_EQ(carried_ids(state), c.carried) << c.name;
        EXPECT_EQ(state.transformed_race, c.transformed) << c.name;
        // Written back in the current form at the next save.
        EXPECT_FALSE(enemy->holder.bytes_valid) << c.name;
        const test::saved_tree_t saved = test::saved_record(*enemy);
        const ovd::binary_t npc = saved.tree["npc"].view().as_binary();
        ASSERT_TRUE(npc.ok) << c.name;
        const test::saved_tree_t again = test::decoded({npc.first, npc.end});
        EXPECT_EQ(again.tree.size(), 9u) << c.name;
        EXPECT_EQ(again.tree[4].view().int_or(-1), 0) << c.name;
        unit_state_t decoded = default_unit_state();
        decode_unit_state(decoded, again.tree);
        EXPECT_EQ(carried_ids(decoded), c.carried) << c.name;
    }
    const auto equipment = loaded_enemy(counter, state_bytes(cases[1].elements));
    EXPECT_EQ(equipment->state().carried.front().flags, data::item_equipment);
    EXPECT_EQ(loaded_enemy(counter, state_bytes(cases[0].elements))->state().carried.front().count(), 1);
}

TEST_F(EnemyState, ATransformedRaceStandsOnTheFloorAfterALoad)
{
    const auto enemy = loaded_enemy(
        counter, state_bytes({no_passives(), int_element(1), int_element(1), real_element(5.0), int_element(0),
                              int_element(13)}));
    EXPECT_EQ(enemy->race->id, 13);
    EXPECT_EQ(enemy->base_race->id, 40);
    // Back to the base race: no transformation to save.
    EXPECT_TRUE(enemy->set_race(*enemy->base_race, false));
    EXPECT_EQ(enemy->state().transformed_race, 0);
    EXPECT_TRUE(enemy->set_race(*info::find_unitinf(20), true));
    EXPECT_EQ(enemy->state().transformed_race, 20);
    EXPECT_TRUE(enemy->side_flags & side_foe_race_changed);
}

TEST_F(EnemyState, TheCurrentFormRoundTripsAndDamagedElementsKeepTheirDefaults)
{
    unit_state_t state = default_unit_state();
    state.levels = {4, 6, 60};
    state.level_mark = 9;
    state.hp = 33.0;
    state.carried = {data::item_t(info::find_unitinf(800), 2), data::item_t(info::find_unitinf(600), 2)};
    state.stored_amount = 17;
    state.stored_set = true;
    state.transformed_race = 20;
    const test::saved_tree_t saved = test::decoded(encode_unit_state(state));
    unit_state_t back = default_unit_state();
    decode_unit_state(back, saved.tree);
    EXPECT_EQ(back.levels.level, 4);
    EXPECT_EQ(back.levels.best_level, 6);
    EXPECT_EQ(back.level_mark, 9);
    EXPECT_EQ(back.hp, 33.0);
    EXPECT_EQ(carried_ids(back), (std::vector<std::int32_t>{800, 600}));
    EXPECT_EQ(back.stored_amount, 17);
    EXPECT_TRUE(back.stored_set);
    EXPECT_EQ(back.transformed_race, 20);

    const auto object = [](ovd::value_writer_t& w) { w.begin_nested_object().close(); };
    const test::saved_tree_t damaged =
        test::decoded(state_bytes({object, object, object, object, object, object, object, object, object}));
    unit_state_t kept = default_unit_state();
    decode_unit_state(kept, damaged.tree);
    EXPECT_EQ(kept.levels.level, 1);
    EXPECT_EQ(kept.hp, DBL_MAX);
    EXPECT_EQ(kept.level_mark, 1);
    EXPECT_TRUE(kept.carried.empty());
    EXPECT_FALSE(kept.stored_set);
}

TEST_F(EnemyState, AFreshEnemyStartsAtItsSpawnLevelWithFullHp)
{
    const auto enemy = fresh_enemy(race(40), 10);
    EXPECT_EQ(enemy->level(), 10);
    EXPECT_EQ(enemy->state().level_mark, 10);
    EXPECT_EQ(enemy->get_hp(), 100.0);
    EXPECT_FALSE(enemy->holder.bytes_valid);
    EXPECT_EQ(enemy->registration_mark, 1);
    EXPECT_FALSE(enemy->hides);
    // A level change moves the mark by the same difference.
    enemy->set_level(7);
    EXPECT_EQ(enemy->state().level_mark, 7);
    // An enemy without saved bytes loads the default record.
    const auto bare = loaded_enemy(counter, {});
    EXPECT_EQ(bare->level(), 1);
    EXPECT_EQ(bare->get_hp(), DBL_MAX);
}

TEST_F(EnemyState, AFreshEnemyMayCarryARandomItem)
{
    ASSERT_TRUE(battle::initialize(false, true));
    battle::system_t& system = *battle::current_system();
    struct case_t {
        const char* name;
        std::map<std::int32_t, std::string> config;
        std::uint32_t side_flags;
        std::uint8_t place_flags;
        bool in_battle;
        std::vector<std::int32_t> carried;
    };
    const std::map<std::int32_t, std::string> sure_sword{{120, "1.0"}, {121, "1"}, {122, "700"}};
    for (const case_t& c : {
             case_t{"a plain enemy", sure_sword, 0x0100, 0, true, {700}},
             case_t{"no chance", {{121, "1"}, {122, "700"}}, 0x0100, 0, true, {}},
             case_t{"a picked id without a row", {{120, "1.0"}, {121, "1"}, {122, "999"}}, 0x0100, 0, true, {}},
             case_t{"a strong foe", sure_sword, 0x0300, 0, true, {}},
             case_t{"foe bit 2", sure_sword, 0x0500, 0, true, {}},
             case_t{"party bit 2", sure_sword, 0x0104, 0, true, {}},
             case_t{"party bit 3", sure_sword, 0x0108, 0, true, {}},
             case_t{"an inert race", sure_sword, 0x0100, 0x02, true, {}},
             case_t{"a race that never carries one", sure_sword, 0x0100, 0x80, true, {}},
             case_t{"no battle", sure_sword, 0x0100, 0, false, {}},
         }) {
        SCOPED_TRACE(c.name);
        test::write_config_entries(c.config);
        info::unitinf_t row = race(40);
        row.place_flags |= c.place_flags;
        object_init_t init = make_unit_init(c.in_battle ? &system : nullptr, counter, row, 1, 1, 2, c.side_flags, source);
        init.fresh_spawn = true;
        init.spawn_level = 3;
        const auto enemy = std::make_shared<enemy_unit_t>(init);
        EXPECT_EQ(carried_ids(enemy->state()), c.carried);
        if (!c.carried.empty()) {
            EXPECT_TRUE(enemy->state().carried.front().is_equipment());
            EXPECT_EQ(enemy->state().carried.front().owner(), 0);
        }
    }
    test::restore_fixture_config();
}

} // namespace

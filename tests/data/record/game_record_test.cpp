#include "data/record/game_record.h"
#include "data/rules/floor_candidates.h"
#include "data/record/game_variables.h"
#include "data/tables/lookups.h"
#include "data/record/random_streams.h"
#include "data/record/record_caches.h"
#include "data/record/run_records.h"
#include "data/party/valets.h"
#include "data/fixture_data.h"
#include "data/record_bytes.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>

using namespace orvane;
using namespace orvane::data;

namespace {

class GameRecord : public ::testing::Test {
protected:
    void SetUp() override { test::use_fixture_data(); }
};

std::vector<std::uint32_t> draws(std::int32_t key, int count)
{
    std::vector<std::uint32_t> values;
    for (int i = 0; i < count; ++i)
        values.push_back(random_stream_for(key).next());
    return values;
}

void fill_record()
{
    set_variable(3, 5000);
    set_variable(9, -7);
    unpack_real_variables() = {1.5, -2.25};
    store_string_variable(2, std::make_shared<const std::string>("\x93\xFA"));
    change_players() = {{10, 1}, {20, 2}};
    change_player_level_record() = {4, 6, 35};
    valet_record_t* valet = get_or_add_valet(110);
    valet->level = {3, 3, 30};
    valet->youkon = {0, 1, 2, 3};
    valet->away = true;
    set_valet_active(110, true);
    set_id_value(id_map_t::capture_counts, 10, 2);
    add_defeated_race(77);
    change_party_record().members[110].pending_states = {1, 2};
    set_party_member_state(110, 12.5);
    change_dungeon_record().item_marks[0x21000300] = {2, 1};
    change_dungeon_record().causes[1] = {10, 3};
    change_capture_record().kotodama_events.push_back({5, 6});
    change_latest_result() = {4, 9, 0x200, 1};
    set_shortcut({1, 1, 3}, {0x21000300, 2});
    set_maze_mode({1, 2});
    draws(42, 2);
}

} // namespace

TEST_F(GameRecord, SurvivesSaveAndLoadUnchanged)
{
    fill_record();
    const std::vector<std::uint8_t> saved = save_game_record();
    reset_game_record();
    EXPECT_EQ(get_variable(3), 0);
    load_game_record(saved);

    EXPECT_EQ(get_variable(3), 5000);
    EXPECT_EQ(get_variable(9), -7);
    EXPECT_EQ(unpack_real_variables(), (real_variables_t{1.5, -2.25}));
    ASSERT_TRUE(string_variable_slot(2));
    EXPECT_EQ(*string_variable_slot(2), "\x93\xFA");
    EXPECT_FALSE(string_variable_slot(1));
    EXPECT_TRUE(is_player_present(20));
    EXPECT_FALSE(is_player_present(30));
    EXPECT_EQ(player_level_record().experience, 35);
    EXPECT_EQ(valet_record(110).level.best_level, 3);
    EXPECT_EQ(valet_youkon(110, 4), 6);
    EXPECT_TRUE(valet_record(110).away);
    EXPECT_TRUE(active_valets().contains(110));
    EXPECT_EQ(id_value(id_map_t::capture_counts, 10), 2);
    EXPECT_TRUE(defeated_races().contains(77));
    EXPECT_EQ(party_record().members.at(110).pending_states, (std::vector<std::int32_t>{1, 2}));
    EXPECT_DOUBLE_EQ(party_member_state(110), 12.5);
    EXPECT_EQ(dungeon_record().item_mark(0x21000300).state, 2);
    EXPECT_EQ(dungeon_record().causes.at(1).second, 3);
    EXPECT_EQ(capture_record().kotodama_events.front().second, 6);
    EXPECT_EQ(capture_record().last_satiety, INT_MAX);
    EXPECT_TRUE(unpack_latest_result().nothing_lost());
    EXPECT_TRUE(unpack_latest_result().boss_alive());
    EXPECT_EQ(unpack_shortcuts()[13].id, 0x21000300u);
    EXPECT_EQ(maze_mode().rank, 2);
    EXPECT_EQ(save_game_record(), saved);
}

TEST_F(GameRecord, OnlyStaleSectionsAreEncodedAgain)
{
    // Variables stored unsigned: the same values this program would store signed.
    auto variables = test::section_bytes([](ovd::value_writer_t& w) {
        auto array = w.begin_nested();
        array.put_uint32(0);
        array.put_uint32(5);
        array.close();
    });
    auto shortcuts = test::section_bytes([](ovd::value_writer_t& w) {
        auto array = w.begin_nested();
        for (int i = 0; i < 20; ++i) {
            auto entry = array.begin_nested_object();
            entry.put_key("id");
            entry.put_uint64(std::uint64_t(i));
            entry.close();
        }
        array.close();
    });
    load_game_record(test::record_bytes({{"ivalue", variables}, {"shortcut", shortcuts}}));
    EXPECT_EQ(get_variable(1), 5);
    EXPECT_TRUE(game_record().ivalue.bytes_valid());
    EXPECT_EQ(game_record().ivalue.encoded(), variables);

    set_variable(2, 1);
    EXPECT_FALSE(game_record().ivalue.bytes_valid());
    EXPECT_TRUE(game_record().shortcut.bytes_valid());
    save_game_record();
    EXPECT_NE(game_record().ivalue.encoded(), variables);
    EXPECT_EQ(game_record().shortcut.encoded(), shortcuts);
    EXPECT_EQ(unpack_shortcuts()[19].id, 19u);
}

TEST_F(GameRecord, SectionsDecodeOnFirstAccess)
{
    set_variable(4, 8);
    auto bytes = game_record().ivalue.encoded();
    game_record().ivalue.restore(bytes);
    EXPECT_FALSE(game_record().ivalue.is_decoded());
    EXPECT_EQ(get_variable(4), 8);
    EXPECT_TRUE(game_record().ivalue.is_decoded());
    EXPECT_TRUE(game_record().ivalue.bytes_valid());
}

TEST_F(GameRecord, SetVariableGrowsAndTrims)
{
    const std::uint32_t revision = player_cache_revision();
    set_variable(5, 7);
    EXPECT_EQ(unpack_variables().size(), 6u);
    EXPECT_EQ(get_variable(5), 7);
    EXPECT_EQ(get_variable(500), 0);
    set_variable(2, 1);
    set_variable(5, 0);
    EXPECT_EQ(unpack_variables().size(), 3u);
    EXPECT_EQ(player_cache_revision(), revision);
    set_variable(15, 0);
    EXPECT_NE(player_cache_revision(), revision);
    EXPECT_THROW(set_variable(max_variable_index + 1, 1), std::out_of_range);
    EXPECT_EQ(radar_mode(), 2);
    set_variable(var_radar_mode, 1);
    EXPECT_EQ(radar_mode(), 1);
}

TEST_F(GameRecord, StringVariablesGrowAndTrimNulls)
{
    store_string_variable(3, std::make_shared<const std::string>("x"));
    EXPECT_EQ(unpack_string_variables().size(), 4u);
    store_string_variable(1, std::make_shared<const std::string>("y"));
    store_string_variable(1, nullptr);
    EXPECT_EQ(unpack_string_variables().size(), 4u);
    store_string_variable(3, nullptr);
    EXPECT_TRUE(unpack_string_variables().empty());
    store_string_variable(9, nullptr);
    EXPECT_TRUE(unpack_string_variables().empty());
}

TEST_F(GameRecord, RandomStreamRepeatsAfterARoundTrip)
{
    for (std::size_t i = 8; i <= 11; ++i)
        set_variable(i, std::int32_t(i * 1000));
    draws(42, 3);
    const auto saved = save_game_record();
    const auto expected = draws(42, 5);
    const auto other = draws(43, 5);
    EXPECT_NE(expected, other);
    load_game_record(saved);
    EXPECT_EQ(draws(42, 5), expected);
    const double u = uniform01(random_stream_for(42));
    EXPECT_GE(u, 0.0);
    EXPECT_LT(u, 1.0);
}

TEST_F(GameRecord, RandomStreamOfSeedsEqualToTheKeyIsNotStuck)
{
    for (std::size_t i = 8; i <= 11; ++i)
        set_variable(i, 42);
    auto& stream = random_stream_for(42);
    EXPECT_EQ(stream.words[0], 123456789u);
    EXPECT_EQ(stream.words[1], 521288629u);
    EXPECT_NE(stream.next(), stream.next());
}

TEST(UniformIntDraw, NarrowSpansTakeOneDrawAndWideSpansReachEveryPart)
{
    Xorshift::xorshift_t<32>& generator = presentation_random();
    const Xorshift::xorshift_t<32> saved = generator;
    generator.x = 2463534242u;
    // Below 2^31 values: one draw below the span, as saved streams expect.
    Xorshift::xorshift_t<32> alongside(2463534242u);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(uniform_int_draw(96, -3), -3 + std::int32_t(uniform_below(alongside, 100)));
    EXPECT_EQ(uniform_int_draw(0, INT32_MAX), std::int32_t(alongside.next())); // exactly one draw's values

    // The whole 32-bit span: both halves come out.
    int negative = 0, non_negative = 0;
    for (int i = 0; i < 64; ++i)
        ++(uniform_int_draw(INT32_MIN, INT32_MAX) < 0 ? negative : non_negative);
    EXPECT_GT(negative, 0);
    EXPECT_GT(non_negative, 0);
    generator = saved;
}

TEST_F(GameRecord, ResetGameDataReseedsAndDropsTheRun)
{
    change_dungeon_record().music = 5;
    program_random() = {1, 2, 3, 4};
    EXPECT_TRUE(reset_game_data());
    EXPECT_NE(get_variable(8), 0);
    EXPECT_NE(get_variable(8), get_variable(9));
    EXPECT_EQ(dungeon_record().music, 0);
    EXPECT_NE(dungeon_record().streams[0].x, 0u);
}

TEST_F(GameRecord, DamagedRecordsAreErrorsAndLoseNothing)
{
    auto ints = [](std::initializer_list<std::int64_t> values) {
        return test::section_bytes([&](ovd::value_writer_t& w) {
            auto array = w.begin_nested();
            for (auto v : values)
                array.put_int64(v);
            array.close();
        });
    };
    auto text = test::section_bytes([](ovd::value_writer_t& w) {
        auto array = w.begin_nested();
        array.put_key("x");
        array.close();
    });
    auto short_shortcuts = test::section_bytes([](ovd::value_writer_t& w) {
        auto array = w.begin_nested();
        for (int i = 0; i < 19; ++i)
            array.begin_nested_object().close();
        array.close();
    });
    auto valet_with_bad_key = test::section_bytes([](ovd::value_writer_t& w) {
        auto object = w.begin_nested_object();
        object.put_key("ten");
        object.begin_nested_object().close();
        object.close();
    });
    auto valet_with_wide_byte = test::section_bytes([](ovd::value_writer_t& w) {
        auto object = w.begin_nested_object();
        object.put_key("10");
        auto valet = object.begin_nested_object();
        valet.put_key("removed");
        valet.put_int32(300);
        valet.close();
        object.close();
    });
    auto two_values = test::section_bytes([](ovd::value_writer_t& w) {
        w.put_int32(1);
        w.put_int32(2);
    });
    std::vector<std::uint8_t> not_binary;
    {
        ovd::value_writer_t writer(ovd::value_writer_t::container_t::object);
        writer.put_key("ivalue");
        writer.put_int32(3);
        writer.append_encoded(not_binary);
    }
    const std::vector<std::uint8_t> garbage{0x09, 0x17, 0x06, 'i', 'v', 'a', 'l', 'u', 'e', 0x3A, 0xFF, 0xFF, 0xFF, 0x7F};

    const std::pair<const char*, std::vector<std::uint8_t>> cases[] = {
        {"garbage", garbage},
        {"array root", ints({1})},
        {"unknown key", test::record_bytes({{"ivalues", ints({1})}})},
        {"section not bytes", not_binary},
        {"damaged section", test::record_bytes({{"ivalue", {0x08, 0x35, 0xFF}}})},
        {"text variable", test::record_bytes({{"ivalue", text}})},
        {"variable out of range", test::record_bytes({{"ivalue", ints({std::int64_t(1) << 40})}})},
        {"short shortcuts", test::record_bytes({{"shortcut", short_shortcuts}})},
        {"bad id key", test::record_bytes({{"valet", valet_with_bad_key}})},
        {"wide byte", test::record_bytes({{"valet", valet_with_wide_byte}})},
        {"two values", test::record_bytes({{"pc", two_values}})},
        {"level kind", test::record_bytes({{"pc", ints({1, 2, 3})}})},
    };
    set_variable(3, 77);
    for (const auto& [name, bytes] : cases) {
        EXPECT_THROW(load_game_record(bytes), game_record_error) << name;
        EXPECT_EQ(get_variable(3), 77) << name;
    }
}

TEST_F(GameRecord, SeedsAreSixteenBytes)
{
    auto document = [](std::size_t size) {
        std::vector<std::uint8_t> seeds(size, 0xAB);
        ovd::value_writer_t writer(ovd::value_writer_t::container_t::object);
        writer.put_key("seeds");
        writer.put_bytes(seeds.data(), seeds.size());
        std::vector<std::uint8_t> bytes;
        writer.append_encoded(bytes);
        return bytes;
    };
    std::uint8_t seeds[16] = {};
    auto good = document(16);
    EXPECT_TRUE(read_seeds_bytes(ovd::decode(good.data(), good.data() + good.size(), false), seeds));
    EXPECT_EQ(seeds[15], 0xAB);
    std::uint8_t untouched[16] = {};
    auto short_seeds = document(15);
    EXPECT_FALSE(read_seeds_bytes(ovd::decode(short_seeds.data(), short_seeds.data() + short_seeds.size(), false), untouched));
    EXPECT_EQ(untouched[0], 0);
}

TEST_F(GameRecord, LatestResultResetAndRestore)
{
    EXPECT_EQ(unpack_latest_result().kind, -1);
    change_latest_result().kind = 4;
    auto bytes = encoded_battle_result();
    reset_battle_result();
    EXPECT_EQ(unpack_latest_result().kind, -1);
    restore_battle_result(bytes);
    EXPECT_FALSE(game_record().result.is_decoded());
    EXPECT_EQ(unpack_latest_result().kind, 4);
}

TEST_F(GameRecord, ShortcutsFillOneOrBothRows)
{
    EXPECT_TRUE(set_shortcut({0, 0, 2}, {300, 1}));
    EXPECT_EQ(unpack_shortcuts()[2].id, 300u);
    EXPECT_EQ(unpack_shortcuts()[12].id, 300u);
    EXPECT_TRUE(set_shortcut({1, 1, 4}, {500, 0}));
    EXPECT_EQ(unpack_shortcuts()[4].id, 0u);
    EXPECT_EQ(find_shortcut_item(500), 14);
    EXPECT_EQ(find_shortcut_item(300), 2);
    EXPECT_EQ(find_shortcut_item(301), -1);
    EXPECT_FALSE(set_shortcut({1, 0, 10}, {1, 1}));
    EXPECT_FALSE(set_shortcut({1, 2, 0}, {1, 1}));
}

TEST_F(GameRecord, PartyStateAndGauges)
{
    EXPECT_EQ(party_member_state(0), 0.0);
    EXPECT_EQ(party_member_state(110), DBL_MAX);
    set_variable(var_sp_max, 40);
    set_sp(55);
    EXPECT_EQ(party_sp(), 40);
    set_sp(-3);
    EXPECT_EQ(party_sp(), 0);
    change_party_record().satiety_max = 100;
    set_satiety(120);
    EXPECT_EQ(party_satiety(), 100);
    set_float_gauge(1000.0f);
    EXPECT_FLOAT_EQ(party_record().dp_gauge, 300.0f);
    set_float_gauge(-1.0f);
    EXPECT_FLOAT_EQ(party_record().dp_gauge, 0.0f);
}

TEST_F(GameRecord, LevelPassivesNeedMoreThanOnePlayer)
{
    info::map_of_sets_t map;
    change_players() = {{10, 1}};
    info::apply_level_passives(5, map);
    EXPECT_TRUE(map.empty());
    change_players() = {{10, 1}, {20, 2}};
    info::apply_level_passives(5, map);
    EXPECT_TRUE(info::map_of_sets_contains(map, 10, 7001));
    EXPECT_TRUE(info::map_of_sets_contains(map, 20, 7004));
    EXPECT_FALSE(info::map_of_sets_contains(map, 20, 7003)); // kind 146
}

TEST_F(GameRecord, DropTablesFollowTheRecordedMode)
{
    EXPECT_EQ(info::fixed_items_for_level(0, 4), (std::vector<std::int32_t>{0x21000300, 0x21000302}));
    set_maze_mode({1, 1});
    EXPECT_EQ(info::dropped_end() - info::dropped_begin(), 3);
    EXPECT_EQ(info::fixed_items_for_level(0, 5), (std::vector<std::int32_t>{0x21000301, 0x21000300}));
}

TEST_F(GameRecord, ClearGameDataEmptiesTheRecord)
{
    fill_record();
    clear_game_data();
    EXPECT_TRUE(unpack_variables().empty());
    EXPECT_TRUE(unpack_valets().empty());
    EXPECT_EQ(unpack_latest_result().kind, -1);
    EXPECT_EQ(maze_mode().kind, 0);
}

TEST_F(GameRecord, InitialItemAndTrapCandidatesOfAFloor)
{
    // Drop rows of the mode table need a weight curve: only the kaeraz1 table has one.
    set_maze_mode({1, 1});
    // Floor 5 is at level 12: the row of 0x21000300 has no weight there (and no unit row).
    auto items = info::pick_initial_items(5, false);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].id, 300);
    EXPECT_DOUBLE_EQ(items[0].weight, 0.5);
    EXPECT_EQ(items[1].id, 500);
    auto object_drops = info::pick_initial_items(5, true);
    ASSERT_EQ(object_drops.size(), 1u);
    EXPECT_EQ(object_drops[0].id, 300);
    EXPECT_TRUE(info::pick_initial_items(4, false).empty());

    auto traps = info::collect_trap_candidates(5);
    ASSERT_EQ(traps.size(), 1u);
    EXPECT_EQ(traps[0].id, -100);
    EXPECT_EQ(info::pick_initial_traps(5).size(), 1u);
    EXPECT_TRUE(info::collect_trap_candidates(4).empty());
}

TEST_F(GameRecord, SavesTheThirtySevenKeysInOrderAndKeepsForeignSections)
{
    const std::vector<std::uint8_t> foreign{0x08, 0x14, 0x05, 0x80};
    load_game_record(test::record_bytes({{"skill", foreign}}));
    const auto saved = save_game_record();
    const ovd::value_t root = ovd::decode(saved.data(), saved.data() + saved.size(), false);
    ASSERT_TRUE(root.is_object());
    const char* keys[] = {"battle", "inf",      "ivalue", "fvalue", "svalue",    "pc",     "exist",    "svalet",
                          "lvalet", "cvalet",   "hvalet", "kvalet", "pvalet",    "dvalet", "avalet",   "valet",
                          "vyriki", "ryriki",   "oyriki", "skill",  "items",     "strage", "delivery", "notimport",
                          "build",  "result",   "rvalue", "rflags", "key_kb",    "status", "dungeon",  "dung2",
                          "shortcut", "pwords", "kill",   "bexp",   "rdrp"};
    ASSERT_EQ(root.members()->size(), game_record_key_count);
    for (std::size_t i = 0; i < game_record_key_count; ++i)
        EXPECT_EQ(root.members()->members()[i].key, keys[i]);
    const ovd::binary_t stored = root["skill"].view().as_binary();
    ASSERT_TRUE(stored.ok);
    EXPECT_EQ(std::vector<std::uint8_t>(stored.first, stored.end), foreign);
}

TEST_F(GameRecord, TheLiveBattleIsSavedInPlaceOfThePendingState)
{
    reset_game_record();
    game_record().battle.restore({1, 2, 3});
    const auto battle_of = [](const std::vector<std::uint8_t>& saved) {
        load_game_record(saved);
        return game_record().battle.encoded();
    };
    int owner = 0, other = 0;
    const std::vector<std::uint8_t> live = {9, 8};
    struct case_t {
        const char* what;
        std::function<void()> arrange;
        std::vector<std::uint8_t> saved;
    };
    const case_t cases[] = {
        {"no live battle: the pending state", [] {}, {1, 2, 3}},
        {"the live battle's document", [&] { set_battle_state_source(&owner, [&] { return live; }); }, {9, 8}},
        {"a battle that cannot be saved yet", [&] { set_battle_state_source(&owner, [] { return std::vector<std::uint8_t>{}; }); },
         {}},
        {"another owner's clearing leaves it", [&] { clear_battle_state_source(&other); }, {}},
        {"cleared by its owner", [&] { clear_battle_state_source(&owner); }, {1, 2, 3}},
    };
    for (const case_t& c : cases) {
        game_record().battle.restore({1, 2, 3});
        c.arrange();
        const std::vector<std::uint8_t> saved = save_game_record();
        EXPECT_EQ(game_record().battle.encoded(), (std::vector<std::uint8_t>{1, 2, 3})) << c.what;
        EXPECT_EQ(battle_of(saved), c.saved) << c.what;
    }
}

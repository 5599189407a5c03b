#include "battle/kit/saved_records.h"
#include "battle/system/world/battle_creation.h"
#include "battle/system/state/battle_state.h"
#include "battle/system/world/system.h"
#include "data/record/game_record.h"
#include "data/record/run_records.h"
#include "floor_fixture.h"

#include <functional>

using namespace orvane;
using namespace orvane::battle;

namespace {

using BattleState = test::FloorTest;
using test::word;

using member_writer_t = std::function<void(ovd::value_writer_t&)>;

system_t& fresh_battle()
{
    EXPECT_TRUE(initialize(false, true));
    return *current_system();
}

// A document of the given members, decoded.
test::saved_tree_t document_of(const member_writer_t& members)
{
    ovd::value_writer_t writer(ovd::value_writer_t::container_t::object);
    members(writer);
    std::vector<std::uint8_t> bytes;
    writer.append_encoded(bytes);
    return test::decoded(std::move(bytes));
}

void put_ints(ovd::value_writer_t& writer, const char* key, std::initializer_list<std::int32_t> values)
{
    writer.put_key(key);
    ovd::value_writer_t list = writer.begin_nested();
    for (const std::int32_t value : values)
        list.put_int32(value);
}

// A fresh system after reading the document.
system_t& read_into_new_system(const member_writer_t& members)
{
    const test::saved_tree_t document = document_of(members);
    system_t& system = fresh_battle();
    read_state(system, document.tree);
    read_record_state(system, document.tree);
    return system;
}

std::vector<std::int32_t> queue_of(const system_t& system)
{
    if (!system.wake_queue)
        return {};
    return {system.wake_queue->begin(), system.wake_queue->end()};
}

} // namespace

TEST_F(BattleState, AMissingOrShortTurnArrayGivesTheDefaults)
{
    for (const member_writer_t& members : std::vector<member_writer_t>{
             [](ovd::value_writer_t&) {},
             [](ovd::value_writer_t& w) { put_ints(w, "turn", {}); },
             [](ovd::value_writer_t& w) { w.put_key("turn"); w.put_int32(7); },
         }) {
        system_t& system = read_into_new_system(members);
        EXPECT_EQ(system.pc_turns, 1u);
        EXPECT_EQ(system.en_turns, 1u);
        EXPECT_TRUE(system.acted_a);
        EXPECT_TRUE(system.acted_b);
        EXPECT_EQ(system.ex_turns + system.aux_turns_a + system.aux_turns_b + system.tw_turns, 0u);
        EXPECT_TRUE(system.first_enemy_turn);
        EXPECT_EQ(system.handled_cell, -1);
        EXPECT_EQ(system.wake_queue, nullptr);
        release_process();
    }
    // A partial array: the elements present, the rest by default.
    system_t& system = read_into_new_system([](ovd::value_writer_t& w) { put_ints(w, "turn", {4, 3}); });
    EXPECT_EQ(system.pc_turns, 4u);
    EXPECT_EQ(system.en_turns, 3u);
    EXPECT_TRUE(system.acted_a);
    EXPECT_FALSE(system.first_enemy_turn);
}

TEST_F(BattleState, GeneralValuesAndTheirBooleanReadings)
{
    data::set_variable(25, 9);
    struct case_t {
        const char* what;
        member_writer_t element7;
        std::int32_t var25;
    };
    const case_t cases[] = {
        {"true", [](ovd::value_writer_t& w) { w.put_bool(true); }, 1},
        {"an integer", [](ovd::value_writer_t& w) { w.put_int32(5); }, 5},
        {"a text", [](ovd::value_writer_t& w) { w.put_key("x"); }, 0},
    };
    for (const case_t& c : cases) {
        system_t& system = read_into_new_system([&](ovd::value_writer_t& w) {
            w.put_key("general");
            ovd::value_writer_t general = w.begin_nested();
            for (const std::int32_t value : {12, 2, 150, 7, 0x10, 3, 0})
                general.put_int32(value);
            c.element7(general);
        });
        EXPECT_EQ(system.world.var25_flag, c.var25) << c.what;
        EXPECT_EQ(data::get_variable(25), c.var25 != 0 ? 1 : 0) << c.what;
        EXPECT_EQ(system.handled_cell, 12) << c.what;
        EXPECT_EQ(system.win_event, 2);
        EXPECT_EQ(system.walk_points, 150);
        EXPECT_EQ(system.rescue_enabled, 1); // 7 read as a boolean
        EXPECT_EQ(system.world.flag_words[1], 0x10u);
        EXPECT_TRUE(system.zako_reserved);
        EXPECT_FALSE(system.defeat_recorded);
        // Elements 8-11 missing: false, 0, 0 and an environment cell holding 0.
        EXPECT_FALSE(system.world.debug_flag);
        ASSERT_NE(system.environment, nullptr);
        EXPECT_EQ(*system.environment, 0u);
        release_process();
    }
}

TEST_F(BattleState, WorldConditionsAndRecords)
{
    data::set_variable(25, 0);
    system_t& system = read_into_new_system([](ovd::value_writer_t& w) {
        w.put_key("gacnd");
        {
            ovd::value_writer_t both = w.begin_nested();
            {
                ovd::value_writer_t keys = both.begin_nested();
                for (const std::int32_t key : {11, 12, 13})
                    keys.put_int32(key);
            }
            ovd::value_writer_t flags = both.begin_nested();
            flags.put_uint32(0x100);
            flags.put_uint32(0x200);
        }
        put_ints(w, "alert", {4});
        put_ints(w, "anacoustic", {});
        w.put_key("loss");
        w.begin_nested().close();
        put_ints(w, "stw", {6});
        put_ints(w, "poison_rain", {2, 9});
        w.put_key("dkfh");
        w.begin_nested().put_float(0.5f);
    });
    const world_state_t& world = system.world;
    ASSERT_EQ(world.conditions.size(), 2u);
    EXPECT_EQ(world.conditions[1].key, 12);
    EXPECT_EQ(world.conditions[1].flags, 0x200u);
    EXPECT_EQ(world.combined & 0x300u, 0x300u);
    ASSERT_NE(world.alert, nullptr);
    EXPECT_EQ(world.alert->turns, 4);
    EXPECT_EQ(world.alert->rate_bonus, 1.0f);
    EXPECT_EQ(world.alert->count_bonus, 0);
    EXPECT_EQ(world.anacoustic, nullptr); // an empty array leaves none
    EXPECT_EQ(world.loss, nullptr);
    ASSERT_NE(world.stw, nullptr);
    EXPECT_EQ(world.stw->turns, 6);
    EXPECT_EQ(world.stw->hold, nullptr);
    ASSERT_NE(world.poison_rain, nullptr);
    EXPECT_EQ(*world.poison_rain, 2);
    ASSERT_NE(world.dkfh, nullptr);
    EXPECT_EQ(*world.dkfh, 0.5f);
}

TEST_F(BattleState, QueueSetsAndSeeds)
{
    struct case_t {
        const char* what;
        member_writer_t members;
        std::vector<std::int32_t> queue; // empty: no queue
        bool seeds_read;
    };
    const std::uint8_t sixteen[16] = {1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0};
    const case_t cases[] = {
        {"zeros leave no queue", [](ovd::value_writer_t& w) { put_ints(w, "hi", {0, 0}); }, {}, false},
        {"serials in order", [](ovd::value_writer_t& w) { put_ints(w, "hi", {7, 0, 3}); }, {7, 3}, false},
        {"15 bytes of seeds", [&](ovd::value_writer_t& w) { w.put_key("seeds"), w.put_bytes(sixteen, 15); }, {}, false},
        {"16 bytes of seeds", [&](ovd::value_writer_t& w) { w.put_key("seeds"), w.put_bytes(sixteen, 16); }, {},
         true},
    };
    for (const case_t& c : cases) {
        const run_seeds_t before = fresh_battle().seeds;
        release_process();
        system_t& system = read_into_new_system(c.members);
        EXPECT_EQ(queue_of(system), c.queue) << c.what;
        if (c.seeds_read) {
            EXPECT_EQ(system.seeds.x, 1u);
            EXPECT_EQ(system.seeds.w, 4u);
        } else {
            EXPECT_EQ(system.seeds.x, before.x) << c.what;
            EXPECT_EQ(system.seeds.w, before.w) << c.what;
        }
        release_process();
    }
    system_t& system = read_into_new_system([](ovd::value_writer_t& w) {
        put_ints(w, "lyki", {5, 0, 2, 5});
        put_ints(w, "lyriki", {-1});
    });
    EXPECT_EQ(system.lyki, (std::set<std::int32_t>{2, 5}));
    EXPECT_EQ(system.lyriki, (std::set<std::int32_t>{-1}));
}

TEST_F(BattleState, EachGeneratorPresentOrAbsent)
{
    const system_t& fresh = fresh_battle();
    const std::uint64_t reloc = fresh.rng_reloc.value(), item = fresh.rng_item.value(), acqs2 = fresh.rng_acqs[2].value();
    release_process();
    system_t& system = read_into_new_system([](ovd::value_writer_t& w) {
        w.put_key("rlocate");
        w.put_int64(std::int64_t(0xFEDCBA9876543210ull));
        w.put_key("rtrap");
        w.put_int32(3);
        w.put_key("rbomb");
        w.put_key("not a number");
        w.put_key("racqs");
        {
            ovd::value_writer_t acqs = w.begin_nested();
            acqs.put_int32(21);
            acqs.put_int32(22);
        }
        put_ints(w, "renemy", {31});
    });
    EXPECT_EQ(system.rng_locate.value(), 0xFEDCBA9876543210ull);
    EXPECT_EQ(system.rng_locate.words[0], 0x76543210u); // first word low
    EXPECT_EQ(system.rng_trap.value(), 3u);
    EXPECT_EQ(system.rng_reloc.value(), reloc);
    EXPECT_EQ(system.rng_item.value(), item);
    EXPECT_EQ(system.rng_bomb.value(), make_generator(system.seeds, rng_bomb_derivation).value());
    EXPECT_EQ(system.rng_acqs[0].value(), 21u);
    EXPECT_EQ(system.rng_acqs[1].value(), 22u);
    EXPECT_EQ(system.rng_acqs[2].value(), acqs2);
    ASSERT_NE(system.race_distributer, nullptr);
    EXPECT_EQ(system.race_distributer->rng.value(), 31u);
    EXPECT_EQ(system.race_distributer->hit_rng.value(),
              system_t::race_distributer_t(system.seeds).hit_rng.value());
}

TEST_F(BattleState, ADamagedResultIsKeptOutWithALogLine)
{
    const test::saved_tree_t document = document_of([](ovd::value_writer_t& w) {
        const std::uint8_t junk[] = {0x99, 0x01};
        w.put_key("result");
        w.put_bytes(junk, sizeof junk);
    });
    system_t& system = fresh_battle();
    data::change_latest_result().kind = 3;
    read_record_state(system, document.tree);
    EXPECT_EQ(data::unpack_latest_result().kind, 3);
    EXPECT_NE(log_text().find("battle\\state(1): warning: restore. the saved battle result is kept out"),
              std::string::npos);
}

TEST_F(BattleState, TheStratumSourceRoundTripsAndReadsLooseNumbers)
{
    const stratum_source_t sources[] = {
        {stratum_source_t::generated, 2, 7, 0, 0, string_t("grotto\\grotto")},
        {stratum_source_t::single_room, 2, 0, 12, 9, string_t("grotto")},
        {5, 1, 0, 0, 0, string_t()},
    };
    for (const stratum_source_t& source : sources) {
        const test::saved_tree_t saved =
            document_of([&](ovd::value_writer_t& w) { write_stratum_source(source, w); });
        const stratum_source_t read = read_stratum_source(saved.tree);
        EXPECT_EQ(read.kind, source.kind);
        EXPECT_EQ(read.ver, source.ver);
        EXPECT_EQ(read.rank, source.rank);
        EXPECT_EQ(read.x, source.x);
        EXPECT_EQ(read.z, source.z);
        EXPECT_EQ(std::string(read.name.view()), std::string(source.name.view()));
    }
    // A room's sizes as a real and as decimal text; a rank of type 2 is not read.
    const test::saved_tree_t loose = document_of([](ovd::value_writer_t& w) {
        w.put_key("type"), w.put_int32(2);
        w.put_key("rank"), w.put_int32(4);
        w.put_key("x"), w.put_float(11.75f);
        w.put_key("z"), w.put_key("70000");
    });
    const stratum_source_t read = read_stratum_source(loose.tree);
    EXPECT_EQ(read.rank, 0);
    EXPECT_EQ(read.x, 11);
    EXPECT_EQ(read.z, std::int16_t(70000));
    EXPECT_EQ(read_stratum_source({}).kind, 0);
}

TEST_F(BattleState, NoFloorNoDocument)
{
    system_t& system = fresh_battle();
    ovd::value_writer_t writer(ovd::value_writer_t::container_t::object);
    EXPECT_FALSE(save_state(system, writer));
    EXPECT_TRUE(encode_state(system).empty());
}

TEST_F(BattleState, AWrittenDocumentReadsBackTheSameValues)
{
    enter(1001, word(1, 0), 4);
    system_t& saved = fresh_battle();
    ASSERT_TRUE(saved.load_stratum(false));
    saved.pc_turns = 40, saved.en_turns = 38, saved.acted_a = false, saved.ex_turns = 77, saved.tw_turns = 3;
    saved.aux_turns_a = 5, saved.aux_turns_b = 6, saved.handled_cell = 123, saved.win_event = 2, saved.walk_points = 99;
    saved.rescue_enabled = 1, saved.zako_reserved = true, saved.defeat_recorded = true;
    saved.world.flag_words = {0, 0x20, 0x40, 0};
    saved.world.var25_flag = 6, saved.world.debug_flag = true, saved.world.world_counter = -4;
    *saved.environment = 0x301;
    saved.world.conditions = {{5, 0x1000}, {-2, 0x2}};
    saved.world.alert = std::make_unique<world_state_t::timed_state_t>(world_state_t::timed_state_t{3, 0.25f, 2});
    saved.world.loss = std::make_unique<std::int32_t>(4);
    saved.world.dkfh = std::make_unique<float>(0.75f);
    saved.world.stw = std::make_unique<world_state_t::stw_t>(world_state_t::stw_t{2, nullptr});
    saved.wake_queue = std::make_unique<std::deque<std::int32_t>>(std::deque<std::int32_t>{9, 4});
    saved.lyki = {3, 8};
    saved.race_distributer = std::make_unique<system_t::race_distributer_t>(saved.seeds);
    saved.race_distributer->hit_rng.next();
    saved.rng_bomb.next();
    saved.rng_acqs[3].next();
    data::change_latest_result().kind = 2;
    const std::vector<std::uint8_t> bytes = encode_state(saved);
    ASSERT_FALSE(bytes.empty());
    const std::uint64_t bomb = saved.rng_bomb.value();
    const run_seeds_t seeds = saved.seeds;
    const std::uint64_t hit = saved.race_distributer->hit_rng.value();
    // Advanced after the save: the read state continues from the saved one.
    saved.rng_bomb.next();
    release_process();
    data::change_latest_result().kind = -1;

    const test::saved_tree_t document = test::decoded(bytes);
    ASSERT_TRUE(document.tree.is_object());
    std::vector<std::string> keys;
    for (const ovd::member_t& member : document.tree.members()->members())
        keys.emplace_back(member.key);
    const std::vector<std::string> expected_keys = {"turn", "general", "gacnd", "alert", "loss", "hi", "radar",
                                                    "result", "lyki", "dkfh", "stw", "seeds", "reloc", "rlocate",
                                                    "ritem", "rtrap", "rbomb", "renemy", "racqs", "stratum",
                                                    "marker", "units", "lowers"};
    EXPECT_EQ(keys, expected_keys);
    EXPECT_EQ(read_stratum_source(document.tree["stratum"]).kind, stratum_source_t::generated);

    system_t& read = fresh_battle();
    read_state(read, document.tree);
    read_record_state(read, document.tree);
    EXPECT_EQ(read.pc_turns, 40u);
    EXPECT_EQ(read.en_turns, 38u);
    EXPECT_FALSE(read.acted_a);
    EXPECT_TRUE(read.acted_b);
    EXPECT_EQ(read.ex_turns, 77u);
    EXPECT_EQ(read.aux_turns_a, 5u);
    EXPECT_EQ(read.aux_turns_b, 6u);
    EXPECT_EQ(read.tw_turns, 3u);
    EXPECT_EQ(read.handled_cell, 123);
    EXPECT_EQ(read.win_event, 2);
    EXPECT_EQ(read.walk_points, 99);
    EXPECT_EQ(read.rescue_enabled, 1);
    EXPECT_TRUE(read.zako_reserved);
    EXPECT_TRUE(read.defeat_recorded);
    EXPECT_EQ(read.world.flag_words[1], 0x20u);
    EXPECT_EQ(read.world.flag_words[2], 0x40u);
    EXPECT_EQ(read.world.var25_flag, 6);
    EXPECT_TRUE(read.world.debug_flag);
    EXPECT_EQ(read.world.world_counter, -4);
    EXPECT_EQ(*read.environment, 0x301u);
    ASSERT_EQ(read.world.conditions.size(), 2u);
    EXPECT_EQ(read.world.conditions[1].key, -2);
    EXPECT_EQ(read.world.combined & 0x1062u, 0x1062u);
    ASSERT_NE(read.world.alert, nullptr);
    EXPECT_EQ(read.world.alert->rate_bonus, 0.25f);
    EXPECT_EQ(read.world.alert->count_bonus, 2);
    EXPECT_EQ(read.world.anacoustic, nullptr);
    EXPECT_EQ(*read.world.loss, 4);
    EXPECT_EQ(*read.world.dkfh, 0.75f);
    EXPECT_EQ(read.world.stw->turns, 2);
    EXPECT_EQ(read.world.poison_rain, nullptr);
    EXPECT_EQ(queue_of(read), (std::vector<std::int32_t>{9, 4}));
    EXPECT_EQ(read.lyki, (std::set<std::int32_t>{3, 8}));
    EXPECT_TRUE(read.lyriki.empty());
    EXPECT_EQ(data::unpack_latest_result().kind, 2);
    EXPECT_EQ(read.seeds.x, seeds.x);
    EXPECT_EQ(read.seeds.w, seeds.w);
    EXPECT_EQ(read.rng_bomb.value(), bomb);
    EXPECT_EQ(read.race_distributer->hit_rng.value(), hit);
}

TEST_F(BattleState, TheMarkerListReadsBackAndJunkGivesNone)
{
    EXPECT_EQ(read_marker_list(encode_marker_list({0x20000009, 3})), (std::set<std::uint32_t>{3, 0x20000009}));
    EXPECT_TRUE(read_marker_list(encode_marker_list({})).empty());
    const std::vector<std::uint8_t> junk = {0x08, 0xFF, 0x13};
    EXPECT_TRUE(read_marker_list(junk).empty());
    EXPECT_TRUE(read_marker_list({}).empty());
}

TEST_F(BattleState, ASaveOfALiveFloorCarriesItsDocument)
{
    const auto saved_battle = [] {
        const std::vector<std::uint8_t> saved = data::save_game_record();
        const std::vector<std::uint8_t> pending = data::game_record().battle.encoded();
        data::load_game_record(saved);
        std::vector<std::uint8_t> battle = data::game_record().battle.encoded();
        data::game_record().battle.restore(pending);
        return battle;
    };
    enter(1002, word(2, 0, 0x61));
    system_t& system = fresh_battle();
    EXPECT_TRUE(saved_battle().empty()); // no floor yet: nothing to restore from this save
    ASSERT_TRUE(system.load_stratum(false));
    const std::vector<std::uint8_t> document = saved_battle();
    EXPECT_FALSE(document.empty());
    EXPECT_EQ(document, encode_state(system));
    EXPECT_TRUE(data::game_record().battle.encoded().empty()); // the pending state is not touched
    release_process();
    data::game_record().battle.restore({4, 5});
    EXPECT_EQ(saved_battle(), (std::vector<std::uint8_t>{4, 5}));
}

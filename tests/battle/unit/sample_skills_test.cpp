// The sample game's skill lists: levels, the supersede row and the strong foe's extra skill; the
// skills' rows and the settings the rules read.
#include "battle/kit/config_fixture.h"
#include "battle/logic/attack/condition_giving.h"
#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/logic/ranges/target_filters.h"
#include "battle/text/bt_text.h"
#include "battle/text/text_message.h"
#include "documents/data_folder.h"
#include "platform/sys/clock.h"
#include "unit_fixture.h"

using namespace orvane;
using namespace orvane::battle::unit;

namespace {

using ids = std::vector<std::int32_t>;

// The sample tables beside the test program; the fixture tables come back afterwards.
class SampleSkills : public test::UnitTest {
protected:
    void SetUp() override
    {
        UnitTest::SetUp();
        tools::write_data_folder(ORVANE_SAMPLE_TABLES, test::test_data_folder());
        data::clear_game_data();
        // A fresh strong foe reseeds by the millisecond clock.
        platform::sys::set_tick_source([] { return std::uint32_t(4242); });
    }
    void TearDown() override
    {
        platform::sys::set_tick_source({});
        tools::write_data_folder(ORVANE_DATA_FIXTURES, test::test_data_folder());
        data::clear_game_data();
        UnitTest::TearDown();
    }
};

TEST_F(SampleSkills, ListsFollowLevelsAndSupersedeRows)
{
    struct case_t {
        std::int32_t race;
        std::int32_t level;
        ids skills;
        std::int32_t basic;
    };
    const case_t cases[] = {
        {10, 1, {0x10000001, 0x10010001}, 0x10000001},
        {10, 4, {0x10000001, 0x10010001}, 0x10000001},
        {10, 5, {0x10000001, 0x10010001, 0x10010005, 0x1000002C, 0x10010007}, 0x10000001}, // bind, call, bolt
        {10, 10, {0x10000001, 0x10010002, 0x10010005, 0x1000002C, 0x10010007}, 0x10000001}, // Cleave supersedes Slash
        {30, 4, {0x10000001}, 0x10000001},
        {30, 5, {0x10000001, 0x10010004}, 0x10000001},
        {110, 3, {0x10020001}, 0x10020001},
        {113, 3, {0x10020001, 0x10020002}, 0x10020001}, // the spores, weighted 40
        {190, 3, {0x10020003, 0x100200A0, 0x100200A1}, 0x10020003}, // its volley and thunder; a strong
                                                                     // foe's extra only with a floor
        {130, 1, {0x10020004}, 0x10020001}, // the effects' monsters: their own skill, the bite as basic
        {150, 1, {0x10020006, 0x10020007}, 0x10020001},
        {161, 1, {0x10020001}, 0x10020001},
        {240, 1, {0x10020040}, 0x10020001}, // the bomber's toss
        {270, 1, {0x10020070}, 0x10020001}, // the weaver's snares
        {280, 1, {0x10020080}, 0x10020001}, // the chieftain's ram
    };
    for (const case_t& c : cases) {
        const auto unit = fresh_enemy(race(c.race), c.level);
        EXPECT_EQ(unit->skill_ids(), c.skills) << c.race << " at " << c.level;
        EXPECT_EQ(unit->basic_skill().skill_id, c.basic) << c.race;
    }
}

TEST_F(SampleSkills, StrongFoeGetsTheSkillOfTheFloorsStrengthClass)
{
    ASSERT_TRUE(battle::initialize(false, true));
    battle::system_t& system = *battle::current_system();
    for (const auto& [strength, extra] : {std::pair{1, 0}, std::pair{2, 0x100801B4}, std::pair{3, 0x100801B5},
                                          std::pair{5, 0x100801B7}, std::pair{6, 0}}) {
        system.stage_rank_cache = strength;
        battle::unit::object_init_t init =
            make_unit_init(&system, counter, race(190), 3, 4, 2, side_strong_foe, source);
        init.fresh_spawn = true;
        init.spawn_level = 3;
        const auto foe = std::make_shared<enemy_unit_t>(init);
        ids expected{0x10020003, 0x100200A0, 0x100200A1};
        if (extra)
            expected.push_back(extra);
        EXPECT_EQ(foe->skill_ids(), expected) << strength;
    }
    // Without the strong-foe bit nothing is added.
    battle::unit::object_init_t init = make_unit_init(&system, counter, race(190), 3, 4, 2, 0, source);
    init.fresh_spawn = true;
    EXPECT_EQ(std::make_shared<enemy_unit_t>(init)->skill_ids(), (ids{0x10020003, 0x100200A0, 0x100200A1}));
}

// A computer-controlled unit falls back on its basic attack only when the row lets the computer
// choose it: without that no monster of the sample would ever strike.
TEST_F(SampleSkills, EveryMonsterAndCompanionStrikesWithAnAttackTheComputerMayChoose)
{
    for (const std::int32_t kind : {110, 113, 120, 190, 130, 140, 150, 160, 161, 170, 180, 240, 250, 251, 252, 270,
                                    280, 281}) {
        const auto unit = fresh_enemy(race(kind), 3);
        const std::int32_t basic = unit->basic_skill().skill_id;
        EXPECT_EQ(battle::logic::first_usable_skill(std::span(&basic, 1)), info::find_skillinf_by_key(basic))
            << kind << " " << std::hex << basic;
    }
    // The strong foe's extra skill is a candidate the computer may try.
    for (const std::int32_t extra : {0x100801B4, 0x100801B5, 0x100801B6, 0x100801B7})
        EXPECT_TRUE(info::find_skillinf_by_key(extra)->flag(0x54, 5)) << std::hex << extra;
}

TEST_F(SampleSkills, EverySkillAttacksTheFoeAheadAndTheRulesRunOnTheirDefaults)
{
    constexpr std::int32_t spore_skill = 0x10020002, sleep = 0x24000002, confusion = 0x24000006, hold = 0x24000007;
    constexpr std::int32_t effect_row_bit = 0x800000, cell_ahead = 0x22000001;
    for (const std::int32_t id : {0x10000001, 0x10010001, 0x10010002, 0x10010003, 0x10010004, 0x10010008, 0x10020001,
                                  0x10020002, 0x10020003, 0x100801B4, 0x100801B5, 0x100801B6, 0x100801B7}) {
        const auto rows = info::skill_rows(id);
        ASSERT_EQ(rows.size(), 1u) << std::hex << id;
        const info::skillinf_t& attack = rows[0];
        EXPECT_EQ(info::find_skillinf_by_key(id), &attack) << std::hex << id;
        EXPECT_EQ(attack.effect_kind, 2) << "no throw row leads";
        EXPECT_EQ(attack.reach_range, cell_ahead);
        EXPECT_EQ(attack.target_mask, 0xFF);
        for (const std::int32_t value : attack.values)
            EXPECT_FALSE(battle::logic::is_set(value)) << std::hex << id;
        EXPECT_GE(attack.reals[0], 1.0f);
        EXPECT_FALSE(battle::logic::is_set(double(attack.reals[3])));
        EXPECT_EQ(info::skill_rows(id | effect_row_bit).size(), id == spore_skill ? 1u : 0u) << std::hex << id;
    }
    // The party's own skills cost skill points and satiety; the others cost nothing.
    for (const std::int32_t id : {0x10010001, 0x10010002, 0x10010003, 0x10010004, 0x10010008}) {
        EXPECT_GT(info::skill_rows(id)[0].sp_cost, 0) << std::hex << id;
        EXPECT_GT(info::skill_rows(id)[0].satiety_cost, 0) << std::hex << id;
    }
    EXPECT_EQ(info::skill_rows(0x10000001)[0].sp_cost, 0);
    EXPECT_EQ(info::skill_rows(0x10020001)[0].satiety_cost, 0);
    EXPECT_EQ(info::skill_rows(0x10000020)[0].values[0], 300) << "the throw is announced";

    const info::skillinf_t& spores = info::skill_rows(spore_skill | effect_row_bit)[0];
    EXPECT_EQ(spores.effect_kind, 4);
    EXPECT_EQ(spores.param, sleep);
    EXPECT_EQ(spores.target_mask, 0xFF);

    // Every condition a skill gives or the rules name has its row, its stored passives and both
    // messages (taken again and first taken).
    battle::reset_bt_text(); // the texts of the sample, not those a test before read
    for (const std::int32_t condition : {sleep, confusion, hold}) {
        EXPECT_TRUE(info::find_condition(condition)) << std::hex << condition;
        EXPECT_FALSE(info::passive_rows(condition).empty()) << std::hex << condition;
        const std::int32_t base = battle::logic::condition_text_base(condition);
        for (const std::int32_t text : {base, base + 1})
            EXPECT_FALSE(battle::get_bt_text_plain(text).text.empty()) << text;
    }
    for (const std::int32_t text : {248, 249})
        EXPECT_FALSE(battle::get_bt_text_plain(text).text.empty()) << text;
    battle::reset_bt_text();

    // The sample's btConfig leaves the rules' entries out, so their defaults are taken.
    EXPECT_EQ(battle::logic::config::confusion_flag_chance.read(), 0.5);
    EXPECT_EQ(battle::logic::config::pinch_ratio.read(), 0.2);
    EXPECT_EQ(battle::logic::config::ai_sight_radius.read(), 2);
}

} // namespace

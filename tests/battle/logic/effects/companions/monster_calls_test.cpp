#include "battle/kit/config_fixture.h"
#include "battle/kit/stream_audit.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/effects/companions/monster_calls.h"
#include "battle/logic/rules/game_rules.h"
#include "battle/logic/action_test.h"
#include "battle/logic/effects/companions/arrival_watch.h"
#include "battle/logic/effects/companions/companion_rows.h"
#include "battle/system/world/system.h"
#include "battle/turn/step/turn_rules.h"
#include "battle/unit/unit.h"
#include "data/tables/lookups.h"

#include <climits>
#include <set>

using namespace orvane;
using namespace orvane::test;
namespace act = orvane::battle::act;
namespace logic = orvane::battle::logic;

namespace {

constexpr std::int32_t inert_kind = 1011;
constexpr std::int32_t summon_skill = 0x10800777; // bit 23 set: its "btParam" node is 0x10000777

// The player's sight hides the first unit it is asked about while a record of its own lives; the
// record it gives for any later one has already expired.
struct hiding_sight_t : battle::turn_rules_t {
    void update_sight_of(battle::unit::unit_t&, battle::unit::unit_t& unit, std::int32_t,
                         logic::scoped_t& results) override
    {
        if (!record) {
            record = std::make_shared<int>(0);
            results.hides.push_back({unit.unit_id, record});
        } else {
            results.hides.push_back({unit.unit_id, std::make_shared<int>(0)});
        }
    }
    std::shared_ptr<void> record;
};

// 'a', an enemy, summons around the player 'p'; 'e' is another enemy, 'i' an inert one.
class MonsterCalls : public ActionTest {
protected:
    void SetUp() override
    {
        ActionTest::SetUp();
        logic::install_game_rules();
        set_log_texts({{114, "arrived"}});
        legend.units['a'] = {.race = 20, .side = 0x0100};
        legend.units['p'] = {.race = 10, .side = 0x01};
        legend.units['e'] = {.race = 20, .side = 0x0100};
        legend.units['i'] = {.race = inert_kind, .side = 0x0100};
        draw();
    }
    void TearDown() override
    {
        if (params_written)
            restore_fixture_document("btParam");
        ActionTest::TearDown();
    }

    void draw()
    {
        system().units.clear();
        build({"###########", "#.........#", "#.........#", "#....p....#", "#.........#", "#a......ei#", "###########"},
              legend);
        watch.note(system());
    }

    // A use of the row on the player as the target, the subject hit as asked.
    template <class Action>
    bool use(std::int32_t hit_level = 2)
    {
        Action action(context(), skill_row);
        const auto target = state_of('p');
        act::subject_t& subject = logic::find_or_add_subject(*order, floor.unit('p'));
        subject.hit_level = hit_level;
        return action.run(subject, *target);
    }

    std::vector<battle::unit::unit_t*> arrived() const { return watch.arrived(system()); }

    void summon_from(std::int32_t source, std::int32_t count)
    {
        skill_row.id = summon_skill;
        skill_row.param = source;
        skill_row.values[0] = 5; // level
        skill_row.values[1] = count;
        skill_row.values[3] = 2; // distance
        skill_row.reals[0] = 1.0f;
    }

    void write_deliverable(const char* tiers)
    {
        write_params(std::string(R"({")") + std::to_string(summon_skill & ~(1 << 23)) + R"(": {"deliverable": )" + tiers
                     + "}}");
        params_written = true;
    }

    legend_t legend;
    arrival_watch_t watch;
    bool params_written = false;
};

TEST_F(MonsterCalls, ACallOfNoEnemiesStillAnswersAndVoicesThePreChosenTarget)
{
    skill_row.param = 0;
    command.target_object = floor.shared_unit('e');
    EXPECT_TRUE(use<logic::call_t>());
    EXPECT_TRUE(arrived().empty());
    EXPECT_TRUE(log_messages().empty());
    const act::subject_t& subject = logic::find_or_add_subject(*order, floor.unit('p'));
    EXPECT_EQ(subject.ids, (std::vector<std::int32_t>{13}));
    // A missed target calls nothing.
    EXPECT_FALSE(use<logic::call_t>(1));
}

TEST_F(MonsterCalls, CalledUnitsGetTheirActorsWithTheActionDroppingInOrFadingInWhenUnseen)
{
    // The floor's enemies are all of race 20 (column 1 of the header row).
    info::floorinf_t floor_row = *info::find_floor(5);
    std::fill(std::begin(floor_row.enemy_weights), std::end(floor_row.enemy_weights), 0.0f);
    floor_row.enemy_weights[1] = 1.0f;
    system().floor_info->floor_row = &floor_row;
    system().race_distributer.reset();
    floor.unit('p').pc().sight_handle = std::make_shared<std::uint32_t>(3);
    hiding_sight_t sight;
    battle::install_turn_rules(&sight);
    skill_row.param = 2;
    shown().actor_records.clear();
    const bool answer = use<logic::call_t>();
    battle::install_turn_rules(nullptr);
    ASSERT_TRUE(answer);
    const auto units = arrived();
    ASSERT_EQ(units.size(), 2u);
    EXPECT_TRUE(shown().actor_records.empty()) << "no actor is made before the action plays";
    const std::vector<const act::add_actor_t*> actors = arrival_actors(*order);
    ASSERT_EQ(actors.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(actors[i]->kept.get(), units[i]);
        EXPECT_EQ(actors[i]->serial, units[i]->unit_id);
        EXPECT_EQ(actors[i]->hp, units[i]->get_hp());
        EXPECT_EQ(actors[i]->max_hp, units[i]->get_max_hp());
        EXPECT_EQ(actors[i]->flag, 1);
        EXPECT_EQ(actors[i]->released, (std::vector<std::shared_ptr<void>>{nullptr}));
    }
    EXPECT_EQ(actors[0]->style, 4);
    EXPECT_EQ(actors[0]->hide_record.lock(), sight.record);
    EXPECT_EQ(actors[1]->style, 1);
    EXPECT_TRUE(actors[1]->hide_record.expired());
}

TEST_F(MonsterCalls, ASummonOfOneKindSurroundsThePlayerAndCountsTheUse)
{
    summon_from(plain_kind, 2);
    const Xorshift::xorshift_t<64> random_2 = floor.unit('a').ai().random_2;
    shown().actor_records.clear();
    bool answer = false;
    const stream_steps_t drawn = streams_drawn_by([&] { answer = use<logic::e_summon_t>(); });
    EXPECT_TRUE(answer);
    EXPECT_TRUE(drawn.contains("spawn"));
    EXPECT_EQ(floor.unit('a').ai().random_2.words, random_2.words) << "a fixed kind draws nothing of the summoner";
    EXPECT_EQ(floor.unit('a').ai().summon_count, 1u);
    const auto units = arrived();
    ASSERT_EQ(units.size(), 2u);
    const battle::unit::unit_t& player = floor.unit('p');
    for (battle::unit::unit_t* unit : units) {
        EXPECT_EQ(unit->race->id, plain_kind);
        EXPECT_LE(std::abs(unit->area.x0 - player.area.x0), 4);
        EXPECT_LE(std::abs(unit->area.y0 - player.area.y0), 4);
        EXPECT_TRUE(unit->ai().turn_hold_1 && unit->ai().effect_hold) << "it acts no more this turn";
    }
    EXPECT_TRUE(shown().actor_records.empty()) << "the actors come with the action, each once";
    EXPECT_EQ(arrival_styles(*order), (std::vector<std::int32_t>{1, 1}));
    EXPECT_EQ(log_messages(), (std::vector<std::string>{"arrived"}));
}

TEST_F(MonsterCalls, WhenEveryCandidateCellIsTakenTheUnitsComeBesideThem)
{
    // At distance 0 the candidates are the player's cell and its eight neighbours, all taken.
    system().units.clear();
    build({"#########", "#.......#", "#.eee...#", "#.epe...#", "#.eee...#", "#......a#", "#########"}, legend);
    watch.note(system());
    summon_from(plain_kind, 2);
    skill_row.values[3] = 0;
    ASSERT_TRUE(use<logic::e_summon_t>());
    const auto units = arrived();
    ASSERT_EQ(units.size(), 2u);
    const battle::unit::unit_t& player = floor.unit('p');
    // The placement search goes on from the taken cells to the nearest free ones.
    for (const battle::unit::unit_t* unit : units) {
        const std::int32_t distance =
            std::max(std::abs(unit->area.x0 - player.area.x0), std::abs(unit->area.y0 - player.area.y0));
        EXPECT_GE(distance, 2);
        EXPECT_LE(distance, 3);
    }
}

TEST_F(MonsterCalls, ASummonWithoutKindsAnswersFalseButCountsTheUse)
{
    struct case_t {
        const char* name;
        std::int32_t source;
        std::int32_t count;
    } const cases[] = {
        {"an id without a row", 9999, 2},
        {"an id that is no unit", 2010, 2},
        {"none asked", plain_kind, 0},
    };
    std::uint32_t uses = 0;
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        summon_from(c.source, c.count);
        EXPECT_FALSE(use<logic::e_summon_t>());
        EXPECT_EQ(floor.unit('a').ai().summon_count, ++uses);
        EXPECT_TRUE(arrived().empty());
    }
}

TEST_F(MonsterCalls, TheDeliverableTiersFollowTheUseCountOrTheDrawOrder)
{
    write_deliverable(R"([{"1": [2201]}, {"1": [2211]}])");
    struct case_t {
        const char* name;
        std::int32_t source;
        std::uint32_t uses_before;
        std::vector<std::int32_t> kinds;
    } const cases[] = {
        {"the first tier", -1, 0, {plain_kind, plain_kind, plain_kind}},
        {"past the end, the last tier", -1, 7, {family_a, family_a, family_a}},
        {"the tiers in turn, the last repeating", -2, 0, {plain_kind, family_a, family_a}},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        draw();
        battle::unit::unit_t& summoner = floor.unit('a');
        summoner.ai().summon_count = c.uses_before;
        Xorshift::xorshift_t<64> random_2 = summoner.ai().random_2;
        random_2.next();
        summon_from(c.source, 3);
        EXPECT_TRUE(use<logic::e_summon_t>());
        EXPECT_EQ(summoner.ai().random_2.words, random_2.words) << "the stored stream moves one step";
        std::multiset<std::int32_t> kinds;
        for (const battle::unit::unit_t* unit : arrived())
            kinds.insert(unit->race->id);
        EXPECT_EQ(kinds, std::multiset<std::int32_t>(c.kinds.begin(), c.kinds.end()));
    }
}

TEST_F(MonsterCalls, OnAPlayersSkillTheSummonDoesNothing)
{
    legend.units['a'] = {.race = 10, .side = 0x01};
    legend.units['p'] = {.race = 20, .side = 0x0100};
    draw();
    summon_from(plain_kind, 2);
    bool answer = true;
    EXPECT_NO_THROW(answer = use<logic::e_summon_t>());
    EXPECT_FALSE(answer);
    EXPECT_TRUE(arrived().empty());
}

TEST_F(MonsterCalls, TheJudgeCountsLivingEnemiesNotInertAgainstTheLimit)
{
    // 'a' and 'e' count; the inert 'i' does not, nor a dead enemy.
    struct case_t {
        std::int32_t limit;
        std::int32_t answer;
    } const cases[] = {{1, 2}, {2, 0}, {INT_MAX, 0}};
    for (const bool e_dead : {false, true})
        for (const case_t& c : cases) {
            SCOPED_TRACE(std::to_string(c.limit) + (e_dead ? ", 'e' dead" : ""));
            floor.unit('e').set_hp(e_dead ? 0.0 : 50.0, false);
            skill_row.values[2] = c.limit;
            const std::int32_t expected = e_dead && c.limit == 1 ? 0 : c.answer;
            EXPECT_EQ(logic::judge_e_summon(floor.unit('a'), floor.unit('p'), skill_row), expected);
        }
}

} // namespace

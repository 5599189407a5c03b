#include "battle/act/suborders/actor_change_suborders.h"
#include "battle/act/suborders/actor_suborders.h"
#include "battle/act/suborders/marker_suborders.h"
#include "battle/logic/attack/condition_giving.h"
#include "battle/logic/effects/field/detection_actions.h"
#include "battle/logic/candidates/row_applicability.h"
#include "battle/logic/action_test.h"
#include "battle/system/world/system.h"
#include "battle/unit/factories.h"
#include "battle/unit/lower.h"
#include "data/tables/lookups.h"
#include "battle/unit/unit.h"
#include "data/record/run_records.h"

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <vector>

using namespace orvane;
using namespace orvane::test;
namespace act = orvane::battle::act;
namespace logic = orvane::battle::logic;

namespace detection_test {

// 'a' (a foe) acts; 'p' is the player, 'e' a foe and 'l' a leader. Floor objects: 't' traps of
// kind 3 that start hidden, 'h' a shelter (kind 4, trap kind 5), 'v' a kind-5 trap, 'o' a floor
// item, and `other` an object of kind 12.
class Detection : public ActionTest {
protected:
    void SetUp() override
    {
        ActionTest::SetUp();
        legend_t legend = enemies("ae");
        legend.units['p'] = {.race = 10, .side = 0x01};
        legend.units['l'] = {.race = 20, .side = 0x0200};
        legend.lowers['t'] = {.race = 2010};
        legend.lowers['h'] = {.race = 2011};
        legend.lowers['v'] = {.race = 2012};
        legend.lowers['o'] = {.race = 600};
        build({"##########", "#a.p.t.h.#", "#e.l.vo..#", "#....t...#", "##########"}, legend);
        other = std::make_shared<battle::unit::lower_t>(battle::unit::make_object_init(
            &system(), *system().serial_counter, *info::find_unitinf(2020), 7, 2));
        system().lowers.add(other);
        set_log_texts({{7, "7"}, {86, "86"}, {88, "88"}, {400, "400"}});
        system().world.flag_words = {};
        system().world.conditions.clear();
        system().world.merge_flag_words();
    }

    template <class Action>
    bool act_on_floor()
    {
        Action action(context(), skill_row);
        logic::unit_states_t targets;
        return action.global_before_compute(targets);
    }

    bool detect(std::uint32_t word, std::int32_t duration, std::int32_t radius = info::unset_int)
    {
        skill_row.param = std::int32_t(word);
        skill_row.values[0] = duration;
        skill_row.values[1] = radius;
        return act_on_floor<logic::detector_t>();
    }

    bool jam(std::uint32_t word)
    {
        skill_row.param = std::int32_t(word);
        return act_on_floor<logic::jamming_t>();
    }

    battle::unit::ltrap_t& trap(char letter, int which = 0) const
    {
        auto found = floor.lowers.find(letter);
        std::advance(found, which);
        return dynamic_cast<battle::unit::ltrap_t&>(*found->second);
    }

    std::set<std::int32_t> lying() const
    {
        std::set<std::int32_t> serials;
        for (const auto& entry : system().lowers.entries)
            serials.insert(entry.lower->unit_id);
        return serials;
    }

    std::int32_t serial(char letter) const
    {
        return letter == 'x' ? other->unit_id : floor.lowers.find(letter)->second->unit_id;
    }

    std::shared_ptr<battle::unit::lower_t> other; // 'x'
};

TEST_F(Detection, APermanentDetectionStaysUntilJammed)
{
    battle::world_state_t& world = system().world;
    EXPECT_TRUE(detect(0x06, INT_MAX));
    EXPECT_EQ(world.flag_words[1], 0x06u);
    EXPECT_TRUE(world.conditions.empty());
    EXPECT_EQ(world.combined, 0x06u);
    const auto markers = suborders<act::update_marker_t>();
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0]->visibility, 0x06);
    EXPECT_EQ(lines(), std::vector<std::string>{"86"});

    order->suborders.clear();
    EXPECT_TRUE(jam(0x06));
    EXPECT_EQ(world.flag_words[1], 0u);
    EXPECT_EQ(world.combined, 0u);
    EXPECT_EQ(suborders<act::update_marker_t>().size(), 1u);
    EXPECT_TRUE(lines().empty());
}

TEST_F(Detection, JammingEndsTimedEntriesThatLoseAllTheirBits)
{
    battle::world_state_t& world = system().world;
    EXPECT_TRUE(detect(0x03, 5));
    EXPECT_TRUE(detect(0x04, 2));
    ASSERT_EQ(world.conditions.size(), 2u);
    EXPECT_EQ(world.conditions[0].key, 5);
    EXPECT_EQ(world.combined, 0x07u);
    EXPECT_EQ(lines(), (std::vector<std::string>{"7"}));

    EXPECT_TRUE(jam(0x05));
    ASSERT_EQ(world.conditions.size(), 1u) << "the entry that only had bit 2 is gone";
    EXPECT_EQ(world.conditions[0].flags, 0x02u);
    EXPECT_EQ(world.combined, 0x02u);
}

TEST_F(Detection, FindingTrapsShowsTheHiddenOnesTheFirstWithItsSound)
{
    trap('t', 0).ext = true;
    trap('t', 1).ext = true;
    EXPECT_TRUE(detect(0x08, 3));
    EXPECT_FALSE(trap('t', 0).ext);
    EXPECT_FALSE(trap('t', 1).ext);
    const auto ignitions = suborders<act::ignite_actor_t>();
    ASSERT_EQ(ignitions.size(), 2u);
    EXPECT_EQ(ignitions[0]->on, 1);
    EXPECT_EQ(ignitions[0]->sound, 1);
    EXPECT_EQ(ignitions[1]->sound, 0);
    EXPECT_EQ(lines(), std::vector<std::string>{"88"});

    // Nothing hidden is left: no ignition, the same text.
    order->suborders.clear();
    EXPECT_TRUE(detect(0x08, 3));
    EXPECT_TRUE(suborders<act::ignite_actor_t>().empty());
    EXPECT_EQ(lines(), std::vector<std::string>{"88"});
    order->suborders.clear();
    EXPECT_TRUE(detect(0x09, 3));
    EXPECT_EQ(lines(), std::vector<std::string>{"7"}) << "the whole map's text comes first";
}

TEST_F(Detection, AWiderSightIsTakenOnceAndThePlayersSightComputedAgain)
{
    logic::relocated_units().clear();
    data::change_party_record().sight_radius = 2;
    EXPECT_TRUE(detect(0x02, 3, 4));
    EXPECT_EQ(system().world.sight, 4);
    EXPECT_EQ(data::party_record().sight_radius, 0);
    EXPECT_EQ(logic::relocated_units().size(), 1u);

    data::change_party_record().sight_radius = 2;
    EXPECT_TRUE(detect(0x02, 3, 4));
    EXPECT_TRUE(detect(0x02, 3));
    EXPECT_EQ(system().world.sight, 4);
    EXPECT_EQ(data::party_record().sight_radius, 2) << "unchanged";
    logic::relocated_units().clear();
}

TEST_F(Detection, TheComputerDetectsOnlyWhatIsNotDetectedForGood)
{
    skill_row.param = 0x06;
    const battle::unit::unit_t& user = floor.unit('a');
    system().world.conditions = {{5, 0x06}};
    system().world.merge_flag_words();
    EXPECT_EQ(logic::judge_detector(user, floor.unit('p'), skill_row), 0) << "timed bits only";
    system().world.flag_words[1] = 0x0E;
    EXPECT_EQ(logic::judge_detector(user, floor.unit('p'), skill_row), 2);
    ASSERT_TRUE(logic::class_test(16));
}

TEST_F(Detection, ARetreatIsAskedForOnceAndHoldsTheFloorUntilShown)
{
    data::change_latest_result() = {};
    EXPECT_TRUE(act_on_floor<logic::retreat_t>());
    EXPECT_EQ(data::unpack_latest_result().kind, 1);
    const auto releases = suborders<act::discard_object_t<7>>();
    ASSERT_EQ(releases.size(), 1u);
    ASSERT_EQ(system().hold_list.size(), 1u);
    EXPECT_EQ(system().hold_list[0].lock(), releases[0]->object);

    data::change_latest_result().kind = 3;
    EXPECT_TRUE(act_on_floor<logic::retreat_t>());
    EXPECT_EQ(data::unpack_latest_result().kind, 3) << "a result already set stays";
}

TEST_F(Detection, RemovalClearsTheSelectedObjectsOutsideShelters)
{
    struct case_t {
        const char* name;
        std::uint32_t word;
        std::vector<char> removed;
    };
    for (const case_t& c : {case_t{"nothing selected but the other kinds", 0, {'x'}},
                            case_t{"kind 5 and the items", 0x30, {'v', 'o', 'x'}},
                            case_t{"kind 4: the shelter lies on a shelter's cell", 0x08, {'x'}}}) {
        SCOPED_TRACE(c.name);
        SetUp();
        skill_row.param = std::int32_t(c.word);
        skill_row.values[0] = 400;
        const std::int32_t counter = system().lowers.change_counter;
        std::set<std::int32_t> expected = lying();
        std::vector<std::int32_t> erased;
        for (const char letter : c.removed) {
            expected.erase(serial(letter));
            erased.push_back(serial(letter));
        }
        EXPECT_TRUE(act_on_floor<logic::remove_t>());
        EXPECT_EQ(lying(), expected);
        const auto erases = suborders<act::erase_actors_t>();
        ASSERT_EQ(erases.size(), 1u);
        std::ranges::sort(erased);
        std::vector<std::int32_t> told = erases[0]->units;
        std::ranges::sort(told);
        EXPECT_EQ(told, erased);
        EXPECT_NE(system().lowers.change_counter, counter);
        const auto told_lines = suborders<act::show_log_t<5>>();
        ASSERT_EQ(told_lines.size(), 1u);
        EXPECT_STREQ(told_lines[0]->message.c_str(), "400");
    }
}

TEST_F(Detection, OnAShelterOnlyTheUsersOwnCellIsCleared)
{
    const auto& shelter = *floor.lowers.find('h')->second;
    floor.unit('a').area = {shelter.x, shelter.z, shelter.x + 1, shelter.z + 1};
    actor = state_of('a');
    skill_row.param = 0x38;
    EXPECT_TRUE(act_on_floor<logic::remove_t>());
    std::set<std::int32_t> expected{other->unit_id};
    for (const auto& [letter, lower] : floor.lowers)
        if (letter != 'h')
            expected.insert(lower->unit_id);
    EXPECT_EQ(lying(), expected);
}

TEST_F(Detection, RemovalHidesOnlyLivingFoesThatAreNoLeaders)
{
    skill_row.param = 0x02;
    EXPECT_TRUE(run_hit<logic::remove_t>('e'));
    EXPECT_EQ(hit_subject->doa, info::unset_int);
    const auto hides = suborders<act::hide_actor_t>();
    ASSERT_EQ(hides.size(), 1u);
    EXPECT_EQ(hides[0]->unit, floor.unit('e').unit_id);
    EXPECT_EQ(hides[0]->make_token, 1);

    EXPECT_FALSE(run_hit<logic::remove_t>('l')) << "a leader";
    EXPECT_FALSE(run_hit<logic::remove_t>('p')) << "the party";
    floor.unit('e').set_hp(0.5, false);
    EXPECT_FALSE(run_hit<logic::remove_t>('e')) << "below 1 HP";
    skill_row.param = 0x38;
    EXPECT_FALSE(run_hit<logic::remove_t>('a')) << "the row does not hide";
    EXPECT_EQ(suborders<act::hide_actor_t>().size(), 1u);
}

} // namespace detection_test

#include "battle/act/suborders/actor_suborders.h"
#include "battle/act/suborders/marker_suborders.h"
#include "battle/logic/candidates/row_applicability.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/effects/units/forgetting_actions.h"
#include "battle/logic/action_test.h"
#include "battle/system/world/system.h"
#include "battle/unit/lower.h"
#include "battle/unit/unit.h"
#include "data/items/item_list.h"
#include "data/record/run_records.h"
#include "data/tables/lookups.h"
#include "data/tables/row_layouts.h"
#include "foundation/runtime/random.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace orvane;
using namespace orvane::test;
namespace act = orvane::battle::act;
namespace logic = orvane::battle::logic;

namespace forgetting_test {

constexpr std::int32_t known_kind = 600; // known by default
constexpr std::int32_t unknown_kind = 601;
constexpr std::int32_t weapon = 700;
constexpr std::int32_t unignited_kind = 2010; // a trap that starts unignited
constexpr std::int32_t plain_trap = 2011;

data::item_list_t& inventory()
{
    return data::item_list_t::change(data::item_list_id::inventory);
}

data::item_t item(std::int32_t id, bool identified)
{
    data::item_t slot(info::find_unitinf(id), identified ? 2 : 1);
    slot.id = id;
    if (!slot.is_equipment())
        slot.owner_or_count = 1;
    return slot;
}

// 'a' (a foe) acts; 'p' is the player, 'i' an inert unit, 't' and 's' traps that start hidden,
// 'u' a trap that does not, 'o' a floor item.
class Forgetting : public ActionTest {
protected:
    void SetUp() override
    {
        ActionTest::SetUp();
        use_floor(map_rows());
        set_log_texts({{136, "136"}, {147, "147"}, {148, "148"}});
        system().difficulty = &plain_difficulty; // the fixture's own keeps everything detected
    }

    virtual std::vector<std::string> map_rows() const
    {
        return {"##########", "#a.p.t.so#", "#i....u..#", "##########"};
    }

    void use_floor(const std::vector<std::string>& rows)
    {
        legend_t legend = enemies("a");
        legend.units['p'] = {.race = 10, .side = 0x01};
        legend.units['i'] = {.race = 2005, .side = 0x0100, .size = 1};
        legend.lowers['t'] = {.race = unignited_kind};
        legend.lowers['s'] = {.race = unignited_kind};
        legend.lowers['u'] = {.race = plain_trap};
        legend.lowers['o'] = {.race = known_kind};
        build(rows, legend);
    }

    battle::unit::ltrap_t& trap(char letter) const
    {
        return dynamic_cast<battle::unit::ltrap_t&>(*floor.lowers.find(letter)->second);
    }

    bool forget_map()
    {
        logic::forget_map_t action(context(), skill_row);
        logic::unit_states_t targets;
        return action.global_before_compute(targets);
    }



    static std::vector<bool> identified_states()
    {
        std::vector<bool> states;
        for (const data::item_t& slot : inventory().slots)
            states.push_back((slot.flags & data::item_identification_bits) == data::item_identified);
        return states;
    }

    info::difficultyinf_t plain_difficulty{};
};

TEST_F(Forgetting, TheMapForgetsTheSkillsDetectionAndSightButNotOtherSources)
{
    struct case_t {
        const char* name;
        std::array<std::uint32_t, 4> words;
        std::vector<std::string> lines;
        std::uint32_t combined;
    };
    for (const case_t& c : {case_t{"another source reveals the map", {0, 0x7F, 0x01, 0}, {"147"}, 0x41},
                            case_t{"the map was the skill's", {0, 0x7F, 0, 0}, {"147", "148"}, 0x40},
                            case_t{"never revealed", {0, 0x02, 0, 0}, {"147"}, 0}}) {
        SCOPED_TRACE(c.name);
        battle::world_state_t& world = system().world;
        world.flag_words = c.words;
        world.conditions = {{5, 0x08}, {3, 0x10}};
        world.merge_flag_words();
        world.sight = 4;
        data::change_party_record().sight_radius = 3;
        data::change_dungeon_record().marker = 0xF5;
        order->suborders.clear();

        EXPECT_TRUE(forget_map());
        EXPECT_EQ(world.flag_words[1], c.words[1] & ~0x3Fu);
        EXPECT_TRUE(world.conditions.empty());
        EXPECT_EQ(world.combined, c.combined);
        EXPECT_EQ(world.sight, 0);
        EXPECT_EQ(data::party_record().sight_radius, 0);
        EXPECT_EQ(data::dungeon_record().marker, 0xF0);
        EXPECT_EQ(lines(), c.lines);
        const auto markers = suborders<act::reset_marker_t>();
        ASSERT_EQ(markers.size(), 1u);
        EXPECT_EQ(markers[0]->visibility, std::int32_t(c.combined));
    }
}

TEST_F(Forgetting, TrapsThatStartHiddenAreHiddenAgainButTheOneThatSetTheSkillOff)
{
    trap('t').ext = false;
    trap('s').ext = false;
    trap('u').ext = false;
    command.target_object = floor.lowers.find('t')->second;
    EXPECT_TRUE(forget_map());
    EXPECT_FALSE(trap('t').ext);
    EXPECT_TRUE(trap('s').ext);
    EXPECT_FALSE(trap('u').ext) << "a kind that starts shown";
    const auto ignitions = suborders<act::ignite_actor_t>();
    ASSERT_EQ(ignitions.size(), 1u);
    EXPECT_EQ(ignitions[0]->unit, trap('s').unit_id);
    EXPECT_EQ(ignitions[0]->on, 0);
    EXPECT_EQ(ignitions[0]->sound, 0);

    // Every floor object's marker and the inert unit's stay.
    const auto markers = suborders<act::reset_marker_t>();
    ASSERT_EQ(markers.size(), 1u);
    std::set<std::int32_t> kept{floor.unit('i').unit_id};
    for (const auto& [letter, lower] : floor.lowers)
        kept.insert(lower->unit_id);
    EXPECT_EQ(markers[0]->units, kept);
    EXPECT_TRUE(order->user.ids.empty()) << "a foe's skill";
}

// No floor object and no inert unit.
class ForgettingOnABareFloor : public Forgetting {
protected:
    std::vector<std::string> map_rows() const override { return {"#####", "#a.p#", "#####"}; }
};

TEST_F(ForgettingOnABareFloor, WithNothingToKeepTheDetectionIsSimplyUpdated)
{
    system().world.flag_words = {0, 0, 0x4, 0};
    system().world.merge_flag_words();
    EXPECT_TRUE(forget_map());
    EXPECT_TRUE(suborders<act::reset_marker_t>().empty());
    const auto updates = suborders<act::update_detect_so>();
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0]->visibility, 0x4);
}

TEST_F(Forgetting, AFullyDetectedDifficultyRefusesAndThePlayerSaysSo)
{
    info::difficultyinf_t detected{};
    detected.flags = 0x01;
    system().difficulty = &detected;
    order = logic::make_action_order(act::user_t(floor.unit('p'), false, false), skill_row, nullptr, 0, nullptr);
    actor = state_of('p');
    system().world.flag_words[1] = 0x3;
    system().world.merge_flag_words();
    EXPECT_FALSE(forget_map());
    EXPECT_EQ(system().world.flag_words[1], 0x3u);
    EXPECT_TRUE(order->suborders.empty());
    EXPECT_TRUE(order->user.ids.empty()) << "no object set it off";

    command.target_object = floor.lowers.find('u')->second;
    EXPECT_FALSE(forget_map());
    EXPECT_EQ(order->user.ids, std::vector<std::int32_t>{14});
    system().difficulty = &plain_difficulty;

    // On another difficulty the same use is heard with the usual voice.
    order->user.ids.clear();
    EXPECT_TRUE(forget_map());
    EXPECT_EQ(order->user.ids, std::vector<std::int32_t>{13});
}

TEST_F(Forgetting, TwoIdentifiedItemsMakeTheWholeInventoryForgotten)
{
    skill_row.param = 0;
    inventory().insert(item(unknown_kind, true));
    inventory().insert(item(unknown_kind, true));
    inventory().insert(item(unknown_kind, false));
    data::item_t plain = item(unknown_kind, false);
    plain.flags &= ~data::item_identification_bits; // neither state
    inventory().insert(plain);
    inventory().insert(item(known_kind, true));
    data::item_t worn = item(weapon, true);
    worn.owner_or_count = 10;
    inventory().insert(worn);
    data::item_t empty = item(unknown_kind, true);
    empty.id = 0;
    inventory().insert(empty);

    EXPECT_TRUE(run_hit<logic::forget_item_t>('p'));
    EXPECT_EQ(identified_states(), (std::vector<bool>{false, false, false, false, true, true, true}));
    EXPECT_EQ(inventory().slots[3].flags & data::item_identification_bits, data::item_unidentified);
    EXPECT_EQ(lines(), std::vector<std::string>{"136"});
}

TEST_F(Forgetting, TheCountSaysHowManyIdentifiedItemsAreForgotten)
{
    struct case_t {
        std::int32_t a;
        std::size_t kept;
    };
    for (const case_t c : {case_t{-1, 2}, {10, 0}, {0, 4}, {2, 3}, {5, 0}}) {
        SCOPED_TRACE(c.a);
        data::item_list_t::reset(data::item_list_id::inventory);
        for (int i = 0; i < 5; ++i)
            inventory().insert(item(unknown_kind, true));
        inventory().insert(item(known_kind, true));
        skill_row.param = c.a;
        EXPECT_TRUE(run_hit<logic::forget_item_t>('p'));
        const std::vector<bool> states = identified_states();
        EXPECT_EQ(std::size_t(std::count(states.begin(), states.end() - 1, true)), c.kept);
        EXPECT_TRUE(states.back()) << "a kind known by default is never forgotten";
    }
}

TEST_F(Forgetting, TheScrambleFlagShufflesTheInventoryOnTheDropStream)
{
    const std::vector<std::int32_t> ids{unknown_kind, known_kind, weapon, 610, 300};
    for (const std::int32_t id : ids)
        inventory().insert(item(id, false));
    skill_row.values[1] = 1;
    std::vector<std::int32_t> expected = ids;
    Xorshift::xorshift_t<32> stream = data::change_dungeon_record().stream(data::stream_t::drop);
    shuffle_forward(stream, std::span(expected));
    EXPECT_TRUE(run_hit<logic::forget_item_t>('p'));
    std::vector<std::int32_t> now;
    for (const data::item_t& slot : inventory().slots)
        now.push_back(slot.id);
    EXPECT_EQ(now, expected);
    EXPECT_EQ(data::change_dungeon_record().stream(data::stream_t::drop).x, stream.x) << "nothing else drawn";
}

TEST_F(Forgetting, OnlyALivingPlayerForgetsItsItems)
{
    inventory().insert(item(unknown_kind, true));
    EXPECT_FALSE(run_hit<logic::forget_item_t>('a'));
    EXPECT_TRUE(inventory().slots[0].is_identified());
    EXPECT_TRUE(lines().empty());
}

TEST_F(Forgetting, TheComputerMakesThePartyForgetOnlyWhatItKnows)
{
    const battle::unit::unit_t& user = floor.unit('a');
    inventory().insert(item(unknown_kind, false));
    inventory().insert(item(known_kind, true));
    EXPECT_EQ(logic::judge_forget_item(user, floor.unit('p'), skill_row), 2);
    inventory().insert(item(unknown_kind, true));
    EXPECT_EQ(logic::judge_forget_item(user, floor.unit('p'), skill_row), 0);
    EXPECT_EQ(logic::judge_forget_item(user, floor.unit('a'), skill_row), 2);
    EXPECT_EQ(logic::judge_forget_item(user, floor.unit('i'), skill_row), 2);
    EXPECT_TRUE(logic::class_test(29));
}

TEST_F(Forgetting, AComputerUnitForgetsItsTrailAndThePlayerNothing)
{
    logic::ai_t& ai = floor.unit('a').ai();
    ai.trail = {stratum::to_grid_no({2, 1})};
    ai.destination = 12;
    EXPECT_TRUE(run_hit<logic::rev_log_t>('a'));
    EXPECT_EQ(std::ranges::count(ai.trail, stratum::to_grid_no({2, 1})), 0);
    EXPECT_EQ(ai.trail.size(), 7u);
    EXPECT_NE(ai.destination, 12);

    logic::log_t& player = floor.unit('p').controller();
    player.trail = {5};
    EXPECT_TRUE(run_hit<logic::rev_log_t>('p'));
    EXPECT_EQ(player.trail, (decltype(player.trail){5}));
    EXPECT_FALSE(run_hit<logic::rev_log_t>('i')) << "an inert unit";
}

} // namespace forgetting_test

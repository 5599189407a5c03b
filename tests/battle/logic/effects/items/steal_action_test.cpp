// The steal: who may rob whom, what a thief takes from the party or from a foe, and the loot that
// goes back to its owner when the party's list refuses it.
#include "battle/kit/config_fixture.h"
#include "battle/logic/candidates/row_applicability.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/effects/items/steal_action.h"
#include "battle/logic/action_test.h"
#include "battle/unit/enemy_unit.h"
#include "battle/unit/unit.h"
#include "data/items/item_list.h"
#include "data/record/record_sections.h"
#include "data/record/run_records.h"
#include "data/tables/lookups.h"

#include <string>
#include <vector>

using namespace orvane;
using namespace orvane::test;
namespace act = orvane::battle::act;
namespace logic = orvane::battle::logic;

namespace {

constexpr std::int32_t picky_thief = 2097; // takes only items of class 0x21000060
constexpr std::int32_t class_60_item = 300; // stacks up to 9
constexpr std::int32_t unweighted_item = 601; // class 0x21000041, outside the party weights
constexpr std::int32_t equipment = 700;
constexpr std::int32_t member = 10;

// 'a' and 'b' are foes, 'l' a leader, 'k' a picky foe thief; 'p' the player, 'q' a companion.
class Steals : public ActionTest {
protected:
    void SetUp() override
    {
        ActionTest::SetUp();
        legend_t legend = enemies("ab");
        legend.units['l'] = {.race = 20, .side = 0x0300};
        legend.units['k'] = {.race = picky_thief, .side = 0x0100};
        legend.units['p'] = {.race = member, .side = 0x01};
        legend.units['q'] = {.race = 20, .side = 0x02};
        build({"########", "#ablkpq#", "########"}, legend);
        set_log_texts({{111, "111 <item>"}, {195, "195 <item>"}, {225, "225 <unit>"}});
        skill_row.effect_kind = 37;
    }
    void TearDown() override
    {
        if (config_written)
            restore_fixture_config();
        ActionTest::TearDown();
    }

    void use_as(char letter)
    {
        order = logic::make_action_order(act::user_t(floor.unit(letter), false, false), skill_row, nullptr, 0, nullptr);
        actor = state_of(letter);
    }
    // The robbing fallback: one pair giving the item; the empty-handed chance.
    void set_robbing_config(std::int32_t item, double chance)
    {
        write_config_entries({{90, std::to_string(chance)}, {121, "1"}, {122, std::to_string(item)}});
        config_written = true;
    }

    static data::item_list_t& inventory() { return data::item_list_t::change(data::item_list_id::inventory); }
    static data::item_t item(std::int32_t id, std::int32_t count_or_owner = 1, std::uint32_t flags = 0)
    {
        data::item_t slot(info::find_unitinf(id));
        slot.flags |= flags | data::item_identified;
        slot.owner_or_count = count_or_owner;
        return slot;
    }
    battle::unit::enemy_unit_t& foe(char letter) { return dynamic_cast<battle::unit::enemy_unit_t&>(floor.unit(letter)); }
    std::vector<std::int32_t> carried_ids(char letter)
    {
        std::vector<std::int32_t> ids;
        for (const data::item_t& slot : foe(letter).state().carried)
            ids.push_back(slot.id);
        return ids;
    }

    // Runs a fresh steal on a hit subject; `action` keeps it for a second look.
    bool steal_from(char letter, logic::steal_t* action = nullptr)
    {
        logic::steal_t fresh(context(), skill_row);
        logic::steal_t& used = action ? *action : fresh;
        const auto target = state_of(letter);
        act::subject_t& subject = logic::find_or_add_subject(*order, floor.unit(letter));
        subject.hit_level = 2;
        return used.run(subject, *target);
    }

    bool config_written = false;
};

TEST_F(Steals, WhoMayRobWhom)
{
    const logic::class_test_t* judge = logic::class_test(37);
    ASSERT_NE(judge, nullptr);
    inventory().insert(item(class_60_item));
    foe('b').add_carried(item(class_60_item));
    const auto judged = [&](char user, char target) { return (*judge)(floor.unit(user), floor.unit(target), skill_row); };
    EXPECT_EQ(judged('a', 'p'), 0); // an empty-handed foe robs the player
    foe('a').add_carried(item(unweighted_item));
    EXPECT_EQ(judged('a', 'p'), 1); // not while it carries something
    foe('l').add_carried(item(unweighted_item));
    EXPECT_EQ(judged('l', 'p'), 0); // unless it leads
    EXPECT_EQ(logic::judge_steal(floor.unit('a'), floor.unit('p'), skill_row, 1), 1);
    EXPECT_EQ(judged('b', 'q'), 1); // companions are never robbed
    EXPECT_EQ(judged('q', 'b'), 0); // a companion robs a foe
    EXPECT_EQ(judged('p', 'b'), 1); // the player does not
    // A full party list leaves a companion nothing to steal with.
    while (inventory().has_room())
        inventory().insert(item(unweighted_item));
    EXPECT_EQ(judged('q', 'b'), 1);
}

TEST_F(Steals, AFoeRobsThePartyByWeightNeverACursedWornItem)
{
    use_as('a');
    // Only classes outside the weights and a cursed worn item: nothing to take.
    inventory().insert(item(unweighted_item, 2));
    inventory().insert(item(equipment, member, data::item_equipment | data::item_cursed));
    EXPECT_FALSE(steal_from('p'));
    EXPECT_EQ(log_messages().size(), 1u); // 225
    EXPECT_EQ(inventory().size(), 2u);

    // A worn, uncursed item weighs 20 whatever its class: it is the only candidate here.
    inventory().insert(item(equipment, member, data::item_equipment));
    EXPECT_TRUE(steal_from('p'));
    ASSERT_EQ(carried_ids('a'), std::vector<std::int32_t>{equipment});
    EXPECT_EQ(foe('a').state().carried.front().owner(), 0);
    EXPECT_EQ(inventory().size(), 2u);
    EXPECT_GE(floor.unit('a').ai().flee_turns, 10);
    EXPECT_TRUE(floor.unit('p').ai_controller == nullptr || !floor.unit('p').ai().was_robbed);

    // A stack gives one piece.
    inventory().slots.clear();
    inventory().insert(item(class_60_item, 3));
    foe('a').carried_list(); // empty-handed again
    EXPECT_TRUE(steal_from('p'));
    EXPECT_EQ(inventory().slots.at(0).count(), 2);
    ASSERT_EQ(foe('a').state().carried.size(), 1u);
    EXPECT_EQ(foe('a').state().carried.front().count(), 1);
}

TEST_F(Steals, APickyThiefFindsSomethingOnlyOnItsFirstTheft)
{
    use_as('k');
    set_robbing_config(class_60_item, 0.0);
    foe('b').add_carried(item(unweighted_item));
    logic::steal_t first(context(), skill_row);
    EXPECT_TRUE(first.is_hit(*state_of('b')));
    EXPECT_TRUE(steal_from('b', &first));
    // The loot came from the fallback pairs; the victim keeps what the thief may not take.
    EXPECT_EQ(carried_ids('k'), std::vector<std::int32_t>{class_60_item});
    EXPECT_EQ(carried_ids('b'), std::vector<std::int32_t>{unweighted_item});
    EXPECT_TRUE(floor.unit('b').ai().was_robbed);

    foe('k').carried_list();
    logic::steal_t again(context(), skill_row);
    EXPECT_FALSE(again.is_hit(*state_of('b')));
    foe('b').add_carried(item(class_60_item));
    logic::steal_t carrying(context(), skill_row);
    EXPECT_TRUE(carrying.is_hit(*state_of('b')));
}

TEST_F(Steals, AnEmptyHandedFoeYieldsAMadeItemOnlyByChance)
{
    use_as('q');
    // The hit is decided while the foes carry something; they are empty-handed when robbed.
    logic::steal_t action(context(), skill_row);
    for (const char letter : {'a', 'b', 'l'}) {
        foe(letter).add_carried(item(unweighted_item));
        ASSERT_TRUE(action.is_hit(*state_of(letter)));
        foe(letter).carried_list();
    }
    const auto steal_words = [] { return data::dungeon_record().streams[std::size_t(data::stream_t::steal)].x; };
    // The chance fails: the fallback pair's item, and no class was drawn.
    set_robbing_config(class_60_item, 0.0);
    Xorshift::xorshift_t<32> expected = data::dungeon_record().streams[std::size_t(data::stream_t::steal)];
    random_chance(expected, 0.0);
    EXPECT_TRUE(steal_from('b', &action));
    ASSERT_EQ(inventory().size(), 1u);
    EXPECT_EQ(inventory().slots[0].id, class_60_item);
    EXPECT_EQ(steal_words(), expected.x);
    // A certain chance draws a class on the steal stream (the fixture floor has no drops of it,
    // so the pair gives the item again).
    set_robbing_config(class_60_item, 1.0);
    expected = data::dungeon_record().streams[std::size_t(data::stream_t::steal)];
    uniform_below(expected, 13);
    EXPECT_TRUE(steal_from('a', &action));
    EXPECT_EQ(steal_words(), expected.x);
    EXPECT_EQ(inventory().size(), 2u);
    // Nothing at all: no theft and no mark.
    set_robbing_config(0, 0.0);
    EXPECT_FALSE(steal_from('l', &action));
    EXPECT_FALSE(floor.unit('l').ai().was_robbed);
}

TEST_F(Steals, ALootTheFullListRefusesGoesBackToItsOwner)
{
    use_as('q');
    foe('b').add_carried(item(unweighted_item));
    foe('b').add_carried(item(equipment, 0, data::item_equipment));
    logic::steal_t action(context(), skill_row);
    ASSERT_TRUE(action.is_hit(*state_of('b')));
    // The list fills after the hit was decided: the equipment cannot be taken.
    while (inventory().has_room())
        inventory().insert(item(class_60_item, 9));
    const std::size_t full = inventory().size();
    EXPECT_FALSE(steal_from('b', &action));
    EXPECT_EQ(carried_ids('b'), (std::vector<std::int32_t>{equipment, unweighted_item}));
    EXPECT_FALSE(floor.unit('b').ai().was_robbed);
    EXPECT_EQ(inventory().size(), full);

    // A stack the list's equal stacks can absorb is still taken, spread over them.
    foe('b').carried_list();
    inventory().slots.back().owner_or_count = 8;
    foe('b').add_carried(item(class_60_item, 1));
    EXPECT_TRUE(steal_from('b', &action));
    EXPECT_EQ(inventory().size(), full);
    EXPECT_EQ(inventory().slots.back().count(), 9);
    EXPECT_TRUE(foe('b').state().carried.empty());
    EXPECT_TRUE(floor.unit('b').ai().was_robbed);
}

} // namespace

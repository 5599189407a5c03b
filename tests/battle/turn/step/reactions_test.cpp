#include "battle/turn/turn_fixture.h"

#include "battle/act/action/action.h"
#include "battle/logic/commands/controllers.h"
#include "battle/system/world/system.h"
#include "battle/unit/unit.h"

#include <gtest/gtest.h>

#include <set>

using namespace orvane;
using namespace orvane::test;
using Lines = std::vector<std::string>;

namespace {

class TurnReactions : public TurnTest {
protected:
    void SetUp() override
    {
        TurnTest::SetUp();
        build(party_and_two_foes(), party_legend());
    }

    std::weak_ptr<battle::unit::unit_t> ref(char letter) const
    {
        return std::static_pointer_cast<battle::unit::unit_t>(unit(letter).shared_from_this());
    }
    // With the plain skill row unless another is given.
    void reserve(char actor, char target, const info::skillinf_t* row = nullptr, std::int32_t force = 0,
                 std::int32_t extra = 0)
    {
        if (!row)
            row = &plain_row;
        system().reactions.push_back(std::make_unique<battle::reaction_t>(
            battle::reaction_t{ref(actor), target ? ref(target) : std::weak_ptr<battle::unit::unit_t>{}, force, row,
                               extra}));
    }
    static inline const info::skillinf_t plain_row = [] {
        info::skillinf_t row{};
        row.id = 0x10000001;
        return row;
    }();

    // A callback that reserves reactions while the command runs.
    battle::turn_callback_t reserving(std::function<void()> reservations)
    {
        return [reservations](battle::order_list_t&, std::shared_ptr<battle::act::action_t>&,
                              battle::logic::FLICK_WEAPON&) {
            reservations();
            return true;
        };
    }
};

TEST_F(TurnReactions, TheFirstFittingReactionRunsAfterTheCommandAndTheRestAreDropped)
{
    info::skillinf_t reaction_row{};
    reaction_row.id = 0x13000001;
    unit('e').ai().hug_begun = true;
    unit('e').dir = 4;
    battle::run_turn(unit('p'),
                     reserving([&] {
                         reserve('c', 'e');                    // a companion's plain skill: not first
                         reserve('f', 0);                      // its target is gone
                         reserve('e', 'p', nullptr, 1, 7);     // the first that fits
                         reserve('c', 'f', &reaction_row);     // fits too, but comes later
                     }),
                     false, false);
    // Only the reaction that runs looks for its facing, and the current one reaches.
    EXPECT_EQ(calls_of("reaches"), Lines{"reaches e->p facing=4"});
    EXPECT_EQ(calls_of("flags"), Lines{"flags e"});
    EXPECT_EQ(calls_of("skill"), Lines{"skill e->p turned=0 flags=11 extra=1,7"});
    EXPECT_FALSE(unit('e').ai().hug_begun);
    EXPECT_TRUE(system().reactions.empty());
    // The performed reaction is pending for the companions' passes, until the enemies' passes.
    EXPECT_EQ(calls_of("ai c").front(), "ai c phase=0 kind=1 third=1 fourth=1 hint=1 acting=p");
    EXPECT_EQ(calls_of("ai e").front(), "ai e phase=0 kind=1 third=1 fourth=1 hint=0 acting=p");
}

TEST_F(TurnReactions, TheFacingSearchTurnsTheActorOrDropsTheReaction)
{
    struct case_t {
        const char* what;
        std::int32_t dir;
        std::set<std::int32_t> reaching;
        Lines skill;
        std::int32_t dir_after;
        std::vector<std::int32_t> tried;
        const char* first_valet_pass;
    };
    const case_t cases[] = {
        {"the current facing", 4, {4}, {"skill e->p turned=0 flags=11 extra=0,0"}, 4, {4},
         "ai c phase=0 kind=1 third=1 fourth=1 hint=1 acting=p"},
        {"two eighths clockwise", 4, {6}, {"skill e->p turned=1 flags=11 extra=0,0"}, 6, {4, 5, 3, 6},
         "ai c phase=0 kind=1 third=1 fourth=1 hint=1 acting=p"},
        {"wrapping past north", 7, {0}, {"skill e->p turned=1 flags=11 extra=0,0"}, 0, {7, 0},
         "ai c phase=0 kind=1 third=1 fourth=1 hint=1 acting=p"},
        {"only straight behind: no facing", 4, {0}, {}, 4, {4, 5, 3, 6, 2, 7, 1},
         "ai c phase=0 kind=1 third=1 fourth=1 hint=0 acting=p"},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        rules.calls.clear();
        unit('e').dir = c.dir;
        rules.reach_from('e', c.reaching);
        battle::run_turn(unit('p'), reserving([&] { reserve('e', 'p'); }), false, false);
        EXPECT_EQ(calls_of("skill"), c.skill);
        EXPECT_EQ(unit('e').dir, c.dir_after);
        Lines tried;
        for (const std::int32_t facing : c.tried)
            tried.push_back("reaches e->p facing=" + std::to_string(facing));
        EXPECT_EQ(calls_of("reaches e"), tried);
        EXPECT_EQ(calls_of("ai c").front(), c.first_valet_pass);
    }
}

TEST_F(TurnReactions, TheDrainRunsEveryReactionByItsActorsClass)
{
    unit('c').ai().hug_begun = true;
    unit('f').ai().hug_begun = true;
    // Reserved while e acts in the enemies' first pass.
    rules.script("ai e", {{0, 0, [&] {
                               reserve('p', 'e');
                               reserve('c', 'f');
                               reserve('f', 0);
                               reserve('f', 'c');
                           }}});
    battle::run_turn(unit('p'), answering(true), false, false);
    EXPECT_EQ(calls_of("skill"), (Lines{
                                     "skill p->e turned=0 flags=- extra=0,0",
                                     "skill c->f turned=0 flags=11 extra=0,0",
                                     "skill f->c turned=0 flags=11 extra=0,0",
                                 }));
    EXPECT_EQ(calls_of("begin_cycle"), Lines{"begin_cycle p"});
    EXPECT_FALSE(unit('c').ai().hug_begun); // a companion in the enemies' pass
    EXPECT_TRUE(unit('f').ai().hug_begun);  // an enemy in the enemies' pass keeps it
}

TEST_F(TurnReactions, AnEnemysReactionInTheCompanionsPassIsPendingForTheNextActivation)
{
    unit('e').ai().hug_begun = true;
    rules.script("ai c", {{0, 0, [&] { reserve('e', 'p'); }}});
    battle::run_turn(unit('p'), answering(true), false, false);
    EXPECT_FALSE(unit('e').ai().hug_begun);
    const Lines valet = calls_of("ai c");
    ASSERT_GE(valet.size(), 2u);
    EXPECT_EQ(valet[0], "ai c phase=0 kind=1 third=1 fourth=1 hint=0 acting=p");
    EXPECT_EQ(valet[1], "ai c phase=0 kind=2 third=1 fourth=1 hint=1 acting=p");
}

TEST_F(TurnReactions, AKind127EntryActsAgainAfterAMatchingAction)
{
    struct case_t {
        const char* what;
        std::int32_t skill;
        char subject;
        double hp;
        std::size_t activations;
    };
    const case_t cases[] = {
        {"a listed skill on the other side", 0x10000002, 'p', 5.0, 2},
        {"a listed skill on a companion", 0x10000003, 'c', 5.0, 2},
        {"a skill it does not list", 0x10000009, 'p', 5.0, 1},
        {"a subject on its own side", 0x10000002, 'f', 5.0, 1},
        {"below 1 HP", 0x10000002, 'p', 0.5, 1},
    };
    unit('e').add_passive(std::make_shared<const data::passive_source_t>(data::passive_source_t{0x2C000092}), 1.0);
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        rules.calls.clear();
        unit('e').ai().new_turn();
        unit('e').set_hp(c.hp, false);
        info::skillinf_t row{};
        row.id = c.skill;
        const auto command = [&](battle::order_list_t&, std::shared_ptr<battle::act::action_t>& action,
                                 battle::logic::FLICK_WEAPON&) {
            action = std::make_shared<battle::act::action_t>(battle::act::user_t(unit('p'), false, false), row,
                                                             nullptr, 0, nullptr);
            action->subjects.emplace_back(unit(c.subject));
            return true;
        };
        rules.script("ai e", {{1}});
        battle::run_turn(unit('p'), command, false, false);
        EXPECT_EQ(calls_of("ai e").size(), c.activations);
    }
}

} // namespace

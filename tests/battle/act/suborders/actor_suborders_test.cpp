#include "battle/act/suborders/actor_change_suborders.h"
#include "battle/act/suborders/actor_suborders.h"
#include "battle/act/timeline_fixture.h"

using namespace orvane;
using namespace orvane::battle::act;
using Strings = std::vector<std::string>;

namespace {

using ActorPlay = orvane::test::TimelinePlayback;

TEST_F(ActorPlay, AnEraseWithoutFadeRemovesAtOnceAndAFadeHidesTheActorUntilTheRemoval)
{
    erase_actor_t at_once(5, 0.0, 0);
    erase_actor_t faded(6, 0.5, 1);
    EXPECT_EQ(played(at_once), (Strings{"#2 wait 2", "#2 after #1", "#3 remove_actor 5", "#3 after #2"}));
    EXPECT_EQ(played(faded), (Strings{"#4 wait 7", "#4 after #1", "#5 hide_actors [6] 0 0 -1", "#5 after #4",
                                      "#6 wait 0.5", "#6 after #5", "#7 remove_actor 6", "#7 after #6", "#8 release",
                                      "#8 after #7"}));
    // Only the release command keeps the token the fade watches.
    EXPECT_EQ(presentation.commands[4]->watched.lock(), presentation.commands[7]->held);
    presentation.commands[7]->held.reset();
    EXPECT_TRUE(presentation.commands[4]->watched.expired());
}

TEST_F(ActorPlay, AnIgnitionSoundsOnlyWhenShown)
{
    ignite_actor_t off(5, 0, 1);
    ignite_actor_t on(5, 1, 1);
    EXPECT_EQ(played(off), (Strings{"#2 wait 2", "#2 after #1", "#3 ignite_actor 5 0 0", "#3 after #2"}));
    EXPECT_EQ(played(on), (Strings{"#4 wait 2", "#4 after #1", "#5 ignite_actor 5 1 0", "#5 after #4", "#6 wait 0.1",
                                   "#6 after #4", "#7 sound \"sb050\" 1", "#7 after #6"}));
}

TEST_F(ActorPlay, AHugNeverBeginsBeforeTheTimelineAndAnAuraChangesAtTheHit)
{
    begin_hug_so hug(5, 6);
    timing.at_mark(3) = -0.5;
    EXPECT_EQ(played(hug), (Strings{"#2 wait 0", "#2 after #1", "#3 begin_hug 5 6", "#3 after #2"}));
    change_aura_so aura(5, {3, 0.5f}, 1);
    EXPECT_EQ(played(aura), (Strings{"#4 wait 7", "#4 after #1", "#5 change_aura 5 0.5 3 1", "#5 after #4"}));
}

TEST_F(ActorPlay, ANewLookIsFollowedByTheHpFooterOrTheFootersText)
{
    modify_actor_s hp_footer(5, {1, 1, 2, 2}, 40, 1.5f, 1, 3, footer_value_t{{}, 10, 20, 1});
    modify_actor_s named(6, {1, 1, 2, 2}, 41, 1.0f, 0, 0, footer_value_t{"statue", 0, 0, 0});
    EXPECT_EQ(played(hp_footer), (Strings{"#2 wait 2", "#2 after #1", "#3 modify_actor 5 40 1.5 1 3", "#3 after #2",
                                          "#4 footer_hp 5 10 20 1", "#4 after #3"}));
    EXPECT_EQ(played(named), (Strings{"#5 wait 2", "#5 after #1", "#6 modify_actor 6 41 1 0 0", "#6 after #5",
                                      "#7 footer 6 \"statue\"", "#7 after #6"}));
}

TEST_F(ActorPlay, AHugEndsWithTheActorPutDownAndTurnedInOneChain)
{
    end_hug_so end(5, 3, 4, 6);
    EXPECT_EQ(played(end), (Strings{"#2 wait 2", "#2 after #1", "#3 put_on_cell 5 3 4", "#3 after #2",
                                    "#4 set_direction 5 6", "#4 after #3", "#5 end_hug 5", "#5 after #4"}));
}

TEST_F(ActorPlay, AHiddenActorFadesWhileItsTokenLivesAndAMadeTokenStaysWithTheActor)
{
    const auto given = std::make_shared<int>(1);
    hide_actor_t kept(5, given, 1, 0, 0);
    hide_actor_t made(6, nullptr, 0, 1, 1);
    EXPECT_EQ(played(kept), (Strings{"#2 wait 2", "#2 after #1", "#3 hide_actors [5] 1 0 -1", "#3 after #2"}));
    EXPECT_EQ(presentation.commands[2]->watched.lock(), given);
    EXPECT_EQ(played(made), (Strings{"#4 wait 2", "#4 after #1", "#5 attach_to_actor 6", "#5 after #4",
                                     "#6 hide_actors [6] 0 1 -1", "#6 after #4"}));
    EXPECT_EQ(presentation.commands[5]->watched.lock(), made.token);
}

TEST_F(ActorPlay, AMoveTurnsThenPutsTheActorAtTheMotionsEndAfterTheCameraWhenAsked)
{
    move_actor_t plain(5, 2, 3, 4, 0, 5);
    dash_actor_t dash(6, 7, 8, 9, 1, 6);
    EXPECT_EQ(played(plain), (Strings{"#2 wait 4", "#2 after #1", "#3 set_direction 5 2", "#3 after #2",
                                      "#4 put_on_cell 5 3 4", "#4 after #3"}));
    EXPECT_EQ(played(dash), (Strings{"#5 wait 4", "#5 after #1", "#6 end_regard", "#6 after #5",
                                     "#7 focus_camera_on_unit 6 (8,9) nan", "#7 after #6", "#8 set_direction 6 7",
                                     "#8 after #7", "#9 put_on_cell 6 8 9", "#9 after #8"}));
}

TEST_F(ActorPlay, DroppedItemsRiseAfterTheReleaseOrTheirOwnNodeAndSinkOnceBothAreDone)
{
    const battle::command_chain_ptr own = presentation.wait(0.3);
    std::vector<drop_items_t::entry_t> entries{{8, own}, {9, {}}};
    drop_items_t drop(std::move(entries), std::make_shared<int>(1));
    EXPECT_EQ(played(drop), (Strings{"#3 wait 7", "#3 after #1", "#4 release", "#4 after #3", "#5 raise_actor 8 1.5",
                                     "#5 after #2", "#6 make_stopper", "#6 stops for #4", "#6 stops for #5",
                                     "#6 into second", "#7 subside 8 1", "#7 after #6", "#8 raise_actor 9 1.5",
                                     "#8 after #4", "#9 make_stopper", "#9 stops for #4", "#9 stops for #8",
                                     "#9 into second", "#10 subside 9 1", "#10 after #9"}));
    EXPECT_FALSE(drop.released);
}

TEST_F(ActorPlay, ACompanionPanelComesAtTheHitOrAfterThePreviousNode)
{
    const valet_cockpit_t cockpit{12, 3, 20, 40, 7, 2, 1};
    add_valet_cockpit_so during(cockpit);
    EXPECT_EQ(played(during), (Strings{"#2 wait 7", "#2 after #1", "#3 add_valet_cockpit 7 12 3 20 40 2 1",
                                       "#3 after #2"}));
    add_valet_cockpit_t outside;
    outside.cockpit = cockpit;
    const battle::command_chain_ptr chain = presentation.commands[0];
    calls.clear();
    EXPECT_EQ(outside.apply(presentation, chain), chain);
    EXPECT_EQ(calls, (Strings{"#4 add_valet_cockpit 7 12 3 20 40 2 1", "#4 after #1"}));
}

} // namespace

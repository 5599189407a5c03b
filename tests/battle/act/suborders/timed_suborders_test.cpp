#include "battle/act/suborders/marker_suborders.h"
#include "battle/act/orders/scope_orders.h"
#include "battle/act/suborders/timed_suborders.h"
#include "battle/act/orders/value_orders.h"
#include "battle/kit/recording_presentation.h"
#include "foundation/log/log.h"
#include "support/temp_folder.h"
#include "battle/act/timeline_fixture.h"

#include <functional>

using namespace orvane;
using namespace orvane::battle::act;
using Strings = std::vector<std::string>;

namespace {

using TimedSuborders = orvane::test::TimelinePlayback;

// The line of the wait a suborder's commands follow ("wait 7"), without its number.
std::string first_wait(const Strings& calls)
{
    return calls.at(0).substr(calls.at(0).find(' ') + 1);
}

TEST_F(TimedSuborders, AMarkChoosesItsTimeAndAnyOtherMarkPlaysAtOnce)
{
    const std::pair<std::int32_t, const char*> marks[] = {{0, "wait 0"}, {1, "wait 1"}, {2, "wait 6"},  {3, "wait 2"},
                                                          {4, "wait 7"}, {5, "wait 3"}, {6, "wait 4"},  {7, "wait 9"},
                                                          {9, "wait 0"}, {-1, "wait 0"}, {12, "wait 0"}, {-5, "wait 0"}};
    log_start();
    for (const auto& [mark, wait] : marks) {
        discard_object_t<0> discard(std::make_shared<int>(1));
        discard.mark = mark;
        EXPECT_EQ(first_wait(played(discard)), wait) << mark;
    }
    // Marks 0, 9 and -1 are the time 0 of their own; only the others are told.
    EXPECT_EQ(test::read_file_bytes(log_file_path()),
              "battle: a timed suborder's mark 12 is no mark; it plays at once\r\n"
              "battle: a timed suborder's mark -5 is no mark; it plays at once\r\n");
    discard_object_t<8> after_the_end(std::make_shared<int>(1));
    played(after_the_end);
    EXPECT_NEAR(presentation.commands.back()->after.lock()->seconds, 9.0 + 1.0 / 30.0, 1e-12);
}

TEST_F(TimedSuborders, SubordersAtOneTimeShareItsWaitNodeInListOrder)
{
    const auto watched = std::make_shared<int>(1);
    shows_so<3> shows({{5, watched}}, 1, 0, -1);
    sound_so sound("se001", 0.5f, false);
    footer_so footer(6, "label");
    shows.play(presentation, timeline, timing);
    sound.play(presentation, timeline, timing);
    footer.play(presentation, timeline, timing);
    EXPECT_EQ(calls, (Strings{"#2 wait 2", "#2 after #1", "#3 show_actors [5] 1 0 -1", "#3 after #2",
                              "#4 sound \"se001\" 0.5", "#4 after #2", "#5 wait 9", "#5 after #1",
                              "#6 footer 6 \"label\"", "#6 after #5"}));
}

TEST_F(TimedSuborders, AFadeSkipsTheEntriesWhoseWatchedObjectDiedAndHandsTheOthersOver)
{
    auto first = std::make_shared<int>(1);
    auto second = std::make_shared<int>(2);
    auto third = std::make_shared<int>(3);
    std::vector<show_hide_so::entry_t> entries{{1, first}, {2, second}, {3, third}, {4, {}}};
    shows_so<0> shows(std::vector<show_hide_so::entry_t>(entries), 0, 1, 30);
    hides_so<5> hides(std::move(entries), 1, 1, -1);
    second.reset();
    EXPECT_EQ(played(shows), (Strings{"#2 wait 0", "#2 after #1", "#3 show_actors [1] 0 1 30", "#3 after #2",
                                      "#4 show_actors [3] 0 1 30", "#4 after #2"}));
    EXPECT_EQ(presentation.commands[2]->watched.lock(), first);
    EXPECT_TRUE(shows.entries[0].second.expired());
    EXPECT_EQ(played(hides), (Strings{"#5 wait 3", "#5 after #1", "#6 hide_actors [1] 1 1 -1", "#6 after #5",
                                      "#7 hide_actors [3] 1 1 -1", "#7 after #5"}));
}

TEST_F(TimedSuborders, ADiscardedObjectDiesWithItsReleaseCommand)
{
    auto object = std::make_shared<int>(1);
    const std::weak_ptr<int> watch = object;
    discard_object_t<4> discard(std::move(object));
    EXPECT_EQ(played(discard), (Strings{"#2 wait 7", "#2 after #1", "#3 release", "#3 after #2"}));
    EXPECT_FALSE(discard.object);
    EXPECT_FALSE(watch.expired());
    presentation.commands.clear();
    EXPECT_TRUE(watch.expired());
}

TEST_F(TimedSuborders, DiscardedObjectsAreHeldByTheirReleaseCommandAlone)
{
    auto object = std::make_shared<int>(1);
    const std::weak_ptr<int> watch = object;
    discard_objects_t<0> discard({std::move(object), std::make_shared<int>(2)});
    EXPECT_EQ(played(discard), (Strings{"#2 wait 0", "#2 after #1", "#3 release_all 2", "#3 after #2"}));
    EXPECT_TRUE(discard.objects.empty());
    presentation.commands.clear();
    EXPECT_TRUE(watch.expired());
}

TEST_F(TimedSuborders, MarkersShowAtTheFirstStrikeWhenEarlyElseAtTheHitWithTheBlindRadar)
{
    marker_so early({7, 5}, 1);
    marker_so late({}, 0);
    marker_blind_so blind(true);
    EXPECT_EQ(played(early), (Strings{"#2 wait 2", "#2 after #1", "#3 marker [5 7]", "#3 after #2"}));
    EXPECT_EQ(played(late), (Strings{"#4 wait 7", "#4 after #1", "#5 marker []", "#5 after #4"}));
    EXPECT_EQ(played(blind), (Strings{"#6 wait 7", "#6 after #1", "#7 marker_blind 1", "#7 after #6"}));
}

TEST_F(TimedSuborders, AShakeStartsItsLeadBeforeItsMarkEvenBeforeTheTimelineStarts)
{
    shake_so early(2.0, 0.4, false, 0.5);
    shake_so late(2.0, 0.4, true, 0.0);
    EXPECT_EQ(played(early), (Strings{"#2 wait 1.8", "#2 after #1", "#3 shake 2 0.4", "#3 after #2"}));
    EXPECT_EQ(first_wait(played(late)), "wait 7");
    timing.at_mark(3) = 0.1;
    EXPECT_EQ(first_wait(played(early)), "wait -0.1");
}

TEST_F(TimedSuborders, EffectsSoundsFootersAndScopesPlayAtTheirFixedMarks)
{
    const singly_fields_t fields{81, 5, {1, 2, 3, 4}, 6, {5, 6, 7, 8}};
    const auto token = std::make_shared<std::uint32_t>(1);
    struct case_t {
        std::function<std::unique_ptr<suborder_t>()> make;
        const char* wait;
        const char* command;
    };
    const case_t cases[] = {
        {[&] { return std::make_unique<singly_so>(fields, 0.5, false); }, "wait 2.5",
         "play_unit_effects_default 81 (1,2,3,4) 6 (5,6,7,8)"},
        {[&] { return std::make_unique<flash_unit_so>(fields, 0.0, true); }, "wait 9",
         "play_unit_effects_default 81 (1,2,3,4) 6 (5,6,7,8)"},
        {[] { return std::make_unique<effect_so>(12, 5, battle::cell_area_t{3, 4, 5, 6}, 2, 0.25); }, "wait 2.25",
         "play_area_effect 12 (3,4,5,6) 2 [(4,5)] [(4,5)]"},
        {[] { return std::make_unique<effect_so>(12, 5, battle::cell_area_t{3, 4, 4, 5}, 6, 0.0); }, "wait 2",
         "play_area_effect 12 (3,4,4,5) 6 [(3.5,4.5)] [(3,4)]"},
        {[] { return std::make_unique<sound_so>("se002", 1.0f, true); }, "wait 7", "sound \"se002\" 1"},
        {[&] { return std::make_unique<scope_so>(3, token, 1); }, "wait 7", "scope 3 1"},
    };
    for (const case_t& c : cases) {
        const auto suborder = c.make();
        const Strings lines = played(*suborder);
        ASSERT_EQ(lines.size(), 4u) << c.command;
        EXPECT_EQ(first_wait(lines), c.wait) << c.command;
        EXPECT_EQ(lines[2].substr(lines[2].find(' ') + 1), c.command);
    }
    auto late_effect = effect_so(12, 5, battle::cell_area_t{3, 4, 4, 5}, 6, 0.5);
    late_effect.late = true;
    EXPECT_EQ(first_wait(played(late_effect)), "wait 9.5");
}

TEST_F(TimedSuborders, ASingleEffectOrFooterOutsideAnActionStartsAfterTheChainAndAnswersIt)
{
    singly_od singly;
    singly.fields = {25, 5, {1, 1, 2, 2}, 5, {1, 1, 2, 2}};
    const battle::command_chain_ptr chain = presentation.wait(0);
    calls.clear();
    EXPECT_EQ(singly.apply(presentation, chain), chain);
    singly.delay = 0.3;
    EXPECT_EQ(singly.apply(presentation, chain), chain);
    footer_t footer;
    footer.serial = 7;
    footer.text = "trap 2";
    EXPECT_EQ(footer.apply(presentation, chain), chain);
    EXPECT_EQ(calls, (Strings{"#3 play_unit_effects_default 25 (1,1,2,2) 5 (1,1,2,2)", "#3 after #2", "#4 wait 0.3",
                              "#4 after #2", "#5 play_unit_effects_default 25 (1,1,2,2) 5 (1,1,2,2)", "#5 after #4",
                              "#6 footer 7 \"trap 2\"", "#6 after #2"}));
}

} // namespace

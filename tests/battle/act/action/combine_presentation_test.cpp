// Two units combining, played alone on a timing record (mark 1 at 1 s, mark 3 at 2 s, mark 4
// at 7 s).
#include "battle/act/action/combine_presentation.h"
#include "battle/act/timeline_fixture.h"

#include <cmath>

using namespace orvane;
using namespace orvane::battle::act;
using Strings = std::vector<std::string>;
using test::number;

namespace {

class CombinePlay : public orvane::test::TimelinePlayback {
protected:
    static combine_t combination()
    {
        combine_t combine;
        combine.unit_a = 5;
        combine.kind_a = 50;
        combine.facing_1 = 2;
        combine.facing_2 = 6;
        combine.unit_b = 7;
        combine.kind_b = 70;
        combine.result_kind = 90;
        return combine;
    }

    // The turn, motion and animation every combination starts with, from the scene's node #1.
    static Strings opening()
    {
        return {"#2 motion 5 \"COMBINE\" 0 0", "#2 after #1", "#3 set_direction 5 2", "#3 after #1",
                "#4 wait " + number(2.0 - 32.0 / 60.0), "#4 after #3", "#5 set_direction 5 6", "#5 after #4",
                "#6 wait 1", "#6 after #1", "#7 dynamic 5 50 2 6 7 90 1", "#7 after #6"};
    }

    static Strings then(Strings lines, const Strings& more)
    {
        lines.insert(lines.end(), more.begin(), more.end());
        return lines;
    }
};

TEST_F(CombinePlay, WithoutPlacementBothActorsVanishAtTheFirstStrike)
{
    combine_t combine = combination();
    EXPECT_EQ(played(combine), then(opening(), {"#8 wait 2", "#8 after #1", "#9 remove_actor 5", "#9 after #8",
                                                "#10 remove_actor 7", "#10 after #8"}));
    // The first turn and the combining motion start at the scene's node, before any mark.
    EXPECT_EQ(presentation.commands[1]->after.lock(), presentation.commands[0]);
    EXPECT_EQ(presentation.commands[2]->after.lock(), presentation.commands[0]);
}

TEST_F(CombinePlay, AHeldObjectIsLetGoAtTheFirstStrikeAndTheActorsVanishAFrameLater)
{
    combine_t combine = combination();
    auto held = std::make_shared<int>(1);
    combine.shared = held;
    EXPECT_EQ(played(combine),
              then(opening(), {"#8 wait 2", "#8 after #1", "#9 release", "#9 after #8", "#10 wait " + number(1.0 / 60.0),
                               "#10 after #9", "#11 remove_actor 5", "#11 after #10", "#12 remove_actor 7",
                               "#12 after #10"}));
    // Only the release command holds it now.
    EXPECT_EQ(held.use_count(), 2);
}

TEST_F(CombinePlay, PlacedUnitsAreSetDownAtTheHitAndFlinchByTheirDamageMotion)
{
    struct case_t {
        double length; // both units' "DAMAGE" motion
        Strings flinch;
    } const cases[] = {
        {0.8, {"#14 damage_motion 7 0.8", "#14 after #9", "#15 damage_motion 5 0.8", "#15 after #9"}},
        // Missing, empty or too long: one pose for both, let go after the damage hold.
        {0.0, {"#14 hold_pose 7 9", "#14 after #9", "#15 hold_pose 5 9", "#15 after #9", "#16 wait 0.5",
               "#16 after #9", "#17 release", "#17 after #16"}},
        {10.0, {"#14 hold_pose 7 9", "#14 after #9", "#15 hold_pose 5 9", "#15 after #9", "#16 wait 0.5",
                "#16 after #9", "#17 release", "#17 after #16"}},
        {std::nan(""), {"#14 hold_pose 7 9", "#14 after #9", "#15 hold_pose 5 9", "#15 after #9", "#16 wait 0.5",
                         "#16 after #9", "#17 release", "#17 after #16"}},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.length);
        presentation.commands.clear();
        timeline.scene.current = presentation.wait(0); // #1 again
        presentation.motion_lengths["DAMAGE"] = c.length;
        combine_t combine = combination();
        combine.placement = std::make_unique<combine_t::placement_t>();
        combine.placement->cell_b = {4, 1};
        combine.placement->facing_b = 6;
        const Strings lines = played(combine);
        const Strings expected =
            then(then(opening(), {"#8 wait 2", "#8 after #1", "#9 wait 7", "#9 after #1", "#10 set_direction 7 6",
                                  "#10 after #9", "#11 set_direction 5 -1", "#11 after #9", "#12 combine 7 4 1",
                                  "#12 after #9", "#13 combine 5 -2147483648 -2147483648", "#13 after #9"}),
                 c.flinch);
        Strings recorded;
        for (const std::string& line : lines)
            if (line.find("motion_length") == std::string::npos)
                recorded.push_back(line);
        EXPECT_EQ(recorded, expected);
    }
}

TEST_F(CombinePlay, BothUnitsWithoutADamageMotionHoldOnePose)
{
    presentation.motion_lengths["DAMAGE"] = 0.0;
    combine_t combine = combination();
    combine.placement = std::make_unique<combine_t::placement_t>();
    played(combine);
    Strings flinch;
    for (std::size_t i = 13; i < presentation.commands.size(); ++i)
        flinch.push_back(presentation.commands[i]->line);
    EXPECT_EQ(flinch, (Strings{"hold_pose 7 9", "hold_pose 5 9", "wait 0.5", "release"}));
    // The one pose both hold ends with the release.
    EXPECT_EQ(presentation.commands[13]->watched.lock(), presentation.commands[16]->held);
    EXPECT_EQ(presentation.commands[14]->watched.lock(), presentation.commands[16]->held);
}

} // namespace

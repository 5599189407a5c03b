#include "battle/act/suborders/actor_suborders.h"
#include "battle/act/playback/timeline.h"
#include "battle/kit/fixture_floor.h"
#include "battle/kit/rule_test.h"
#include "battle/system/world/system.h"

#include <memory>
#include <regex>
#include <string>
#include <vector>

using namespace orvane;
using namespace orvane::battle::act;
using Strings = std::vector<std::string>;

namespace {

// A floor with one foe 'e' at (2, 1) facing 6, an action's scene whose first strike is at 2.0 s,
// and the calls of one suborder's play with the commands numbered from the scene's node (#0).
class ActorArrival : public test::RuleTest {
protected:
    void SetUp() override
    {
        test::RuleTest::SetUp();
        test::legend_t legend;
        legend.units['e'] = {.race = 20, .side = 0x0100, .facing = 6};
        floor = test::build_fixture_floor(system(), {"#####", "#.e.#", "#...#", "#####"}, legend);
        shown().refuse_actors = true; // the actor's command shows as one line, without its set-up
        timeline.scene.presentation = &shown();
        timeline.scene.current = shown().wait(0);
        for (std::size_t i = 0; i < timing.positions.size(); ++i)
            timing.positions[i] = double(i + 1);
        serial = unit().unit_id;
    }

    battle::unit::unit_t& unit() const { return floor.unit('e'); }

    add_actor_t arrival(std::int32_t style)
    {
        return add_actor_t(floor.shared_unit('e'), serial, 8.0, 20.0, {3, 5}, {{2, 1.5f}}, style, 1);
    }

    // The lines with the unit's serial for each "U".
    Strings of_unit(Strings lines) const
    {
        for (std::string& line : lines)
            line = std::regex_replace(line, std::regex("U"), std::to_string(serial));
        return lines;
    }

    Strings played(suborder_t& suborder)
    {
        timeline.scene.waits.clear();
        const std::size_t before = shown().commands.size();
        const std::size_t from = presentation.calls.size();
        suborder.play(shown(), timeline, timing);
        Strings lines;
        const std::regex number("#([0-9]+)");
        for (std::size_t i = from; i < presentation.calls.size(); ++i) {
            std::string line;
            const std::string& call = presentation.calls[i];
            auto at = call.cbegin();
            for (std::smatch match; std::regex_search(at, call.cend(), match, number); at = match.suffix().first) {
                const std::size_t n = std::stoul(match[1].str());
                line += match.prefix().str() + "#" + std::to_string(n > before ? n - before : 0);
            }
            line += std::string(at, call.cend());
            lines.push_back(line);
        }
        return lines;
    }

    test::fixture_floor_t floor;
    std::int32_t serial = 0;
    timeline_t timeline;
    timing_t timing;
};

TEST_F(ActorArrival, EachStyleBuildsItsAppearanceAndTheFooterAndConditionsFollowIt)
{
    const Strings after_first_strike{"#1 wait 2", "#1 after #0"};
    const auto with = [&](Strings body, const std::string& footer_after, std::size_t next) {
        Strings lines = after_first_strike;
        lines.insert(lines.end(), body.begin(), body.end());
        const std::string footer = "#" + std::to_string(next);
        const std::string conditions = "#" + std::to_string(next + 1);
        lines.insert(lines.end(), {footer + " footer_hp U 8 20 0", footer + " after " + footer_after,
                                   conditions + " actor_condition U [3 5] [2:1.5]", conditions + " after " + footer});
        return lines;
    };
    const Strings drop_in = with({"create_actor refused U", "#2 wait 0", "#2 after #1", "#3 raise_actor U 10",
                                  "#3 after #1", "#4 release_all 0", "#4 after #3", "#5 subside U 1", "#5 after #4",
                                  "#6 play_unit_effects_default 41 (2,1,3,2) U (2,1,3,2)", "#6 after #5"},
                                 "#1", 7);
    const auto flash = [&](std::int32_t effect) {
        return with({"#2 play_unit_effects_default " + std::to_string(effect) + " (2,1,3,2) U (2,1,3,2)",
                     "#2 after #1", "#3 release_all 0", "#3 after #2", "#4 wait 0.2", "#4 after #1",
                     "create_actor refused U", "#5 wait 0", "#5 after #4"},
                    "#4", 6);
    };
    const Strings faded = with({"#2 release_all 0", "#2 after #1", "create_actor refused U", "#3 wait 0",
                                "#3 after #1", "#4 hide_actors [U] 1 0 -1", "#4 after #1", "#5 wait 1", "#5 after #1",
                                "#6 release", "#6 after #5"},
                               "#1", 7);
    const Strings entry = with({"create_actor refused U", "#2 wait 0", "#2 after #1", "#3 motion U \"ENTRY\" 1 0",
                                "#3 after #1"},
                               "#1", 4);
    const Strings plain = with({"#2 release_all 0", "#2 after #1", "create_actor refused U", "#3 wait 0",
                                "#3 after #1"},
                               "#1", 4);
    struct case_t {
        std::int32_t style;
        Strings expected;
    };
    for (const case_t& c : {case_t{1, drop_in}, case_t{2, flash(35)}, case_t{3, flash(32)}, case_t{4, faded},
                            case_t{5, entry}, case_t{0, plain}, case_t{6, plain}}) {
        SCOPED_TRACE(c.style);
        add_actor_t suborder = arrival(c.style);
        EXPECT_EQ(played(suborder), of_unit(c.expected));
    }
}

TEST_F(ActorArrival, TheActorComesWhereTheUnitStoodWhenMadeAndTheUnitKeepsItsOwnPlace)
{
    shown().refuse_actors = false;
    add_actor_t suborder = arrival(0);
    unit().area = {3, 2, 4, 3}; // it moved on before the action played
    unit().dir = 2;
    shown().actor_records.clear();
    played(suborder);
    ASSERT_EQ(shown().actor_records.size(), 1u);
    EXPECT_EQ(shown().actor_records[0]->x, 2);
    EXPECT_EQ(shown().actor_records[0]->y, 1);
    EXPECT_EQ(shown().actor_records[0]->direction, 6);
    EXPECT_EQ(unit().area, (stratum::cell_box{3, 2, 4, 3}));
    EXPECT_EQ(unit().dir, 2);
}

TEST_F(ActorArrival, TheHeldObjectsGoWithTheReleaseAndAHideRecordKeepsTheActorFadedOut)
{
    add_actor_t suborder = arrival(1);
    const auto held = std::make_shared<int>(1);
    const auto hide_record = std::make_shared<int>(2);
    suborder.released.push_back(held);
    suborder.hide_record = hide_record;
    EXPECT_EQ(played(suborder),
              of_unit({"#1 wait 2", "#1 after #0", "create_actor refused U", "#2 wait 0", "#2 after #1",
                       "#3 raise_actor U 10", "#3 after #1", "#4 release_all 1", "#4 after #3", "#5 subside U 1",
                       "#5 after #4", "#6 play_unit_effects_default 41 (2,1,3,2) U (2,1,3,2)", "#6 after #5",
                       "#7 hide [U] 1 0 -1", "#7 after #1", "#8 footer_hp U 8 20 0", "#8 after #1",
                       "#9 actor_condition U [3 5] [2:1.5]", "#9 after #8"}));
    EXPECT_EQ(shown().commands[shown().commands.size() - 3]->watched.lock(), hide_record);
    // Only the release command holds the objects now.
    EXPECT_EQ(held.use_count(), 2);
    shown().commands.clear();
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(ActorArrival, AUnitThatNoLongerExistsAppendsNothing)
{
    add_actor_t suborder = arrival(1);
    suborder.kept.reset();
    system().units.erase(std::uint32_t(serial));
    floor.units.clear();
    EXPECT_TRUE(played(suborder).empty());
}

} // namespace

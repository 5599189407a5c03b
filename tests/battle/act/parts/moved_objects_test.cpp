#include "battle/act/parts/object_builders.h"
#include "battle/kit/stream_audit.h"
#include "foundation/runtime/random.h"
#include "battle/act/timeline_fixture.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <sstream>

using namespace orvane;
using namespace orvane::battle::act;
using Strings = std::vector<std::string>;

namespace {

// The calls without their "#N " and without the push lines.
Strings commands_of(const Strings& calls)
{
    Strings lines;
    for (const std::string& call : calls)
        if (call.find(" after ") == std::string::npos && call.find(" into ") == std::string::npos)
            lines.push_back(call.substr(call.find(' ') + 1));
    return lines;
}

class MovedObjects : public test::TimelinePlayback {
protected:
    Strings thrown(const throw_t& record)
    {
        calls.clear();
        timeline.scene.waits.clear();
        play_throw(record, presentation, timeline, timing, 42);
        return calls;
    }

    Strings scattered(const scatter_list_t& scatter)
    {
        calls.clear();
        timeline.scene.waits.clear();
        play_scatter(scatter, presentation, timeline, timing, 42);
        return calls;
    }

    static throw_t a_throw()
    {
        throw_t record;
        record.object_id = 9;
        record.start = {1, 1};
        record.flight = {4, 1};
        record.landing = {4, 2};
        record.object = nullptr;
        return record;
    }
};

TEST_F(MovedObjects, AnArcedThrowIsHeldTossedAndFlownThenLandsAndLetsGo)
{
    throw_t record = a_throw();
    record.arc_height = 2.0f;
    record.flown_share = 0.5;
    record.blur = 1;
    record.message = "It flew.";
    EXPECT_EQ(thrown(record),
              (Strings{"#2 wait 6",          "#2 after #1",  "#3 raise_actor 9 3",     "#3 after #2",
                       "#4 hold_actor 9",    "#4 after #3",  "#5 release null",        "#5 after #4",
                       "#6 blur 9",          "#6 after #5",  "#7 hiscale 9 2 1.125",   "#7 after #5",
                       "#8 toss 9 2 11 0.5", "#8 after #5",  "#9 fly 9 4 1 11",        "#9 after #5",
                       "#10 subside 9 1",    "#10 after #9", "#11 put_on_cell 9 4 2",  "#11 after #10",
                       "#12 release",        "#12 after #11", "#13 log_ex 42 \"It flew.\"", "#13 after #10"}));
    // The token lives in the last release alone: the holds end with it.
    const auto& hold = presentation.commands.at(3);
    EXPECT_FALSE(hold->watched.expired());
    presentation.commands.at(11)->held.reset();
    EXPECT_TRUE(hold->watched.expired());
}

TEST_F(MovedObjects, AVeryLowArcFliesStraightAndEachLandingModeEndsItsOwnWay)
{
    struct case_t {
        std::int32_t mode;
        bool settles;
        bool breaks;
        const char* end;
    };
    const case_t cases[] = {
        {0, true, false, "put_on_cell 9 4 2"},
        {1, false, false, "remove_actor 9"},
        {2, false, false, "remove_actor 9"},
        {3, true, true, "remove_actor 9"},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.mode);
        throw_t record = a_throw();
        record.arc_height = 0.01f;
        record.landing_mode = c.mode;
        const Strings lines = commands_of(thrown(record));
        const auto has = [&](const std::string& line) { return std::count(lines.begin(), lines.end(), line) == 1; };
        EXPECT_FALSE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
            return line.rfind("toss", 0) == 0 || line.rfind("hiscale", 0) == 0;
        }));
        EXPECT_TRUE(has("fly 9 4 1 11"));
        EXPECT_EQ(has("subside 9 1"), c.settles);
        EXPECT_EQ(has("sound \"ef093\" 1"), c.breaks);
        EXPECT_TRUE(has(c.end));
    }
}

TEST_F(MovedObjects, AWholeArcLandsWithoutSettlingAndASteepOneScalesMore)
{
    throw_t record = a_throw();
    record.arc_height = 1.0f;
    record.flight = {1, 4}; // straight along y: the steepest angle
    const Strings lines = commands_of(thrown(record));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "subside 9 1"), 0);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "hiscale 9 1 1.5"), 1);

    record.flight = record.start; // no angle to take
    const Strings in_place = commands_of(thrown(record));
    EXPECT_FALSE(std::any_of(in_place.begin(), in_place.end(),
                             [](const std::string& line) { return line.rfind("hiscale", 0) == 0; }));
    EXPECT_EQ(std::count(in_place.begin(), in_place.end(), "toss 9 1 11 1"), 1);
}

TEST_F(MovedObjects, AnItemAtItsOriginSettlesWhereItIs)
{
    scatter_list_t scatter;
    scatter.origin = {3.0f, 3.0f};
    auto waited = presentation.wait(0);
    scatter.entries.push_back({.item = 7, .node = waited, .token = std::make_shared<int>(0), .cell = {3, 3},
                               .landing_mode = 0, .message = {}});
    calls.clear();
    const auto drawn = test::streams_drawn_by([&] { scattered(scatter); });
    EXPECT_TRUE(drawn.empty());
    EXPECT_EQ(commands_of(scattered(scatter)),
              (Strings{"wait 6", "wait_watch", "hold_actor 7", "release", "raise_actor 7 3", "subside 7 1",
                       "sound \"sc033\" 0.75", "release"}));
}

TEST_F(MovedObjects, AScatteredItemDrawsItsFlightFromBothGeneratorsInOrder)
{
    program_random() = {1, 2, 3, 4};
    presentation_random().x = 77;
    Xorshift::xorshift128_t program = program_random();
    Xorshift::xorshift_t<32> shown = presentation_random();
    const double pace = 0.1 + 0.2 * canonical_double(program);
    const double lag = 0.2 * canonical_double(program);
    const double lift = 1.0 + 4.0 * (double(shown.next()) / 2147483648.0);
    const double reach = std::pow(5.0, 0.8); // a (3, 4) step
    const double duration = lag + pace * reach;
    const float height = float(2.0 * reach) + float(lift);

    scatter_list_t scatter;
    scatter.origin = {1.0f, 1.0f};
    scatter.entries.push_back({.item = 7, .node = {}, .token = nullptr, .cell = {4, 5}, .landing_mode = 1,
                               .message = string_t("It broke.")});
    Strings lines;
    const auto drawn = test::streams_drawn_by([&] { lines = commands_of(scattered(scatter)); });
    EXPECT_EQ(drawn, (test::stream_steps_t{{"program", 4}, {"presentation", 1}}));
    std::ostringstream toss;
    toss << "toss 7 " << height << ' ' << duration << " 1";
    std::ostringstream fly;
    fly << "fly 7 4 5 " << duration;
    std::ostringstream scale;
    scale << "hiscale 7 " << height << ' ' << std::clamp(std::atan2(4.0, 3.0) / (std::numbers::pi / 2) * 0.375 + 1.125, 1.125, 1.5);
    EXPECT_EQ(lines, (Strings{"wait 6", "wait_watch", "hold_actor 7", "release null", "put_on_grid 7 (1,1) 5",
                              scale.str(), toss.str(), fly.str(), "sound \"ef093\" 1", "remove_actor 7",
                              "log_ex 42 \"It broke.\"", "release"}));
}

TEST_F(MovedObjects, LandingModesKeepOrRemoveTheScatteredItem)
{
    struct case_t {
        std::int32_t mode;
        const char* sound;
        bool removed;
    };
    for (const case_t& c : {case_t{0, "sound \"sc033\" 0.75", false}, case_t{1, "sound \"ef093\" 1", true},
                            case_t{2, "sound \"ef093\" 1", false}, case_t{5, "sound \"sc033\" 0.75", true}}) {
        SCOPED_TRACE(c.mode);
        scatter_list_t scatter;
        scatter.entries.push_back({.item = 7, .node = {}, .token = nullptr, .cell = {0, 0}, .landing_mode = c.mode,
                                   .message = {}});
        const Strings lines = commands_of(scattered(scatter));
        EXPECT_EQ(std::count(lines.begin(), lines.end(), c.sound), 1);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "remove_actor 7"), c.removed ? 1 : 0);
    }
}

TEST_F(MovedObjects, KindsPopUpHalfASecondApartFromTheirStart)
{
    calls.clear();
    play_kind_popups({5, 6}, presentation, timeline, {2, 3, 3, 4}, false);
    EXPECT_EQ(calls, (Strings{"#2 wait 0.2", "#2 after #1", "#3 wait 0", "#3 after #2", "#4 pop_kind 5 2 3 0",
                              "#4 after #3", "#5 wait 0.5", "#5 after #2", "#6 pop_kind 6 2 3 0", "#6 after #5"}));
    for (const bool late : {false, true}) {
        calls.clear();
        timeline.scene.waits.clear();
        play_kind_popups({}, presentation, timeline, {2, 3, 3, 4}, late);
        EXPECT_EQ(commands_of(calls), (Strings{late ? "wait 0.35" : "wait 0.2"}));
    }
}

} // namespace

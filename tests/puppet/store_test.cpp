// The puppet store read from JSON documents: categories, point names, motions and their key
// times, the default puppet's parts, made-up motions and the compiled timelines.
#include "store_fixture.h"

#include "scene/puppet/timing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

namespace orvane::test {
namespace {

using puppet::anime_inf_t;
using puppet::anime_kind_t;
using puppet::anime_part_t;

constexpr double infinity = std::numeric_limits<double>::infinity();

class PuppetStore : public testing::Test {
protected:
    anime_inf_t& motion(const char* json, std::string_view name, std::int32_t category = 'S',
                        std::string_view puppet_name = "rat", anime_kind_t kind = anime_kind_t::play)
    {
        store = store_from_json(json);
        return find(name, category, puppet_name, kind);
    }
    anime_inf_t& find(std::string_view name, std::int32_t category = 'S', std::string_view puppet_name = "rat",
                      anime_kind_t kind = anime_kind_t::play)
    {
        puppet::entry_t& entry = store->entry(category, string_t(puppet_name));
        return puppet::find_anime(*store, category, entry, string_t(name), kind, holder);
    }
    // The timeline as "time:flags:name" entries, the end marker as "time:end".
    static std::string timeline(const anime_inf_t& motion)
    {
        std::ostringstream text;
        for (const auto& [time, part] : motion.timeline) {
            text << time << ':';
            if (part.flags & anime_inf_t::end_marker)
                text << "end;";
            else
                text << part.flags << ':' << part.name.view() << ';';
        }
        return text.str();
    }
    static double end_marker_time(const anime_inf_t& motion) { return motion.timeline.rbegin()->first; }

    std::shared_ptr<puppet::store_t> store;
    script_holder_t holder;
};

TEST_F(PuppetStore, CategoriesSetTheLabelSchemeAndTheUniqueModelFlag)
{
    store = store_from_json(R"({"a": {"tinker": {"STAND": [[8, "STAND"]]}},
        "m": {"golem": {"STAND": [[8, "STAND"]]}},
        "s": {"rat": {"STAND": [[8, "STAND"]]}},
        "Q": {"odd": {"STAND": [[8, "STAND"]]}},
        "xy": {"skipped": {"STAND": [[8, "STAND"]]}},
        "z": 5})");
    struct expected_t {
        std::int32_t category;
        const char* name;
        std::int32_t label_scheme, unique_model;
    };
    for (const expected_t& row : {expected_t{'A', "tinker", 1, 0}, expected_t{'M', "golem", 0, 1},
                                  expected_t{'S', "rat", 1, 0}, expected_t{'Q', "odd", 0, 0}}) {
        SCOPED_TRACE(row.name);
        const puppet::entry_t& entry = store->entry(row.category, string_t(row.name));
        EXPECT_EQ(entry.label_scheme, row.label_scheme);
        EXPECT_EQ(entry.unique_model, row.unique_model);
        EXPECT_EQ(entry.motions.size(), 1u);
    }
    EXPECT_EQ(store->categories.size(), 4u);
}

TEST_F(PuppetStore, PointNamesShadowPointsAndDotKeysThatAreNeverMotions)
{
    store = store_from_json(R"({"m": {
        "golem": {".l": ["Hand", "", "Foot"], ".s": [0, -1, 2], ".x": [[8, "X"]], "STAND": [[8, "STAND"]]},
        "imp": {".l": "Head", ".s": 1}}})");
    const puppet::entry_t& golem = store->entry('M', string_t("golem"));
    ASSERT_EQ(golem.point_names.size(), 2u);
    EXPECT_EQ(golem.point_names[0].view(), "Hand");
    EXPECT_EQ(golem.point_names[1].view(), "Foot");
    EXPECT_EQ(golem.shadow_points, (std::vector<std::int32_t>{0, 2}));
    EXPECT_EQ(golem.motions.count(string_t(".x")), 0u);
    EXPECT_EQ(golem.motions.size(), 1u);
    const puppet::entry_t& imp = store->entry('M', string_t("imp"));
    ASSERT_EQ(imp.point_names.size(), 1u);
    EXPECT_EQ(imp.point_names[0].view(), "Head");
    EXPECT_EQ(imp.shadow_points, (std::vector<std::int32_t>{1}));
}

TEST_F(PuppetStore, KeyTimesFromLeadHitAndEnd)
{
    const double next_above_hit = puppet::next_up(0.2);
    struct row_t {
        const char* members;
        double lead, hit, end;
        bool timed;
    };
    const row_t rows[] = {
        // A positive lead delays the hit and the end.
        {R"("_L": 0.5, "_H": 0.2, "_D": 0.8)", 0.5, 0.2 + 0.5, 0.8 + 0.5, true},
        // A negative lead counts as its magnitude and moves nothing.
        {R"("_L": -0.5, "_H": 0.2, "_D": 0.8)", 0.5, 0.2, 0.8, true},
        // No end: the end is the hit.
        {R"("_H": 0.2)", 0, 0.2, 0.2, true},
        // An end at or before the hit is the next time after it.
        {R"("_H": 0.2, "_D": 0.2)", 0, 0.2, next_above_hit, true},
        {R"("_H": 0.2, "_D": 0.1)", 0, 0.2, next_above_hit, true},
        // Only the lead: not timed, the hit moved and the end taken from it.
        {R"("_L": 2)", 2, 2, 2, false},
        // Integers and the first key character are not examined.
        {R"("xL": 1, "yH": 1, "zD": 3)", 1, 2, 4, true},
    };
    for (const row_t& row : rows) {
        SCOPED_TRACE(row.members);
        const std::string json = std::string(R"({"s": {"rat": {"ATTACK0": {"_A": [[10, 1, "ATTACK0"]], )") +
                                 row.members + "}}}}";
        const anime_inf_t& attack = motion(json.c_str(), "ATTACK0");
        EXPECT_EQ(attack.timing.lead, row.lead);
        EXPECT_EQ(attack.timing.hit, row.hit);
        EXPECT_EQ(attack.timing.end, row.end);
        EXPECT_EQ(attack.timed, row.timed);
    }
}

TEST_F(PuppetStore, TimelinesOfParts)
{
    holder.lengths = {{"M", 0.25}, {"N", 0.4}};
    struct row_t {
        const char* parts;
        std::string timeline;
        double end_marker;
    };
    const row_t rows[] = {
        // Loops N for ever.
        {R"([[8, "N"]])", "0:8:N;inf:end;", infinity},
        // Plays N twice, then ends.
        {R"([[10, 2, "N"]])", "0:10:N;0.8:end;", 0.8},
        // M for 0.3 s, then N for ever.
        {R"([[9, 0.3, "M"], [8, "N"]])", "0:9:M;0.3:8:N;inf:end;", infinity},
        // A last count without a name: the end follows at once.
        {R"([[8, "M"], [2, 3]])", "0:8:M;0.25:2:;0.25:end;", puppet::next_up(0.25)},
        // Duration and count both given: the duration times it, the count stays the count.
        {R"([[11, 0.75, 2, "N"]])", "0:11:N;0.75:end;", 0.75},
        // A start offset: (2 - 1) passes of 0.4 after 0.1 into the second.
        {R"([[14, 3, 0.5, "N"]])", "0:14:N;0.7:end;", (2 - 1) * 0.4 + (0.4 - (0.5 - 0.4))},
        // A part without a duration or a name holds 0.5 s; a name without a count plays once.
        {R"([[0], [8, "M"], [10, 1, "M"]])", "0:0:;0.5:8:M;0.75:10:M;1:end;", 1.0},
        // Elements that are no parts are skipped.
        {R"([[null, "M"], [], 5, [{"x": 1}], [8, "N"]])", "0:8:N;inf:end;", infinity},
    };
    for (const row_t& row : rows) {
        SCOPED_TRACE(row.parts);
        const std::string json = std::string(R"({"s": {"rat": {"RUN": {"_A": )") + row.parts + "}}}}";
        const anime_inf_t& run = motion(json.c_str(), "RUN");
        EXPECT_EQ(timeline(run), row.timeline);
        EXPECT_EQ(end_marker_time(run), row.end_marker);
        EXPECT_EQ(run.timing.length, row.end_marker);
    }
}

TEST_F(PuppetStore, PartsOfNoDurationGetStrictlyRisingTimes)
{
    const anime_inf_t& still = motion(R"({"s": {"rat": {"STILL": [[1, 0], [1, 0]]}}})", "STILL");
    ASSERT_EQ(still.timeline.size(), 3u);
    auto entry = still.timeline.begin();
    const double tiny = std::numeric_limits<double>::denorm_min();
    EXPECT_EQ(entry->first, 0.0);
    EXPECT_EQ((++entry)->first, tiny);
    EXPECT_EQ((++entry)->first, 2 * tiny); // the end marker, one step after the last part
}

TEST_F(PuppetStore, APartWithDurationAndCountKeepsBoth)
{
    holder.lengths = {{"N", 0.4}};
    const anime_inf_t& run = motion(R"({"s": {"rat": {"RUN": [[11, 1.2345678901234567, 3, "N"]]}}})", "RUN");
    const anime_part_t& part = run.timeline.begin()->second;
    EXPECT_EQ(part.duration, 1.2345678901234567);
    EXPECT_EQ(part.count, 3);
    EXPECT_EQ(end_marker_time(run), 1.2345678901234567);
}

TEST_F(PuppetStore, AMotionWithoutReadablePartsHasAnEmptyTimeline)
{
    const anime_inf_t& attack = motion(R"({"s": {"rat": {"ATTACK0": {"_A": [[null]], "_H": 0.3}}}})", "ATTACK0");
    EXPECT_TRUE(attack.timeline.empty());
    EXPECT_EQ(attack.timing.length, 0.0);
    EXPECT_EQ(attack.timing.hit, 0.3);
    // "A" alone with nothing readable makes no record: the motion is made up from the name.
    const anime_inf_t& run = motion(R"({"s": {"rat": {"RUN": {"_A": [[null], [{}], [[8]]]}}}})", "RUN");
    EXPECT_EQ(timeline(run), "0:10:RUN;4.94066e-324:end;");
}

TEST_F(PuppetStore, MadeUpMotionsAreCachedByKind)
{
    holder.lengths = {{"WALK", 0.6}};
    store = store_from_json(R"({"s": {}})");
    anime_inf_t& played = find("WALK");
    EXPECT_EQ(timeline(played), "0:10:WALK;0.6:end;");
    EXPECT_EQ(played.timeline.begin()->second.count, 1);
    anime_inf_t& passive = find("WALK", 'S', "rat", anime_kind_t::passive);
    EXPECT_EQ(timeline(passive), "0:8:WALK;inf:end;");
    EXPECT_EQ(&find("WALK"), &played);
    EXPECT_EQ(&find("WALK", 'S', "rat", anime_kind_t::passive), &passive);
    // A puppet missing from the store gets a record of its own.
    EXPECT_EQ(timeline(find("WALK", 'S', "bat")), "0:10:WALK;0.6:end;");
}

TEST_F(PuppetStore, AMotionIsCompiledOnce)
{
    holder.lengths = {{"N", 0.4}};
    anime_inf_t& first = motion(R"({"s": {"rat": {"RUN": [[10, 2, "N"]]}}})", "RUN");
    EXPECT_EQ(holder.length_questions, 1);
    holder.lengths["N"] = 9;
    EXPECT_EQ(&find("RUN"), &first);
    EXPECT_EQ(holder.length_questions, 1);
    EXPECT_EQ(end_marker_time(first), 0.8);
    EXPECT_FALSE(first.source);
}

TEST_F(PuppetStore, TheDefaultPuppetLendsOnlyItsParts)
{
    store = store_from_json(R"({"s": {
        "": {"ATTACK0": {"_A": [[8, "HIT"]], "_H": 0.5, "_P": 3, "_V": "LOW", "_E": [[1, 0.1, 7]]}},
        "rat": {"ATTACK0": {"_E": [[1, 0.2, 9]], "_H": 0.25}, "RUN": {"_P": 2}}}})");
    const anime_inf_t& attack = find("ATTACK0");
    EXPECT_EQ(timeline(attack), "0:8:HIT;inf:end;");
    ASSERT_EQ(attack.events.size(), 1u);
    EXPECT_EQ(attack.events.begin()->first, 0.2);
    EXPECT_EQ(attack.timing.hit, 0.25);
    EXPECT_TRUE(std::isnan(attack.pull));
    EXPECT_TRUE(attack.after_pose.view().empty());
    // Without a motion of that name in the default, the own record (no parts) stays empty.
    const anime_inf_t& run = find("RUN");
    EXPECT_TRUE(run.timeline.empty());
    EXPECT_EQ(run.pull, 2.0f);
    // A puppet with no record of the motion takes the parts into a fresh one.
    EXPECT_EQ(timeline(find("ATTACK0", 'S', "bat")), "0:8:HIT;inf:end;");
    EXPECT_TRUE(find("ATTACK0", 'S', "bat").events.empty());
    // Once the default's motion is compiled, it lends nothing any more.
    const anime_inf_t& own = find("ATTACK0", 'S', "");
    EXPECT_EQ(own.after_pose.view(), "LOW");
    EXPECT_EQ(own.pull, 3.0f);
    EXPECT_EQ(timeline(find("ATTACK0", 'S', "imp")), "0:10:ATTACK0;4.94066e-324:end;");
}

TEST_F(PuppetStore, WrongKindsInEveryMemberTakeTheDefaults)
{
    store = store_from_json(R"({"s": {"rat": {
        "STAND": {"_A": 5, "_E": "x", "_L": "0.5", "_H": [1], "_D": {"a": 1}, "_P": "x", "_V": 3, "_Q": 1, "A": [[8, "X"]]},
        ".l": 5, ".s": "x"},
        "bat": 7}, "m": [1], "": {"x": {}}})");
    const puppet::entry_t& rat = store->entry('S', string_t("rat"));
    EXPECT_TRUE(rat.point_names.empty());
    EXPECT_TRUE(rat.shadow_points.empty());
    EXPECT_TRUE(rat.motions.empty());
    EXPECT_EQ(timeline(find("STAND")), "0:10:STAND;4.94066e-324:end;");
    EXPECT_EQ(store->categories.size(), 1u);
}

TEST_F(PuppetStore, EventsOfAMotion)
{
    struct row_t {
        const char* events;
        std::string expected;
    };
    const row_t rows[] = {
        {"[[2, 0.5]]", "0.5 smoke -1 0 0;"},
        {"[[0, 0.25]]", "0.25 sound '' 1;"},
        {R"([[0, 0.1, "se003", 0.5], [1, 0.2, 4, 2.5], [2, 0.3, 1, 1.5, true]])",
         "0.1 sound 'se003' 0.5;0.2 callback 4 2.5;0.3 smoke 1 1.5 1;"},
        // No number for a time, too short, an unknown kind, no array: dropped.
        {R"([[0, null], [0], [7, 0.1], 3, [2, 0.2, 0, 1, "yes"]])", "0.2 smoke 0 1 0;"},
        // Equal times keep the data's order; an integer type of text counts.
        {R"([[1, 0.4, 1], [1, 0.1, 2], [1, 0.4, 3], ["1", 0.4, 4]])",
         "0.1 callback 2 0;0.4 callback 1 0;0.4 callback 3 0;0.4 callback 4 0;"},
    };
    for (const row_t& row : rows) {
        SCOPED_TRACE(row.events);
        const std::string json = std::string(R"({"s": {"rat": {"RUN": {"_A": [[8, "RUN"]], "_E": )") + row.events +
                                 "}}}}";
        const anime_inf_t& run = motion(json.c_str(), "RUN");
        std::ostringstream text;
        for (const auto& [time, event] : run.events) {
            text << time << ' ';
            if (auto* sound = dynamic_cast<const puppet::sound_t*>(event.get()))
                text << "sound '" << sound->name.view() << "' " << sound->volume << ';';
            else if (auto* callback = dynamic_cast<const puppet::callback_t*>(event.get()))
                text << "callback " << callback->id << ' ' << callback->value << ';';
            else if (auto* smoke = dynamic_cast<const puppet::smoke_t*>(event.get()))
                text << "smoke " << smoke->point << ' ' << smoke->size << ' ' << smoke->raised << ';';
        }
        EXPECT_EQ(text.str(), row.expected);
    }
}

TEST_F(PuppetStore, TheLastNonEmptyEventListWins)
{
    const anime_inf_t& run = motion(R"({"s": {"rat": {"RUN": {"_A": [[8, "RUN"]],
        "_E": [[1, 0.1, 1]], "xE": [[1, 0.2, 2]], "yE": [[9, 0.3]]}}}})",
                                    "RUN");
    ASSERT_EQ(run.events.size(), 1u);
    EXPECT_EQ(run.events.begin()->first, 0.2);
    // Events alone make a record: it plays no parts.
    const anime_inf_t& hop = motion(R"({"s": {"rat": {"HOP": {"_E": [[1, 0.1, 1]]}}}})", "HOP");
    EXPECT_TRUE(hop.timeline.empty());
    EXPECT_EQ(hop.events.size(), 1u);
}

TEST_F(PuppetStore, TheSampleUnitsMotionsWithTheirKeyTimes)
{
    std::ifstream in(ORVANE_SAMPLE_DATA "/game00/data/btPuppet.json", std::ios::binary);
    std::stringstream json;
    json << in.rdbuf();
    store = store_from_json(json.str());
    holder.lengths = {{"ATTACK0", 0.8}, {"STAND", 1}};
    struct row_t {
        std::int32_t category;
        const char* name;
        double lead, hit, end;
    };
    // As written: the rat's lead delays its hit and end; the golem's negative lead does not.
    for (const row_t& row : {row_t{'S', "rat", 0.1, 0.25 + 0.1, 0.5 + 0.1}, row_t{'A', "tinker", 0, 0.3, 0.6},
                             row_t{'M', "unit\\golem", 0.2, 0.4, 0.8}}) {
        SCOPED_TRACE(row.name);
        const anime_inf_t& attack = find("ATTACK0", row.category, row.name);
        EXPECT_EQ(attack.timing.lead, row.lead);
        EXPECT_EQ(attack.timing.hit, row.hit);
        EXPECT_EQ(attack.timing.end, row.end);
        EXPECT_EQ(attack.timing.length, 0.8);
        EXPECT_EQ(attack.after_pose.view(), "GUARD");
        EXPECT_FALSE(attack.events.empty());
        EXPECT_EQ(timeline(find("DAMAGE", row.category, row.name)), "0:9:STAND;0.3:end;");
        for (const char* name : {"STAND", "BASIC", "RUN", "GUARD"})
            EXPECT_TRUE(std::isinf(find(name, row.category, row.name).timing.length)) << name;
    }
    const puppet::entry_t& golem = store->entry('M', string_t("unit\\golem"));
    ASSERT_EQ(golem.point_names.size(), 1u);
    EXPECT_EQ(golem.point_names[0].view(), "Hand");
    EXPECT_EQ(golem.shadow_points, (std::vector<std::int32_t>{0}));
    EXPECT_EQ(find("ATTACK0", 'M', "unit\\golem").pull, 0.5f);
}

} // namespace
} // namespace orvane::test

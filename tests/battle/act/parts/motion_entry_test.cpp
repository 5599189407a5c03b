// The motion entries read from the motion document: where their lines file parts, the end mark,
// the lookup with the entry every kind shares, the time of a group, and the pre-pass's end mark.
#include "battle/act/action_fixture.h"
#include "battle/act/parts/action_parts.h"
#include "battle/act/playback/timing_positions.h"
#include "battle/kit/config_fixture.h"
#include "data/record/game_record.h"

#include <cmath>

using namespace orvane;
using namespace orvane::battle::act;

namespace {

class MotionEntryTest : public test::ActionPlay {
protected:
    void TearDown() override
    {
        test::restore_fixture_document("btMotion");
        ActionPlay::TearDown();
    }

    // The entries of a document written as JSON.
    const motion_map_t& load(std::string_view json)
    {
        test::write_game_document("btMotion", json);
        forget_motions();
        return load_motions();
    }

    // The parts one group of an entry files under a group key and time.
    static std::size_t count(const part_group_t& group, std::int32_t bits, double time)
    {
        const auto by_bits = group.find(bits);
        if (by_bits == group.end())
            return 0;
        const auto by_time = by_bits->second.find(time);
        return by_time == by_bits->second.end() ? 0 : by_time->second.size();
    }
};

constexpr std::uint32_t slash_id = 100;

TEST_F(MotionEntryTest, LinesFileTheirPartsUnderTheGroupAndTimeInForce)
{
    struct case_t {
        const char* name;
        const char* lines;
        std::int32_t bits;
        double time;
    } const cases[] = {
        {"no group line", R"([3, "a"])", group_start, 0.0},
        {"a group line with its flags only", R"([1024], [3, "a"])", group_strike, 0.0},
        {"a timed group line", R"([2048, 0.3], [3, "a"])", group_hit, 0.3},
        {"a later group line without a time starts again at 0", R"([2048, 0.3], [1024], [3, "a"])", group_strike,
         0.0},
        {"combined group bits", R"([2304, -0.1], [3, "a"])", group_start | group_hit, -0.1},
    };
    for (const case_t& c : cases) {
        const motion_map_t& motions =
            load(std::string(R"({"100": {"20": ["SLASH", )") + c.lines + "]}}");
        ASSERT_EQ(motions.size(), 1u) << c.name;
        const motion_entry_t& entry = motions.at({20u, slash_id});
        EXPECT_EQ(entry.name.view(), "SLASH") << c.name;
        EXPECT_EQ(count(entry.common, c.bits, c.time), 1u) << c.name;
        EXPECT_EQ(entry.common.size(), 1u) << c.name;
    }
}

TEST_F(MotionEntryTest, AGroupLineMovesOnlyTheLinesAfterIt)
{
    const motion_entry_t& entry =
        load(R"({"100": {"20": ["SLASH", [1024], [3, "a"], [2048, 0.3], [3, "b"], [3, "c"]]}})").at({20u, slash_id});
    EXPECT_EQ(count(entry.common, group_strike, 0.0), 1u);
    EXPECT_EQ(count(entry.common, group_hit, 0.3), 2u);
    const auto& later = entry.common.at(group_hit).at(0.3);
    EXPECT_EQ(std::static_pointer_cast<se_t>(later[0])->name.view(), "b");
    EXPECT_EQ(std::static_pointer_cast<se_t>(later[1])->name.view(), "c");
}

TEST_F(MotionEntryTest, OutcomeBitsMakeOnePartEachAndWinOverTheMoveGroups)
{
    struct case_t {
        const char* name;
        std::int32_t flags;
        std::array<std::size_t, 6> counts; // common, hit, voiced, unvoiced, moved, stayed
    } const cases[] = {
        {"hit and voiced", 3 | 0x10000 | 0x4000000, {0, 1, 1, 0, 0, 0}},
        {"hit over moved", 3 | 0x10000 | 0x80000, {0, 1, 0, 0, 0, 0}},
        {"unvoiced", 3 | 0x20000, {0, 0, 0, 1, 0, 0}},
        {"moved over stayed", 3 | 0x80000 | 0x100000, {0, 0, 0, 0, 1, 0}},
        {"stayed", 3 | 0x100000, {0, 0, 0, 0, 0, 1}},
        {"plain", 3, {1, 0, 0, 0, 0, 0}},
    };
    for (const case_t& c : cases) {
        const motion_entry_t& entry =
            load(R"({"100": {"20": ["SLASH", [)" + std::to_string(c.flags) + R"(, "a"]]}})").at({20u, slash_id});
        const std::array<const part_group_t*, 6> groups{&entry.common, &entry.hit,   &entry.voiced,
                                                        &entry.unvoiced, &entry.moved, &entry.stayed};
        for (std::size_t i = 0; i < groups.size(); ++i)
            EXPECT_EQ(count(*groups[i], group_start, 0.0), c.counts[i]) << c.name << " group " << i;
    }
    const motion_entry_t& twice =
        load(R"({"100": {"20": ["SLASH", [)" + std::to_string(3 | 0x10000 | 0x4000000) + R"(, "a"]]}})")
            .at({20u, slash_id});
    EXPECT_NE(twice.hit.at(group_start).at(0.0)[0], twice.voiced.at(group_start).at(0.0)[0]);
}

TEST_F(MotionEntryTest, TheEndMarkKeepsTheGroupTimeAndFilingBitsInForce)
{
    const motion_entry_t& entry =
        load(R"({"100": {"20": [null, [4096, 0.2], [)" + std::to_string(0x80 | 0x10000 | 0x200000) + "]]}}")
            .at({20u, slash_id});
    EXPECT_TRUE(entry.name.empty());
    EXPECT_EQ(entry.end_group, group_impact);
    EXPECT_DOUBLE_EQ(entry.end_time, 0.2);
    EXPECT_EQ(entry.end_flags, 0x10000 | 0x200000);
    EXPECT_TRUE(entry.common.empty());
}

TEST_F(MotionEntryTest, TheEntryAnswersForItsParts)
{
    const motion_entry_t& plain = load(R"({"100": {"20": ["SLASH", [3, "a"], [5, 1, 0, false]]}})").at({20u, slash_id});
    EXPECT_FALSE(plain.needs_prepare);
    EXPECT_FALSE(plain.has_damage);
    const motion_entry_t& busy = load(R"({"100": {"20": ["SLASH", [2], [5, 1]]}})").at({20u, slash_id});
    EXPECT_TRUE(busy.needs_prepare);
    EXPECT_TRUE(busy.has_damage);
    EXPECT_FALSE(busy.suppresses_charge);
}

TEST_F(MotionEntryTest, PartsReadTheirFieldsInOrderAndKeepTheDefaultsOfTheMissingOnes)
{
    const motion_entry_t& entry = load(R"({"100": {"20": ["SLASH",
        [1, 0.5, 2, 0.3],
        [3, "ef001", 0.5, "yes"],
        [14, 3, 0.25, 1],
        [)" + std::to_string(5 | 0x40000) + R"(, 7]]}})")
                                      .at({20u, slash_id});
    const part_list_t& parts = entry.common.at(group_start).at(0.0);
    ASSERT_EQ(parts.size(), 4u);
    const auto& step = static_cast<const step_t&>(*parts[0]);
    EXPECT_FLOAT_EQ(step.length_a, 0.5f);
    EXPECT_FLOAT_EQ(step.length_b, 2.0f);
    EXPECT_DOUBLE_EQ(step.lead, 0.3);
    EXPECT_TRUE(std::isnan(step.tail));
    EXPECT_DOUBLE_EQ(step.extra, 0.25);
    EXPECT_EQ(step.end_mark, 1);
    EXPECT_FLOAT_EQ(step.distance, 0.45f);
    EXPECT_TRUE(step.to_user); // a line without the others' bit steps the acting unit
    const auto& sound = static_cast<const se_t&>(*parts[1]);
    EXPECT_EQ(sound.name.view(), "ef001");
    EXPECT_FLOAT_EQ(sound.volume, 0.5f);
    EXPECT_FALSE(sound.strong_hit_sound); // a bool that does not convert is false
    const auto& move = static_cast<const user_move_t&>(*parts[2]);
    EXPECT_EQ(move.end_mark, 3);
    EXPECT_DOUBLE_EQ(move.offset, 0.25);
    EXPECT_TRUE(move.flag);
    const auto& effect = static_cast<const effect_t&>(*parts[3]);
    EXPECT_EQ(effect.id, 7);
    EXPECT_EQ(effect.mode, 0x220000f1);
    EXPECT_TRUE(effect.affects_timing);
    EXPECT_TRUE(effect.use_target_box);
    EXPECT_FALSE(effect.attach_to_user);
}

TEST_F(MotionEntryTest, DamagedDocumentsKeepWhatCanBeRead)
{
    struct case_t {
        const char* name;
        const char* json;
        std::size_t entries;
        std::size_t parts; // of the entry (20, 100)
    } const cases[] = {
        {"a root that is no object", R"([1, 2])", 0, 0},
        {"an id whose value is no object", R"({"100": [1], "101": {"20": ["A"]}})", 1, 0},
        {"an entry that is no array, or empty", R"({"100": {"20": [], "21": "x", "22": ["A"]}})", 1, 0},
        {"lines that are no arrays, empty or without flags",
         R"({"100": {"20": ["A", "line", [], ["3"], [3.5, "a"], [3, "b"]]}})", 1, 1},
        {"unknown kinds make nothing", R"({"100": {"20": ["A", [6], [13], [40], [0], [3, "b"]]}})", 1, 1},
        {"a name that is no number reads as 0", R"({"x": {"20": ["A", [3, "b"]]}})", 1, 0},
    };
    for (const case_t& c : cases) {
        const motion_map_t& motions = load(c.json);
        EXPECT_EQ(motions.size(), c.entries) << c.name;
        const auto found = motions.find({20u, slash_id});
        const std::size_t parts = found == motions.end() ? 0 : count(found->second.common, group_start, 0.0);
        EXPECT_EQ(parts, c.parts) << c.name;
    }
    EXPECT_NE(load(R"({"x": {"20": ["A"]}})").find({20u, 0u}), load_motions().end());
}

TEST_F(MotionEntryTest, TheKindsWithoutAnEntryShareTheEntryOfKind0)
{
    load(R"({"100": {"0": ["SHARED"], "20": ["OWN"]}, "101": {"20": ["ONLY"]}})");
    struct case_t {
        std::int32_t presentation_id, kind;
        const char* name; // null: none
    } const cases[] = {
        {100, 20, "OWN"}, {100, 30, "SHARED"}, {100, 0, "SHARED"}, {101, 0, nullptr}, {101, 30, nullptr}, {102, 20, nullptr},
    };
    for (const case_t& c : cases) {
        const motion_entry_t* entry = find_motion(c.presentation_id, c.kind);
        const std::string name = entry ? std::string(entry->name.view()) : "none";
        EXPECT_EQ(name, c.name ? c.name : "none") << c.presentation_id << '/' << c.kind;
    }
}

TEST_F(MotionEntryTest, TheGameDataResetForgetsTheEntries)
{
    load(R"({"100": {"20": ["OWN"]}})");
    test::write_game_document("btMotion", R"({"100": {"20": ["NEW"]}})");
    EXPECT_EQ(find_motion(100, 20)->name.view(), "OWN");
    data::clear_game_data();
    EXPECT_EQ(find_motion(100, 20)->name.view(), "NEW");
}

// Positions 1-11: begin 0.1, strike 0.4, impact 0.5, end 1.0, tail 1.2, 0, hit 0.45, 0, window 1.1,
// 0.3, 0.
timing_t sample_timing()
{
    timing_t timing;
    timing.positions = {0.1, 0.4, 0.5, 1.0, 1.2, 0.0, 0.45, 0.0, 1.1, 0.3, 0.0};
    return timing;
}

TEST(GroupTime, TheFirstBitGivesTheMarkAndASecondBitScalesFromItsOwn)
{
    const timing_t timing = sample_timing();
    struct case_t {
        std::int32_t group;
        double x, expected;
    } const cases[] = {
        {0, 0.2, 1.0 + 0.2},                       // none: the motion end
        {group_start, 0.3, 0.3},                   // the constant 0
        {group_begin, 0.0, 0.1},                   // mark 1
        {group_strike, -0.1, 0.4 - 0.1},           // mark 3, earlier
        {group_hit, 0.05, 0.45 + 0.05},            // mark 4
        {group_impact, 0.1, 0.5 + 0.1},            // mark 5
        {group_start | group_hit, 0.7, 0.45},      // a factor of 0 keeps the second mark
        {group_begin | group_impact, 0.9, 0.5 + (0.9 - 0.5) * 0.1},
        {group_begin | group_impact, 0.5, 0.5},    // x at the second mark
        {group_strike | group_hit | group_impact, 1.45, 0.45 + (1.45 - 0.45) * 0.4}, // a third bit is not read
        {0x2000 | group_strike, 0.1, 0.5},         // bits beyond the group bits are not read
    };
    for (const case_t& c : cases)
        EXPECT_DOUBLE_EQ(group_time(timing, c.group, c.x), c.expected) << std::hex << c.group << ' ' << c.x;
}

class PrepassTest : public test::ActionPlay {
protected:
    // The pre-pass of an entry with only an end mark.
    timing_t prepare(std::int32_t end_group, double end_time, std::int32_t end_flags, std::int32_t result_level,
                     bool voiced)
    {
        auto action = make_action('p', "e");
        action->result_level = result_level;
        if (voiced)
            action->voiced.push_back(&action->subjects.front());
        motion_entry_t entry;
        entry.end_group = end_group;
        entry.end_time = end_time;
        entry.end_flags = end_flags;
        timing_t timing = sample_timing();
        battle::act::play_context_t context{&shown_};
        prepare_motion(entry, context, *action, timing);
        return timing;
    }
};

TEST_F(PrepassTest, ALaterEndMarkMovesTheEndAndTheHitMarksOfItsOutcome)
{
    struct case_t {
        const char* name;
        std::int32_t group;
        double time;
        std::int32_t flags, level;
        bool voiced;
        double end, impact, window;
    } const cases[] = {
        {"no end mark", 0, 0.0, 0, 2, false, 1.0, 0.5, 1.1},
        {"an earlier mark", group_impact, 0.2, 0, 2, false, 1.0, 0.5, 1.1},
        {"a later mark", group_impact, 0.7, 0, 0, false, 1.2, 1.2, 1.2},
        {"after the end", 0, 0.5, 0, 0, false, 1.5, 1.5, 1.5},
        {"filed under hits, no hit", 0, 0.5, 0x10000, 1, false, 1.5, 0.5, 1.1},
        {"filed under hits, hit", 0, 0.5, 0x10000, 2, false, 1.5, 1.5, 1.5},
        {"filed under voiced, hit without a voice", 0, 0.5, 0x4000000, 3, false, 1.5, 0.5, 1.1},
        {"filed under voiced, hit and voiced", 0, 0.5, 0x4000000, 3, true, 1.5, 1.5, 1.5},
        {"filed under unvoiced, no hit", 0, 0.5, 0x20000, 1, true, 1.5, 0.5, 1.1},
    };
    for (const case_t& c : cases) {
        const timing_t timing = prepare(c.group, c.time, c.flags, c.level, c.voiced);
        EXPECT_DOUBLE_EQ(pos(timing, 4), c.end) << c.name;
        EXPECT_DOUBLE_EQ(pos(timing, 3), c.impact) << c.name;
        EXPECT_DOUBLE_EQ(pos(timing, 9), c.window) << c.name;
    }
}

} // namespace

#include "battle/kit/rule_test.h"
#include "battle/logic/commands/passive_filters.h"
#include "data/tables/lookups.h"

#include <climits>
#include <cmath>
#include <functional>
#include <sstream>

using namespace orvane;
using namespace orvane::battle::logic;

namespace {

constexpr std::int32_t unset = info::unset_int;

info::passiveinf_t row_of(std::int32_t param, std::array<std::int32_t, 3> ivalue = {unset, unset, unset},
                          std::array<float, 3> fvalue = {NAN, NAN, NAN})
{
    info::passiveinf_t row{};
    row.id = 0x24000100;
    row.param = param;
    std::copy(ivalue.begin(), ivalue.end(), row.ivalue);
    std::copy(fvalue.begin(), fvalue.end(), row.fvalue);
    return row;
}

// Counts the draws it hands out; every draw is 0.5.
struct counted_draws_t {
    int count = 0;
    draw_source_t source = [this] {
        ++count;
        return 0.5;
    };
};

struct filter_case_t {
    const char* name;
    info::passiveinf_t row;
    // Runs the filter over the row; answers what it recorded, and "stop" when it stopped the walk.
    std::function<std::string(const info::passiveinf_t&)> run;
    std::string expected;
};

template <typename Filter>
std::string stop_word(const Filter& filter, const info::passiveinf_t& row)
{
    return filter(row) ? " stop" : "";
}

std::string masks_after(const info::passiveinf_t& row)
{
    std::uint32_t collected = 0;
    std::uint16_t categories = restriction::category_locks, all = restriction::all_locks;
    restriction::collect_t{&collected}(row);
    restriction::clear_locks_t{&categories}(row);
    restriction::clear_locks_t{&all, true}(row);
    std::ostringstream out;
    out << std::hex << "collected=" << collected << " categories=" << categories << " all=" << all
        << " sealed=" << restriction::seals_skills(row) << " free_lock=" << restriction::locks_free_action(row);
    return out.str();
}

std::string chance_list_after(const info::passiveinf_t& row, std::int32_t index)
{
    counted_draws_t draws;
    std::vector<const info::passiveinf_t*> rows;
    chance_list_t{index, &draws.source, &rows}(row);
    return "rows=" + std::to_string(rows.size()) + " draws=" + std::to_string(draws.count);
}

std::string capped_after(const info::passiveinf_t& row, std::int32_t current)
{
    std::int32_t added = 0, minimum = INT_MAX;
    capped_increment_t{&current, &added, &minimum}(row);
    return "current=" + std::to_string(current) + " added=" + std::to_string(added) +
           " minimum=" + std::to_string(minimum);
}

std::string per_skill_after(const info::passiveinf_t& row)
{
    per_skill_maximum_t maximum;
    const info::passiveinf_t earlier = row_of(std::int32_t(0x00020005), {50, unset, unset});
    per_skill_maximum_filter_t filter{&maximum};
    filter(earlier);
    filter(row);
    std::string text;
    for (const auto& [group, skills] : maximum)
        for (const auto& [skill, value] : skills)
            text += std::to_string(group) + ":" + std::to_string(skill->id) + "=" + std::to_string(value) + " ";
    return text;
}

std::string any_value_after(const info::passiveinf_t& row, std::int32_t key, std::int32_t value)
{
    std::int32_t found = 0;
    const std::string stop = stop_word(any_value_match_t{key, value, &found}, row);
    return "found=" + std::to_string(found) + stop;
}

std::string extremes_after(const info::passiveinf_t& row)
{
    float lowest = 0.0f, highest = 0.0f;
    signed_extremes_t{&lowest, &highest}(row);
    std::ostringstream out;
    out << "lowest=" << lowest << " highest=" << highest;
    return out.str();
}

class PassiveFilters : public test::RuleTest {};

TEST_F(PassiveFilters, EachFilterRecordsWhatItsRowsSay)
{
    const filter_case_t cases[] = {
        {"a kind-25 row without the listed bits locks nothing", row_of(0x0000F0C5), masks_after,
         "collected=f0c5 categories=38 all=f3a sealed=0 free_lock=0"},
        {"a kind-25 row locking every category and sealing", row_of(0x00000F3A), masks_after,
         "collected=f3a categories=0 all=0 sealed=1 free_lock=1"},
        {"a chance of exactly 1 passes without a draw", row_of(0, {unset, unset, unset}, {0.0f, 1.0f, NAN}),
         [](const info::passiveinf_t& row) { return chance_list_after(row, 1); }, "rows=1 draws=0"},
        {"a chance of 0 never passes and draws nothing", row_of(0, {unset, unset, unset}, {0.0f, 1.0f, NAN}),
         [](const info::passiveinf_t& row) { return chance_list_after(row, 0); }, "rows=0 draws=0"},
        {"an unset chance never passes and draws nothing", row_of(0, {unset, unset, unset}, {0.0f, 1.0f, NAN}),
         [](const info::passiveinf_t& row) { return chance_list_after(row, 2); }, "rows=0 draws=0"},
        {"a chance between passes below the draw", row_of(0, {unset, unset, unset}, {0.75f, NAN, NAN}),
         [](const info::passiveinf_t& row) { return chance_list_after(row, 0); }, "rows=1 draws=1"},
        {"an unset integer ends the per-skill scan", row_of(std::int32_t(0x00020007), {60, unset, 50}), per_skill_after,
         "2:50=5 2:60=7 "},
        {"a lower value keeps the maximum; another group is its own", row_of(std::int32_t(0x00010002), {50, 50, unset}),
         [](const info::passiveinf_t& row) {
             return per_skill_after(row) + "| " + per_skill_after(row_of(std::int32_t(0x00020002), {50, unset, unset}));
         },
         "1:50=2 2:50=5 | 2:50=5 "},
        {"a skill the table lacks is skipped, the scan goes on", row_of(std::int32_t(0x00020009), {9999, 50, unset}),
         per_skill_after, "2:50=9 "},
        {"the any-value match reads unset values as 0",
         row_of(7, {unset, unset, unset}, {NAN, NAN, NAN}),
         [](const info::passiveinf_t& row) { return any_value_after(row, 7, 0); }, "found=1 stop"},
        {"the any-value match truncates float values", row_of(7, {1, 2, 3}, {4.9f, NAN, NAN}),
         [](const info::passiveinf_t& row) { return any_value_after(row, 7, 4); }, "found=1 stop"},
        {"the any-value match needs the key", row_of(8, {0, 0, 0}, {0, 0, 0}),
         [](const info::passiveinf_t& row) { return any_value_after(row, 7, 0); }, "found=0"},
        {"the capped increment below the cap adds the amount", row_of(4, {3, 10, unset}),
         [](const info::passiveinf_t& row) { return capped_after(row, 5); }, "current=8 added=3 minimum=4"},
        {"the capped increment near the cap adds the room", row_of(4, {3, 10, unset}),
         [](const info::passiveinf_t& row) { return capped_after(row, 9); }, "current=10 added=1 minimum=4"},
        {"the capped increment at the cap adds nothing", row_of(4, {3, 10, unset}),
         [](const info::passiveinf_t& row) { return capped_after(row, 10); }, "current=10 added=0 minimum=4"},
        {"the capped increment above the cap never lowers the value", row_of(4, {3, 10, unset}),
         [](const info::passiveinf_t& row) { return capped_after(row, 12); }, "current=12 added=0 minimum=4"},
        {"an unset amount, cap or parameter adds nothing", row_of(unset, {unset, 10, unset}),
         [](const info::passiveinf_t& row) { return capped_after(row, 1); },
         "current=1 added=0 minimum=" + std::to_string(INT_MAX)},
        {"zero only raises the highest extreme", row_of(0, {unset, unset, unset}, {NAN, 0.0f, NAN}), extremes_after,
         "lowest=0 highest=0"},
        {"a negative value lowers the lowest extreme", row_of(0, {unset, unset, unset}, {NAN, -0.25f, NAN}),
         extremes_after, "lowest=-0.25 highest=0"},
    };
    for (const filter_case_t& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.run(c.row), c.expected);
    }
}

TEST_F(PassiveFilters, TheGatedExtremesTakeOnlyTheOwnersRowsAndParameters)
{
    struct case_t {
        std::int32_t param;
        std::int32_t row_owner;
        std::uint32_t owner_flags;
        float highest;
    };
    for (const case_t c : {case_t{1, unset, 0x01, 0.5f}, case_t{1, unset, 0x02, 0.0f}, case_t{3, 5, 0x02, 0.5f},
                           case_t{3, 6, 0x02, 0.0f}, case_t{2, unset, 0x03, 0.0f}}) {
        float lowest = 0.0f, highest = 0.0f;
        signed_extremes_t{&lowest, &highest, true, 5, c.owner_flags}(row_of(c.param, {c.row_owner, unset, unset}, {NAN, 0.5f, NAN}));
        EXPECT_EQ(highest, c.highest) << c.param << ' ' << c.row_owner << ' ' << c.owner_flags;
    }
}

TEST_F(PassiveFilters, SumsSkipUnsetValuesAndAMatchingFractionOfOneStops)
{
    counted_draws_t draws;
    double weighted = 0.0;
    chance_weighted_sum_t sum{0, false, true, 200.0, &draws.source, &weighted};
    sum(row_of(0, {10, 50, unset}, {0.8f, NAN, NAN}));    // 50 x 0.8 / 100 = 0.4: the draw of 0.5 fails
    sum(row_of(0, {10, 200, unset}, {0.8f, NAN, NAN}));   // 1.6: passes without a draw
    sum(row_of(1, {10, 200, unset}, {1.0f, NAN, NAN}));   // a parameter: skipped
    sum(row_of(0, {10, unset, unset}, {1.0f, NAN, NAN})); // an unset scale: skipped
    EXPECT_EQ(weighted, 20.0);
    EXPECT_EQ(draws.count, 1);

    double fraction = 0.0;
    matching_fraction_sum_t matching{0, 0x24000007, true, &fraction};
    EXPECT_FALSE(matching(row_of(0x24000008, {}, {0.5f, NAN, NAN})));
    EXPECT_FALSE(matching(row_of(unset, {}, {0.25f, NAN, NAN})));
    EXPECT_FALSE(matching(row_of(0x24000007, {}, {NAN, NAN, NAN})));
    EXPECT_TRUE(matching(row_of(0x24000007, {}, {1.0f, NAN, NAN})));
    EXPECT_EQ(fraction, 1.25);

    std::int32_t keyed = 0;
    keyed_sum_t keyed_sum{3, &keyed};
    keyed_sum(row_of(3, {4, unset, unset}));
    keyed_sum(row_of(3, {unset, unset, unset}));
    keyed_sum(row_of(2, {9, unset, unset}));
    EXPECT_EQ(keyed, 4);
}

TEST_F(PassiveFilters, TheHitSupportRecorderKeepsTheFirstRowOffered)
{
    info::skillinf_t skill{};
    hit_support_passive_t record;
    EXPECT_TRUE(hit_support_recorder_t{&record}(42, row_of(0, {}, {NAN, 0.75f, NAN}), skill, {}));
    EXPECT_EQ(record.skill, &skill);
    EXPECT_EQ(record.race, 42);
    EXPECT_EQ(record.value, 0.75);
}

TEST_F(PassiveFilters, TheFloorAndCeilingReadsTheValuesItsModeNames)
{
    const info::passiveinf_t row = row_of(0, {unset, unset, unset}, {0.25f, 0.5f, NAN});
    EXPECT_EQ(floor_and_ceiling(row, 0), 0.0f);
    EXPECT_EQ(floor_and_ceiling(row, 1), 0.25f);
    EXPECT_EQ(floor_and_ceiling(row, 3), 0.5f);
    EXPECT_EQ(floor_and_ceiling(row_of(0, {unset, unset, unset}, {-1.0f, NAN, NAN}), 3), 0.0f);
    double total = 0.0;
    floor_and_ceiling_sum_t sum{1, &total};
    sum(row);
    sum(row);
    EXPECT_EQ(total, 0.5);
}

TEST_F(PassiveFilters, TheHitSupportRollTakesTheRowsItsEvaluationPasses)
{
    struct case_t {
        const char* name;
        std::int32_t target;
        std::uint8_t flags;
        std::int32_t verdict;
        bool settles;
        std::int32_t target_seen;
        std::size_t taken;
    };
    const case_t cases[] = {
        {"no", 0x22000001, 0, 0, true, 0x22000001, 0},
        {"yes", 0x22000001, 0, 2, false, 0x22000001, 1},
        {"a roll that settles", 0x22000001, 0, 1, true, 0x22000001, 1},
        {"a roll that fails", 0x22000001, 0, 1, false, 0x22000001, 0},
        {"an inverted row is aimed at every target", 0x22000001, 0x04, 2, false, 0, 1},
        {"a skill the player's level pairs do not join to the key", 0x13000005, 0, 2, true, 0x13000005, 0},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        info::passiveinf_t row = row_of(9);
        row.target_id = c.target;
        row.flags = c.flags;
        std::int32_t target_seen = -1;
        const std::function<double(const info::passiveinf_t&)> chance = [](const info::passiveinf_t&) { return 0.5; };
        const std::function<std::int32_t(double, std::int32_t, std::int32_t)> evaluate =
            [&](double given, std::int32_t target, std::int32_t param) {
                EXPECT_EQ(given, 0.5);
                EXPECT_EQ(param, 9);
                target_seen = target;
                return c.verdict;
            };
        const std::function<bool()> settle = [&] { return c.settles; };
        level_passive_set_t levels;
        std::vector<const info::passiveinf_t*> rows;
        EXPECT_FALSE((hit_support_roll_t{20, &chance, &evaluate, &settle, &levels, 3, &rows}(row)));
        EXPECT_EQ(target_seen, c.target_seen);
        EXPECT_EQ(rows.size(), c.taken);
        // The level pairs are made only for a skill the evaluation does not refuse.
        EXPECT_EQ(levels.level, c.target == 0x13000005 ? 3 : -1);
    }
}

} // namespace

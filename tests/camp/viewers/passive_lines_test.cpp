#include "camp/viewers/balloon_texts.h"
#include "camp/viewers/passive_lines.h"
#include "balloon_contents_fixture.h"

#include <gtest/gtest.h>

namespace orvane::camp::test {
namespace {

using PassiveLinesTest = BalloonContentsTest;

constexpr std::int32_t blade = 0x21000101;

name_tally_t names_of(std::int32_t kind, const std::vector<info::passiveinf_t>& rows)
{
    name_tally_t names;
    const data::passive_test_t predicate = kind_predicate(names, kind);
    for (const info::passiveinf_t& row : rows)
        EXPECT_FALSE(predicate(row));
    return names;
}

TEST(TallyName, EqualNamesAreCountedInTheOrderFirstMetAndEmptyNamesAreNone)
{
    name_tally_t names;
    for (const char* name : {"b", "a", "", "b", "b"})
        tally_name(names, name);
    EXPECT_EQ(names, (name_tally_t{{"b", 3}, {"a", 1}}));
}

TEST_F(PassiveLinesTest, TheKindPredicatesTurnRowsIntoNames)
{
    set_text(1, 0x21000062, {"Coin"});
    set_text(1, 0x01000050, {"Goblin"});
    struct case_t {
        const char* what;
        std::int32_t kind;
        std::vector<info::passiveinf_t> rows;
        name_tally_t expected;
    };
    const auto row = [](std::int32_t kind, std::int32_t key, std::int32_t amount, float x, float y,
                        std::int32_t target = 0) { return passive_row(blade, kind, key, amount, x, y, target); };
    const case_t cases[] = {
        // 0.125 x 100 = 12.5 rounds away from zero.
        {"rate, gain in percent", 8, {row(8, 1, 0, 0, 0.125f)}, {{"Up 13%", 1}}},
        {"rate, loss with points", 8, {row(8, 1, 0, -3, -0.1f)}, {{"Down 10%3", 1}}},
        {"rate, gain with points", 8, {row(8, 1, 0, 5, 0.2f)}, {{"Up 20%5", 1}}},
        {"rate, points alone", 8, {row(8, 1, 0, -2.5f, 0), row(8, 1, 0, 4, 0)}, {{"Down 3%", 1}, {"Up 4%", 1}}},
        {"rate, other key", 8, {row(8, 2, 0, 5, 0.5f)}, {}},
        {"rate, both zero", 8, {row(8, 1, 0, 0.4f, 0.004f)}, {}},
        {"sign, coin", 97, {row(97, 1, 0, 1, -1)}, {{"Up Coin", 1}, {"Down Coin", 1}}},
        {"sign, gold", 97, {row(97, 0, 0, 0, 2)}, {{"Up gold", 1}}},
        {"sign, nothing", 97, {row(97, 0, 0, 0, 0)}, {}},
        {"nine, twice", 9, {row(9, 0, 0, 0, 1), row(9, 0, 0, 0, 2)}, {{"Nine up", 2}}},
        {"nine, down", 9, {row(9, 0, 0, 0, -1)}, {{"Nine down", 1}}},
        {"every foe", 63, {row(63, std::int32_t(0x80000000u), 0, 0, 1)}, {{"Hits all foes", 1}}},
        {"a named foe", 63, {row(63, 0x01000050, 0, 0, -1)}, {{"Spares Goblin", 1}}},
        {"a nameless foe", 63, {row(63, 0x01000051, 0, 0, 1)}, {}},
        {"no change", 63, {row(63, 0x01000050, 0, 5, 0)}, {}},
        {"likes", 72, {row(72, 0x01000050, 0, 0, 1)}, {{"Likes Goblin", 1}}},
        {"gain by target", 115, {row(115, 0, 0, 1, 0, 1)}, {{"Gain Coin", 1}}},
        {"loss without a name", 115, {row(115, 0, 0, -1, 0, 0)}, {{"Lose ", 1}}},
        {"ten", 10, {row(10, 0, 1, 0, 0), row(10, 0, -1, 0, 0), row(10, 0, 0, 0, 0)}, {{"Ten up", 1}, {"Ten down", 1}}},
        {"fifteen", 15, {row(15, 0, 0, 1, 0), row(15, 0, 0, -1, 0)}, {{"Fifteen", 1}}},
        {"senses", 105, {row(105, 0, 0, 1, -1)}, {{"Sight up", 1}, {"Hearing down", 1}}},
        {"speed", 13, {row(13, 0, 0, -1, 0), row(13, 0, 0, 1, 0), row(13, 0, 0, 0, 0)}, {{"Slow", 1}, {"Fast", 1}}},
        {"seventy-nine", 79, {row(79, 0, 0, 1, 0), row(79, 0, 0, 0, -1), row(79, 0, 0, 0, 0), row(79, 0, 0, 1, 1)},
         {{"Seventy-nine", 2}}},
        {"a kind without names", 30, {row(30, 1, 1, 1, 1)}, {}},
    };
    for (const case_t& c : cases)
        EXPECT_EQ(names_of(c.kind, c.rows), c.expected) << c.what;
}

TEST_F(PassiveLinesTest, ConditionRowsNameTheirSubjectAndAmountsRecolourTheTags)
{
    const info::passiveinf_t sleep = passive_row(blade, 2, 0x24000014);
    const info::passiveinf_t poison = passive_row(blade, 2, 0x24000001);
    struct case_t {
        std::int32_t amount;
        std::uint32_t index;
        const char* expected;
    };
    for (const case_t& c : {case_t{0, 7, "No [00ff00]sleep[]"}, case_t{1, 7, "No [0000ff]sleep[]"},
                            case_t{-1, 7, "No [ff0000]sleep[]"}, case_t{0, 12, "Sleeps"}}) {
        name_tally_t names;
        const data::passive_test_t predicate = condition_predicate(names, 0x24000014, c.amount, 347, c.index);
        EXPECT_FALSE(predicate(sleep));
        EXPECT_FALSE(predicate(poison));
        EXPECT_EQ(names, (name_tally_t{{c.expected, 1}})) << c.amount;
    }
}

TEST_F(PassiveLinesTest, ElementSumsTakeRowsWithAmountOneInTruncatedPercent)
{
    std::array<std::int32_t, 3> sums{};
    const data::passive_test_t predicate = element_sum_predicate(sums);
    for (const info::passiveinf_t& row :
         {passive_row(blade, 5, 0, 1, 0, 0.259f), passive_row(blade, 5, 0, 1, 0, -0.019f),
          passive_row(blade, 5, 2, 1, 0, 0.5f), passive_row(blade, 5, 1, 0, 0, 0.5f),
          passive_row(blade, 5, 3, 1, 0, 0.5f), passive_row(blade, 5, -1, 1, 0, 0.5f)})
        EXPECT_FALSE(predicate(row));
    EXPECT_EQ(sums, (std::array<std::int32_t, 3>{25 - 1, 0, 50}));
}

TEST_F(PassiveLinesTest, TheLineFollowsTheOrderOfItsStepsAndRepeatsCountedNames)
{
    set_text(1, 0x01000050, {"Goblin"});
    tables({item_row(blade, 7)},
           {passive_row(blade, 107, 0), passive_row(blade, 12, 0), passive_row(blade, 9, 0, 0, 0, 1),
            passive_row(blade, 57, 0x01000050, 0, 1, 0), passive_row(blade, 57, 0x01000051, 0, 1, 0),
            passive_row(blade, 3, 0x24000001), passive_row(blade, 62, 0x24000014, 0),
            passive_row(blade, 2, 0x24000014), passive_row(blade, 2, 0x24000014), passive_row(blade, 19, 0),
            passive_row(blade, 19, 0), passive_row(blade, 21, 0), passive_row(blade, 9, 0, 0, 0, 2)});
    data::item_t slot(info::find_unitinf(blade), 2);
    const std::string line = passive_name_line(passive_names(slot));
    EXPECT_EQ(line, "Passives: TwentyOne / No [00ff00]sleep[] / No [00ff00]sleep[] / No [ff0000]sleep[] / Poisons"
                    " / Nineteen / Guards Goblin / Nine up / Nine up / P12 / P107");
    slot.flags |= data::item_worn_cursed;
    EXPECT_TRUE(passive_name_line(passive_names(slot)).ends_with(" / P107 / Stuck"));
}

TEST_F(PassiveLinesTest, NoNamesMakeNoLine)
{
    EXPECT_EQ(passive_name_line({}), "");
}

} // namespace
} // namespace orvane::camp::test

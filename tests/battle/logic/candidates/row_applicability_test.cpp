// Whether a skill row can do anything to a target: the dispatch by effect kind, the cache per
// target unit, the detection row and the four answers of a class test.
#include "battle/kit/fixture_floor.h"
#include "battle/kit/rule_test.h"
#include "battle/logic/candidates/row_applicability.h"
#include "battle/logic/placement_rows.h"
#include "battle/system/world/system.h"
#include "battle/unit/unit.h"
#include "data/tables/row_layouts.h"

#include <gtest/gtest.h>

#include <set>

namespace orvane::test {
namespace {

using battle::logic::applicability_cache_t;
using battle::logic::applicability_target_t;
using battle::logic::row_applies_to_target;

constexpr std::int32_t test_kind = 5; // no class test of its own yet

class RowApplicability : public RuleTest {
protected:
    void SetUp() override
    {
        RuleTest::SetUp();
        legend_t legend;
        legend.units['e'] = {.race = plain_foe, .side = 0x100};
        legend.units['f'] = {.race = plain_foe, .side = 0x100};
        floor = build_fixture_floor(system(), {"#####", "#e.f#", "#####"}, legend);
        row.effect_kind = test_kind;
        row.target_mask = 0xFF;
        row.flags[85 - 80] = 0x10;
    }
    void TearDown() override
    {
        battle::logic::register_class_test(test_kind, {});
        RuleTest::TearDown();
    }
    void answer(std::int32_t result)
    {
        battle::logic::register_class_test(test_kind, [this, result](battle::unit::unit_t&, const battle::unit::unit_t&,
                                                                      const info::skillinf_t&) {
            ++asked;
            return result;
        });
    }
    applicability_target_t target() { return {floor.shared_unit('f')}; }

    fixture_floor_t floor;
    info::skillinf_t row{};
    int asked = 0;
};

TEST_F(RowApplicability, AKindWithoutATestAppliesToNobody)
{
    applicability_cache_t cache;
    auto t = target();
    EXPECT_FALSE(row_applies_to_target(floor.unit('e'), t, row, cache, nullptr));
    row.effect_kind = 99;
    EXPECT_FALSE(row_applies_to_target(floor.unit('e'), t, row, cache, nullptr));
    EXPECT_TRUE(cache.empty());
}

TEST_F(RowApplicability, TheFourAnswersOfTheClassTest)
{
    row.flags[0] = 0x2A; // the collected value at byte 80
    struct case_t {
        std::int32_t result;
        bool applies;
        bool marked;
        bool collected;
    };
    for (const case_t c : {case_t{0, true, true, false}, {1, true, false, true}, {2, true, false, false},
                           {3, false, false, false}}) {
        answer(c.result);
        applicability_cache_t cache;
        std::set<std::int32_t> collected;
        auto t = target();
        EXPECT_EQ(row_applies_to_target(floor.unit('e'), t, row, cache, &collected), c.applies) << c.result;
        EXPECT_EQ(t.marked, c.marked) << c.result;
        EXPECT_EQ(collected, c.collected ? std::set<std::int32_t>{0x2A} : std::set<std::int32_t>{}) << c.result;
    }
    // Without a collect set an answer of 1 still applies.
    answer(1);
    applicability_cache_t cache;
    auto t = target();
    EXPECT_TRUE(row_applies_to_target(floor.unit('e'), t, row, cache, nullptr));
}

TEST_F(RowApplicability, TheTestRunsOncePerUnitAndCache)
{
    answer(2);
    applicability_cache_t cache;
    auto t = target();
    EXPECT_TRUE(row_applies_to_target(floor.unit('e'), t, row, cache, nullptr));
    EXPECT_TRUE(row_applies_to_target(floor.unit('e'), t, row, cache, nullptr));
    EXPECT_EQ(asked, 1);
    applicability_cache_t other;
    EXPECT_TRUE(row_applies_to_target(floor.unit('e'), t, row, other, nullptr));
    EXPECT_EQ(asked, 2);
}

TEST_F(RowApplicability, RowsLeftOutAndTargetsTheRowRefusesAreNotAsked)
{
    answer(0);
    applicability_cache_t cache;
    auto t = target();
    row.flags[86 - 80] = 0x20;
    EXPECT_FALSE(row_applies_to_target(floor.unit('e'), t, row, cache, nullptr));
    row.flags[86 - 80] = 0;
    row.flags[85 - 80] = 0;
    EXPECT_FALSE(row_applies_to_target(floor.unit('e'), t, row, cache, nullptr));
    row.flags[85 - 80] = 0x10;
    row.target_mask = 0x02; // companions only
    EXPECT_FALSE(row_applies_to_target(floor.unit('e'), t, row, cache, nullptr));
    applicability_target_t nobody{};
    EXPECT_FALSE(row_applies_to_target(floor.unit('e'), nobody, row, cache, nullptr));
    EXPECT_EQ(asked, 0);
}

TEST_F(RowApplicability, ADetectionRowMarksTheTargetWhileItFindsSomethingNew)
{
    row.effect_kind = 16;
    row.param = 0x05;
    system().world.flag_words[1] = 0x01; // detected for good
    applicability_cache_t cache;
    auto t = target();
    EXPECT_TRUE(row_applies_to_target(floor.unit('e'), t, row, cache, nullptr));
    EXPECT_TRUE(t.marked);
    system().world.flag_words[1] = 0x07;
    applicability_cache_t fresh;
    auto again = target();
    EXPECT_TRUE(row_applies_to_target(floor.unit('e'), again, row, fresh, nullptr));
    EXPECT_FALSE(again.marked);
}

} // namespace
} // namespace orvane::test

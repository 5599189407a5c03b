#include "battle/kit/rule_test.h"
#include "battle/logic/commands/meddling.h"

using namespace orvane;
using namespace orvane::battle::logic;

namespace {

class Meddling : public orvane::test::RuleTest {};

TEST_F(Meddling, WithoutALiveRecordAMeddlingUnitIsNeverATarget)
{
    EXPECT_EQ(current_meddling_record().first, IS_MEDDLING_UNIT::never_target);
    EXPECT_TRUE(current_meddling_record().second.empty());
    {
        const auto held = acquire_cell_path();
        EXPECT_EQ(current_meddling_record().first, IS_MEDDLING_UNIT::like_any_unit);
    }
    EXPECT_EQ(current_meddling_record().first, IS_MEDDLING_UNIT::never_target);
}

TEST_F(Meddling, RecordsNestLikeScopes)
{
    const auto outer = acquire_cell_path();
    {
        const auto inner = push_cell_path({12, 3, 12});
        EXPECT_EQ(&current_meddling_record(), inner.get());
        EXPECT_EQ(current_meddling_record().first, IS_MEDDLING_UNIT::on_path_cells);
        EXPECT_EQ(current_meddling_record().second, (std::deque<stratum::grid_no>{12, 3, 12}));
        // A treatment-3 record is not current now: a new one is stacked.
        const auto third = acquire_cell_path();
        EXPECT_NE(third, outer);
        EXPECT_EQ(&current_meddling_record(), third.get());
    }
    EXPECT_EQ(&current_meddling_record(), outer.get());
}

TEST_F(Meddling, AcquiringWhileATreatment3RecordIsHeldHandsOutTheSameRecord)
{
    const auto first = acquire_cell_path();
    const auto second = acquire_cell_path();
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.use_count(), 2);
    EXPECT_TRUE(second->second.empty());
}

TEST_F(Meddling, ARecordReleasedBelowALiveOneStaysUntilItReachesTheEnd)
{
    auto lower = push_cell_path({1});
    const auto upper = push_cell_path({2});
    lower.reset();
    EXPECT_EQ(current_meddling_record().second, (std::deque<stratum::grid_no>{2}));
}

TEST(CellsToGridNumbers, InsideOutsideAndAtTheEdges)
{
    stratum::set_grid_size(10, 6);
    const auto number = [](std::int32_t x, std::int32_t y) {
        return std::uint32_t(x) < 10u && std::uint32_t(y) < 6u ? std::uint32_t(x + 10 * y) : 0xFFFFFFFFu;
    };
    const std::vector<stratum::cell_pos> cells{{3, 1}, {-1, 0}, {0, 0}, {9, 5}, {10, 5}, {9, 6}, {0, -1}, {3, 1}};
    std::vector<std::uint32_t> expected;
    for (const stratum::cell_pos& cell : cells)
        expected.push_back(number(cell.x, cell.y));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(cells_to_grid_numbers(cells), expected);
    EXPECT_EQ(expected.front(), 0u);
    EXPECT_EQ(expected[2], 13u); // the duplicate stays
    EXPECT_EQ(expected[3], 59u);
    stratum::set_grid_size(0, 0);
}

} // namespace

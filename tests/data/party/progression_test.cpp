#include "data/fixture_data.h"
#include "data/party/progression.h"
#include "data/party/valets.h"
#include "data/record/game_variables.h"
#include "data/tables/lookups.h"

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::data;

namespace {

class Progression : public ::testing::Test {
protected:
    void SetUp() override { test::use_fixture_data(); }
};

using ints = std::vector<std::int32_t>;

} // namespace

// btConfig 10-13 of the fixture: 5 levels, top price 1000, factor 0.5, step 100.
TEST_F(Progression, PriceTable)
{
    EXPECT_EQ(build_up_cost_table(), (ints{0, 250, 300, 400, 600, 1000}));
    EXPECT_EQ(&refine_costs(), &build_up_cost_table());
}

TEST_F(Progression, BuildUpCostLists)
{
    EXPECT_EQ(build_up_cost_list(1, 30, false), (ints{0, 300, 700, 1300, 2300}));
    EXPECT_EQ(build_up_cost_list(1, 3, false), (ints{0, 300, 700}));
    EXPECT_EQ(build_up_cost_list(-3, 30, false), (ints{0, 250, 550, 950, 1550, 2550}));
    EXPECT_EQ(build_up_cost_list(5, 30, false), ints{});
    set_variable(var_money, 800);
    EXPECT_EQ(build_up_cost_list(1, 30, true), (ints{0, 300, 700}));
    EXPECT_EQ(valet_build_up_choices(110, false), ints{});
}

TEST_F(Progression, BuildUpValetPaysAndRaisesTheLevel)
{
    get_or_add_valet(110);
    set_variable(var_money, 1000);
    build_up_result_t bought = build_up_valet(110, 2);
    EXPECT_TRUE(bought.applied);
    EXPECT_EQ(bought.code, 2);
    EXPECT_EQ(bought.old_level, 1);
    EXPECT_EQ(bought.new_level, 3);
    EXPECT_EQ(valet_record(110).level.level, 3);
    EXPECT_EQ(valet_record(110).level.experience, 30);
    EXPECT_EQ(get_variable(var_money), 300);
    EXPECT_EQ(id_value(id_map_t::best_experience, 110), 30);

    const std::pair<std::int32_t, std::int32_t> refused[] = {{110, 1}, {110, 0}, {110, 5}, {0, 1}, {999, 1}};
    for (auto [id, k] : refused) {
        EXPECT_FALSE(build_up_valet(id, k).applied) << id << " " << k;
        EXPECT_EQ(get_variable(var_money), 300);
    }
}

// Unit 10's master row allows rank 2; thresholds 100 and 250, costs 10 and 20.
TEST_F(Progression, YourikiRankPlansAndPurchases)
{
    set_variable(var_money, 100);
    youriki_rank_plan_t plan = youriki_rank_plan(10, 0, 2);
    EXPECT_EQ(plan.target, 2);
    EXPECT_EQ(plan.threshold, 250);
    EXPECT_EQ(plan.cost, 30);
    EXPECT_EQ(plan.status, 0); // no youriki yet
    set_valet_youriki(10, 250);
    EXPECT_EQ(youriki_rank_plan(10, 0, 2).status, 1);
    EXPECT_EQ(youriki_rank_plan(10, 0, 5).status, -1);
    EXPECT_EQ(youriki_rank_plan(10, 2, 2).status, 0);
    EXPECT_EQ(valet_youriki_rank_info(0, 1).target, 0);

    EXPECT_FALSE(try_add_valet_youriki_rank(10, 0));
    EXPECT_TRUE(try_add_valet_youriki_rank(10, 1));
    EXPECT_EQ(valet_youriki_rank(10), 1);
    EXPECT_EQ(get_variable(var_money), 90);
    EXPECT_TRUE(try_add_valet_youriki_rank(10, 5));
    EXPECT_EQ(valet_youriki_rank(10), 2);
    EXPECT_EQ(get_variable(var_money), 70);
    EXPECT_FALSE(try_add_valet_youriki_rank(10, 1));
}

TEST_F(Progression, YourikiForClampsToTheLimit)
{
    EXPECT_EQ(youriki_rank_for(10, 0, 400), 250);
    EXPECT_EQ(valet_youriki(10), 250);
    EXPECT_EQ(youriki_rank_for(10, 250, 250), 0);
    EXPECT_EQ(youriki_rank_for(10, 250, -5), -250);
    EXPECT_FALSE(id_values(id_map_t::youriki).contains(10));
}

// Units 10 and 13 are one family; unit 20 is not in it.
TEST_F(Progression, FamilyMembersShareYoukonAndYouriki)
{
    for (std::int32_t id : {10, 13, 20})
        get_or_add_valet(id);
    add_valet_youkon(10, 1, 4);
    add_valet_youkon(10, 3, 2);
    add_valet_youkon(13, 2, 9);
    share_valet_youkon(10);
    EXPECT_EQ(valet_youkon(13, 1), 4);
    EXPECT_EQ(valet_youkon(13, 2), 0);
    EXPECT_EQ(valet_youkon(13, 3), 2);
    EXPECT_EQ(valet_youkon(20, 4), 0);

    set_valet_youriki(10, 120);
    set_id_value(id_map_t::youriki_ranks, 10, 1);
    share_valet_youriki(*info::find_unitinf(10));
    EXPECT_EQ(valet_youriki(13), 120);
    EXPECT_EQ(valet_youriki_rank(13), 1);
    EXPECT_EQ(valet_youriki(20), 0);
}

TEST_F(Progression, BestViewShowsTheBestExperienceForItsScope)
{
    get_or_add_valet(110)->level = {3, 3, 30};
    set_id_value(id_map_t::best_experience, 110, 65);
    {
        valet_best_view_t view(110, false);
        EXPECT_EQ(valet_record(110).level.experience, 65);
        EXPECT_EQ(valet_record(110).level.level, 4);
    }
    EXPECT_EQ(valet_record(110).level.level, 3);
    EXPECT_EQ(valet_record(110).level.experience, 30);
    {
        valet_best_view_t view(110, true);
        get_or_add_valet(110)->level.experience = 90;
    }
    EXPECT_EQ(id_value(id_map_t::best_experience, 110), 90);
    EXPECT_EQ(valet_record(110).level.experience, 30);
    valet_best_view_t nothing(999, true);
}

// Over every level of a 99-level table: at factor 1 each level costs at least the one above it;
// below 1, a table whose top costs more than the price the steps settle at (step / (1 - factor))
// rises toward the top and never falls under that price.
TEST(BuildUpPrices, FallTowardTheTopAtFactorOneAndRiseTowardItBelowOne)
{
    for (const double factor : {1.0, 0.99, 0.95, 0.9, 0.5, 0.1})
        for (const std::int32_t step : {10, 100, 1000})
            for (const std::int32_t top : {999999, 50000}) {
                const std::vector<std::int32_t> prices = build_up_prices(99, top, factor, step);
                ASSERT_EQ(prices.size(), 100u);
                EXPECT_EQ(prices.front(), 0);
                EXPECT_EQ(prices.back(), top);
                const double settled = factor < 1.0 ? step / (1.0 - factor) : 0.0;
                for (std::size_t level = 1; level + 1 < prices.size(); ++level) {
                    SCOPED_TRACE(testing::Message() << "factor " << factor << " step " << step << " top " << top
                                                    << " level " << level);
                    EXPECT_EQ(prices[level] % 10, 0);
                    if (factor == 1.0) {
                        EXPECT_GE(prices[level], prices[level + 1]);
                    } else if (top >= settled) {
                        EXPECT_LE(prices[level], prices[level + 1]);
                        EXPECT_GE(prices[level], settled - 10);
                    }
                }
            }
    EXPECT_EQ(build_up_prices(0, 500, 0.5, 10), ints{0});
}

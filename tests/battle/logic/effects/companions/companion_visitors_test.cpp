#include "battle/act/suborders/actor_suborders.h"
#include "battle/act/orders/life_orders.h"
#include "battle/logic/commands/unit_state.h"
#include "battle/logic/effects/companions/companion_visitors.h"
#include "battle/logic/action_test.h"
#include "battle/system/world/system.h"
#include "battle/unit/npc_units.h"
#include "battle/unit/object_init.h"
#include "data/tables/lookups.h"

#include <memory>
#include <vector>

using namespace orvane;
using namespace orvane::test;
namespace logic = orvane::battle::logic;

namespace {

class CompanionVisitors : public ActionTest {
protected:
    void SetUp() override
    {
        ActionTest::SetUp();
        build({"#####", "#a..#", "#####"}, enemies("a"));
    }

    std::shared_ptr<battle::unit::bogey_unit_t> companion(std::int32_t x)
    {
        const battle::unit::seed_source_t source{1, 2, 3, 4};
        return std::make_shared<battle::unit::bogey_unit_t>(battle::unit::make_unit_init(
            &system(), *system().serial_counter, *info::find_unitinf(20), x, 1, 0, 0x02, source));
    }
};

TEST_F(CompanionVisitors, EachDismissedCompanionFadesOutLateInItsOwnSuborder)
{
    const auto first = companion(2);
    const auto second = companion(3);
    const logic::companion_visitor_t dismiss = logic::dismissal_visitor(*order);
    const std::size_t before = order->suborders.size();
    dismiss(*first);
    dismiss(*second);
    ASSERT_EQ(order->suborders.size(), before + 2);
    const std::int32_t expected[] = {first->unit_id, second->unit_id};
    for (std::size_t i = 0; i < 2; ++i) {
        const auto* erase = dynamic_cast<const battle::act::erase_actor_t*>(order->suborders[before + i].get());
        ASSERT_NE(erase, nullptr) << i;
        EXPECT_EQ(erase->unit, expected[i]) << "walk order kept";
        EXPECT_EQ(erase->fade, 0.5);
        EXPECT_EQ(erase->late, 1);
    }
}

TEST_F(CompanionVisitors, EachRemovedCompanionsActorGoesAfterHalfASecondWaitingForTheActingUnitWhenGiven)
{
    const auto first = companion(2);
    const auto second = companion(3);
    battle::unit::unit_t& acting = floor.unit('a');
    logic::order_list_t orders;
    logic::actor_removal_visitor(orders, &acting)(*first);
    logic::actor_removal_visitor(orders, nullptr)(*second);
    ASSERT_EQ(orders.size(), 2u);
    const auto* paired = dynamic_cast<const battle::act::del_unit_actor_t*>(orders[0].get());
    const auto* alone = dynamic_cast<const battle::act::del_unit_actor_t*>(orders[1].get());
    ASSERT_NE(paired, nullptr);
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(paired->serial, first->unit_id);
    EXPECT_EQ(alone->serial, second->unit_id);
    EXPECT_EQ(paired->delay, 0.5);
    EXPECT_EQ(alone->delay, 0.5);
    // With an acting unit the order waits for both units; without, it stands on the companion's.
    EXPECT_EQ(paired->units, logic::unit_id_pair(acting, *first));
    EXPECT_EQ(alone->unit, second->unit_id);
    EXPECT_TRUE(alone->units.empty());
}

} // namespace

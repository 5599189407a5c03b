#include "battle/act/actor_suborders.h"
#include "battle/logic/companion_visitors.h"
#include "battle/rules/action_test.h"
#include "battle/system/system.h"
#include "battle/unit/npc_units.h"
#include "battle/unit/object_init.h"
#include "data/lookups.h"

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

} // namespace

#include "battle/kit/passive_giving.h"
#include "battle/logic/candidates/row_applicability.h"
#include "battle/logic/effects/units/oust_action.h"
#include "battle/logic/action_test.h"
#include "battle/unit/unit.h"

#include <vector>

using namespace orvane;
using namespace orvane::test;
namespace act = orvane::battle::act;
namespace logic = orvane::battle::logic;

namespace {

constexpr std::int32_t enchantment = 0x2C0009B0;
constexpr std::int32_t kept_from_companions = 0x2C0009B1;
constexpr std::int32_t not_transferable = 0x24000008;

// 'a' acts; 'b' is on its side; 'p' is the player, 'q' a companion; 'i' is inert.
class Oust : public ActionTest {
protected:
    void SetUp() override
    {
        ActionTest::SetUp();
        legend_t legend = enemies("ab");
        legend.units['p'] = {.race = 10, .side = 0x01};
        legend.units['q'] = {.race = 20, .side = 0x02};
        legend.units['i'] = {.race = 2005, .side = 0x0100, .size = 1};
        build({"#######", "#abpqi#", "#######"}, legend);
        skill_row.effect_kind = 23;
    }

    bool holds(char letter, std::int32_t id) const { return floor.unit(letter).has_passive_id(id); }
};

TEST_F(Oust, EntriesKeptFromCompanionsAreTakenOnlyByOthers)
{
    give_passive(floor.unit('b'), kept_from_companions);
    for (const auto& [user, eligible] : {std::pair{'a', true}, std::pair{'p', true}, std::pair{'q', false}}) {
        SCOPED_TRACE(user);
        EXPECT_EQ(logic::oust_eligible(floor.unit(user), floor.unit('b')), eligible);
        EXPECT_EQ(logic::judge_oust(floor.unit(user), floor.unit('b'), skill_row), eligible ? 0 : 2);
    }
    // Nothing to take, or an inert target.
    EXPECT_FALSE(logic::oust_eligible(floor.unit('b'), floor.unit('a')));
    give_passive(floor.unit('i'), enchantment);
    EXPECT_FALSE(logic::oust_eligible(floor.unit('a'), floor.unit('i')));
    ASSERT_TRUE(logic::class_test(23));
    EXPECT_EQ((*logic::class_test(23))(floor.unit('a'), floor.unit('b'), skill_row), 0);
}

TEST_F(Oust, TheTransferableEntriesMoveToTheActingUnit)
{
    for (const std::int32_t id : {enchantment, kept_from_companions, not_transferable})
        give_passive(floor.unit('b'), id);
    logic::oust_t oust(context(), skill_row);
    const auto target = state_of('b');
    act::subject_t& subject = logic::find_or_add_subject(*order, floor.unit('b'));
    subject.hit_level = 2;
    EXPECT_TRUE(oust.is_hit(*target));
    EXPECT_TRUE(oust.run(subject, *target));
    EXPECT_TRUE(holds('a', enchantment));
    EXPECT_TRUE(holds('a', kept_from_companions));
    EXPECT_FALSE(holds('b', enchantment));
    EXPECT_TRUE(holds('b', not_transferable));
    EXPECT_TRUE(actor->condition_changed);
    EXPECT_TRUE(target->condition_changed);
    EXPECT_TRUE(log_messages().empty()); // the passives have no names: they move silently
}

TEST_F(Oust, ACompanionLeavesWhatIsKeptFromIt)
{
    give_passive(floor.unit('b'), enchantment);
    give_passive(floor.unit('b'), kept_from_companions);
    order = logic::make_action_order(act::user_t(floor.unit('q'), false, false), skill_row, nullptr, 0, nullptr);
    actor = state_of('q');
    logic::oust_t oust(context(), skill_row);
    const auto target = state_of('b');
    act::subject_t& subject = logic::find_or_add_subject(*order, floor.unit('b'));
    subject.hit_level = 2;
    EXPECT_TRUE(oust.run(subject, *target));
    EXPECT_TRUE(holds('q', enchantment));
    EXPECT_FALSE(holds('q', kept_from_companions));
    EXPECT_TRUE(holds('b', kept_from_companions));
}

TEST_F(Oust, MissesTheDeadAndTheUnreachedAndChangesNothingOnItself)
{
    give_passive(floor.unit('b'), enchantment);
    give_passive(floor.unit('a'), enchantment);
    logic::oust_t oust(context(), skill_row);
    const auto target = state_of('b');
    act::subject_t& subject = logic::find_or_add_subject(*order, floor.unit('b'));
    // Not reached: counts as reached but unaffected.
    EXPECT_FALSE(oust.run(subject, *target));
    EXPECT_EQ(subject.hit_level, 1);
    // At 0 hit points: nothing, and the hit state stays.
    floor.unit('b').set_hp(0.0, false);
    subject.hit_level = 0;
    EXPECT_FALSE(oust.run(subject, *target));
    EXPECT_EQ(subject.hit_level, 0);
    EXPECT_TRUE(holds('b', enchantment));
    // On itself: affected, nothing moves.
    act::subject_t& self = logic::find_or_add_subject(*order, floor.unit('a'));
    self.hit_level = 2;
    EXPECT_TRUE(oust.run(self, *actor));
    EXPECT_TRUE(holds('a', enchantment));
    EXPECT_FALSE(actor->condition_changed);
}

} // namespace

#include "battle/logic/resolver/action_factory.h"
#include "battle/logic/effects/items/appraise_action.h"
#include "battle/logic/attack/attack_action.h"
#include "battle/logic/effects/items/bomb_throw.h"
#include "battle/logic/resolver/builtin_actions.h"
#include "battle/logic/effects/companions/capture_actions.h"
#include "battle/logic/effects/companions/companion_summons.h"
#include "battle/logic/conditions/condition_actions.h"
#include "battle/logic/conditions/cure_actions.h"
#include "battle/logic/effects/units/curse_actions.h"
#include "battle/logic/effects/field/detection_actions.h"
#include "battle/logic/effects/field/field_state_actions.h"
#include "battle/logic/effects/units/forgetting_actions.h"
#include "battle/logic/effects/items/item_drop_actions.h"
#include "battle/logic/outcomes/level_action.h"
#include "battle/logic/effects/companions/monster_calls.h"
#include "battle/logic/effects/units/marker_actions.h"
#include "battle/logic/effects/support/message_action.h"
#include "battle/logic/effects/units/oust_action.h"
#include "battle/logic/effects/units/party_resource_actions.h"
#include "battle/logic/actions/plain_actions.h"
#include "battle/logic/effects/companions/reinforcement_summons.h"
#include "battle/logic/effects/units/repair_action.h"
#include "battle/logic/effects/items/take_action.h"
#include "battle/logic/effects/units/vital_transfer_actions.h"
#include "battle/logic/effects/field/zone_action.h"
#include "battle/logic/action_test.h"
#include "battle/unit/unit.h"

#include <cmath>
#include <set>
#include <string>

using namespace orvane;
using namespace orvane::test;
namespace act = orvane::battle::act;
namespace logic = orvane::battle::logic;

namespace {

class ActionFactory : public ActionTest {
protected:
    void SetUp() override
    {
        ActionTest::SetUp();
        build({"####", "#ab#", "####"}, enemies("ab"));
        target = state_of('b');
    }

    info::skillinf_t& row = skill_row;
    std::unique_ptr<logic::unit_state_t> target;
};

TEST_F(ActionFactory, KindsOutsideTheTableAndItsGapsHaveNoClass)
{
    const std::set<std::int32_t> without_class{0, 1, 10, 33, 39, 40, 43, 44, 46, 48, 50, 53, 54, 57, 60, 64, 74, 86};
    for (std::int32_t kind = -1; kind <= 90; ++kind) {
        const bool none = kind < 2 || kind > 85 || without_class.contains(kind);
        EXPECT_EQ(logic::action_class_name(kind) == nullptr, none) << "kind " << kind;
        if (none) {
            row.effect_kind = kind;
            EXPECT_EQ(logic::create_action(context(), row), nullptr) << "kind " << kind;
        }
    }
    EXPECT_EQ(std::string(logic::action_class_name(2)), "attack_t");
    EXPECT_EQ(std::string(logic::action_class_name(28)), "inflict_t");
    EXPECT_EQ(std::string(logic::action_class_name(85)), "poison_rain_t");
}

TEST_F(ActionFactory, RowsWithoutAnEffectMakeActionsThatNeverAnswerTrue)
{
    struct case_t {
        std::int32_t kind;
        bool (*is_expected)(const logic::action_t&);
    };
    const case_t cases[] = {
        {24, [](const logic::action_t& a) { return dynamic_cast<const logic::mutant_t*>(&a) != nullptr; }},
        {65, [](const logic::action_t& a) { return dynamic_cast<const logic::usage_rate_t*>(&a) != nullptr; }},
    };
    logic::unit_states_t targets;
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.kind);
        row.effect_kind = c.kind;
        const std::unique_ptr<logic::action_t> action = logic::create_action(context(), row);
        ASSERT_TRUE(action);
        EXPECT_TRUE(c.is_expected(*action));
        EXPECT_EQ(action->row, &row);
        EXPECT_EQ(action->actor, actor.get());
        EXPECT_EQ(action->system, &system());
        act::subject_t& subject = logic::find_or_add_subject(*order, *target->unit);
        EXPECT_FALSE(action->execute(subject, *target, targets));
        EXPECT_FALSE(action->execute(subject, *actor, targets));
    }
    // One subject per unit.
    EXPECT_EQ(order->subjects.size(), 1u);
}

TEST_F(ActionFactory, TheBuiltInRowsAreUnsetButForTheirKindAndTheTurnBackFlag)
{
    for (const std::int32_t kind : {logic::builtin_kind::inflict, logic::builtin_kind::bad_condition,
                                    logic::builtin_kind::hug_condition, logic::builtin_kind::auto_capture}) {
        SCOPED_TRACE(kind);
        const info::skillinf_t& built_in = logic::builtin_row(kind);
        EXPECT_EQ(&built_in, &logic::builtin_row(kind)); // made once
        EXPECT_EQ(built_in.effect_kind, kind);
        for (const std::int32_t value : built_in.values)
            EXPECT_EQ(value, info::unset_int);
        for (const float value : built_in.reals)
            EXPECT_TRUE(std::isnan(value));
        EXPECT_EQ(built_in.flags[0x54 - 80], 0x20);
    }
    // A table row of the follow-up kind is made by the resolver's own maker: the same class.
    row.effect_kind = logic::builtin_kind::inflict;
    const auto from_table = logic::create_action(context(), row);
    const auto built = logic::make_inflict(context(), logic::builtin_row(logic::builtin_kind::inflict));
    EXPECT_TRUE(dynamic_cast<logic::inflict_t*>(from_table.get()));
    EXPECT_TRUE(dynamic_cast<logic::inflict_t*>(built.get()));
    EXPECT_EQ(built->row, &logic::builtin_row(logic::builtin_kind::inflict));
    const auto bad = logic::make_bad_condition(context());
    EXPECT_TRUE(dynamic_cast<logic::bad_condition_t*>(bad.get()));
    EXPECT_EQ(bad->row, &logic::builtin_row(logic::builtin_kind::bad_condition));
    EXPECT_TRUE(dynamic_cast<logic::hug_condition_t*>(logic::make_hug_condition(context()).get()));
    const auto capture = logic::make_auto_capture(context(), true);
    ASSERT_TRUE(dynamic_cast<logic::auto_capture_t*>(capture.get()));
    EXPECT_TRUE(static_cast<logic::auto_capture_t&>(*capture).sure);
}

TEST_F(ActionFactory, TheBuiltKindsMakeTheirClasses)
{
    struct case_t {
        std::int32_t kind;
        bool (*is_expected)(const logic::action_t&);
    };
    const case_t cases[] = {
        {2, [](const logic::action_t& a) { return dynamic_cast<const logic::attack_t*>(&a) != nullptr; }},
        {4, [](const logic::action_t& a) { return dynamic_cast<const logic::condition_t*>(&a) != nullptr; }},
        {5, [](const logic::action_t& a) { return dynamic_cast<const logic::refresh_t*>(&a) != nullptr; }},
        {6, [](const logic::action_t& a) { return dynamic_cast<const logic::balloon_t*>(&a) != nullptr; }},
        {28, [](const logic::action_t& a) { return dynamic_cast<const logic::inflict_t*>(&a) != nullptr; }},
        {47, [](const logic::action_t& a) { return dynamic_cast<const logic::greed_t*>(&a) != nullptr; }},
        {61, [](const logic::action_t& a) { return dynamic_cast<const logic::copy_conditions_t*>(&a) != nullptr; }},
        {3, [](const logic::action_t& a) { return dynamic_cast<const logic::repair_t*>(&a) != nullptr; }},
        {8, [](const logic::action_t& a) { return dynamic_cast<const logic::level_t*>(&a) != nullptr; }},
        {9, [](const logic::action_t& a) { return dynamic_cast<const logic::curse_t*>(&a) != nullptr; }},
        {11, [](const logic::action_t& a) { return dynamic_cast<const logic::capture_t*>(&a) != nullptr; }},
        {23, [](const logic::action_t& a) { return dynamic_cast<const logic::oust_t*>(&a) != nullptr; }},
        {26, [](const logic::action_t& a) { return dynamic_cast<const logic::down_mtg_t*>(&a) != nullptr; }},
        {31, [](const logic::action_t& a) { return dynamic_cast<const logic::alert_t*>(&a) != nullptr; }},
        {52, [](const logic::action_t& a) { return dynamic_cast<const logic::dealert_t*>(&a) != nullptr; }},
        {56, [](const logic::action_t& a) { return dynamic_cast<const logic::loss_t*>(&a) != nullptr; }},
        {58, [](const logic::action_t& a) { return dynamic_cast<const logic::add_tp_t*>(&a) != nullptr; }},
        {72, [](const logic::action_t& a) { return dynamic_cast<const logic::dark_kfh_t*>(&a) != nullptr; }},
        {76, [](const logic::action_t& a) { return dynamic_cast<const logic::the_world_t*>(&a) != nullptr; }},
        {79, [](const logic::action_t& a) { return dynamic_cast<const logic::decurse_t*>(&a) != nullptr; }},
        {80, [](const logic::action_t& a) { return dynamic_cast<const logic::append_vital_t*>(&a) != nullptr; }},
        {83, [](const logic::action_t& a) { return dynamic_cast<const logic::reset_hunger_t*>(&a) != nullptr; }},
        {84, [](const logic::action_t& a) { return dynamic_cast<const logic::handover_t*>(&a) != nullptr; }},
        {81, [](const logic::action_t& a) { return dynamic_cast<const logic::anacoustic_t*>(&a) != nullptr; }},
        {82, [](const logic::action_t& a) { return dynamic_cast<const logic::deanacoustic_t*>(&a) != nullptr; }},
        {85, [](const logic::action_t& a) { return dynamic_cast<const logic::poison_rain_t*>(&a) != nullptr; }},
        {36, [](const logic::action_t& a) { return dynamic_cast<const logic::appraise_t*>(&a) != nullptr; }},
        {62, [](const logic::action_t& a) { return dynamic_cast<const logic::take_t*>(&a) != nullptr; }},
        {12, [](const logic::action_t& a) { return dynamic_cast<const logic::summon_t*>(&a) != nullptr; }},
        {71, [](const logic::action_t& a) { return dynamic_cast<const logic::r_summon_t*>(&a) != nullptr; }},
        {75, [](const logic::action_t& a) { return dynamic_cast<const logic::s_summon_t*>(&a) != nullptr; }},
        {32, [](const logic::action_t& a) { return dynamic_cast<const logic::drop_items_t*>(&a) != nullptr; }},
        {68, [](const logic::action_t& a) { return dynamic_cast<const logic::drop_equip_t*>(&a) != nullptr; }},
        {70, [](const logic::action_t& a) { return dynamic_cast<const logic::unequip_t*>(&a) != nullptr; }},
        {13, [](const logic::action_t& a) { return dynamic_cast<const logic::call_t*>(&a) != nullptr; }},
        {41, [](const logic::action_t& a) { return dynamic_cast<const logic::e_summon_t*>(&a) != nullptr; }},
        {45, [](const logic::action_t& a) { return dynamic_cast<const logic::take_bomb_t*>(&a) != nullptr; }},
        {73, [](const logic::action_t& a) { return dynamic_cast<const logic::y_summon_t*>(&a) != nullptr; }},
        {77, [](const logic::action_t& a) { return dynamic_cast<const logic::z_summon_t*>(&a) != nullptr; }},
        {25, [](const logic::action_t& a) { return dynamic_cast<const logic::rev_log_t*>(&a) != nullptr; }},
        {27, [](const logic::action_t& a) { return dynamic_cast<const logic::forget_map_t*>(&a) != nullptr; }},
        {29, [](const logic::action_t& a) { return dynamic_cast<const logic::forget_item_t*>(&a) != nullptr; }},
        {16, [](const logic::action_t& a) { return dynamic_cast<const logic::detector_t*>(&a) != nullptr; }},
        {17, [](const logic::action_t& a) { return dynamic_cast<const logic::retreat_t*>(&a) != nullptr; }},
        {19, [](const logic::action_t& a) { return dynamic_cast<const logic::remove_t*>(&a) != nullptr; }},
        {67, [](const logic::action_t& a) { return dynamic_cast<const logic::jamming_t*>(&a) != nullptr; }},
        {30, [](const logic::action_t& a) { return dynamic_cast<const logic::hit_t*>(&a) != nullptr; }},
        {34, [](const logic::action_t& a) { return dynamic_cast<const logic::sacrifice_t*>(&a) != nullptr; }},
        {38, [](const logic::action_t& a) { return dynamic_cast<const logic::req_step_t*>(&a) != nullptr; }},
        {42, [](const logic::action_t& a) { return dynamic_cast<const logic::absorb_t*>(&a) != nullptr; }},
        {35, [](const logic::action_t& a) { return dynamic_cast<const logic::add_zone_t*>(&a) != nullptr; }},
        {69, [](const logic::action_t& a) { return dynamic_cast<const logic::message_t*>(&a) != nullptr; }},
    };
    for (const case_t& c : cases) {
        row.effect_kind = c.kind;
        const std::unique_ptr<logic::action_t> action = logic::create_action(context(), row);
        ASSERT_TRUE(action) << c.kind;
        EXPECT_TRUE(c.is_expected(*action)) << c.kind;
    }
}

} // namespace

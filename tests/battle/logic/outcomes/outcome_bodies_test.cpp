// The presentation of an outcome's consequences: the order form's orders and headers, the
// suborder form's suborders and marks, the two callback sets and the sight batch's suborders.
#include "battle/act/action/action.h"
#include "battle/act/suborders/actor_suborders.h"
#include "battle/act/suborders/marker_suborders.h"
#include "battle/kit/fixture_floor.h"
#include "battle/kit/rule_test.h"
#include "battle/logic/attack/condition_giving.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/commands/unit_state.h"
#include "battle/logic/orders/sight_batch.h"
#include "battle/logic/outcomes/condition_outcomes.h"
#include "battle/logic/outcomes/outcome_callback_sets.h"
#include "battle/logic/outcomes/outcome_seams.h"
#include "battle/system/world/system.h"
#include "battle/text/bt_text.h"
#include "battle/turn/step/turn_rules.h"
#include "battle/unit/hug.h"
#include "battle/unit/unit.h"
#include "data/record/run_records.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace orvane::test {
namespace {

using namespace battle::logic;
namespace act = battle::act;

constexpr std::uint32_t foe = 0x0100;

// Records the turn flow's cell reactions and the player's step handling, with the number of
// orders the list held when they ran.
struct step_rules_t : battle::turn_rules_t {
    void run_cell_reactions(order_list_t& orders, battle::unit::unit_t& unit, std::int32_t cell) override
    {
        calls.push_back("reactions " + std::to_string(unit.unit_id) + " at " + std::to_string(cell) + " after " +
                        std::to_string(orders.size()));
    }
    void on_player_moved(order_list_t&, battle::unit::unit_t& player, std::int32_t new_cell, std::int32_t old_cell,
                         bool unchained, bool recheck) override
    {
        calls.push_back("moved " + std::to_string(player.unit_id) + " " + std::to_string(new_cell) + " " +
                        std::to_string(old_cell) + (unchained ? " unchained" : "") + (recheck ? " recheck" : ""));
    }
    std::vector<std::string> calls;
};

// 'p' the player, 'v' a companion, 'e' and 'n' foes.
class OutcomeBodies : public RuleTest {
protected:
    void SetUp() override
    {
        RuleTest::SetUp();
        legend_t legend;
        legend.units['p'] = {.race = 10, .side = 0x01};
        legend.units['v'] = {.race = 2050, .side = 0x02, .valet = true};
        legend.units['e'] = {.race = 2050, .side = foe};
        legend.units['n'] = {.race = 2050, .side = foe};
        floor = build_fixture_floor(system(), {"#######", "#pve.n#", "#######"}, legend);
        battle::install_turn_rules(&steps);
        action = std::make_unique<act::action_t>(act::user_t(floor.unit('p'), false, false), info::skillinf_t{},
                                                 nullptr, 0, nullptr);
        battle::bt_text_table_t& texts = battle::bt_text_table();
        texts.needs_load = false;
        texts.groups[battle::bt_text_message_group].texts[87] = "eighty-seven";
        texts.groups[battle::bt_text_message_group].texts[89] = "eighty-nine";
    }
    void TearDown() override
    {
        battle::install_turn_rules(nullptr);
        battle::reset_bt_text();
        RuleTest::TearDown();
    }
    battle::unit::unit_t& unit(char letter) const { return floor.unit(letter); }
    std::vector<std::string> order_kinds() const
    {
        std::vector<std::string> kinds;
        for (const auto& order : orders)
            kinds.push_back(kind_of(*order));
        return kinds;
    }
    static std::string kind_of(const act::order_t& order)
    {
        if (dynamic_cast<const act::change_hp_t*>(&order))
            return "change_hp";
        if (dynamic_cast<const act::modify_actor_t*>(&order))
            return "modify_actor";
        if (dynamic_cast<const act::change_aura_t*>(&order))
            return "change_aura";
        if (dynamic_cast<const act::change_tp_t*>(&order))
            return "change_tp";
        if (dynamic_cast<const act::end_hug_t*>(&order))
            return "end_hug";
        if (dynamic_cast<const act::log_t*>(&order))
            return "log";
        if (dynamic_cast<const act::change_lv_t*>(&order))
            return "change_lv";
        if (dynamic_cast<const act::del_unit_actor_t*>(&order))
            return "del_unit_actor";
        if (dynamic_cast<const act::discard_t*>(&order))
            return "discard";
        return "other";
    }
    template <typename T>
    const T& order_at(std::size_t index) const
    {
        return dynamic_cast<const T&>(*orders.at(index));
    }

    fixture_floor_t floor;
    step_rules_t steps;
    order_list_t orders;
    std::unique_ptr<act::action_t> action;
};

TEST_F(OutcomeBodies, AFooterChangeWithoutAnActingUnitIsFastAndWithOneIsInThePairForm)
{
    const act::footer_value_t footer{string_t("Moss"), 5.0, 9.0, 1};
    for (const battle::unit::unit_t* acting : {static_cast<battle::unit::unit_t*>(nullptr), &unit('p')}) {
        orders.clear();
        push_outcome_footer({orders, unit('e'), acting}, 0x122, 0.5f, true, false, 3, footer);
        ASSERT_EQ(order_kinds(), (std::vector<std::string>{"change_hp", "modify_actor", "change_aura"}));
        const auto& look = order_at<act::modify_actor_t>(1);
        EXPECT_EQ(look.fast, acting ? 0 : 1);
        EXPECT_EQ(look.kind, 0x122);
        EXPECT_FLOAT_EQ(look.scale, 0.5f);
        EXPECT_EQ(look.hiding, 1);
        EXPECT_EQ(look.force, 1);
        EXPECT_EQ(look.marker, 3);
        EXPECT_STREQ(look.footer.text.c_str(), "Moss");
        EXPECT_EQ(look.unit, acting ? 0 : unit('e').unit_id);
        EXPECT_EQ(look.side_chain, !acting);
        const auto& aura = order_at<act::change_aura_t>(2);
        EXPECT_EQ(aura.aura.first, 5);
        EXPECT_TRUE(aura.on);
        const auto& hp = order_at<act::change_hp_t>(0);
        EXPECT_EQ(hp.old_hp, unit('e').get_hp());
        EXPECT_EQ(hp.new_hp, unit('e').get_hp());
        EXPECT_EQ(hp.change, 0.0);
    }
}

TEST_F(OutcomeBodies, OnlyThePlayersFooterShowsTheSatietyGauge)
{
    data::set_satiety(40);
    for (const char letter : {'p', 'v'}) {
        orders.clear();
        push_outcome_footer({orders, unit(letter), nullptr}, 1, 1.0f, false, false, 0, {});
        const std::vector<std::string> kinds = order_kinds();
        EXPECT_EQ(kinds.back() == "change_tp", letter == 'p') << letter;
    }
    orders.clear();
    push_outcome_footer({orders, unit('p'), nullptr}, 1, 1.0f, false, false, 0, {});
    const auto& gauge = order_at<act::change_tp_t>(3);
    EXPECT_EQ(gauge.value, data::party_satiety());
    EXPECT_EQ(gauge.maximum, data::party_satiety_max());
    EXPECT_EQ(gauge.flag, 1);

    show_outcome_footer({*action, unit('p'), cl_default}, 1, 1.0f, false, 0, {});
    show_outcome_footer({*action, unit('v'), cl_default}, 1, 1.0f, false, 0, {});
    std::size_t gauges = 0;
    for (const auto& suborder : action->suborders)
        gauges += dynamic_cast<const act::show_tp_t*>(suborder.get()) != nullptr;
    EXPECT_EQ(gauges, 1u);
}

TEST_F(OutcomeBodies, ALineGoesToTheMarkItsTimingOrTheDefaultNames)
{
    struct case_t {
        CL_TIMING timing, fallback;
        std::int32_t mark; // -1: no line
    };
    for (const case_t& c : {case_t{cl_default, CL_TIMING(1), 5}, case_t{cl_default, cl_default, 4},
                            case_t{cl_at_once, cl_default, 0}, case_t{CL_TIMING(-1), CL_TIMING(3), 3},
                            case_t{CL_TIMING(3), cl_default, 7}, case_t{cl_after_last, cl_default, 8},
                            case_t{cl_never, CL_TIMING(1), -1}, case_t{CL_TIMING(9), cl_default, 4}}) {
        action->suborders.clear();
        show_outcome_text({*action, unit('e'), c.fallback}, string_t("line"), c.timing);
        if (c.mark < 0) {
            EXPECT_TRUE(action->suborders.empty()) << c.timing;
            continue;
        }
        ASSERT_EQ(action->suborders.size(), 1u) << c.timing;
        const auto* line = dynamic_cast<const act::show_log_t<0>*>(action->suborders.front().get());
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->mark, c.mark) << c.timing << " " << c.fallback;
        EXPECT_STREQ(line->message.c_str(), "line");
    }
}

TEST_F(OutcomeBodies, AReleasedNpcRunsItsCellReactionsBeforeItIsPutDown)
{
    battle::unit::unit_t& held = unit('n');
    const std::string reactions = "reactions " + std::to_string(held.unit_id) + " at " +
                                  std::to_string(stratum::to_grid_no({held.area.x0, held.area.y0}));
    push_outcome_hug({orders, unit('e'), nullptr}, held, true);
    EXPECT_EQ(steps.calls, std::vector<std::string>{reactions + " after 0"});
    ASSERT_EQ(order_kinds(), std::vector<std::string>{"end_hug"});
    const auto& put_down = order_at<act::end_hug_t>(0);
    EXPECT_EQ(put_down.serial, held.unit_id);
    EXPECT_EQ(put_down.x, held.area.x0);
    EXPECT_EQ(put_down.facing, held.dir);
    EXPECT_EQ(put_down.unit, unit('e').unit_id);
    EXPECT_FALSE(put_down.side_chain);

    // A hug that begins runs them too, but puts nobody down; the player has no cell reactions.
    steps.calls.clear();
    orders.clear();
    push_outcome_hug({orders, unit('e'), nullptr}, held, false);
    push_outcome_hug({orders, unit('e'), nullptr}, unit('p'), false);
    EXPECT_EQ(steps.calls, std::vector<std::string>{reactions + " after 0"});
    EXPECT_TRUE(orders.empty());
}

TEST_F(OutcomeBodies, TheSuborderFormPutsAReleasedUnitDownAndEndsItsViewsWhereItStands)
{
    battle::unit::unit_t& held = unit('n');
    act::subject_t& view = action->subjects.emplace_back(held);
    held.area = {4, 1, 5, 2};
    show_outcome_hug({*action, unit('e'), cl_default}, held, true);
    ASSERT_EQ(action->suborders.size(), 1u);
    const auto* put_down = dynamic_cast<const act::end_hug_so*>(action->suborders.front().get());
    ASSERT_NE(put_down, nullptr);
    EXPECT_EQ(put_down->unit, held.unit_id);
    EXPECT_EQ(view.second_area, act::area_of(held.area));
    EXPECT_FALSE(relocated_units().empty());
    EXPECT_EQ(relocated_units().back().get(), &held);
}

TEST_F(OutcomeBodies, AHugThatBeginsInTheSuborderFormTurnsTheActionsWarpOff)
{
    battle::unit::unit_t& held = unit('n');
    show_outcome_hug({*action, unit('e'), cl_default}, held, false);
    EXPECT_TRUE(action->suborders.empty()) << "nobody is put down";
    EXPECT_EQ(action->warp, nullptr) << "an action without a warp keeps none";

    action->warp = std::make_shared<battle::warp_command_t>();
    ASSERT_EQ(action->warp->enabled, 1);
    show_outcome_hug({*action, unit('e'), cl_default}, held, true);
    EXPECT_EQ(action->warp->enabled, 1) << "a release leaves the warp on";
    show_outcome_hug({*action, unit('e'), cl_default}, held, false);
    EXPECT_EQ(action->warp->enabled, 0);
}

TEST_F(OutcomeBodies, ALineOfAFoeCausedByAPartyUnitStaysBesideTheChainsWhenPaired)
{
    push_outcome_text({orders, unit('e'), &unit('p')}, string_t("a"), true);
    push_outcome_text({orders, unit('e'), &unit('p')}, string_t("b"), false);
    push_outcome_text({orders, unit('e'), nullptr}, string_t("c"), true);
    ASSERT_EQ(orders.size(), 3u);
    EXPECT_TRUE(order_at<act::log_t>(0).side_chain);
    EXPECT_EQ(order_at<act::log_t>(0).unit, 0);
    EXPECT_FALSE(order_at<act::log_t>(1).side_chain);
    EXPECT_EQ(order_at<act::log_t>(2).unit, unit('e').unit_id);
}

TEST_F(OutcomeBodies, CompanionAndLevelBodiesAppendOnlyWhatTheyAreGiven)
{
    push_outcome_companion({orders, unit('p'), nullptr}, nullptr, nullptr);
    EXPECT_TRUE(orders.empty());
    const outcome_callbacks_t suborders = suborder_form_callbacks({*action, unit('p'), cl_default});
    suborders.companion(nullptr, nullptr, nullptr);
    EXPECT_TRUE(action->suborders.empty());

    push_outcome_level({orders, unit('e'), nullptr}, 1, string_t());
    EXPECT_EQ(order_kinds(), (std::vector<std::string>{"change_lv", "log"})) << "the line even when empty";
    EXPECT_EQ(order_at<act::change_lv_t>(0).focus_unit, unit('p').unit_id);
    EXPECT_EQ(order_at<act::change_lv_t>(0).levels_gained, 1);

    suborders.level(1, string_t());
    ASSERT_EQ(action->suborders.size(), 1u) << "no line for an empty text";
    EXPECT_NE(dynamic_cast<const act::show_levelup_t*>(action->suborders.front().get()), nullptr);
    suborders.level(1, string_t("up"));
    EXPECT_EQ(action->suborders.size(), 3u);
}

TEST_F(OutcomeBodies, TheOrderFormsDarknessAndRelocationConcernOnlyTheirUnits)
{
    const order_outcome_t player{orders, unit('p'), nullptr};
    const outcome_callbacks_t set = order_form_callbacks(player);
    EXPECT_FALSE(set.darkness());
    set.relocation(true);
    const std::int32_t cell = stratum::to_grid_no({unit('p').area.x0, unit('p').area.y0});
    unit('p').area = {40, 1, 41, 2}; // beyond the floor
    set.relocation(false);
    const order_outcome_t foe_outcome{orders, unit('e'), nullptr};
    order_form_callbacks(foe_outcome).relocation(true);
    const std::string id = std::to_string(unit('p').unit_id);
    EXPECT_EQ(steps.calls, (std::vector<std::string>{"moved " + id + " " + std::to_string(cell) + " " +
                                                         std::to_string(cell) + " recheck",
                                                     "moved " + id + " -1 -1 recheck"}));
    EXPECT_FALSE(suborder_form_callbacks({*action, unit('e'), cl_default}).darkness());
}

TEST_F(OutcomeBodies, TheOrderFormsDarknessSendsACompanionOrAFoeAwayByItsOwnAnnouncement)
{
    std::vector<std::string> announced;
    outcome_seams().announce_darkness = [&](battle::unit::unit_t& leaving, order_list_t& into) {
        announced.push_back("companion " + std::to_string(leaving.unit_id) + (&into == &orders ? " here" : ""));
        return true;
    };
    outcome_seams().announce_darkness_alt = [&](battle::unit::unit_t& leaving, order_list_t&) {
        announced.push_back("foe " + std::to_string(leaving.unit_id));
        return false;
    };
    const order_outcome_t companion{orders, unit('v'), nullptr};
    const order_outcome_t foe_outcome{orders, unit('e'), nullptr};
    const order_outcome_t player{orders, unit('p'), nullptr};
    EXPECT_TRUE(order_form_callbacks(companion).darkness());
    EXPECT_FALSE(order_form_callbacks(foe_outcome).darkness());
    EXPECT_FALSE(order_form_callbacks(player).darkness());
    outcome_seams() = {};
    EXPECT_EQ(announced, (std::vector<std::string>{"companion " + std::to_string(unit('v').unit_id) + " here",
                                                   "foe " + std::to_string(unit('e').unit_id)}));
}

TEST_F(OutcomeBodies, TheEntryPointsReportThroughTheirFormsAndMarkTheResolversTarget)
{
    battle::bt_text_table().groups[battle::bt_text_message_group].texts[40] = "forty";
    battle::bt_text_table().groups[battle::bt_text_message_group].texts[63] = "sixty-three";
    apply_outcome(orders, unit('e'), {0x24000001, 0x24000015}, {}, {0x24000015}, &unit('p'));
    ASSERT_EQ(order_kinds(), std::vector<std::string>{"log"});
    EXPECT_STREQ(order_at<act::log_t>(0).message.c_str(), "forty");
    EXPECT_EQ(order_at<act::log_t>(0).units.size(), 2u) << "the pair form";

    battle::logic::unit_state_t target(floor.shared_unit('e'));
    apply_subject_outcome_so(*action, target, {0x24000001, 0x24000015}, {}, {}, 0, CL_TIMING(1));
    EXPECT_TRUE(target.condition_changed);
    ASSERT_EQ(action->suborders.size(), 2u);
    EXPECT_NE(dynamic_cast<const act::show_log_t<5>*>(action->suborders[0].get()), nullptr) << "the default timing";
    EXPECT_NE(dynamic_cast<const act::show_log_t<6>*>(action->suborders[1].get()), nullptr) << "its own timing";
}

TEST_F(OutcomeBodies, TheSightBatchBecomesSuborders)
{
    battle::logic::pc_t viewer;
    auto handle = std::make_shared<int>(1);
    scoped_t batch;
    batch.blind = &viewer;
    batch.hides.push_back({unit('e').unit_id, handle});
    batch.discards.push_back(handle);
    batch.marked = {unit('e').unit_id};
    batch.early = 1;
    emit_discard_orders(*action, batch, 1, 1, false);
    ASSERT_EQ(action->suborders.size(), 4u);
    const auto& hides = dynamic_cast<const act::hides_so<5>&>(*action->suborders[0]);
    EXPECT_EQ(hides.option_a, 1);
    EXPECT_EQ(hides.fade, -1);
    EXPECT_EQ(dynamic_cast<const act::discard_objects_t<4>&>(*action->suborders[1]).objects.size(), 1u);
    EXPECT_TRUE(dynamic_cast<const act::marker_blind_so&>(*action->suborders[2]).first_level);
    EXPECT_EQ(dynamic_cast<const act::marker_so&>(*action->suborders[3]).early, 1);
    EXPECT_TRUE(batch.hides.empty() && batch.discards.empty() && batch.marked.empty());

    struct case_t {
        const char* name;
        std::int32_t blind;
        bool marked, dirty, force;
        std::vector<std::string> kinds;
    };
    const std::vector<case_t> cases = {
        {"the same blind level, the same marked set", 1, true, false, false, {}},
        {"forced", 1, true, false, true, {"marker"}},
        {"a change to 0 is remembered without a suborder", 0, false, false, false, {}},
        {"back to level 2", 2, false, false, false, {"blind"}},
        {"an empty set sends nothing", 2, false, false, false, {}},
        {"unless dirty already", 2, false, true, false, {"marker"}},
    };
    viewer.seen_ids = {unit('e').unit_id};
    for (const case_t& c : cases) {
        action->suborders.clear();
        if (c.marked)
            batch.marked = {unit('e').unit_id};
        batch.dirty = c.dirty;
        emit_discard_orders(*action, batch, 0, c.blind, c.force);
        std::vector<std::string> kinds;
        for (const auto& suborder : action->suborders)
            kinds.push_back(dynamic_cast<const act::marker_so*>(suborder.get()) ? "marker" : "blind");
        EXPECT_EQ(kinds, c.kinds) << c.name;
        EXPECT_EQ(viewer.blind_mark, c.blind) << c.name;
        if (!c.marked) {
            EXPECT_TRUE(viewer.seen_ids.empty()) << c.name;
        }
    }
}

TEST_F(OutcomeBodies, ANewMarkerFlagIsToldByItsHighestText)
{
    struct case_t {
        std::uint8_t now, before;
        std::vector<std::string> lines;
    };
    for (const case_t& c : {case_t{0x0A, 0x00, {"eighty-nine"}}, case_t{0x02, 0x00, {"eighty-seven"}},
                            case_t{0x0A, 0x08, {"eighty-seven"}}, case_t{0x0A, 0x0A, {}}, case_t{0x05, 0x00, {}}}) {
        std::vector<std::string> lines;
        marker_gain_message(c.now, c.before, [&](const string_t& line) { lines.emplace_back(line.c_str()); });
        EXPECT_EQ(lines, c.lines) << int(c.now) << " " << int(c.before);
    }
}

} // namespace
} // namespace orvane::test

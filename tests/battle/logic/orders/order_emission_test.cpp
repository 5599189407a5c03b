#include "battle/act/playback/log.h"
#include "battle/kit/rule_test.h"
#include "battle/logic/orders/order_makers.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/unit/unit.h"
#include "data/tables/lookups.h"

#include <cmath>
#include <typeinfo>

using namespace orvane;
using namespace orvane::test;
namespace act = orvane::battle::act;
namespace logic = orvane::battle::logic;

namespace {

const std::vector<std::string> emission_room{
    "#######",
    "#p.e.c#",
    "#######",
};

legend_t emission_legend()
{
    legend_t legend;
    legend.units['p'] = {.race = 10, .side = 0x01};
    legend.units['e'] = {.race = 20, .side = 0x0100};
    legend.units['c'] = {.race = 20, .side = 0x02};
    return legend;
}

class OrderEmission : public RuleTest {
protected:
    void SetUp() override
    {
        RuleTest::SetUp();
        floor = build_fixture_floor(system(), emission_room, emission_legend());
    }

    std::shared_ptr<act::action_t> make_action(char letter)
    {
        return logic::make_action_order(act::user_t(floor.unit(letter), false, false), row, nullptr, 0, nullptr);
    }

    fixture_floor_t floor;
    info::skillinf_t row{};
};

// The toppable header as one line: subject, the id list and the container.
std::string header_of(const act::toppable_t& order)
{
    std::string text = "unit=" + std::to_string(order.unit) + " units=[";
    for (const std::int32_t id : order.units)
        text += std::to_string(id) + (id == order.units.back() ? "" : " ");
    text += order.side_chain ? "] side" : "] main";
    return text;
}

TEST_F(OrderEmission, AppendersKeepCallOrderWithTheMarksOfTheirClasses)
{
    const auto action = make_action('p');
    logic::push_show_log<8>(*action, string_t("late"));
    logic::push_erase_actor(*action, 5);
    logic::push_show_log<3>(*action, string_t("early"));
    logic::push_announcement(*action, string_t("announce"));
    logic::push_discard_object<7>(*action, std::make_shared<int>(1));
    logic::push_touch_ladar(*action, {3, 4});

    ASSERT_EQ(action->suborders.size(), 6u);
    EXPECT_EQ(typeid(*action->suborders[0]), typeid(act::show_log_t<8>));
    EXPECT_EQ(typeid(*action->suborders[1]), typeid(act::erase_actor_t));
    EXPECT_EQ(typeid(*action->suborders[2]), typeid(act::show_log_t<3>));
    EXPECT_EQ(typeid(*action->suborders[3]), typeid(act::show_log_t<0>));
    EXPECT_EQ(typeid(*action->suborders[4]), typeid(act::discard_object_t<7>));
    EXPECT_EQ(typeid(*action->suborders[5]), typeid(act::touch_ladar_so));
    const auto mark_of = [&](std::size_t index) {
        return dynamic_cast<const act::timing_suborder_t&>(*action->suborders[index]).mark;
    };
    EXPECT_EQ(mark_of(0), 8);
    EXPECT_EQ(mark_of(2), 3);
    EXPECT_EQ(mark_of(3), 0);
    EXPECT_EQ(mark_of(4), 7);
    EXPECT_EQ(logic::make_discard_object<2>(std::make_shared<int>(1))->mark, 2);
}

TEST_F(OrderEmission, ATakingAppenderEmptiesTheCallersStringAndASharingOneSharesIt)
{
    const auto action = make_action('p');
    string_t taken("taken");
    const act::show_log_t<4>& by_taking = logic::push_show_log<4>(*action, std::move(taken));
    EXPECT_TRUE(taken.empty());
    EXPECT_EQ(by_taking.message.view(), "taken");

    const string_t shared("shared");
    const act::show_log_t<4>& by_sharing = logic::push_show_log<4>(*action, shared);
    EXPECT_EQ(shared.view(), "shared");
    EXPECT_EQ(by_sharing.message.chars(), shared.chars()); // one text, two holders

    const std::shared_ptr<act::log_t> order = logic::push_log(nullptr, nullptr, shared);
    EXPECT_EQ(order->message.chars(), shared.chars());
}

TEST_F(OrderEmission, HeaderFormsFollowTheSecondUnit)
{
    const battle::unit::unit_t& acting = floor.unit('p');
    const battle::unit::unit_t& other = floor.unit('e');
    const std::string subject = "unit=" + std::to_string(acting.unit_id) + " units=[] side";
    const std::string pair =
        "unit=0 units=[" + std::to_string(acting.unit_id) + " " + std::to_string(other.unit_id) + "] main";
    struct case_t {
        const char* name;
        const battle::unit::unit_t* acting;
        const battle::unit::unit_t* other;
        std::string expected;
    };
    const case_t cases[] = {
        {"no second unit", &acting, nullptr, subject},
        {"a second unit, the acting unit first", &acting, &other, pair},
        {"a unit that is gone", nullptr, nullptr, "unit=0 units=[] side"},
        {"a unit that is gone with a second one", nullptr, &other, "unit=0 units=[] side"},
    };
    const battle::unit::unit_t& changed = floor.unit('c');
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(header_of(*logic::push_log(c.acting, c.other, "line")), c.expected);
        EXPECT_EQ(header_of(*logic::push_log_after(c.acting, c.other, "line", 0.5)), c.expected);
        EXPECT_EQ(header_of(*logic::make_change_valet_turn(c.acting, c.other, 9, 1, 2)), c.expected);
        EXPECT_EQ(header_of(*logic::make_change_lv(c.acting, c.other, changed, {})), c.expected);
        EXPECT_EQ(header_of(*logic::make_singly(c.acting, c.other, 345)), c.expected);
        if (c.other)
            continue;
        // The subject-only makers.
        EXPECT_EQ(header_of(*logic::make_singly_od(c.acting, 345, 0.1)), c.expected);
        EXPECT_EQ(header_of(*logic::make_del_unit_actor(c.acting, 0.5)), c.expected);
        EXPECT_EQ(header_of(*logic::make_discard(c.acting, std::make_shared<int>(1))), c.expected);
        EXPECT_EQ(header_of(*logic::build_actor_condition(c.acting, {}, {})), c.expected);
        EXPECT_EQ(header_of(*logic::build_change_aura(c.acting, {2, 1.0f}, true)), c.expected);
    }
}

TEST_F(OrderEmission, LogOrdersShareTheSequenceUntilItAdvances)
{
    const auto action = make_action('p');
    const auto first = logic::push_log(nullptr, nullptr, "a");
    const auto second = logic::push_log(&floor.unit('p'), nullptr, "b");
    const auto& line = logic::push_show_log<8>(*action, string_t("c"));
    EXPECT_EQ(first->sequence, 1u); // a new battle starts it at 1
    EXPECT_EQ(second->sequence, first->sequence);
    EXPECT_EQ(line.sequence, first->sequence);

    ++act::log_sequence;
    ++act::log_sequence;
    EXPECT_EQ(logic::push_log_after(nullptr, nullptr, "d", 0.3)->sequence, first->sequence + 2);
    EXPECT_EQ(logic::push_announcement(*action, string_t("e")).sequence, first->sequence + 2);
}

TEST_F(OrderEmission, MakersCopyTheValuesTheyAreGiven)
{
    const battle::unit::unit_t& player = floor.unit('p');
    const battle::unit::unit_t& companion = floor.unit('c');

    const auto level = logic::make_change_lv(&player, nullptr, companion,
                                             {.level = 4, .hp = 30.0, .max_hp = 40.0, .levels_gained = 2, .pinch = 1,
                                              .with_sound = true});
    EXPECT_EQ(level->serial, companion.unit_id);
    EXPECT_EQ(level->area, act::area_of(companion.area));
    EXPECT_EQ(level->is_player, 0);
    EXPECT_EQ(level->is_valet, 1);
    EXPECT_EQ(level->with_sound, 1);
    EXPECT_EQ(level->focus_unit, 0);
    EXPECT_EQ(logic::make_change_lv(nullptr, nullptr, player, {})->is_player, 1);

    // The gauge to move and the place of the number come from the unit.
    const auto hp = logic::make_change_hp(
        companion, &player, {.old_hp = 30.0, .new_hp = 12.0, .max_hp = 40.0, .change = -18.0, .pinch = 1, .changed = true},
        0.3);
    EXPECT_EQ(hp->serial, companion.unit_id);
    EXPECT_EQ(hp->area, act::area_of(companion.area));
    EXPECT_EQ(hp->is_player, 0);
    EXPECT_EQ(hp->is_valet, 1);
    EXPECT_TRUE(hp->changed);
    EXPECT_EQ(hp->delay, 0.3);
    const auto player_hp = logic::make_change_hp(player, nullptr, {}, 0.0);
    EXPECT_EQ(player_hp->is_player, 1);
    EXPECT_EQ(player_hp->is_valet, 0);
    EXPECT_FALSE(player_hp->changed);
    EXPECT_EQ(logic::make_pop_hp(companion, nullptr, -5, true, 0.0)->area, act::area_of(companion.area));

    EXPECT_EQ(logic::make_change_valet_turn(&player, nullptr, 9, 1, 2)->values, (std::array<std::int32_t, 4>{9, 0, 1, 2}));

    const auto singly = logic::make_singly_od(&player, 345, 0.1);
    EXPECT_EQ(singly->fields.serial, player.unit_id);
    EXPECT_EQ(singly->fields.serial_again, player.unit_id);
    EXPECT_EQ(singly->fields.area_again, act::area_of(player.area));
    EXPECT_EQ(singly->delay, 0.1);
    EXPECT_EQ(logic::make_singly(&player, &companion, 345)->delay, 0.0);

    logic::order_list_t orders;
    const auto holder = std::make_shared<int>(7);
    logic::make_waited_discard(orders, &player, holder, 0.4);
    ASSERT_EQ(orders.size(), 1u);
    const auto& waited = dynamic_cast<const act::waited_discard_t&>(*orders[0]);
    EXPECT_EQ(waited.held, std::vector<std::shared_ptr<void>>{holder});
    EXPECT_EQ(waited.delay, 0.4);
    EXPECT_EQ(holder.use_count(), 2); // shared with the caller

    const auto consumed = logic::make_show_consumed(player.unit_id);
    EXPECT_TRUE(std::isnan(consumed->hp) && std::isnan(consumed->hp_max));
    EXPECT_TRUE(std::isnan(consumed->dp) && std::isnan(consumed->dp_max));
    EXPECT_EQ(consumed->mp, act::unchanged_count);
    EXPECT_EQ(consumed->tp_max, act::unchanged_count);
    EXPECT_FALSE(consumed->voices);

    const act::unit_t view(player);
    const auto copy = logic::make_pre_unit(view);
    EXPECT_EQ(copy->serial, view.serial);
    EXPECT_EQ(copy->race, view.race);
    EXPECT_EQ(copy->row, view.row);
    EXPECT_EQ(copy->flags, view.flags);
}

TEST_F(OrderEmission, SuborderAppendersFillTheRulesFixedValues)
{
    const auto action = make_action('p');
    const auto& marker = logic::push_update_marker(*action, 0x30, 0x03);
    EXPECT_EQ(marker.set_mask, 1);
    EXPECT_EQ(marker.visibility, 0x30);
    EXPECT_EQ(marker.detection, 1);
    EXPECT_TRUE(std::isnan(marker.delay));
    EXPECT_EQ(logic::push_update_marker(*action, 0, 0x02).detection, 0);

    const auto& erased = logic::push_erase_actor(*action, 5);
    EXPECT_EQ(erased.fade, 0.0);
    EXPECT_EQ(erased.late, 0);

    const auto& several = logic::push_erase_actors(*action, {5, 6});
    EXPECT_EQ(several.units, (std::vector<std::int32_t>{5, 6}));
    EXPECT_FALSE(several.released_first);
    EXPECT_EQ(several.erase_style, 0);

    const auto released = std::make_shared<int>(1);
    const auto& with_release = logic::push_erase_with_release(*action, 7, released, 1);
    EXPECT_EQ(with_release.units, std::vector<std::int32_t>{7});
    EXPECT_EQ(with_release.released_first, released);
    EXPECT_EQ(with_release.timing_mark(), 4);

    const auto& conditions = logic::push_actor_condition_so(*action, 5, 1, {0x24000001}, {{2, 1.5f}});
    EXPECT_EQ(conditions.flag_a, 1);
    EXPECT_EQ(conditions.flag_b, 0);

    const auto watched = std::make_shared<int>(1);
    const auto& shows = logic::make_show_hide_so(*action, {{5, watched}}, 1, 0, -1);
    EXPECT_EQ(shows.mark, 3);
    EXPECT_EQ(shows.entries.size(), 1u);
}

TEST_F(OrderEmission, TheActionOrderStartsFromTheUserView)
{
    row.id = 0x13000042;
    const auto warp = std::make_shared<battle::warp_command_t>();
    const auto action =
        logic::make_action_order(act::user_t(floor.unit('e'), false, false), row, nullptr, 2, warp);
    EXPECT_EQ(action->user_id, floor.unit('e').unit_id);
    EXPECT_EQ(action->user.serial, action->user_id);
    EXPECT_EQ(action->user_box, act::area_of(floor.unit('e').area));
    EXPECT_EQ(action->target_box, action->user_box);
    EXPECT_EQ(action->own_row.id, 0x13000042);
    EXPECT_EQ(action->option_bits, 2);
    EXPECT_EQ(action->warp, warp);
    EXPECT_EQ(action->camera_enabled, 1);
    EXPECT_TRUE(action->suborders.empty());
}

} // namespace

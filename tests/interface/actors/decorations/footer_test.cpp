// Footers under actors: the HP percent and number from odd values, parts shown by kind and by the
// details state (option, fast-forward key, detail requests) and the detect bit, the ground point
// followed on the screen, the holds that hide the party's gauges, and the facade's entries.
#include "interface/actors/actor_fixture.h"

#include "fixed_view.h"
#include "foundation/settings/settings.h"
#include "interface/actors/decorations/footer.h"
#include "ui/widget/font_text.h"
#include "ui/widget/gauges.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace orvane;
using namespace orvane::test;
using Interface::footer_t;

namespace {

constexpr std::int32_t plain_sprite_row = 5;
constexpr std::int32_t text_row = 6;
constexpr std::uint8_t left_ctrl = 29;

class Footers : public ActorTest {
protected:
    void SetUp() override
    {
        ActorTest::SetUp();
        // Details on, as the option's default: texts and numbers show.
        saved_option = settings.btl_text_visible;
        settings.btl_text_visible = 1;
    }
    void TearDown() override
    {
        Interface::footer_holds.clear();
        Interface::footer_detail_requests.clear();
        settings.btl_text_visible = saved_option;
        ActorTest::TearDown();
    }

    std::shared_ptr<Interface::actor_t> make_actor(std::int32_t unit, std::int32_t kind,
                                                   std::int32_t row = plain_sprite_row)
    {
        auto made = record(unit, row);
        made->marker_kind = kind;
        made->player_side = unit == 1 ? 1 : 0;
        return table->create_actor(made);
    }
    // The actor's footer, projected with the test's camera.
    footer_t& footer_of(Interface::actor_t& actor)
    {
        footer_t& footer = *actor.footer;
        footer.camera = &camera;
        return footer;
    }
    // One frame: the input pass and the advance, then the footer's preparation before drawing.
    void frame(footer_t& footer, double dt = 0.1)
    {
        step(dt);
        graphic::context_t context;
        footer.prepare(context);
    }
    static std::string text_of(const footer_t& footer)
    {
        return footer.text && footer.text->widget ? footer.text->widget->text() : "<none>";
    }

    actor_rows_file rows{
        {{.id = plain_sprite_row, .kind = 'S', .number = 5}, {.id = text_row, .kind = 'S', .flags = 0x10}}};
    fixed_view_t view;
    render::camera_info_t& camera = view.camera;
    std::uint32_t saved_option = 0;
};

struct hp_case_t {
    double hp, max_hp;
    int percent;
    const char* number;
};

TEST_F(Footers, TheHpPercentIsTruncatedAndTheNumberClampedFromOddValues)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const hp_case_t cases[] = {
        {0.5, 10, 0, "0"},   // below 1 shows nothing
        {0.9, 0, 0, "0"},    // a maximum of 0 divides by 1
        {3, 0, 100, "1"},    // above the maximum of 1
        {7.9, 10, 79, "7"},  // truncated, not rounded
        {15, 10, 100, "10"}, // above the maximum
        {1, 3, 33, "1"},
        {nan, 10, 0, "0"},
    };
    std::int32_t unit = 10;
    for (const hp_case_t& one : cases) {
        SCOPED_TRACE(std::to_string(one.hp) + " of " + std::to_string(one.max_hp));
        const auto actor = make_actor(unit++, 6);
        actor->set_footer_hp(one.hp, one.max_hp, 0);
        footer_t& footer = footer_of(*actor);
        frame(footer);
        ASSERT_TRUE(footer.hp);
        EXPECT_EQ(footer.hp->percent.target, one.percent);
        ASSERT_TRUE(footer.hp->gauge);
        EXPECT_EQ(footer.hp->gauge->range().value, double(one.percent));
        ASSERT_EQ(text_of(footer), one.number);
        EXPECT_EQ(footer.text->widget->colour(), 0xFFFFFFFFu);
    }
}

TEST_F(Footers, ThePartyShowsItsGaugeWithoutANumberAndALaterValueRollsTowardItsPercent)
{
    const auto actor = make_actor(2, 12);
    actor->set_footer_hp(10, 10, 0);
    footer_t& footer = footer_of(*actor);
    frame(footer);
    EXPECT_EQ(footer.text, nullptr);
    ASSERT_TRUE(footer.hp->gauge);
    EXPECT_EQ(footer.hp->gauge->range().value, 100.0);

    actor->set_footer_hp(5, 10, 0);
    frame(footer, 0.0);
    EXPECT_EQ(footer.hp->gauge->range().value, 100.0) << "no game time, no roll";
    double last = 100.0;
    for (int frames = 0; frames < 200 && footer.hp->percent.rolling; ++frames) {
        frame(footer, 0.05);
        const double value = footer.hp->gauge->range().value;
        EXPECT_LE(value, last);
        EXPECT_GE(value, 50.0);
        last = value;
    }
    EXPECT_EQ(footer.hp->gauge->range().value, 50.0);
}

TEST_F(Footers, TheSameValuesTwiceChangeNothingAndThePinchModeSwapsTheWidgetsAndColoursTheNumber)
{
    const auto actor = make_actor(3, 7);
    actor->set_footer_hp(4, 8, 0);
    footer_t& footer = footer_of(*actor);
    frame(footer);
    const auto gauge = footer.hp->gauge;
    const auto frame_box = footer.hp->frame;
    const auto text = footer.text->widget;
    const std::uint32_t text_changes = text->change_count();
    const std::uint32_t gauge_changes = gauge->change_count();

    actor->set_footer_hp(4, 8, 0);
    EXPECT_FALSE(footer.hp->dirty);
    EXPECT_FALSE(footer.text->dirty);
    frame(footer);
    EXPECT_EQ(footer.hp->gauge, gauge);
    EXPECT_EQ(footer.hp->frame, frame_box);
    EXPECT_EQ(text->change_count(), text_changes);
    EXPECT_EQ(gauge->change_count(), gauge_changes);

    actor->set_footer_hp(4, 8, 1);
    frame(footer);
    EXPECT_TRUE(footer.hp->alternate);
    ASSERT_TRUE(footer.hp->gauge);
    EXPECT_NE(footer.hp->gauge, gauge);
    EXPECT_NE(footer.hp->frame, frame_box);
    EXPECT_EQ(footer.text->widget->colour(), footer_t::number_colour);
    EXPECT_EQ(text_of(footer), "4");
}

TEST_F(Footers, TheChildrenDrawTheFrameThenTheGaugeThenTheTextWhateverCameFirst)
{
    const auto actor = make_actor(4, 6);
    actor->set_footer_text("name");
    footer_t& footer = footer_of(*actor);
    frame(footer);
    actor->set_footer_hp(2, 4, 0);
    frame(footer);
    std::vector<const draw::node_t*> order;
    graphic::context_t context;
    footer.children.draw_all(context);
    footer.children.for_each([&](draw::node_t& node) { order.push_back(&node); });
    const std::vector<const draw::node_t*> expected{footer.hp->frame.get(), footer.hp->gauge.get(),
                                                    footer.text->widget.get()};
    EXPECT_EQ(order, expected);
}

TEST_F(Footers, AfterATextAGaugeFooterHasNoGaugeAndTheNextHpMakesOneThatJumpsToItsPercent)
{
    const auto actor = make_actor(5, 8);
    actor->set_footer_hp(9, 10, 0);
    footer_t& footer = footer_of(*actor);
    frame(footer);
    actor->set_footer_text("stone");
    frame(footer);
    EXPECT_EQ(footer.hp, nullptr);
    EXPECT_EQ(text_of(footer), "stone");

    actor->set_footer_hp(3, 10, 0);
    EXPECT_EQ(footer.hp->percent.shown, 30.0);
    frame(footer);
    ASSERT_TRUE(footer.hp->gauge);
    EXPECT_EQ(footer.hp->gauge->range().value, 30.0);
    EXPECT_EQ(text_of(footer), "3");
}

TEST_F(Footers, ARowThatShowsTextTakesTheTextOfTheExtendedEntryAndIgnoresHp)
{
    const auto item = make_actor(6, 4, text_row);
    item->set_footer_ex("herb", 5, 10, 0);
    footer_t& footer = footer_of(*item);
    EXPECT_EQ(footer.kind, 3) << "the row's text flag gives display kind 3";
    item->set_footer_hp(5, 10, 0);
    EXPECT_EQ(footer.hp, nullptr);
    ASSERT_TRUE(footer.text);
    EXPECT_EQ(footer.text->text.view(), "herb");

    const auto monster = make_actor(7, 6);
    monster->set_footer_ex("slime", 5, 10, 0);
    ASSERT_TRUE(monster->footer->hp);
    EXPECT_EQ(monster->footer->hp->percent.target, 50);
}

TEST_F(Footers, AKindOneFooterShowsOnlyWhileTheDetailsAreOnAndHidesTheFrameAfter)
{
    settings.btl_text_visible = 0;
    const auto trap = make_actor(8, 1);
    trap->set_footer_text("pit");
    footer_t& footer = footer_of(*trap);
    frame(footer);
    EXPECT_EQ(text_of(footer), "<none>");

    auto request = std::make_shared<int>(0);
    Interface::request_footer_details(request);
    frame(footer);
    EXPECT_EQ(text_of(footer), "pit") << "a live request";
    request.reset();
    frame(footer);
    EXPECT_EQ(text_of(footer), "<none>");
    EXPECT_TRUE(Interface::footer_detail_requests.empty());

    settings.btl_text_visible = 1;
    frame(footer);
    EXPECT_EQ(text_of(footer), "pit") << "the option";
    settings.btl_text_visible = 0;
    frame(footer);
    EXPECT_EQ(text_of(footer), "<none>");

    input.keys[left_ctrl] = true;
    frame(footer);
    EXPECT_EQ(text_of(footer), "pit") << "the fast-forward key";
    input.keys[left_ctrl] = false;
    frame(footer);
    EXPECT_EQ(text_of(footer), "<none>");
}

TEST_F(Footers, AnExpiredRequestIsNotKept)
{
    Interface::request_footer_details(std::weak_ptr<int>());
    EXPECT_TRUE(Interface::footer_detail_requests.empty());
}

TEST_F(Footers, AKindTwoFooterStaysEmptyWhileTheDetectBitIsClearEvenWithDetails)
{
    const auto item = make_actor(9, 2);
    item->set_footer_text("coin");
    footer_t& footer = footer_of(*item);
    settings.btl_text_visible = 1;
    frame(footer);
    EXPECT_EQ(text_of(footer), "<none>");
    stage->markers.detection = 0x20;
    frame(footer);
    EXPECT_EQ(text_of(footer), "coin");
    stage->markers.detection = 0x1F;
    frame(footer);
    EXPECT_EQ(text_of(footer), "<none>");
}

TEST_F(Footers, TheFooterStandsAtTheProjectedGroundPointAndTakesThePuppetsOpacity)
{
    const auto monster = make_actor(11, 7);
    const auto player = make_actor(1, 13);
    monster->set_footer_hp(5, 10, 0);
    player->set_footer_hp(5, 10, 0);
    monster->puppet->node_ptr->opacity = 0.25f;
    footer_t& footer = footer_of(*monster);
    frame(footer);
    footer_t& player_footer = footer_of(*player);
    frame(player_footer);

    const puppet::implement_t& node = *monster->puppet->node_ptr;
    const D3DXVECTOR2 screen =
        fixed_view_t::screen_point({node.base_position[0], node.base_position[1], node.base_position[2]});
    const double x = std::nearbyint(screen.x);
    const double y = std::nearbyint(screen.y);
    EXPECT_EQ(footer.screen_x, int(x));
    EXPECT_EQ(footer.screen_y, int(y));
    EXPECT_FLOAT_EQ(footer.transform->_41, float((x - 40) / 2.0));
    EXPECT_FLOAT_EQ(footer.transform->_42, float((y + 10 - 10) / 2.0)) << "a gauge footer stands 10 pixels lower";
    EXPECT_EQ(footer.priority(), footer_t::footer_priority);
    EXPECT_EQ(player_footer.priority(), footer_t::footer_priority + 1);
    EXPECT_DOUBLE_EQ(footer.alpha, 0.25);

    const auto item = make_actor(12, 3);
    item->set_footer_text("herb");
    footer_t& text_footer = footer_of(*item);
    settings.btl_text_visible = 1;
    frame(text_footer);
    EXPECT_FLOAT_EQ(text_footer.transform->_42, float((text_footer.screen_y - 4 - 10) / 2.0))
        << "a text footer stands 4 pixels higher";
}

TEST_F(Footers, AGroundPointBehindTheCameraMakesTheFooterTransparentButKeepsItsWidgets)
{
    const auto monster = make_actor(13, 7);
    monster->set_footer_hp(5, 10, 0);
    footer_t& footer = footer_of(*monster);
    frame(footer);
    ASSERT_DOUBLE_EQ(footer.alpha, 1.0);
    camera.view_projection._43 = -0.5f;
    frame(footer);
    EXPECT_DOUBLE_EQ(footer.alpha, 0.0);
    EXPECT_TRUE(footer.hp->gauge);
    camera.view_projection._43 = 1.5f;
    footer.alpha = 1.0;
    frame(footer);
    EXPECT_DOUBLE_EQ(footer.alpha, 0.0) << "beyond the far plane";
    EXPECT_TRUE(footer.text->widget);
}

TEST_F(Footers, AFooterWithoutItsActorDropsItsWidgets)
{
    auto monster = make_actor(14, 7);
    monster->set_footer_hp(5, 10, 0);
    const std::shared_ptr<footer_t> footer = monster->footer;
    footer->camera = &camera;
    frame(*footer);
    ASSERT_TRUE(footer->hp->gauge);
    table->delete_actor(14);
    monster.reset();
    frame(*footer);
    EXPECT_FALSE(footer->hp->gauge);
    EXPECT_FALSE(footer->text->widget);
}

TEST_F(Footers, AHeldFooterHidesItsGaugeUntilTheLastHoldHasGone)
{
    const auto valet = make_actor(15, 12);
    valet->set_footer_hp(5, 10, 0);
    footer_t& footer = footer_of(*valet);
    frame(footer);
    auto first = std::make_shared<int>(0);
    auto second = std::make_shared<int>(0);
    Interface::footer_holds = {first, second};
    footer.hold();
    EXPECT_TRUE(footer.held);
    EXPECT_FALSE(footer.hp->gauge);
    frame(footer);
    EXPECT_FALSE(footer.hp->gauge);
    second.reset();
    frame(footer);
    EXPECT_FALSE(footer.hp->gauge) << "the first hold lives";
    first.reset();
    frame(footer);
    EXPECT_FALSE(footer.held);
    EXPECT_TRUE(footer.hp->gauge);
}

TEST_F(Footers, AnotherDisplayKindReplacesTheFooterAndTheCoresFootersShareOneInputNode)
{
    const auto first = make_actor(16, 7);
    const auto second = make_actor(17, 6);
    first->set_footer_text("a");
    second->set_footer_text("b");
    const std::shared_ptr<footer_t> old = first->footer;
    EXPECT_EQ(old->input, second->footer->input);
    first->set_footer_text("c");
    EXPECT_EQ(first->footer, old) << "the same kind keeps it";
    first->marker.display_kind = 9;
    first->set_footer_text("d");
    EXPECT_NE(first->footer, old);
    EXPECT_EQ(first->footer->kind, 9);
    EXPECT_EQ(first->footer->text->text.view(), "d");
}

// The facade's entries reach the actors of its own table when the driver runs them.
class FooterEntries : public Footers {
protected:
    std::shared_ptr<Interface::actor_t> shown(std::uint32_t serial, std::int32_t kind)
    {
        auto made = std::make_shared<battle::unit_actor_init_t>();
        made->serial = serial;
        made->graphic_id = plain_sprite_row;
        made->actor_kind = kind;
        made->x = 3;
        made->y = 4;
        facade->main_container()->push(facade->create_actor(made));
        return facade->impl->actors.find_actor(std::int32_t(serial));
    }
};

TEST_F(FooterEntries, TheSeamsFooterEntriesSetTheTextTheHpAndThePinch)
{
    const auto monster = shown(21, 6);
    const auto item = shown(22, 2);
    ASSERT_TRUE(monster && item);
    facade->main_container()->push(facade->unit_footer(21, "slime", true, 3, 6));
    EXPECT_EQ(monster->footer->hp->percent.target, 50);
    EXPECT_TRUE(monster->footer->hp->alternate);
    facade->main_container()->push(facade->footer_hp(21, 6, 6));
    EXPECT_EQ(monster->footer->hp->percent.target, 100);
    EXPECT_FALSE(monster->footer->hp->alternate);
    facade->main_container()->push(facade->footer_hp(21, 1, 6, 1));
    EXPECT_TRUE(monster->footer->hp->alternate);
    EXPECT_EQ(monster->footer->text->text.view(), "1");
    facade->main_container()->push(facade->footer(22, "coin"));
    EXPECT_EQ(item->footer->text->text.view(), "coin");
    facade->main_container()->push(facade->footer(99, "nobody"));
}

TEST_F(FooterEntries, ALinkedNodeHoldsThePartysGaugesWhileItLives)
{
    const auto player = shown(1, 13);
    const auto valet = shown(2, 12);
    const auto monster = shown(3, 7);
    for (std::int32_t unit : {1, 2, 3})
        facade->main_container()->push(facade->footer_hp(unit, 5, 10));
    auto node = std::make_shared<int>(0);
    facade->main_container()->push(facade->link_node(node));
    EXPECT_TRUE(player->footer->held);
    EXPECT_TRUE(valet->footer->held);
    EXPECT_FALSE(monster->footer->held);
    ASSERT_EQ(Interface::footer_holds.size(), 1u);

    facade->main_container()->push(facade->link_node(std::weak_ptr<int>()));
    EXPECT_EQ(Interface::footer_holds.size(), 1u) << "an expired node holds nothing";
    node.reset();
    player->footer->camera = &camera;
    frame(*player->footer);
    EXPECT_FALSE(player->footer->held);
    EXPECT_TRUE(player->footer->hp->gauge);
}

} // namespace

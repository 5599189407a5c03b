// Condition icons and emotion marks beside an actor's head: the flipping order and interval,
// updates that keep or replace the icon shown, the auras a condition update reconciles, the
// placement on the screen, and the facade's two entries.
#include "interface/actors/actor_fixture.h"
#include "interface/actors/aura_port.h"
#include "fixed_view.h"
#include "interface/actors/singly_rows_fixture.h"

#include "interface/actors/decorations/aura.h"
#include "interface/actors/decorations/patapata.h"
#include "ui/widget/boxes.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace orvane;
using namespace orvane::test;
using Interface::aura_request_t;
using Interface::conditions_t;

namespace {

constexpr std::int32_t plain_actor_row = 5;

class Conditions : public AuraActorTest {
protected:
    std::shared_ptr<Interface::actor_t> make_actor(std::int32_t unit, std::int32_t footprint = 1)
    {
        auto made = record(unit, plain_actor_row, 4, 3);
        made->footprint = footprint;
        return table->create_actor(made);
    }
    // The icons' current id after each step of `dt`.
    std::vector<int> shown_over(Interface::actor_t& actor, int steps, double dt)
    {
        std::vector<int> shown;
        for (int index = 0; index < steps; ++index) {
            step(dt);
            shown.push_back(actor.conditions->current);
        }
        return shown;
    }
    void prepare(Interface::patapata_images_t& images)
    {
        images.camera = &view.camera;
        graphic::context_t context;
        images.prepare(context);
    }

    fixed_view_t view;
    actor_rows_file rows{{{.id = plain_actor_row, .kind = 'S', .number = 5, .height = 2.0f}}};
    singly_rows_file singly{{{.id = 91, .size = 2.0f}, {.id = 92, .size = 2.0f}, {.id = 33, .size = 1.0f}}};
};

TEST_F(Conditions, IconsFlipInAscendingOrderEveryHalfSecondAndASingleOneStands)
{
    const auto actor = make_actor(1);
    actor->set_conditions({5, 3, 5}, {});
    ASSERT_TRUE(actor->conditions);
    EXPECT_EQ(actor->conditions->ids, (std::vector<int>{3, 5}));
    EXPECT_EQ(actor->conditions->current, 3) << "the smallest shows at once";
    EXPECT_EQ(shown_over(*actor, 6, 0.25), (std::vector<int>{3, 5, 5, 3, 3, 5}));

    const auto single = make_actor(2);
    single->set_conditions({7}, {});
    const auto image = single->conditions->image;
    for (int frame = 0; frame < 8; ++frame)
        step(0.25);
    EXPECT_EQ(single->conditions->current, 7);
    EXPECT_EQ(single->conditions->image, image) << "one icon never flips";
    EXPECT_TRUE(std::isinf(single->conditions->timer));
}

struct update_case_t {
    const char* name;
    std::vector<int> ids;
    int shown_at_once;
    int shown_later; // a quarter second later
};

TEST_F(Conditions, AnUpdateKeepsTheIconShownUnlessItWentOrStoodAlone)
{
    const update_case_t cases[] = {
        {"the shown icon stays", {5, 9}, 5, 9},
        {"the shown icon went", {2, 9}, 9, 9}, // a fresh half second
        {"a single icon", {5}, 5, 5},
    };
    std::int32_t unit = 1;
    for (const update_case_t& one : cases) {
        SCOPED_TRACE(one.name);
        const auto actor = make_actor(unit++);
        actor->set_conditions({3, 5}, {});
        step(0.5);
        ASSERT_EQ(actor->conditions->current, 5);
        step(0.25);
        const auto icons = actor->conditions;
        actor->set_conditions(one.ids, {});
        EXPECT_EQ(actor->conditions, icons) << "the same icons object";
        EXPECT_EQ(actor->conditions->current, one.shown_at_once);
        step(0.25);
        EXPECT_EQ(actor->conditions->current, one.shown_later);
    }

    // After a single icon, a longer list starts flipping from the icon after it at once.
    const auto actor = make_actor(unit);
    actor->set_conditions({4}, {});
    actor->set_conditions({4, 6}, {});
    EXPECT_EQ(actor->conditions->current, 6);
    EXPECT_EQ(actor->conditions->timer, 0.5);

    actor->set_conditions({}, {});
    EXPECT_EQ(actor->conditions, nullptr) << "an empty list removes the icons";
}

TEST_F(Conditions, TheConditionsAurasShowOncePerKindAtTheHighestParameterAndGoWhenNoLongerAsked)
{
    const auto actor = make_actor(1);
    actor->set_aura(*mode, {1, 1.0f}, true); // switched on outside the conditions
    actor->set_conditions({3}, {{6, 0.5f}, {6, 2.0f}, {7, -1.0f}});
    ASSERT_TRUE(actor->auras[6]);
    EXPECT_EQ(actor->auras[6]->param, 2.0f);
    ASSERT_TRUE(actor->auras[7]);
    EXPECT_EQ(actor->auras[7]->param, 0.0f) << "a negative parameter counts as 0";
    EXPECT_EQ(actor->condition_auras, (std::map<std::int32_t, float>{{6, 2.0f}, {7, 0.0f}}));

    const std::weak_ptr<Interface::aura_t> kind7 = actor->auras[7];
    actor->set_conditions({3}, {{7, 0.5f}});
    EXPECT_EQ(actor->auras[6], nullptr) << "no longer asked for";
    ASSERT_TRUE(actor->auras[7]);
    EXPECT_TRUE(kind7.expired()) << "asked again: a fresh aura";
    EXPECT_EQ(actor->auras[7]->param, 0.5f);
    EXPECT_TRUE(actor->auras[1]) << "not the conditions' to switch off";

    actor->set_conditions({}, {});
    EXPECT_EQ(actor->auras[7], nullptr);
    EXPECT_TRUE(actor->auras[1]);
    EXPECT_TRUE(actor->condition_auras.empty());
}

TEST_F(Conditions, IconsStandRightOfTheActorAndTheMarkLeftBothRaisedByItsHeight)
{
    const auto actor = make_actor(1);
    actor->puppet->node_ptr->prepare_holder(nullptr);
    actor->set_conditions({3}, {});
    actor->set_aura(*mode, {8, 2.0f}, true);
    auto& mark = *dynamic_cast<Interface::manpu_aura_t&>(*actor->auras[8]).mark;
    prepare(*actor->conditions);
    prepare(mark);

    const float height = actor->height();
    const D3DXVECTOR3 foot(actor->puppet->node_ptr->world_position[0], actor->puppet->node_ptr->world_position[1],
                           actor->puppet->node_ptr->world_position[2]);
    const D3DXVECTOR2 point = fixed_view_t::layout_point(foot);
    // One cell across is 132 screen pixels; at view scale 2 the design scale is 2.5.
    const float icon_scale = 132.0f / 128.0f / 2.5f;
    const auto& icons = *actor->conditions;
    EXPECT_EQ(static_cast<const orvane::draw::node_t&>(icons).priority(), 0x7FFF8000);
    EXPECT_NEAR(icons.transform->_11, icon_scale, 1e-5f);
    EXPECT_NEAR(icons.transform->_22, icon_scale, 1e-5f);
    EXPECT_NEAR(icons.transform->_41, point.x + icon_scale * 50.0f, 0.5f);
    EXPECT_NEAR(icons.transform->_42, point.y - height * icon_scale * 22.5f, 0.5f);

    const float mark_scale = 2.0f / 80.0f * 132.0f / 2.5f;
    EXPECT_NEAR(mark.transform->_11, mark_scale, 1e-5f);
    EXPECT_NEAR(mark.transform->_41, point.x - 35.0f / 96.0f / (2.0f / 80.0f) * mark_scale, 0.5f);
    EXPECT_LT(mark.transform->_41, point.x);
    EXPECT_GT(icons.transform->_41, point.x);

    const auto matrix = icons.transform;
    prepare(*actor->conditions);
    EXPECT_EQ(actor->conditions->transform, matrix) << "nothing moved: the same transform";
    EXPECT_EQ(icons.alpha, 1.0);
}

TEST_F(Conditions, IconsBehindTheCameraAreTransparentButKeepFlipping)
{
    const auto actor = make_actor(1);
    actor->set_conditions({3, 5}, {});
    view.camera.view_projection._43 = 1.5f; // every point beyond the depth range
    prepare(*actor->conditions);
    EXPECT_EQ(actor->conditions->alpha, 0.0);
    step(0.5);
    prepare(*actor->conditions);
    EXPECT_EQ(actor->conditions->current, 5);
    EXPECT_EQ(actor->conditions->alpha, 0.0);
}

TEST_F(Conditions, AnIconTheImageTableLacksShowsNothing)
{
    const auto actor = make_actor(1);
    actor->set_conditions({987654}, {});
    ASSERT_TRUE(actor->conditions->image);
    EXPECT_FALSE(actor->conditions->image->image());
}

TEST_F(Conditions, TheFacadesEntriesReachTheActorWhenTheyRun)
{
    const auto actor = facade->impl->actors.create_actor(record(9, plain_actor_row, 4, 3));
    facade->main_container()->push(facade->actor_condition(9, {4, 2}, {{7, 1.5f}, {7, 0.5f}}));
    facade->main_container()->push(facade->change_aura(9, 2.0f, 11, true));
    facade->main_container()->push(facade->change_aura(42, 2.0f, 11, true)); // no actor: nothing
    step(0.01);
    step(0.01);
    ASSERT_TRUE(actor->conditions);
    EXPECT_EQ(actor->conditions->ids, (std::vector<int>{2, 4}));
    ASSERT_TRUE(actor->auras[7]);
    EXPECT_EQ(actor->auras[7]->param, 1.5f);
    ASSERT_TRUE(actor->auras[11]);
    EXPECT_EQ(actor->auras[11]->param, 2.0f);

    facade->main_container()->push(facade->change_aura(9, 0.0f, 11, false));
    step(0.01);
    EXPECT_EQ(actor->auras[11], nullptr);
    EXPECT_EQ(actor->aura_param, 2.0f);
}

} // namespace

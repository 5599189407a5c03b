// Pop-ups rising from cells: each profile's place, scale and opacity over its life from the
// curves, the item pop-up's effect request fired once at its time and never after the end, the
// end on time whatever the shape, and standing still while the core does not run.
#include "interface/hud/hud_fixture.h"

#include "interface/hud/popups/pop_any.h"
#include "interface/hud/popups/pop_shapes.h"
#include "ui/widget/boxes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace orvane;
using namespace orvane::test;

namespace {

using namespace Interface::POP_ANY;

// What a pop-up last told its shape, and how often it set the scale.
class recording_shape_t : public shape_t {
public:
    void set_position(float px, float py) override
    {
        x = px;
        y = py;
    }
    void set_scale(float s) override
    {
        scale = s;
        ++scale_sets;
    }
    void set_alpha(double a) override { alpha = a; }

    float x = 0, y = 0, scale = -1;
    double alpha = -1;
    int scale_sets = 0;
};

// The presentation's unit effects and second container as lines.
class effect_recorder_t : public battle::presentation_t {
public:
    class second_t : public battle::command_chain_t {
    public:
        explicit second_t(effect_recorder_t& owner) : owner_(owner) {}
        battle::presentation_command_ptr push(battle::presentation_command_ptr command) override
        {
            owner_.lines.push_back(command == owner_.made ? "pushed into second" : "something else pushed");
            return command;
        }

    private:
        effect_recorder_t& owner_;
    };

    battle::presentation_command_ptr play_unit_effects_default(std::int32_t index, battle::cell_area_t from,
                                                               std::int32_t unit, battle::cell_area_t to) override
    {
        std::string line = "effect " + std::to_string(index) + " " + std::to_string(unit);
        for (const auto& box : {from, to})
            for (const std::int32_t v : box)
                line += " " + std::to_string(v);
        lines.push_back(line);
        made = std::make_shared<battle::presentation_command_t>();
        return made;
    }
    battle::command_chain_ptr second_container() override { return second; }

    std::vector<std::string> lines;
    battle::presentation_command_ptr made;
    std::shared_ptr<second_t> second = std::make_shared<second_t>(*this);
};

// The curves as they are drawn, from the profile's constants.
float curve_y(const pop_profile_t& p, float base_y, double t)
{
    const double r = p.rise_time == 0 ? 1.0 : std::min(std::max(t / p.rise_time, 0.0), 1.0);
    return base_y + p.base_offset + float(std::pow(r, 0.2)) * p.rise_height;
}

float curve_scale(const pop_profile_t& p, double t)
{
    const double q = std::min(t / p.scale_time, 1.0);
    return float(std::pow(float(double(p.scale_from) + (double(p.scale_to) - double(p.scale_from)) * q), 0.2));
}

double curve_alpha(const pop_profile_t& p, double t)
{
    if (t < p.fade_in_end)
        return std::pow(t / p.fade_in_end, 0.2);
    if (t < p.hold_end)
        return 1.0;
    return 1.0 - (t - p.hold_end) / (p.life_end - p.hold_end);
}

class PopUps : public HudTest {
protected:
    // A pop-up over the cell with a recording shape, projected with the fixture's camera.
    std::shared_ptr<pop_any_t> pop(const pop_profile_t& profile, std::unique_ptr<pop_request_t> request = nullptr,
                                   stratum::cell_pos cell = {3, 4})
    {
        shape = std::make_shared<recording_shape_t>();
        auto made = pre_shared::make_pre_shared<pop_any_t>(*mode, cell, profile, std::move(request), shape);
        made->camera = &camera;
        made->update();
        return made;
    }
    std::unique_ptr<pop_request_t> request(stratum::cell_pos cell = {3, 4})
    {
        return std::make_unique<pop_request_t>(
            pop_request_t{&effects, 82, 6100, {cell.x, cell.y, cell.x + 1, cell.y + 1}, -0.3});
    }
    bool owned(const pop_any_t* pop)
    {
        for (const auto& [part, keeper] : mode->owned_nodes)
            if (part == pop)
                return true;
        return false;
    }
    template <class Node>
    bool drawn(const Node* node)
    {
        bool found = false;
        mode->draws.for_each([&](draw::node_t& one) { found = found || &one == node; });
        return found;
    }

    std::shared_ptr<recording_shape_t> shape;
    effect_recorder_t effects;
};

TEST_F(PopUps, TheProfilesFadeOutOverTheirLast033Seconds)
{
    EXPECT_EQ(image_pop_profile.hold_end, 2.17);
    EXPECT_EQ(sprite_pop_profile.hold_end, 2.17);
    EXPECT_EQ(item_pop_profile.hold_end, 0.9199999999999999);
    EXPECT_EQ(quick_item_pop_profile.hold_end, 0.36999999999999994);
    EXPECT_EQ(quick_item_pop_profile.scale_from, 0.66f);
    EXPECT_EQ(sprite_pop_profile.rise_height, -100.0f);
}

TEST_F(PopUps, EachProfileRisesGrowsAndFadesOverItsLifeAndEndsOnTime)
{
    const struct {
        const char* name;
        const pop_profile_t* profile;
        std::vector<double> steps; // the last one reaches the end
    } cases[] = {
        {"image", &image_pop_profile, {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.2, 0.1, 0.1, 0.1}},
        {"sprite", &sprite_pop_profile, {0.05, 0.45, 0.9, 0.8, 0.2, 0.05, 0.1}},
        {"item", &item_pop_profile, {0.25, 0.25, 0.3, 0.15, 0.1, 0.1, 0.2}},
        {"quick item", &quick_item_pop_profile, {0.1, 0.2, 0.1, 0.1, 0.1, 0.2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const pop_profile_t& p = *c.profile;
        std::weak_ptr<pop_any_t> weak = pop(p);
        ASSERT_TRUE(owned(weak.lock().get()));
        const D3DXVECTOR2 point = expected_layout(stratum::cell_pos_to_world({3, 4}));
        EXPECT_FLOAT_EQ(shape->y, point.y + p.base_offset);
        EXPECT_EQ(shape->alpha, p.fade_in_end == 0 ? 1.0 : 0.0);
        EXPECT_FLOAT_EQ(shape->scale, p.scale_from == p.scale_to ? p.scale_to : float(std::pow(p.scale_from, 0.2)));
        const int scale_sets_at_start = shape->scale_sets;

        double t = 0;
        for (const double dt : c.steps) {
            step(dt);
            t += dt;
            SCOPED_TRACE(t);
            if (t >= p.life_end) {
                EXPECT_TRUE(weak.expired());
                break;
            }
            ASSERT_FALSE(weak.expired());
            EXPECT_NEAR(shape->x, point.x, 1e-3);
            EXPECT_NEAR(shape->y, curve_y(p, point.y, t), 1e-3);
            EXPECT_NEAR(shape->alpha, curve_alpha(p, t), 1e-9);
            if (p.scale_from != p.scale_to) {
                EXPECT_NEAR(shape->scale, curve_scale(p, t), 1e-6);
            }
        }
        EXPECT_TRUE(weak.expired());
        if (p.scale_from == p.scale_to) {
            EXPECT_EQ(scale_sets_at_start, 1) << "set once when made";
            EXPECT_EQ(shape->scale_sets, 1) << "never changed afterwards";
            EXPECT_EQ(shape->scale, 0.66f);
        }
        EXPECT_EQ(shape.use_count(), 1) << "the shape went with the pop-up";
    }
}

TEST_F(PopUps, ThePartsMarksHold)
{
    // The scale from 0.25 eases from 0.25^0.2 up to 1 and stays there.
    pop(image_pop_profile);
    EXPECT_NEAR(shape->scale, 0.7578582832551990, 1e-6);
    step(0.6);
    EXPECT_EQ(shape->scale, 1.0f);
    step(0.8);
    EXPECT_EQ(shape->scale, 1.0f);
    // The top of the rise is reached at 1.4 s: 150 layout pixels over the point.
    const D3DXVECTOR2 point = expected_layout(stratum::cell_pos_to_world({3, 4}));
    EXPECT_NEAR(shape->y, point.y - 150.0f, 1e-3);
    step(0.935); // halfway through the fade-out
    EXPECT_NEAR(shape->alpha, 0.5, 1e-9);
}

TEST_F(PopUps, TheItemRequestFiresOnceAtItsFirstUpdateAtOrPastItsTime)
{
    const struct {
        const char* name;
        const pop_profile_t* profile;
        std::vector<double> steps;
        int fired_at_step; // -1: never
    } cases[] = {
        {"item", &item_pop_profile, {0.5, 0.4, 0.1, 0.1, 0.2}, 2},
        {"quick item at its time", &quick_item_pop_profile, {0.2, 0.2, 0.1, 0.3}, 1},
        {"one step over its time and its end", &item_pop_profile, {0.9, 0.5}, -1},
        {"quick item stepped over", &quick_item_pop_profile, {0.3, 0.45}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        effects.lines.clear();
        std::weak_ptr<pop_any_t> weak = pop(*c.profile, request({7, 2}), {7, 2});
        EXPECT_TRUE(effects.lines.empty());
        for (int i = 0; i < int(c.steps.size()); ++i) {
            step(c.steps[i]);
            SCOPED_TRACE(i);
            const std::vector<std::string> fired{"effect 82 6100 7 2 8 3 7 2 8 3", "pushed into second"};
            if (c.fired_at_step >= 0 && i >= c.fired_at_step)
                EXPECT_EQ(effects.lines, fired);
            else
                EXPECT_TRUE(effects.lines.empty());
        }
        EXPECT_TRUE(weak.expired());
    }
}

TEST_F(PopUps, StandStillWhileTheCoreDoesNotRun)
{
    const auto made = pop(item_pop_profile, request());
    step(0.3);
    const float y = shape->y;
    for (const bool running : {false, true}) {
        advancer::state_t still;
        still.running = running;
        still.dt = 5.0;
        still.advance_dt = running ? 0.0 : 5.0; // held, or not running at all
        made->advance(still);
    }
    EXPECT_DOUBLE_EQ(made->elapsed, 0.3);
    EXPECT_EQ(shape->y, y);
    EXPECT_TRUE(effects.lines.empty());
    EXPECT_TRUE(owned(made.get()));
}

TEST_F(PopUps, AnAbsentCoordinateGivesNaNPositionsAndStillEndsOnTime)
{
    std::weak_ptr<pop_any_t> weak = pop(item_pop_profile, nullptr, {stratum::unset_coord, 4});
    EXPECT_TRUE(std::isnan(shape->x));
    step(1.0);
    ASSERT_FALSE(weak.expired());
    EXPECT_TRUE(std::isnan(shape->x));
    EXPECT_NEAR(shape->alpha, curve_alpha(item_pop_profile, 1.0), 1e-12);
    step(0.25);
    EXPECT_TRUE(weak.expired());
}

TEST_F(PopUps, APopUpWithoutAShapeKeepsItsTimeButFiresNothing)
{
    std::weak_ptr<pop_any_t> weak =
        pre_shared::make_pre_shared<pop_any_t>(*mode, stratum::cell_pos{1, 1}, quick_item_pop_profile, request(),
                                               nullptr);
    step(0.5);
    EXPECT_FALSE(weak.expired());
    EXPECT_TRUE(effects.lines.empty());
    step(0.3);
    EXPECT_TRUE(weak.expired());
}

TEST_F(PopUps, AnImageShapeIsAnUnroundedImageOverTheExclamationWhichThePopUpMoves)
{
    auto image_shape = std::make_unique<image_shape_t>(*mode, 1014);
    std::weak_ptr<widget::image_box_t> image = image_shape->image;
    EXPECT_EQ(image.lock()->priority(), 0x7fff8006);
    EXPECT_EQ(image.lock()->depth(), 1.0f);
    EXPECT_FALSE(image.lock()->round());
    EXPECT_TRUE(drawn(image.lock().get()));

    std::weak_ptr<pop_any_t> weak = make_image_pop(*mode, {3, 4}, std::move(image_shape));
    weak.lock()->camera = &camera;
    step(0.7);
    const D3DXVECTOR2 point = expected_layout(stratum::cell_pos_to_world({3, 4}));
    EXPECT_NEAR(image.lock()->x(), point.x, 1e-3);
    EXPECT_NEAR(image.lock()->y(), curve_y(image_pop_profile, point.y, 0.7), 1e-3);
    EXPECT_EQ(image.lock()->scale_x(), 1.0f);
    EXPECT_EQ(image.lock()->scale_y(), 1.0f);
    EXPECT_EQ(image.lock()->opacity(), 1.0);
    step(1.8);
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(image.expired()) << "the image went with the pop-up";
}

TEST_F(PopUps, AnItemPopUpTakesItsProfileAndRequest)
{
    std::weak_ptr<pop_any_t> weak = make_item_pop(*mode, {7, 2}, quick_item_pop_profile, request({7, 2}),
                                                  std::make_unique<image_shape_t>(*mode, 0x200000 | 5));
    const std::shared_ptr<pop_any_t> made = weak.lock();
    EXPECT_EQ(made->profile, &quick_item_pop_profile);
    ASSERT_NE(made->request, nullptr);
    EXPECT_EQ(made->request->facade, &effects);
    const auto* image = dynamic_cast<const image_shape_t*>(made->shape.get());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->image->scale_x(), 0.66f);
    EXPECT_EQ(image->image->opacity(), 1.0);
}

} // namespace

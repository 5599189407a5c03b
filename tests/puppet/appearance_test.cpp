// A puppet's appearance over a recording holder: requests combined into the holder's colour,
// opacity falling to 0, brightness, the camera pull and its requests, the published placement,
// the depth key and the newest invert request.
#include "store_fixture.h"

#include "device/d3d/draw/graphic_states.h"
#include "device/d3d/passes/render_pass_3d.h"
#include "scene/puppet/make_holder.h"
#include "scene/puppet/implement.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace orvane::test {
namespace {

using puppet::implement_t;

constexpr float nan = std::numeric_limits<float>::quiet_NaN();

std::string hex(std::uint32_t value)
{
    std::ostringstream text;
    text << std::hex << value;
    return text.str();
}

class PuppetAppearance : public testing::Test {
protected:
    void SetUp() override
    {
        write_puppet_document(R"({"s": {"rat": {"FLY": {"_A": [[10, 1, "STAND"]], "_P": 0.25}}}})");
        auto made = std::make_unique<script_holder_t>();
        made->lengths = {{"STAND", 1}};
        holder = made.get();
        node = std::make_shared<implement_t>(nullptr, nullptr, nullptr, 'S', string_t("rat"), 2.0f, std::move(made),
                                             false);
        D3DXMatrixIdentity(&camera.view_projection);
        camera.viewport = {0, 0, 640, 480, 0, 1};
        camera.eye = {0, 0, -10};
        node->base_position[2] = 0.25f;
        node->offset[1] = 1; // lifted by its height: no camera pull
    }
    void TearDown() override
    {
        node.reset();
        remove_puppet_document();
    }
    // What the holder was given by one preparation.
    std::string prepared()
    {
        holder->drawn.clear();
        node->prepare(&camera);
        return holder->drawn;
    }
    std::string placed_colour()
    {
        const std::string drawn = prepared();
        const std::size_t end = drawn.find(" camera;");
        return end == std::string::npos ? "none" : drawn.substr(drawn.rfind(' ', end - 1) + 1, end - drawn.rfind(' ', end - 1) - 1);
    }
    template <class T>
    static std::weak_ptr<T> keep(std::vector<std::shared_ptr<void>>& owners, T value)
    {
        auto shared = std::make_shared<T>(value);
        owners.push_back(shared);
        return shared;
    }

    render::camera_info_t camera;
    script_holder_t* holder = nullptr;
    std::shared_ptr<implement_t> node;
};

TEST(PuppetRequests, CombinedByTheirRules)
{
    std::vector<std::shared_ptr<void>> owners;
    auto opacity = std::make_unique<puppet::value_list_t<double>>();
    for (double value : {0.5, 0.5, double(nan)}) {
        auto shared = std::make_shared<double>(value);
        owners.push_back(shared);
        opacity->values.push_back(shared);
    }
    opacity->values.push_back(std::make_shared<double>(0.1)); // expired at once
    EXPECT_EQ(puppet::combine_opacity(opacity), 0.25f);
    EXPECT_EQ(opacity->values.size(), 3u);

    auto colours = std::make_unique<puppet::value_list_t<puppet::colour_request_t>>();
    for (puppet::colour_request_t value : {puppet::colour_request_t{1, 0.5f, 1, 0.5f}, {0.5f, 1, 1, 0.5f}}) {
        auto shared = std::make_shared<puppet::colour_request_t>(value);
        owners.push_back(shared);
        colours->values.push_back(shared);
    }
    // Red and green the minimum 0.5 (128), blue 1 (255), alpha 0.25 (64).
    EXPECT_EQ(hex(puppet::combine_colour(colours)), "408080ff");

    auto brightness = std::make_unique<puppet::value_list_t<float>>();
    auto dim = std::make_shared<float>(0.5f);
    brightness->values.push_back(dim);
    EXPECT_EQ(puppet::combine_brightness(brightness), 0.5f);
    dim.reset();
    // No live request: neutral, and the list goes.
    EXPECT_EQ(puppet::combine_brightness(brightness), 1.0f);
    EXPECT_EQ(brightness, nullptr);
    owners.clear();
    EXPECT_EQ(hex(puppet::combine_colour(colours)), "ffffffff");
    EXPECT_EQ(colours, nullptr);
}

TEST(PuppetRequests, RevisionsSkipZero)
{
    for (auto [from, to] : {std::pair{1, 2}, {-1, 1}, {INT_MAX, INT_MIN}}) {
        std::int32_t revision = from;
        puppet::next_revision(revision);
        EXPECT_EQ(revision, to) << from;
    }
}

TEST(PuppetRequests, PullingTowardTheCamera)
{
    const D3DXVECTOR3 eye(0, 0, 0);
    struct row_t {
        float z, distance;
        bool moved;
        float z_after, factor;
    };
    const row_t rows[] = {
        {20, 4, true, 16, 0.8f},       // moved 4 toward the eye, shrunk alike
        {8, 10, true, 5, 5.0f / 8},    // stops 5 from the eye
        {3, 10, true, 3, 1},           // nearer than 5: it stays
        {20, 0, false, 20, 1},         // nothing to pull
        {0, 4, false, 0, 1},           // at the eye
    };
    for (const row_t& row : rows) {
        float point[3] = {0, 0, row.z};
        float factor = 1;
        EXPECT_EQ(puppet::pull_toward_camera(eye, point, factor, row.distance), row.moved) << row.z;
        EXPECT_FLOAT_EQ(point[2], row.z_after) << row.z;
        EXPECT_FLOAT_EQ(factor, row.factor) << row.z;
    }
}

TEST_F(PuppetAppearance, OpacityColourAndBrightnessMakeTheHoldersColour)
{
    EXPECT_EQ(placed_colour(), "ffffffff");
    auto first = node->add_shared_value(0.5);
    auto second = node->add_shared_value(0.5);
    EXPECT_EQ(node->opacity_list->revision, 3);
    EXPECT_EQ(placed_colour(), "40ffffff"); // (int)(255 x 0.25 + 0.5) = 64
    EXPECT_EQ(node->alpha, 64);
    second.reset();
    std::vector<std::shared_ptr<void>> owners;
    node->colour_list = std::make_unique<implement_t::value_list_t<puppet::colour_request_t>>();
    node->colour_list->values.push_back(keep(owners, puppet::colour_request_t{1, 0.5f, 1, 1}));
    node->brightness_list = std::make_unique<implement_t::value_list_t<float>>();
    std::weak_ptr<float> brightness = keep(owners, 0.5f);
    node->brightness_list->values.push_back(brightness);
    // Alpha (int)(255 x 0.5 + 0.5) = 128; red and blue 255 x 0.5 + 0.5 = 128, green 128 x 0.5 + 0.5 = 64.
    EXPECT_EQ(placed_colour(), "80804080");
    *brightness.lock() = 0; // black at its alpha
    EXPECT_EQ(placed_colour(), "80000000");
    *brightness.lock() = 3; // above 1 changes nothing
    EXPECT_EQ(placed_colour(), "80ff80ff");
    *brightness.lock() = nan; // ignored
    EXPECT_EQ(placed_colour(), "80ff80ff");
}

TEST_F(PuppetAppearance, OpacityFallingToZeroIsPreparedOnceMoreThenSkipped)
{
    auto fade = node->add_shared_value(1.0);
    EXPECT_EQ(placed_colour(), "ffffffff");
    *fade = 0;
    EXPECT_EQ(placed_colour(), "ffffff");
    EXPECT_FALSE(node->visible);
    EXPECT_EQ(prepared(), "");
    EXPECT_EQ(prepared(), "");
    *fade = 0.5;
    EXPECT_EQ(placed_colour(), "80ffffff");
    EXPECT_TRUE(node->visible);
}

TEST_F(PuppetAppearance, PlacementAndTheDepthKey)
{
    node->offset[0] = 0.5f;
    node->width_factor = 2;
    const std::uint32_t counter = render::node_t::order_counter;
    // Width 2 x 2 = 4, height 2; lifted by the height; the identity view keeps z as the depth.
    EXPECT_EQ(prepared(), "place 2 2 0.25 4 2 ffffffff camera;");
    EXPECT_EQ(node->depth(), 0.25f);
    EXPECT_NE(render::node_t::order_counter, counter);
    const std::uint32_t moved = render::node_t::order_counter;
    prepared();
    EXPECT_EQ(render::node_t::order_counter, moved);
}

TEST_F(PuppetAppearance, PullRequestsOverTheBase)
{
    std::vector<std::shared_ptr<void>> owners;
    node->pull_maximum = std::make_unique<std::vector<std::weak_ptr<float>>>();
    node->pull_maximum->push_back(keep(owners, 0.3f));
    node->pull_maximum->push_back(keep(owners, -2.0f));
    node->pull_maximum->push_back(keep(owners, nan));
    node->update_pull();
    EXPECT_FLOAT_EQ(node->pull, 0.3f); // the largest request replaces the base of 1
    node->pull_additive = std::make_unique<std::vector<std::weak_ptr<float>>>();
    node->pull_additive->push_back(keep(owners, 0.1f));
    node->update_pull();
    EXPECT_FLOAT_EQ(node->pull, 0.4f);
    owners.clear();
    node->update_pull();
    EXPECT_EQ(node->pull, 1.0f);
    EXPECT_EQ(node->pull_maximum, nullptr);
    EXPECT_EQ(node->pull_additive, nullptr);
    // A negative total is raised to 0.
    node->pull_additive = std::make_unique<std::vector<std::weak_ptr<float>>>();
    node->pull_additive->push_back(keep(owners, -3.0f));
    node->update_pull();
    EXPECT_EQ(node->pull, 0.0f);
}

TEST_F(PuppetAppearance, TheBasePullAndAMotionsOverride)
{
    node->set_scale(2, nan);
    EXPECT_EQ(node->pull, 2.0f);
    node->set_scale(nan, nan); // keeps the base
    EXPECT_EQ(node->pull, 2.0f);
    node->play(string_t("FLY"), false, 0);
    EXPECT_EQ(node->pull, 0.25f);
    EXPECT_EQ(node->effective_base_pull, 0.25f);
}

TEST_F(PuppetAppearance, AGroundedPuppetIsPulledTowardTheEye)
{
    node->offset[1] = 0;
    node->base_position[2] = 10; // 20 from the eye
    // Height 2 x pull 1 - lift 0: 2 toward the eye, 18 from it, the size shrunk by 18 / 20.
    const std::string drawn = prepared();
    float x, y, z, w, h;
    ASSERT_EQ(std::sscanf(drawn.c_str(), "place %f %f %f %f %f", &x, &y, &z, &w, &h), 5);
    EXPECT_FLOAT_EQ(z, 8);
    EXPECT_FLOAT_EQ(w, 2 * 18.0f / 20);
    EXPECT_FLOAT_EQ(h, 2 * 18.0f / 20);
}

TEST_F(PuppetAppearance, ThePublishedPlacement)
{
    EXPECT_FALSE(node->has_render_param());
    node->set_scale(nan, 0.5f);
    prepared();
    ASSERT_TRUE(node->has_render_param());
    puppet::placement_t placement;
    node->get_render_param(placement);
    // (extra 0.5 + pull 1) x height 2 - lift 2 = 1 toward the eye of the current camera.
    const D3DXVECTOR3 eye = core::camera_info().eye;
    const D3DXVECTOR3 at(0, 2, 0.25f);
    const D3DXVECTOR3 to_eye = at - eye;
    const float distance = D3DXVec3Length(&to_eye);
    const float kept = std::max(std::min(distance, 5.0f), distance - 1);
    EXPECT_FLOAT_EQ(placement.width, 2 * kept / distance);
    EXPECT_FLOAT_EQ(placement.height, 2 * kept / distance);
    node->set_scale(nan, nan);
    prepared();
    EXPECT_FALSE(node->has_render_param());
}

TEST_F(PuppetAppearance, TheNewestLiveInvertRequestDecides)
{
    EXPECT_FALSE(node->is_inverted());
    auto on = std::make_shared<bool>(true);
    auto off = std::make_shared<bool>(false);
    node->add_invert(on);
    EXPECT_TRUE(node->is_inverted());
    node->add_invert(off);
    EXPECT_FALSE(node->is_inverted());
    EXPECT_EQ(node->invert_revision, 3);
    off.reset();
    EXPECT_TRUE(node->is_inverted());
    node->add_invert(std::weak_ptr<bool>()); // refers to nothing: no change
    EXPECT_EQ(node->invert_revision, 3);
    auto again = std::make_shared<bool>(false);
    node->add_inverts({on, again, on, std::weak_ptr<bool>()}, true);
    EXPECT_EQ(node->invert_requests(), (std::vector<std::shared_ptr<bool>>{on, again}));
    EXPECT_FALSE(node->is_inverted());
    EXPECT_EQ(node->invert_revision, 4);
}

TEST_F(PuppetAppearance, TheModelHookInvertsTheNamedGroupsUntilItsNextCall)
{
    scene::model_draw_hook_t hook = puppet::node_model_draw_hook();
    ASSERT_NE(hook, nullptr);
    auto inverted = std::make_shared<bool>(true);
    node->add_invert(inverted);
    // Without an owner (a duplicate before its handle) the hook does nothing.
    EXPECT_EQ(hook(nullptr, 1, 1, 0, 0, nullptr, node.get()), 0);
    EXPECT_EQ(graphic::shader_path_enabled(), 1);
    int owner_token = 0;
    node->owner = reinterpret_cast<puppet::puppet_t*>(&owner_token);
    for (auto [group, inverts] : {std::pair{1, true}, {3, true}, {4, false}, {7, false}, {8, true}, {11, true}, {12, false}}) {
        EXPECT_EQ(hook(nullptr, 1, group, 0, 0, nullptr, node.get()), 0);
        EXPECT_EQ(graphic::shader_path_enabled(), inverts ? 0 : 1) << group;
        hook(nullptr, 0, group, 0, 0, nullptr, node.get()); // after the pass: restored
        EXPECT_EQ(graphic::shader_path_enabled(), 1) << group;
    }
    *inverted = false;
    hook(nullptr, 1, 1, 0, 0, nullptr, node.get());
    EXPECT_EQ(graphic::shader_path_enabled(), 1);
    // The render callback is asked first; its true skips the pass.
    *inverted = true;
    std::vector<std::string> asked;
    node->set_render_callback([&](const puppet::render_callback_param_t& param) {
        const auto& model = static_cast<const puppet::model_render_callback_param_t&>(param);
        asked.push_back(std::to_string(model.before) + " " + std::to_string(model.group));
        return model.group == 2;
    });
    EXPECT_EQ(hook(nullptr, 1, 2, 0, 0, nullptr, node.get()), 1);
    EXPECT_EQ(graphic::shader_path_enabled(), 1);
    EXPECT_EQ(hook(nullptr, 1, 1, 0, 0, nullptr, node.get()), 0);
    EXPECT_EQ(graphic::shader_path_enabled(), 0);
    hook(nullptr, 0, 1, 0, 0, nullptr, node.get());
    EXPECT_EQ(asked, (std::vector<std::string>{"1 2", "1 1", "0 1"}));
    EXPECT_EQ(graphic::shader_path_enabled(), 1);
}

} // namespace
} // namespace orvane::test

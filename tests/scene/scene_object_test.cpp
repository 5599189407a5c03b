#include "scene/objects/camera_object.h"
#include "scene/objects/object.h"
#include "scene/objects/sprite_facing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using namespace pellis;
using orvane::graphic::raw_camera_t;

constexpr float pi = std::numbers::pi_v<float>;

class SceneObjects : public testing::Test {
protected:
    void SetUp() override
    {
        scene_objects().clear();
        field_setting() = orvane::core::SFieldSetting();
    }
    void TearDown() override { scene_objects().clear(); }
};

TEST_F(SceneObjects, DirectionsAndAnglesWrapIntoTheirRanges)
{
    CObject object;
    const std::pair<int, float> directions[] = {{-1, 7 * pi / 4}, {9, pi / 4}, {0, 0}, {8, 0}, {-9, 7 * pi / 4}, {3, 3 * pi / 4}};
    for (const auto& [direction, yaw] : directions) {
        object.SetDirection(direction);
        EXPECT_NEAR(object.GetYaw(), yaw, 1e-6f) << direction;
    }
    const std::pair<float, int> yaws[] = {{-pi / 8 + 0.01f, 0}, {-pi / 8 - 0.01f, 7}, {pi / 8 - 0.01f, 0},
                                          {pi / 8 + 0.01f, 1},  {-2 * pi, 0},          {9 * pi, 4}};
    for (const auto& [yaw, direction] : yaws)
        EXPECT_EQ(YawToDirection(yaw), direction) << yaw;
    for (int d = 0; d < 8; ++d)
        EXPECT_EQ(YawToDirection(d * pi / 4), d);
    EXPECT_FLOAT_EQ(WrapAngle(-90, 360), 270);
    EXPECT_FLOAT_EQ(WrapAngle(-720, 360), 0);
    EXPECT_FLOAT_EQ(WrapAngle(725, 360), 5);
}

TEST_F(SceneObjects, ChannelsValuesAndExtent)
{
    CObject object;
    EXPECT_EQ(object.GetExtent(), D3DXVECTOR3(0, 0, 0));
    object.param.size_factor = 2;
    object.param.footprint = 0.5f;
    object.param.height = 3;
    object.param.lift = 0.25f;
    EXPECT_EQ(object.GetExtent(), D3DXVECTOR3(1, 6.25f, 0));

    object.SetValue(3, 7);
    EXPECT_EQ(object.values, (std::vector<std::int32_t>{0, 0, 0, 7}));
    object.SetValue(1, 5);
    EXPECT_EQ(object.values, (std::vector<std::int32_t>{0, 5, 0, 7}));

    object.SetRotation(0.1f, 0.2f, 0.3f); // yaw, pitch, roll
    EXPECT_EQ(*object.GetRotation(), D3DXVECTOR3(0.2f, 0.1f, 0.3f));
    object.SetYaw(1.0f);
    EXPECT_EQ(*object.GetRotation(), D3DXVECTOR3(0.2f, 1.0f, 0.3f));
    EXPECT_EQ(object.flags, CObject::active | CObject::visible);
}

// The component forms reach a subclass through its vector form.
TEST_F(SceneObjects, ComponentSettersCallTheVectorForms)
{
    struct recording_object : CObject {
        using CObject::SetPosition;
        using CObject::SetRotation;
        void SetPosition(const D3DXVECTOR3& p) override { seen.push_back(p); }
        void SetRotation(const D3DXVECTOR3& r) override { seen.push_back(r); }
        std::vector<D3DXVECTOR3> seen;
    } object;
    object.SetPosition(1, 2, 3);
    object.SetRotation(4.0f, 5.0f, 6.0f);
    object.SetRotationXYZ(7, 8, 9);
    EXPECT_EQ(object.seen, (std::vector<D3DXVECTOR3>{{1, 2, 3}, {5, 4, 6}, {7, 8, 9}}));
}

TEST_F(SceneObjects, TheFactoryMakesOnlySpritesAndModelsAndFindsListedObjects)
{
    EXPECT_EQ(CreateObject(object_field, "anything"), nullptr);
    EXPECT_EQ(CreateObject(object_model, "no such mesh"), nullptr);
    EXPECT_TRUE(scene_objects().empty());
    const auto camera = CreateCamera();
    EXPECT_EQ(camera->param.kind, object_camera);
    EXPECT_EQ(FindObject(camera.get()), camera);
    CObject stranger;
    EXPECT_EQ(FindObject(&stranger), nullptr);
}

TEST_F(SceneObjects, TheCameraOrbitsItsTargetAndFollowsItsId)
{
    const auto camera = CreateCamera();
    EXPECT_EQ(camera->GetFollowTarget(), 0);
    camera->SetFollowTarget(-10);
    EXPECT_EQ(camera->GetFollowTarget(), -10);

    camera->SetTarget(0, 0, 0);
    camera->SetEye(D3DXVECTOR3(0, 0, -10));
    EXPECT_FLOAT_EQ(*camera->GetDistance(), 10);
    EXPECT_FLOAT_EQ(camera->GetRotation()->y, 0);
    EXPECT_FLOAT_EQ(camera->GetRotation()->x, 0);
    EXPECT_EQ(*camera->GetEye(), D3DXVECTOR3(0, 0, -10));
    // An eye above and to the side: the orbit's eye is that point again.
    camera->SetTarget(1, 2, 3);
    camera->SetOffset(4, 6, -1);
    const D3DXVECTOR3 eye = *camera->GetOffset();
    EXPECT_NEAR(eye.x, 4, 1e-5f);
    EXPECT_NEAR(eye.y, 6, 1e-5f);
    EXPECT_NEAR(eye.z, -1, 1e-5f);
}

TEST_F(SceneObjects, TheFieldCameraApproachesTheCameraObjectAtItsRates)
{
    const auto camera = CreateCamera();
    camera->SetTarget(3, 6, 9);
    camera->SetLookOffset(0, 1, 0);
    camera->SetRotation(0.6f, 0.3f, 0);
    camera->SetDistance(12);
    raw_camera_t& field = field_setting().camera;

    // Rates at or below 1 follow at once.
    camera->SetFollowRates(0, 0, 0, 0);
    camera->Update(1.0 / 60);
    EXPECT_EQ(field.values, (std::array<float, 6>{3, 7, 9, 0.6f, 0.3f, 12}));

    // A rate of 2 closes a third of the gap in one 1/60 s step; the others keep their rate.
    camera->SetTarget(6, 6, 9);
    camera->SetFollowRates(2, 0, 0, 0);
    camera->Update(1.0 / 60);
    EXPECT_NEAR(field[raw_camera_t::x], 4, 1e-5f);
    EXPECT_EQ(field_setting().follow_rates, (std::array<float, 6>{2, 2, 2, 0, 0, 0}));
    EXPECT_TRUE(field_setting().ApproachCamera(raw_camera_t{{6, 7, 9, 0.6f, 0.3f, 12}}, 1.0 / 60));

    // An inactive camera leaves the field camera alone.
    const raw_camera_t before = field;
    camera->flags &= ~CObject::active;
    camera->Update(1.0);
    EXPECT_EQ(field.values, before.values);
}

TEST_F(SceneObjects, TheCameraSavesRestoresAndLoadsTheFieldCamera)
{
    const auto camera = CreateCamera();
    field_setting().camera = raw_camera_t{{1, 2, 3, 0.5f, 0.25f, 20}};
    field_setting().follow_rates = {4, 4, 4, 5, 6, 7};
    camera->LoadFieldCamera();
    EXPECT_EQ(*camera->GetTarget(), D3DXVECTOR3(1, 2, 3));
    EXPECT_EQ(*camera->GetRotation(), D3DXVECTOR3(0.25f, 0.5f, 0));
    EXPECT_FLOAT_EQ(*camera->GetDistance(), 20);
    EXPECT_EQ(*camera->GetFollowRates(), D3DXVECTOR4(4, 5, 6, 7));

    camera->SaveCamera();
    camera->SetTarget(9, 9, 9);
    camera->SetDistance(1);
    camera->SetFollowRates(0, 0, 0, 0);
    camera->RestoreCamera();
    EXPECT_EQ(*camera->GetTarget(), D3DXVECTOR3(1, 2, 3));
    EXPECT_FLOAT_EQ(*camera->GetDistance(), 20);
    EXPECT_EQ(*camera->GetFollowRates(), D3DXVECTOR4(4, 5, 6, 7));
}

TEST(SpriteFacing, TheFacingTableKeepsItsSideNearTheBoundaries)
{
    struct case_t {
        float relative, previous, facing;
    };
    const case_t cases[] = {
        {100, 0, 91},   {180, 181, 181}, {165, 181, 181}, {199, 181, 181}, {170, 179, 179}, {160, 10, 179},
        {260, 0, 269},  {30, 100, 46},   {30, 10, 44},    {120, 200, 136}, {120, 100, 134}, {210, 100, 224},
        {210, 300, 226}, {300, 200, 314}, {300, 340, 316}, {68.5f, 0, 68.5f}, {20.9f, 100, 1}, {340, 200, 359},
    };
    for (const case_t& c : cases)
        EXPECT_FLOAT_EQ(choose_facing_degrees(c.relative, c.previous), c.facing) << c.relative << " after " << c.previous;
}

TEST(SpriteFacing, SchemesPickTheIndexAndMirroring)
{
    struct case_t {
        float facing;
        std::int32_t scheme;
        int index;
        bool mirrored;
    };
    const case_t cases[] = {
        {91, 4, 1, true},   {269, 4, 1, false}, {1, 4, 3, true},    {359, 4, 3, false}, {91, 1, 1, false},
        {91, 2, 1, true},   {269, 2, 1, false}, {1, 8, 4, false},   {46, 8, 3, true},   {91, 8, 2, true},
        {136, 8, 1, true},  {179, 8, 0, false}, {224, 8, 1, false}, {314, 8, 3, false}, {91, -1, 0, false},
        {91, -2, 1, false}, {269, -2, 7, false}, {46, -4, 5, false}, {91, -4, 7, false}, {181, -4, 1, false},
        {269, -4, 1, false}, {300, -4, 3, false}, {46, -8, 5, false}, {179, -8, 0, false}, {359, -8, 4, false}, {91, 3, 0, false},
    };
    for (const case_t& c : cases) {
        const sprite_direction_t d = direction_for_facing(c.facing, c.scheme);
        EXPECT_EQ(d.index, c.index) << c.facing << " scheme " << c.scheme;
        EXPECT_EQ(d.mirrored, c.mirrored) << c.facing << " scheme " << c.scheme;
    }
}

TEST(SpriteFacing, OnlyTheFinalConversionOfAPatternIsReplaced)
{
    EXPECT_TRUE(is_directional_pattern("STAND_%d"));
    EXPECT_FALSE(is_directional_pattern("STAND"));
    EXPECT_FALSE(is_directional_pattern("%"));
    EXPECT_EQ(pattern_with_direction("STAND_%d", 3), "STAND_3");
    // Conversions elsewhere stay as written; they are no longer formats.
    EXPECT_EQ(pattern_with_direction("%s%n_%d", 1), "%s%n_1");
    const std::string long_pattern(60, 'A');
    EXPECT_EQ(pattern_with_direction(long_pattern + "%d", 7), long_pattern + "7");
}

} // namespace

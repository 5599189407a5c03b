#include "foundation/files/path_table.h"
#include "model_fixture.h"
#include "scene/objects/model_object.h"
#include "scene/objects/sprite_object.h"
#include "scene/sprite/sprite.h"
#include "sprite_file_builder.h"

#include <filesystem>
#include <numbers>

namespace orvane::test {
namespace {

using namespace pellis;

constexpr float facing_degree = std::numbers::pi_v<float> / 180;

TEST(SceneObjectColour, ChannelsBecomeBytes)
{
    const std::pair<float, int> cases[] = {{1.2f, 255}, {1.0f, 255}, {0.0f, 0}, {-1.0f, 0}, {0.5f, 128}, {0.2f, 51}};
    for (const auto& [channel, byte] : cases)
        EXPECT_EQ(color_byte(channel), byte) << channel;
}

class SceneModelObject : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        scene_objects().clear();
    }
    void TearDown() override
    {
        scene_objects().clear();
        ModelTest::TearDown();
    }

    std::shared_ptr<CModelObj> spinning_model()
    {
        const std::string path = mesh_file("spinner", animated_source());
        auto made = std::dynamic_pointer_cast<CModelObj>(CreateObject(object_model, path.c_str()));
        EXPECT_NE(made, nullptr);
        return made;
    }
};

TEST_F(SceneModelObject, TheFactoryLoadsItsOwnCopyAndLetsOnlyTheObjectAdvanceIt)
{
    const auto object = spinning_model();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(scene_objects().size(), 1u);
    EXPECT_EQ(object->param.kind, object_model);
    EXPECT_EQ(object->model()->flags & (scene::CModel::animated | scene::CModel::clock_locked), 0);
    const auto second = spinning_model();
    EXPECT_NE(second->model()->mesh, object->model()->mesh);
}

TEST_F(SceneModelObject, PlayingAppliesTheAnimationAtItsStartAndDoesNotRestartIt)
{
    const auto object = spinning_model();
    ASSERT_NE(object, nullptr);
    D3DObject* mesh = object->model()->mesh;
    object->PlayAnimation("Spin", true, 0.5);
    EXPECT_EQ(mesh->current_set, mesh->FindAnimation("Spin"));
    EXPECT_DOUBLE_EQ(object->model()->local_time, 0.5);
    EXPECT_EQ(mesh->flags & D3DObject::animation_mode_mask, D3DObject::animation_loop);
    object->Update(0.25);
    EXPECT_DOUBLE_EQ(object->model()->local_time, 0.75);
    // The same name again neither restarts nor advances it.
    object->PlayAnimation("Spin", false, 0.5);
    EXPECT_DOUBLE_EQ(object->model()->local_time, 0.75);
    EXPECT_EQ(mesh->flags & D3DObject::animation_mode_mask, D3DObject::animation_once);
    EXPECT_DOUBLE_EQ(object->GetAnimationLength("Spin"), 1.0);
}

TEST_F(SceneModelObject, ThePlacementScalesTurnsAboutThePivotAndLifts)
{
    const auto object = spinning_model();
    ASSERT_NE(object, nullptr);
    object->param.size_factor = 2;
    object->param.lift = 0.5f;
    object->SetScale(1, 2, 3);
    object->SetPivot(D3DXVECTOR3(1, 0, 0));
    object->SetRotation(0.4f, 0.2f, 0.1f); // yaw, pitch, roll
    object->SetPosition(10, 0, 5);
    object->SetOffset(0, 1, 0);
    object->Update(0);
    D3DXMATRIX scaling, to_pivot, turn, from_pivot, move;
    D3DXMatrixScaling(&scaling, 2, 4, 6);
    D3DXMatrixTranslation(&to_pivot, -1, 0, 0);
    D3DXMatrixRotationYawPitchRoll(&turn, 0.4f, 0.2f, 0.1f);
    D3DXMatrixTranslation(&from_pivot, 1, 0, 0);
    D3DXMatrixTranslation(&move, 10, 1.5f, 5);
    const D3DXMATRIX expected = scaling * to_pivot * turn * from_pivot * move;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(object->model()->world.m[r][c], expected.m[r][c], 1e-5f) << r << c;
}

// Sprite objects load through the sprite folder beside the test program.
class SceneSpriteObject : public d3d_app_test {
protected:
    void SetUp() override
    {
        d3d_app_test::SetUp();
        scene_objects().clear();
        field_setting() = core::SFieldSetting();
        folder_ = std::filesystem::path(program_folder()) / "sprite";
        std::filesystem::create_directories(folder_);
        sprite_file_builder file;
        file.textures = {{"objtest.png", 0}};
        for (std::uint16_t id = 1; id <= 4; ++id)
            file.cells.push_back({0, id, 0, 0, 8, 8, -4, -8});
        file.animes = {{"STAND_1", "s30p1-4"}, {"STAND_3", "s30p1-4"}, {"RUN_1", "s30p1-4"}, {"RUN_3", "s30p1-4"}};
        write_file_bytes(folder_ / "objtest_walker.spr", file.bytes());
        const std::vector<std::uint8_t> png = solid_png(8, 8, 0xFFFFFFFF);
        write_file_bytes(folder_ / "objtest.png", std::string(png.begin(), png.end()));
    }
    void TearDown() override
    {
        scene_objects().clear();
        std::filesystem::remove(folder_ / "objtest_walker.spr");
        std::filesystem::remove(folder_ / "objtest.png");
        d3d_app_test::TearDown();
    }

    std::shared_ptr<CSpriteObj> walker(std::int32_t scheme)
    {
        auto made = std::dynamic_pointer_cast<CSpriteObj>(CreateObject(object_sprite, "objtest_walker"));
        EXPECT_NE(made, nullptr);
        if (made)
            made->param.directions = scheme;
        return made;
    }

    std::filesystem::path folder_;
};

TEST_F(SceneSpriteObject, TheDirectionSchemePicksTheAnimationAndItsMirroring)
{
    const auto object = walker(4);
    ASSERT_NE(object, nullptr);
    EXPECT_FLOAT_EQ(object->sprite()->pixels_per_unit, 40);
    object->SetYaw(100 * facing_degree);
    object->PlayAnimation("STAND_%d", true, 0);
    EXPECT_EQ(object->sprite()->anime_name, "STAND_1");
    EXPECT_TRUE(object->sprite()->flags & scene::ISprite::flag_mirror_x);
    object->SetYaw(260 * facing_degree);
    object->Update(0);
    EXPECT_EQ(object->sprite()->anime_name, "STAND_1");
    EXPECT_FALSE(object->sprite()->flags & scene::ISprite::flag_mirror_x);
    // From 269 degrees the side-on facing stays on its side through 160-200 degrees.
    for (float relative : {190.0f, 165.0f, 199.0f}) {
        object->SetYaw(relative * facing_degree);
        object->Update(0);
        EXPECT_NEAR(object->facing() / facing_degree, 181, 1e-3f) << relative;
        EXPECT_FALSE(object->sprite()->flags & scene::ISprite::flag_mirror_x) << relative;
    }
    // Relative to the camera's yaw.
    field_setting().camera[graphic::raw_camera_t::yaw] = 90 * facing_degree;
    object->SetYaw(190 * facing_degree);
    object->Update(0);
    EXPECT_NEAR(object->facing() / facing_degree, 91, 1e-3f);
}

TEST_F(SceneSpriteObject, AnotherDirectionContinuesTheAnimationAndAnotherPatternRestartsIt)
{
    const auto object = walker(4);
    ASSERT_NE(object, nullptr);
    object->SetYaw(100 * facing_degree);
    object->PlayAnimation("STAND_%d", true, 0);
    object->Update(0.3);
    const double played = object->sprite()->total_time;
    EXPECT_GT(played, 0.0);
    object->SetYaw(10 * facing_degree); // the front: index 3
    object->Update(0);
    EXPECT_EQ(object->sprite()->anime_name, "STAND_3");
    EXPECT_DOUBLE_EQ(object->sprite()->total_time, played);
    object->PlayAnimation("RUN_%d", true, 0.1);
    EXPECT_EQ(object->sprite()->anime_name, "RUN_3");
    EXPECT_NEAR(object->sprite()->total_time, 0.1, 1e-9);
}

TEST_F(SceneSpriteObject, ATranslucentSpriteDrawsItsOpaquePassWithTheTranslucentOne)
{
    const auto object = walker(1);
    ASSERT_NE(object, nullptr);
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    D3D_SetTransform(D3DTS_WORLD, &identity);
    D3D_SetPerspective(1.5f, 640.0f / 480.0f, 1.0f, 100.0f);
    D3D_SetCamera(D3DXVECTOR3(0, 0, -10), D3DXVECTOR3(0, 0, 0), D3DXVECTOR3(0, 1, 0));
    object->PlayAnimation("STAND_%d", true, 0);
    auto* recorder = platform::d3d9::null_renderer_of(device);
    const auto draws_of = [&](int pass) {
        recorder->draws.clear();
        object->Draw(pass, 1);
        return recorder->draws.size();
    };
    const std::size_t opaque = draws_of(0);
    EXPECT_GT(opaque, 0u);
    EXPECT_EQ(draws_of(1), 0u);
    object->SetColor(1, 1, 1, 0.5f);
    object->Update(0);
    EXPECT_EQ(draws_of(0), 0u);
    EXPECT_EQ(draws_of(1), opaque);
    recorder->draws.clear();
    object->Draw(0, 2);
    EXPECT_TRUE(recorder->draws.empty());
}

} // namespace
} // namespace orvane::test

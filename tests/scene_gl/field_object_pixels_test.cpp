// The field object on the GL device: a tile of the sample grotto with its settings text, drawn
// with a sprite object and a model object standing on it and the camera object following the
// sprite.
#include "field_gl_fixture.h"
#include "foundation/files/path_table.h"
#include "meshes/box_model_source.h"
#include "scene/objects/camera_object.h"
#include "scene/objects/field_object.h"
#include "../scene/sprite_file_builder.h"

#include <filesystem>

namespace orvane::test {
namespace {

using namespace pellis;

constexpr float tile_top = 2; // the sample's low rock tile is 2 units high

class FieldObjectPixels : public field_gl_test {
protected:
    void SetUp() override
    {
        open(320, 240);
        scene_objects().clear();
        field_setting() = core::SFieldSetting();
        const std::string grotto = std::string(ORVANE_SAMPLE_DATA) + "/game00/mesh/map/grotto/";
        write_file_bytes(folder / "tile.x",
                         tools::box_model_from_text(read_file_bytes(grotto + "grotto_00a.boxes"), "tile.boxes"));
        // The sample's settings, with an ambient light bright enough to tell the tile from the fog
        // and no glare, whose composite would move the colours checked.
        write_file_bytes(folder / "tile_env.txt",
                         read_file_bytes(grotto + "grotto_env.txt") + "\n@ambient 255 255 255\n@glare 0 0 0 0 0\n");
        solid_png("stone.png", {160, 160, 160, 255});

        sprites_ = std::filesystem::path(program_folder()) / "sprite";
        std::filesystem::create_directories(sprites_);
        sprite_file_builder file;
        file.textures = {{"fieldobj_red.png", 0}};
        // One unit wide and two high at 40 pixels a unit, standing on its point.
        file.cells.push_back({0, 1, 0, 0, 40, 80, -20, -80});
        file.animes = {{"STAND_1", "s30p1"}};
        write_file_bytes(sprites_ / "fieldobj_standing.spr", file.bytes());
        png("red.png", 128, [](int, int) { return std::array<std::uint8_t, 4>{255, 0, 0, 255}; });
        std::filesystem::copy_file(folder / "red.png", sprites_ / "fieldobj_red.png",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    void TearDown() override
    {
        scene_objects().clear();
        std::filesystem::remove(sprites_ / "fieldobj_standing.spr");
        std::filesystem::remove(sprites_ / "fieldobj_red.png");
        field_gl_test::TearDown();
    }

    // The camera keeps the sprite's middle at the centre of the screen.
    target_pixels frame(CFieldObj& field, CCameraObj& camera, CObject& sprite)
    {
        camera.SetTarget(*sprite.GetOffset() + D3DXVECTOR3(0, 1, 0));
        for (const object_ptr& object : scene_objects())
            object->Update(1.0 / 30);
        EXPECT_EQ(D3D_SetRenderTarget(nullptr), S_OK);
        EXPECT_EQ(device->BeginScene(), S_OK);
        device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL, 0xFF000000, 1.0f, 0);
        field.DrawField(nullptr, nullptr);
        EXPECT_EQ(device->EndScene(), S_OK);
        return read_render_target(device);
    }

    std::filesystem::path sprites_;
};

bool reddish(D3DCOLOR c) { return channel(c, 16) > 200 && channel(c, 8) < 60 && channel(c, 0) < 60; }
bool bluish(D3DCOLOR c) { return channel(c, 0) > channel(c, 16) + 60 && channel(c, 0) > channel(c, 8) + 60; }
bool greyish(D3DCOLOR c)
{
    const int r = channel(c, 16), g = channel(c, 8), b = channel(c, 0);
    return r > 20 && std::abs(r - g) < 30 && std::abs(r - b) < 30;
}

TEST_F(FieldObjectPixels, TheSampleTileCarriesASpriteAndAModelAndTheCameraFollows)
{
    const std::string tile = (folder / "tile.x").string();
    ASSERT_TRUE(CFieldObj::LoadSettings(tile.c_str()));
    auto field = std::make_shared<CFieldObj>();
    ASSERT_TRUE(field->Load(tile.c_str()));
    scene_objects().push_back(field);

    const object_ptr sprite = CreateObject(object_sprite, "fieldobj_standing");
    ASSERT_NE(sprite, nullptr);
    sprite->param.directions = 1;
    sprite->PlayAnimation("STAND_%d", true, 0);
    sprite->SetOffset(-1, tile_top, 0);
    // A blue panel two units square facing the camera, standing on the tile to the right.
    const std::string panel_source = "frame Top\nmesh Panel\nmaterial blue 0 0 1 1\n"
                                     "vertex 0 0 0 0 0 -1\nvertex 0 2 0 0 0 -1\nvertex 2 2 0 0 0 -1\nvertex 2 0 0 0 0 -1\n"
                                     "face 0 0 1 2\nface 0 0 2 3\n";
    write_file_bytes(folder / "panel.x", tools::mesh_model_from_text(panel_source, "panel.mesh"));
    const object_ptr model = CreateObject(object_model, (folder / "panel.x").string().c_str());
    ASSERT_NE(model, nullptr);
    model->SetOffset(0.5f, tile_top, 0);
    const std::shared_ptr<CCameraObj> camera = CreateCamera();
    camera->SetRotation(0.0f, 0.3f, 0.0f);
    camera->SetDistance(12);

    const target_pixels first = frame(*field, *camera, *sprite);
    EXPECT_TRUE(reddish(first.at(160, 120))) << std::hex << first.at(160, 120);
    const auto [panel_x, panel_y] = pixel_of(D3DXVECTOR3(1.5f, tile_top + 1, 0));
    EXPECT_GT(panel_x, 170);
    EXPECT_TRUE(bluish(first.at(panel_x, panel_y))) << std::hex << first.at(panel_x, panel_y);
    const auto [floor_x, floor_y] = pixel_of(D3DXVECTOR3(-1, tile_top, -2));
    EXPECT_TRUE(greyish(first.at(floor_x, floor_y))) << std::hex << first.at(floor_x, floor_y);
    EXPECT_EQ(first.at(160, 2) & 0xFFFFFF, 0x404454u) << "the settings' background colour above the horizon";

    // The sprite steps to the other side of the panel; the camera keeps it in the middle.
    sprite->SetOffset(2.0f, tile_top, -1.5f);
    const target_pixels second = frame(*field, *camera, *sprite);
    EXPECT_TRUE(reddish(second.at(160, 120))) << std::hex << second.at(160, 120);
    const auto [moved_x, moved_y] = pixel_of(D3DXVECTOR3(1.5f, tile_top + 1, 0));
    EXPECT_LT(moved_x, 160) << "the panel now stands left of the sprite";
    (void)moved_y;
}

} // namespace
} // namespace orvane::test

// Sprites drawn on the GL device: a cell half red, half blue, placed, mirrored, turned and
// blended as the sprite and its cell ask.
#include "scene/sprite/sprite.h"
#include "scene/sprite/sprite_install.h"

#include "device/d3d/resources/d3d_texture.h"
#include "platform/fs/folders.h"

#include <stb_image_write.h>

#include "../device/d3d_gl/gl_app_fixture.h"
#include "../scene/test_sprite.h"

#include <cstring>
#include <filesystem>
#include <numbers>

namespace orvane::test {
namespace {

constexpr D3DCOLOR red = 0xFFFF0000, blue = 0xFF0000FF, green = 0xFF00FF00;
constexpr int side = 16;

class SpritePixels : public d3d_app_gl_test {
protected:
    void SetUp() override
    {
        create_device(640, 360);
        ASSERT_NE(device, nullptr);
    }

    // The left half of the cell red, the right half blue.
    static D3DTexture* halves()
    {
        D3DTexture* texture = nullptr;
        EXPECT_EQ(D3D_CreateTexture(&texture, side, side, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED), S_OK);
        D3DLOCKED_RECT locked{};
        EXPECT_EQ(texture->plain_texture()->LockRect(0, &locked, nullptr, 0), S_OK);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const D3DCOLOR texel = x < side / 2 ? red : blue;
                std::memcpy(static_cast<std::byte*>(locked.pBits) + y * locked.Pitch + x * 4, &texel, 4);
            }
        texture->plain_texture()->UnlockRect(0);
        return texture;
    }

    // One cell at (100, 100) drawn twice its size; the cell turned about z by `roll`.
    std::unique_ptr<scene::ISprite> sprite(float roll = 0)
    {
        sprite_file_builder file;
        file.magic = "SPA5";
        file.cells = {{0, 1, 0, 0, side, side, 0, 0}};
        file.extension_block = roll != 0;
        file.extensions = {{1, 0, {0, 0, roll}, {1, 1, 1}}};
        file.animes = {{"SHOW", "p1"}};
        D3DTexture* texture = halves();
        auto made = sprite_over(file, [texture](const std::string&) { return texture; });
        made->Play("SHOW", core::sprite_t::play_visible | core::sprite_t::play_running);
        made->x = 100;
        made->y = 100;
        made->scale[0] = made->scale[1] = 2;
        return made;
    }

    void draw(scene::ISprite& shown)
    {
        ASSERT_EQ(D3D_SetRenderTarget(nullptr), S_OK);
        ASSERT_EQ(device->BeginScene(), S_OK);
        ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET, green, 1.0f, 0), S_OK);
        device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
        shown.Draw(true);
        ASSERT_EQ(device->EndScene(), S_OK);
    }

    D3DCOLOR at(int x, int y) { return pixel(x, y) & 0xFFFFFF; }
};

TEST_F(SpritePixels, TheCellStandsAtThePositionMirroredAndTurnedAsAsked)
{
    struct pose_case {
        const char* what;
        std::uint32_t flags;
        float rotation, roll;
        // A pixel that shows the red half, one that shows the blue half, and one that stays the
        // background.
        POINT left, right, outside;
    };
    const float half_turn = std::numbers::pi_v<float>;
    const pose_case cases[] = {
        {"plain", 0, 0, 0, {104, 116}, {128, 116}, {96, 116}},
        // Mirrored about its position: it lies left of x, red half nearest to it.
        {"mirrored", scene::ISprite::flag_mirror_x, 0, 0, {96, 116}, {72, 116}, {104, 116}},
        // Turned half round about its position and the middle of its height: it now lies left of x.
        {"turned", 0, half_turn, 0, {96, 116}, {72, 116}, {104, 116}},
        {"cell turned", 0, 0, half_turn, {128, 116}, {104, 116}, {96, 116}},
    };
    for (const pose_case& c : cases) {
        auto shown = sprite(c.roll);
        shown->flags |= c.flags;
        shown->rotation = c.rotation;
        draw(*shown);
        EXPECT_EQ(at(c.left.x, c.left.y), red & 0xFFFFFF) << c.what;
        EXPECT_EQ(at(c.right.x, c.right.y), blue & 0xFFFFFF) << c.what;
        EXPECT_EQ(at(c.outside.x, c.outside.y), green & 0xFFFFFF) << c.what;
    }
}

TEST_F(SpritePixels, TheBlendModeAddsOrCoversWhatIsBehind)
{
    auto shown = sprite();
    draw(*shown);
    EXPECT_EQ(at(104, 116), 0xFF0000u);
    shown->blend = 2; // additive
    draw(*shown);
    EXPECT_EQ(at(104, 116), 0xFFFF00u);
    EXPECT_EQ(at(128, 116), 0x00FFFFu);
}

TEST_F(SpritePixels, AFileOfTheSpriteFolderIsReadOnceForAllItsSpritesAndGoesWithTheLast)
{
    // The file and its picture beside the test program, where the sprite folder is.
    const std::filesystem::path folder = platform::fs::module_path().parent_path() / "sprite";
    std::filesystem::create_directories(folder);
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < side * side; ++i)
        rgba.insert(rgba.end(), {0xFF, 0x00, 0x00, 0xFF});
    ASSERT_TRUE(stbi_write_png((folder / "shared_red.png").string().c_str(), side, side, 4, rgba.data(), side * 4));
    sprite_file_builder file;
    file.textures = {{"shared_red.png", 0}};
    file.cells = {{0, 1, 0, 0, side, side, 0, 0}};
    file.animes = {{"SHOW", "p1"}};
    write_file_bytes(folder / "shared_red.spr", file.bytes());

    scene::install_sprites();
    EXPECT_TRUE(core::sprite_port().file_exists("shared_red"));
    EXPECT_EQ(core::sprite_port().create("no_such_sprite"), nullptr);
    core::sprite_ptr first = core::sprite_port().create("shared_red");
    core::sprite_ptr second = core::sprite_port().create("shared_red");
    ASSERT_TRUE(first && second);
    auto& a = static_cast<scene::ISprite&>(*first);
    auto& b = static_cast<scene::ISprite&>(*second);
    EXPECT_EQ(a.data, b.data);
    EXPECT_EQ(a.data->refcount, 2);
    b.play("SHOW", core::sprite_t::play_visible | core::sprite_t::play_running);
    b.x = b.y = 50;
    draw(b);
    EXPECT_EQ(at(58, 58), 0xFF0000u);
    first.reset();
    EXPECT_EQ(b.data->refcount, 1);
    second.reset();
    // The last one gone, the file is read anew.
    core::sprite_ptr again = core::sprite_port().create("shared_red");
    ASSERT_TRUE(again);
    EXPECT_EQ(static_cast<scene::ISprite&>(*again).data->refcount, 1);
    again.reset();
    core::install_sprite_port(nullptr);
    std::filesystem::remove(folder / "shared_red.spr");
    std::filesystem::remove(folder / "shared_red.png");
}

} // namespace
} // namespace orvane::test

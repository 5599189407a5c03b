// Sprites standing in the 3D scene on the null device: the vertices drawn, against corners, depths
// and reciprocal w worked out here from the sprite's point, the cell and a fixed camera.
#include "scene/sprite/sprite.h"

#include "../device/d3d/d3d_app_fixture.h"
#include "device/d3d/draw/screen_vertex.h"
#include "device/d3d/resources/d3d_texture.h"
#include "platform/d3d9/null_renderer.h"
#include "test_sprite.h"

#include <cmath>
#include <cstring>
#include <numbers>

namespace orvane::test {
namespace {

using scene::ISprite;

constexpr float pi = std::numbers::pi_v<float>;
constexpr float texture_side = 64;
constexpr std::uint32_t running = core::sprite_t::play_running;

struct lit_vertex_t {
    D3DXVECTOR3 position, normal;
    float u, v;
};

// Where a scene point lands with the device's camera: pixels, depth and 1 / w.
struct landing_t {
    float x, y, depth, rhw;
};

class SpriteDraw3D : public d3d_app_test {
protected:
    void SetUp() override
    {
        d3d_app_test::SetUp();
        ASSERT_EQ(D3D_SetViewport(&full), S_OK);
        D3DXMATRIX identity;
        D3DXMatrixIdentity(&identity);
        ASSERT_EQ(D3D_SetTransform(D3DTS_WORLD, &identity), S_OK);
        ASSERT_EQ(D3D_SetPerspective(pi / 2, 640.0f / 480.0f, 1.0f, 100.0f), S_OK);
        look_from(D3DXVECTOR3(0, 0, -10));
        recorder = platform::d3d9::null_renderer_of(device);
        ASSERT_NE(recorder, nullptr);
    }

    void TearDown() override
    {
        sprites.clear();
        for (D3DTexture* texture : textures)
            texture->Release();
        d3d_app_test::TearDown();
    }

    void look_from(const D3DXVECTOR3& eye)
    {
        ASSERT_EQ(D3D_SetCamera(eye, D3DXVECTOR3(0, 0, 0), D3DXVECTOR3(0, 1, 0)), S_OK);
    }

    // A sprite of `cells` (texture index, frame, left, top, width, height, offsets) over two
    // 64 x 64 textures of the blend modes given, showing frame 1.
    ISprite& sprite_of(const std::vector<sprite_file_builder::cell_record>& cells, std::int32_t second_blend = 2)
    {
        sprite_file_builder file;
        file.textures = {{"a.png", 0}, {"b.png", second_blend}};
        file.cells = cells;
        file.animes = {{"SHOW", "p1"}};
        auto made = sprite_over(file, [this](const std::string&) {
            D3DTexture* texture = nullptr;
            EXPECT_EQ(D3D_CreateTexture(&texture, UINT(texture_side), UINT(texture_side), 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED),
                      S_OK);
            texture->AddRef();
            textures.push_back(texture);
            return texture;
        });
        made->Play("SHOW", running);
        sprites.push_back(std::move(made));
        return *sprites.back();
    }

    // The strips drawn by one 3D draw of the pass.
    std::vector<std::vector<TVertex>> draw(ISprite& sprite, int pass = 5)
    {
        recorder->draws.clear();
        sprite.Draw3D(pass);
        std::vector<std::vector<TVertex>> strips;
        for (const auto& record : recorder->draws) {
            EXPECT_EQ(record.stride, sizeof(TVertex));
            std::vector<TVertex> strip(record.primitive_count + 2);
            std::memcpy(strip.data(), record.vertices.data(), strip.size() * sizeof(TVertex));
            strips.push_back(strip);
        }
        return strips;
    }

    // The camera's own projection of a point: view, projection and viewport, w the view's depth.
    static landing_t land(const D3DXVECTOR3& point)
    {
        const D3DApp& app = *D3D_GetApp();
        D3DXVECTOR3 on_screen, in_view;
        D3DXVec3Project(&on_screen, &point, &app.viewport, &app.projection, &app.view, nullptr);
        D3DXVec3TransformCoord(&in_view, &point, &app.view);
        return {on_screen.x, on_screen.y, on_screen.z, 1 / in_view.z};
    }

    // A depth point: z moved by 0.15 x spacing x height and by -1.75 x spacing per earlier cell.
    static landing_t land_depth(D3DXVECTOR3 point, float spacing, int cell_index)
    {
        point.z += 0.15f * spacing * point.y - 1.75f * spacing * float(cell_index);
        return land(point);
    }

    // The point the depths are taken from: pulled toward the eye by the camera pull.
    static D3DXVECTOR3 pulled(const D3DXVECTOR3& point, float pull)
    {
        return point - D3DXVECTOR3(D3D_GetApp()->view_direction) * pull;
    }

    // Screen pixels per texel at the point.
    static float texel_scale(const D3DXVECTOR3& point) { return land(point).rhw * D3D_GetApp()->projection_scale / 64; }

    const D3DVIEWPORT9 full{0, 0, 640, 480, 0, 1};
    platform::d3d9::null_renderer_t* recorder = nullptr;
    std::vector<std::unique_ptr<ISprite>> sprites;
    std::vector<D3DTexture*> textures;
};

constexpr float tolerance = 1e-3f;
constexpr float depth_tolerance = 1e-6f;

TEST_F(SpriteDraw3D, APassDrawsTheCellsOfItsBlendMode)
{
    // Cell 0 on the plain texture (u from 0), cell 1 on the additive one (u from 0.5).
    struct pass_case {
        int sprite_blend, pass;
        std::vector<float> first_u; // of each strip drawn
    };
    const pass_case cases[] = {
        {5, 5, {0.0f, 0.5f}}, // pass 5 takes every mode below 5
        {5, 2, {0.5f}},
        {5, 0, {0.0f}},
        {5, 3, {}},
        {4, 4, {0.0f}}, // the sprite's mode holds where the texture's is not 2 or 3
        {4, 2, {0.5f}},
        {4, 5, {0.0f, 0.5f}},
    };
    for (const pass_case& c : cases) {
        ISprite& sprite = sprite_of({{0, 1, 0, 0, 32, 32, 0, 0}, {1, 1, 32, 0, 32, 32, 0, 0}});
        sprite.blend = c.sprite_blend;
        std::vector<float> first_u;
        for (const auto& strip : draw(sprite, c.pass))
            first_u.push_back(strip[0].tu);
        EXPECT_EQ(first_u, c.first_u) << c.sprite_blend << " in pass " << c.pass;
        EXPECT_TRUE(sprite.drawn);
    }
    // A texture of mode 5 or above is left out of pass 5.
    ISprite& high = sprite_of({{1, 1, 0, 0, 32, 32, 0, 0}}, 6);
    EXPECT_TRUE(draw(high, 5).empty());
}

TEST_F(SpriteDraw3D, APointOutsideTheDepthRangeOrWithoutAlphaDrawsNothingButIsMarkedDrawn)
{
    struct skip_case {
        const char* what;
        float z;
        std::uint32_t flags, colour;
        std::size_t strips;
    };
    const skip_case cases[] = {
        {"beyond the far plane", 200, 0, 0xFFFFFFFF, 0},
        {"beyond the far plane, drawn anyway", 200, ISprite::flag_any_depth, 0xFFFFFFFF, 1},
        {"upright beyond the far plane", 200, ISprite::flag_upright, 0xFFFFFFFF, 0},
        {"alpha 0", 0, 0, 0x00FFFFFF, 0},
        {"in range", 0, 0, 0xFFFFFFFF, 1},
    };
    for (const skip_case& c : cases) {
        ISprite& sprite = sprite_of({{0, 1, 0, 0, 64, 64, -32, -64}});
        sprite.z = c.z;
        sprite.flags |= c.flags;
        sprite.color = c.colour;
        EXPECT_EQ(draw(sprite).size(), c.strips) << c.what;
        EXPECT_TRUE(sprite.drawn) << c.what;
    }
}

TEST_F(SpriteDraw3D, AScreenAlignedCellTakesTheSizeOfItsDistanceAndLaterCellsStandInFront)
{
    // Two cells of one frame standing on the point, 64 texels (one unit) square.
    for (const float z : {0.0f, 10.0f}) {
        ISprite& sprite = sprite_of({{0, 1, 0, 0, 64, 64, -32, -64}, {0, 1, 0, 0, 64, 64, -32, -64}});
        sprite.x = 1;
        sprite.y = 2;
        sprite.z = z;
        sprite.depth_spacing = 2;
        const D3DXVECTOR3 point(1, 2, z);
        const auto strips = draw(sprite);
        ASSERT_EQ(strips.size(), 2u) << z;
        const landing_t at = land(point);
        const float size = 64 * texel_scale(point); // 24 pixels at distance 10, 12 at distance 20
        EXPECT_NEAR(size, z == 0 ? 24.0f : 12.0f, tolerance);
        const D3DXVECTOR3 q = pulled(point, 1);
        for (int index = 0; index < 2; ++index) {
            const auto& v = strips[std::size_t(index)];
            ASSERT_EQ(v.size(), 4u);
            EXPECT_NEAR(v[0].x, at.x - size / 2, tolerance) << z;
            EXPECT_NEAR(v[1].x, at.x + size / 2, tolerance) << z;
            EXPECT_NEAR(v[0].y, at.y - size, tolerance) << z;
            EXPECT_NEAR(v[2].y, at.y, tolerance) << z;
            // The top row at one unit above the pulled point, the bottom row at it; both rows
            // take the top's 1 / w.
            const landing_t top = land_depth(D3DXVECTOR3(q.x, q.y + 1, q.z), 2, index);
            const landing_t bottom = land_depth(q, 2, index);
            EXPECT_NEAR(v[0].z, top.depth, depth_tolerance) << z << " cell " << index;
            EXPECT_NEAR(v[3].z, bottom.depth, depth_tolerance) << z << " cell " << index;
            for (const TVertex& corner : v)
                EXPECT_NEAR(corner.rhw, top.rhw, 1e-6f);
        }
        EXPECT_LT(strips[1][0].z, strips[0][0].z) << "the later cell stands in front";
    }
}

TEST_F(SpriteDraw3D, AScreenAlignedCellAboveTheGroundTakesItsDepthsAtItsOwnHeightUnderACameraLookingDown)
{
    look_from(D3DXVECTOR3(0, 10, -10));
    ISprite& sprite = sprite_of({{0, 1, 0, 0, 64, 64, -32, -64}});
    sprite.y = 3;
    const auto strips = draw(sprite);
    ASSERT_EQ(strips.size(), 1u);
    const D3DXVECTOR3 q = pulled(D3DXVECTOR3(0, 3, 0), 1);
    EXPECT_NEAR(strips[0][0].z, land_depth(D3DXVECTOR3(q.x, q.y + 1, q.z), 1, 0).depth, depth_tolerance);
    EXPECT_NEAR(strips[0][2].z, land_depth(q, 1, 0).depth, depth_tolerance);
    // Not at twice the height, which agrees only for a sprite standing at height 0.
    EXPECT_GT(std::abs(strips[0][2].z - land_depth(D3DXVECTOR3(q.x, 2 * q.y, q.z), 1, 0).depth), 1e-4f);
}

TEST_F(SpriteDraw3D, AnUprightCellIsSplitAtItsPointIntoTwoBandsUnlessTurned)
{
    // The point three quarters down the cell: t = 0.75.
    ISprite& sprite = sprite_of({{0, 1, 0, 0, 64, 64, -32, -48}});
    sprite.flags |= ISprite::flag_upright;
    const D3DXVECTOR3 point(0, 0, 0);
    const auto strips = draw(sprite);
    ASSERT_EQ(strips.size(), 1u);
    const auto& v = strips[0];
    ASSERT_EQ(v.size(), 6u);
    const landing_t at = land(point);
    const float size = 64 * texel_scale(point);
    const float rows[3] = {at.y - 0.75f * size, at.y, at.y + 0.25f * size};
    const float texture_rows[3] = {0, 0.75f, 1};
    const D3DXVECTOR3 q = pulled(point, 1);
    const float reach = (1 - std::abs(D3D_GetApp()->view_direction.y)) * pi * 0.25f; // lower x board height
    const landing_t depths[3] = {land_depth(D3DXVECTOR3(q.x, q.y + 0.75f, q.z), 1, 0), land_depth(q, 1, 0),
                                 land_depth(D3DXVECTOR3(q.x, q.y, q.z - reach), 1, 0)};
    for (int row = 0; row < 3; ++row)
        for (int side = 0; side < 2; ++side) {
            const TVertex& corner = v[std::size_t(2 * row + side)];
            EXPECT_NEAR(corner.y, rows[row], tolerance) << row;
            EXPECT_NEAR(corner.tv, texture_rows[row], 1e-6f) << row;
            EXPECT_NEAR(corner.z, depths[row].depth, depth_tolerance) << row;
            EXPECT_NEAR(corner.rhw, depths[1].rhw, 1e-6f) << row; // the point's own 1 / w
        }

    sprite.rotation = 0.25f;
    const auto turned = draw(sprite);
    ASSERT_EQ(turned.size(), 1u);
    ASSERT_EQ(turned[0].size(), 4u);
    EXPECT_NEAR(turned[0][0].z, depths[0].depth, depth_tolerance);
    EXPECT_NEAR(turned[0][3].z, depths[1].depth, depth_tolerance);
    EXPECT_NEAR(turned[0][3].rhw, depths[0].rhw, 1e-6f); // the top's 1 / w
}

TEST_F(SpriteDraw3D, TheGroundClampKeepsTheLowerEdgeInFrontOfTheGroundUnderItsPoint)
{
    look_from(D3DXVECTOR3(0, 10, -10));
    // Standing on its point with its lower half below it, which would sink into the ground.
    ISprite& sprite = sprite_of({{0, 1, 0, 0, 64, 64, -32, -32}});
    sprite.flags |= ISprite::flag_ground_clamp;
    sprite.camera_pull = 0; // a pull toward the eye would keep it in front by itself
    const auto strips = draw(sprite);
    sprite.flags = (sprite.flags & ~ISprite::flag_ground_clamp) | ISprite::flag_upright;
    const auto unclamped = draw(sprite);
    ASSERT_EQ(strips.size(), 1u);
    ASSERT_EQ(unclamped.size(), 1u);
    const auto& v = strips[0];
    ASSERT_EQ(v.size(), unclamped[0].size());
    const D3DApp& app = *D3D_GetApp();
    D3DXPLANE ground;
    const D3DXVECTOR3 origin(0, 0, 0), up(0, 1, 0);
    D3DXPlaneFromPointNormal(&ground, &origin, &up);
    int pulled_forward = 0;
    for (std::size_t i = v.size() - 2; i < v.size(); ++i) {
        // Where the line from the eye through the corner meets the ground, on the screen.
        D3DXVECTOR3 corner(v[i].x, v[i].y, 0.5f), in_scene, met;
        D3DXVec3Unproject(&in_scene, &corner, &app.viewport, &app.projection, &app.view, nullptr);
        ASSERT_NE(D3DXPlaneIntersectLine(&met, &ground, &app.eye, &in_scene), nullptr);
        EXPECT_NEAR(v[i].z, std::min(unclamped[0][i].z, land(met).depth), depth_tolerance) << i;
        pulled_forward += v[i].z < unclamped[0][i].z;
    }
    EXPECT_EQ(pulled_forward, 2) << "the lower edge lay behind the ground";
    // The upper corners keep their depth.
    EXPECT_EQ(v[0].z, unclamped[0][0].z);
}

TEST_F(SpriteDraw3D, ALitSpriteWithoutLightsFacesTheEyeAndKeepsTheDeviceMaterial)
{
    D3DMATERIAL9 before{};
    before.Power = 7;
    device->SetMaterial(&before);
    ISprite& sprite = sprite_of({{0, 1, 0, 0, 64, 64, -32, -64}});
    sprite.x = 2;
    const auto plain = draw(sprite);
    sprite.flags |= ISprite::flag_lit;
    recorder->draws.clear();
    sprite.Draw3D(5);
    ASSERT_EQ(recorder->draws.size(), 1u);
    const auto& record = recorder->draws[0];
    ASSERT_EQ(record.stride, sizeof(lit_vertex_t));
    ASSERT_EQ(record.state.material.Diffuse.r, 1.0f); // the sprite's colour
    std::vector<lit_vertex_t> lit(4);
    std::memcpy(lit.data(), record.vertices.data(), 4 * sizeof(lit_vertex_t));
    D3DXVECTOR3 toward_eye = D3D_GetApp()->eye - D3DXVECTOR3(2, 0, 0);
    D3DXVec3Normalize(&toward_eye, &toward_eye);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(lit[i].normal.x, toward_eye.x, 1e-5f);
        EXPECT_NEAR(lit[i].normal.z, toward_eye.z, 1e-5f);
        // The corners in the scene land where the unlit ones were drawn.
        const landing_t back = land(lit[i].position);
        EXPECT_NEAR(back.x, plain[0][i].x, 1e-2f) << i;
        EXPECT_NEAR(back.y, plain[0][i].y, 1e-2f) << i;
    }
    D3DMATERIAL9 after{};
    device->GetMaterial(&after);
    EXPECT_EQ(after.Power, 7.0f);
}

TEST_F(SpriteDraw3D, ASingularScreenDrawsNothing)
{
    const D3DVIEWPORT9 empty{0, 0, 0, 0, 0, 1};
    D3D_SetViewport(&empty); // the device refuses it; the record keeps it
    ASSERT_FALSE(D3D_GetApp()->has_screen_inverse);
    ISprite& sprite = sprite_of({{0, 1, 0, 0, 64, 64, -32, -64}});
    EXPECT_TRUE(draw(sprite).empty());
    EXPECT_TRUE(sprite.drawn);
}

} // namespace
} // namespace orvane::test

// Particles on the null device: their tweens and hold masks, the screen projection of the screen
// kinds, the world placement of primitives and triangles, sprite frames, after-images and the
// standalone draws. Expected values are worked out here from a camera built with D3DX.
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_colour.h"
#include "probe_particle.h"
#include "support/angles.h"

#include <cmath>

namespace orvane::test {
namespace {

using platform::d3d9::draw_kind_t;

// Calls of the counting interpolators below.
struct tween_calls_t {
    int position = 0;
};
tween_calls_t tween_calls;

// start + A x time; true while time is below B.x.
bool moving_until(D3DXVECTOR3& out, const D3DXVECTOR3& start, double time, double, EaseFunction, const D3DXVECTOR3& a,
                  const D3DXVECTOR3& b)
{
    ++tween_calls.position;
    out = start + a * float(time);
    return time < b.x;
}

SBillboardDesc desc_at(const D3DXVECTOR3& position, float width = 0.5f, float height = 0.25f,
                       std::uint32_t colour = 0xFFFFFFFF)
{
    return SBillboardDesc(position, width, height, 0, colour, {0, 0, 1, 1});
}

class BillboardTest : public ParticleTest {
protected:
    void SetUp() override
    {
        ParticleTest::SetUp();
        tween_calls = {};
        const D3DVIEWPORT9 viewport{0, 0, 640, 480, 0, 1};
        D3D_SetViewport(&viewport);
        D3D_SetPerspective(pi / 3, 4.0f / 3.0f, 1, 100);
        D3D_SetCamera(eye, {0, 0, 0}, {0, 1, 0});
        RefreshEffectView();
        // The same camera made here: what the Part's projection gives.
        D3DXMATRIX view, projection;
        const D3DXVECTOR3 at(0, 0, 0), up(0, 1, 0);
        D3DXMatrixLookAtLH(&view, &eye, &at, &up);
        D3DXMatrixPerspectiveFovLH(&projection, pi / 3, 4.0f / 3.0f, 1, 100);
        view_projection = view * projection;
        pixel_scale = projection._11 * 320;
    }

    struct expected_point_t {
        float x, y, z, rhw, w;
    };
    expected_point_t projected(const D3DXVECTOR3& position) const
    {
        D3DXVECTOR4 clip;
        D3DXVec3Transform(&clip, &position, &view_projection);
        const float rhw = 1 / clip.w;
        return {(clip.x * rhw + 1) * 320, (1 - clip.y * rhw) * 240, clip.z * rhw, rhw, clip.w};
    }
    static void expect_vertex(const BillboardVertex& v, float x, float y, const char* what)
    {
        EXPECT_NEAR(v.x, x, 1e-3f) << what;
        EXPECT_NEAR(v.y, y, 1e-3f) << what;
    }
    static void expect_point(const D3DXVECTOR3& actual, const D3DXVECTOR3& expected, const char* what)
    {
        EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
        EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
    }

    const D3DXVECTOR3 eye{0, 0, -10};
    D3DXMATRIX view_projection;
    float pixel_scale = 0;
};

TEST_F(BillboardTest, a_billboard_is_projected_to_its_pixels_with_pivots_and_rotation)
{
    const D3DXVECTOR3 position(1, 2, 3);
    const expected_point_t centre = projected(position);
    const float hw = pixel_scale * 0.5f * centre.rhw, hh = pixel_scale * 0.25f * centre.rhw;
    struct case_t {
        const char* name;
        D3DXVECTOR2 pivot;
        float rotation;
        // Corners as offsets from the centre, top-left, top-right, bottom-left, bottom-right.
        float dx[4], dy[4];
    };
    const case_t cases[] = {
        {"centred", {0, 0}, 0, {-hw, hw, -hw, hw}, {-hh, -hh, hh, hh}},
        {"anchor at the top-left", {-1, -1}, 0, {0, 2 * hw, 0, 2 * hw}, {0, 0, 2 * hh, 2 * hh}},
        {"anchor half right, half up", {0.5f, -0.5f}, 0, {-1.5f * hw, 0.5f * hw, -1.5f * hw, 0.5f * hw},
         {-0.5f * hh, -0.5f * hh, 1.5f * hh, 1.5f * hh}},
        // A quarter turn takes (L, T) to (-T, L).
        {"a quarter turn", {0, 0}, pi / 2, {hh, hh, -hh, -hh}, {-hw, hw, -hw, hw}},
    };
    for (const case_t& c : cases) {
        CBillboard particle(desc_at(position), 1, 0);
        particle.current.pivot = c.pivot;
        particle.current.rotation = c.rotation;
        BillboardVertex v[4];
        ASSERT_EQ(particle.BuildVertices(v), 4) << c.name;
        for (int k = 0; k < 4; ++k) {
            expect_vertex(v[k], centre.x + c.dx[k], centre.y + c.dy[k], c.name);
            EXPECT_NEAR(v[k].z, centre.z, 1e-6f) << c.name;
            EXPECT_NEAR(v[k].rhw, centre.rhw, 1e-7f) << c.name;
            EXPECT_EQ(v[k].diffuse, 0xFFFFFFFFu);
            EXPECT_EQ(v[k].specular, 0u) << "no fog";
        }
        const float u[4] = {0, 1, 0, 1}, vv[4] = {0, 0, 1, 1};
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(v[k].u, u[k]);
            EXPECT_EQ(v[k].v, vv[k]);
        }
    }
}

TEST_F(BillboardTest, the_near_plane_culls_below_clip_z_zero_and_fog_goes_into_the_specular_alpha)
{
    // Clip coordinates equal to the position: the edge lies exactly at z = 0.
    EffectView& view = GetEffectView();
    D3DXMatrixIdentity(&view.viewProj);
    struct case_t {
        float z;
        int vertices;
    };
    for (const case_t& c : {case_t{-1e-6f, 0}, case_t{0, 4}, case_t{0.5f, 4}}) {
        CBillboard particle(desc_at({0, 0, c.z}), 1, 0);
        BillboardVertex v[4];
        EXPECT_EQ(particle.BuildVertices(v), c.vertices) << c.z;
    }

    RefreshEffectView();
    view.fog.fogOn = true;
    view.fog.fogMode = D3DFOG_LINEAR;
    view.fog.fogDensityOrStart = 5;
    view.fog.fogEnd = 25;
    const D3DXVECTOR3 position(0, 0, 5);
    CBillboard particle(desc_at(position), 1, 0);
    BillboardVertex v[4];
    ASSERT_EQ(particle.BuildVertices(v), 4);
    // W is the view distance, 15: half way from 5 to 25.
    EXPECT_NEAR(projected(position).w, 15, 1e-4f);
    EXPECT_EQ(v[0].specular, FogFactor(view.fog, projected(position).w, 0));
    EXPECT_EQ(v[0].specular >> 24, 127u);
}

TEST_F(BillboardTest, colours_are_premultiplied_in_group_six_and_uv_follows_the_image_in_its_texture)
{
    struct case_t {
        std::int32_t group;
        std::uint32_t diffuse;
    };
    for (const case_t& c : {case_t{0, 0x80FF8040}, case_t{premultiplied_group, 0x80804020}}) {
        CBillboard particle(desc_at({0, 0, 0}, 1, 1, 0x80FF8040), 1, c.group);
        BillboardVertex v[4];
        ASSERT_EQ(particle.BuildVertices(v), 4);
        EXPECT_EQ(v[0].diffuse, c.diffuse) << c.group;
    }

    // An image of 200 x 100 in a texture of 256 x 128.
    D3DTexture* texture = made_texture(256, 128);
    texture->width = 200;
    texture->height = 100;
    CBillboard particle(desc_at({0, 0, 0}), 1, 0);
    particle.texture = texture;
    BillboardVertex v[4];
    ASSERT_EQ(particle.BuildVertices(v), 4);
    EXPECT_FLOAT_EQ(v[3].u, 200.0f / 256.0f);
    EXPECT_FLOAT_EQ(v[3].v, 100.0f / 128.0f);
    EXPECT_FLOAT_EQ(v[3].u, 0.78125f);
    particle.texture = nullptr;
    texture->Release();
    ASSERT_EQ(particle.BuildVertices(v), 4);
    EXPECT_EQ(v[3].u, 1.0f) << "untextured: the rectangle as it is";
}

TEST_F(BillboardTest, tweens_run_in_their_order_until_the_lifetime_and_held_ones_after_it)
{
    struct case_t {
        const char* name;
        double lifetime;
        std::uint32_t hold;
        // Ages of the updates, and Update's answers.
        std::vector<double> ages;
        std::vector<bool> answers;
        int position_calls;
    };
    const case_t cases[] = {
        {"lifetime 0 ends at once", 0, 0, {0}, {false}, 0},
        {"lifetime 0 held", 0, particle_hold::position, {0}, {true}, 1},
        {"runs until the lifetime", 1, 0, {0, 0.5, 1.0}, {true, true, false}, 2},
        // The position tween answers false from 1.25 on: the hold ends there.
        {"held until its tween ends", 1, particle_hold::position, {0.5, 1.0, 1.5, 2.0}, {true, true, false, false}, 3},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        tween_calls = {};
        CBillboard particle(desc_at({0, 0, 0}), c.lifetime, 0);
        particle.holdMask = c.hold;
        particle.positionTween.interpolator = moving_until;
        particle.positionTween.a = {1, 0, 0};
        particle.positionTween.b = {1.25f, 0, 0};
        particle.sizeTween.interpolator = TweenLerp2;
        particle.sizeTween.ease = EaseLinear;
        particle.sizeTween.a = {3, 3};
        for (std::size_t k = 0; k < c.ages.size(); ++k) {
            particle.age = c.ages[k];
            EXPECT_EQ(particle.Update(0.1), c.answers[k]) << c.ages[k];
        }
        EXPECT_EQ(tween_calls.position, c.position_calls);
        if (c.hold != 0 && c.lifetime == 1) {
            EXPECT_FLOAT_EQ(particle.current.position.x, 1.5f) << "the held tween ran at 1.5";
            EXPECT_FLOAT_EQ(particle.current.size.x, 0.5f + (3 - 0.5f) * 0.5f) << "the size froze at 0.5";
            EXPECT_EQ(particle.holdMask, 0u);
        }
    }
}

TEST_F(BillboardTest, the_alpha_tween_wins_over_the_colour_tween)
{
    CBillboard particle(desc_at({0, 0, 0}, 1, 1, 0x80FF0000), 1, 0);
    particle.colorTween.interpolator = TweenLerp4;
    particle.colorTween.ease = EaseLinear;
    particle.colorTween.a = {0, 1, 0, 1};
    particle.alphaTween.interpolator = TweenLerp;
    particle.alphaTween.ease = EaseLinear;
    particle.alphaTween.a = 0;
    particle.age = 0.5;
    ASSERT_TRUE(particle.Update(0));
    const float start_alpha = 128.0f / 255.0f;
    EXPECT_FLOAT_EQ(particle.initialAlpha, start_alpha);
    const std::uint32_t alpha = std::uint32_t((start_alpha + (0 - start_alpha) * EaseLinear(0.5)) * 255.0f);
    // Red from 1 and green from 0, half way: 127 each.
    EXPECT_EQ(particle.current.colour, alpha << 24 | 0x7F7F00u);

    // Without a colour tween the colour keeps its bytes and only the alpha changes.
    CBillboard alpha_only(desc_at({0, 0, 0}, 1, 1, 0xFF123456), 1, 0);
    alpha_only.alphaTween = particle.alphaTween;
    alpha_only.age = 0.5;
    ASSERT_TRUE(alpha_only.Update(0));
    EXPECT_EQ(alpha_only.current.colour & 0xFFFFFFu, 0x123456u);
    EXPECT_EQ(alpha_only.current.colour >> 24, 127u);
}

TEST_F(BillboardTest, sprite_frames_follow_the_mode_at_and_between_their_boundaries)
{
    SSpriteAnim anim;
    anim.mode = 2;
    anim.duration = 1.0;
    anim.cellWidth = anim.cellHeight = 0.5f;
    anim.columns = anim.rows = 2;
    anim.frameCount = 4;
    anim.ease = EaseLinear;
    const auto cell = [](int column, int row) {
        return D3DXVECTOR4(column * 0.5f, row * 0.5f, column * 0.5f + 0.5f, row * 0.5f + 0.5f);
    };
    struct case_t {
        std::int32_t mode;
        std::uint32_t first;
        double age;
        D3DXVECTOR4 rect;
    };
    // Frame i of n covers p from i / (n + 1); the last frame 2 / (n + 1).
    const case_t cases[] = {
        {2, 0, 0.0, cell(0, 0)},  {2, 0, 0.19, cell(0, 0)}, {2, 0, 0.2, cell(1, 0)},  {2, 0, 0.39, cell(1, 0)},
        {2, 0, 0.4, cell(0, 1)},  {2, 0, 0.6, cell(1, 1)},  {2, 0, 1.0, cell(1, 1)},  {2, 0, 1.5, cell(1, 1)},
        // Loop: trunc(frac(p) x (n - 0.5)).
        {1, 0, 2.25, cell(0, 0)}, {1, 0, 1.5, cell(1, 0)},  {1, 0, 1.99, cell(1, 1)},
        {0, 0, 1.5, cell(0, 0)},  {0, 0, 0.5, cell(0, 1)},
        {2, 1, 0.0, cell(1, 0)},  {2, 1, 0.6, cell(0, 2)},
    };
    for (const case_t& c : cases) {
        anim.mode = c.mode;
        anim.firstFrame = c.first;
        EXPECT_EQ(SpriteAnimFrameRect(anim, c.age), c.rect) << "mode " << c.mode << " first " << c.first << " age " << c.age;
    }

    // A billboard's frame lies inside the sheet rectangle its uv tween leaves, from the initial
    // rectangle at every update.
    anim.mode = 2;
    anim.firstFrame = 0;
    CBBSprite sprite(SBillboardDesc({0, 0, 0}, 1, 1, 0, 0xFFFFFFFF, {0.5f, 0, 1, 0.5f}), 10, 0);
    sprite.anim = anim;
    sprite.age = 0.6;
    ASSERT_TRUE(sprite.Update(0));
    EXPECT_EQ(sprite.current.uv, D3DXVECTOR4(0.75f, 0.25f, 1.0f, 0.5f));
    sprite.age = 0;
    ASSERT_TRUE(sprite.Update(0));
    EXPECT_EQ(sprite.current.uv, D3DXVECTOR4(0.5f, 0, 0.75f, 0.25f));

    // A sheet of no frames shows nothing and divides by nothing.
    sprite.anim.frameCount = 0;
    EXPECT_EQ(SpriteAnimFrameRect(sprite.anim, 0.5), D3DXVECTOR4(0, 0, 0, 0));
    ASSERT_TRUE(sprite.Update(0));
    BillboardVertex v[4];
    EXPECT_EQ(sprite.BuildVertices(v), 0);
    CPRSprite flat(SBillboardDesc({0, 0, 0}, 1, 1, 0, 0xFFFFFFFF, {0, 0, 1, 1}), 0, false, {0, 1, 0}, 10);
    PrimitiveVertex p[4];
    EXPECT_EQ(flat.BuildVertices(p), 0);
    flat.anim = anim;
    flat.age = 0.6;
    ASSERT_TRUE(flat.Update(0));
    EXPECT_EQ(flat.current.uv, cell(1, 1));
    EXPECT_EQ(flat.BuildVertices(p), 4);
}

TEST_F(BillboardTest, after_images_stay_where_they_were_left_at_every_interval)
{
    D3DTexture* texture = made_texture();
    struct case_t {
        double interval;
        std::size_t copies;
    };
    for (const case_t& c : {case_t{0.1, 2}, case_t{0, 0}}) {
        SCOPED_TRACE(c.interval);
        reset_effect_engine();
        auto* source = new CBBAfter(desc_at({0, 0, 0}), 0, 1.0);
        EXPECT_EQ(source->afterImageInterval, 0.1);
        EXPECT_EQ(source->afterImageLifetime, 1.0);
        source->afterImageInterval = c.interval;
        source->afterImageLifetime = 0.3;
        source->holdMask = particle_hold::size;
        source->positionTween.interpolator = TweenLerp3;
        source->positionTween.ease = EaseLinear;
        source->positionTween.a = {10, 0, 0};
        texture->AddRef();
        source->texture = texture;
        ASSERT_EQ(register_effect_primitive(source), source);
        // The batch's first pass gives 0; then 0.05 each: ages 0.1 and 0.2 cross the interval.
        for (int pass = 0; pass < 5; ++pass)
            UpdateEffects(0.05);
        const std::vector<CBillboard*>& particles = VertexMgrTable[0]->particles;
        ASSERT_EQ(particles.size(), 1 + c.copies);
        EXPECT_EQ(texture->refcount, LONG(2 + c.copies));
        for (std::size_t k = 1; k < particles.size(); ++k) {
            const CBillboard& copy = *particles[k];
            EXPECT_EQ(dynamic_cast<const CBBAfter*>(&copy), nullptr) << "a plain billboard";
            EXPECT_EQ(copy.lifetime, 0.3);
            EXPECT_EQ(copy.holdMask, 0u);
            EXPECT_EQ(copy.index, std::int32_t(k));
            EXPECT_EQ(copy.texture, texture);
            // Made at ages 0.1 and 0.2, where the source stood at 1 and 2.
            EXPECT_NEAR(copy.current.position.x, float(k), 1e-5f);
        }
        EXPECT_NEAR(source->current.position.x, 2, 1e-5f);
    }
    reset_effect_engine();
    EXPECT_EQ(texture->refcount, 1) << "every copy let go of its reference";
    texture->Release();
}

TEST_F(BillboardTest, screen_planes_keep_pixel_sizes)
{
    C2DPlane plane(SBillboardDesc({100, 50, 0.3f}, 20, 10, 0, 0xFF00FF00, {0, 0, 1, 1}), 1, 0);
    GetEffectView().fog.fogOn = true;
    GetEffectView().fog.fogMode = D3DFOG_LINEAR;
    BillboardVertex v[4];
    ASSERT_EQ(plane.BuildVertices(v), 4);
    const float x[4] = {80, 120, 80, 120}, y[4] = {40, 40, 60, 60};
    for (int k = 0; k < 4; ++k) {
        expect_vertex(v[k], x[k], y[k], "screen plane");
        EXPECT_EQ(v[k].z, 0.3f);
        EXPECT_EQ(v[k].rhw, 1.0f);
        EXPECT_EQ(v[k].specular, 0u) << "no fog";
    }

    const D3DXVECTOR3 position(1, 2, 3);
    C2DPlane projected_plane(SBillboardDesc(position, 20, 10, 0, 0xFF00FF00, {0, 0, 1, 1}), 1, 0);
    projected_plane.projected = true;
    ASSERT_EQ(projected_plane.BuildVertices(v), 4);
    const expected_point_t centre = projected(position);
    expect_vertex(v[0], centre.x - 20, centre.y - 10, "projected");
    EXPECT_NEAR(v[0].z, 3 * centre.rhw, 1e-6f) << "its own z over w";
    EXPECT_EQ(v[0].rhw, 1.0f);
    projected_plane.current.position = eye - D3DXVECTOR3(0, 0, 1);
    EXPECT_EQ(projected_plane.BuildVertices(v), 0) << "behind the camera";
}

TEST_F(BillboardTest, primitives_lie_flat_spin_tilt_onto_their_axis_or_face_the_camera)
{
    const D3DXVECTOR3 position(1, 2, 3);
    const D3DXVECTOR3 local[4] = {{-2, 0, 1}, {2, 0, 1}, {-2, 0, -1}, {2, 0, -1}};
    D3DXMATRIX move, spin, tilt;
    D3DXMatrixTranslation(&move, 1, 2, 3);
    D3DXMatrixRotationY(&spin, 0.7f);
    // +Y onto +X is a quarter turn about -Z.
    D3DXMatrixRotationZ(&tilt, -pi / 2);
    struct case_t {
        const char* name;
        bool tilt_to_axis;
        D3DXVECTOR3 axis;
        float rotation;
        D3DXMATRIX world;
    };
    const case_t cases[] = {
        {"flat", false, {0, 1, 0}, 0, move},
        {"spun about the vertical", false, {0, 1, 0}, 0.7f, spin * move},
        {"tilted onto +x", true, {1, 0, 0}, 0, tilt * move},
        {"spun, then tilted", true, {1, 0, 0}, 0.7f, spin * tilt * move},
    };
    for (const case_t& c : cases) {
        CPrimitive primitive(desc_at(position, 2, 1, 0x80FF8040), premultiplied_group, c.tilt_to_axis, c.axis, 1);
        primitive.current.rotation = c.rotation;
        EXPECT_EQ(primitive.GetFVF(), primitive_fvf);
        EXPECT_EQ(primitive.GetStride(), 28u);
        PrimitiveVertex v[4];
        ASSERT_EQ(primitive.BuildVertices(v), 4) << c.name;
        for (int k = 0; k < 4; ++k) {
            D3DXVECTOR3 expected;
            D3DXVec3TransformCoord(&expected, &local[k], &c.world);
            expect_point({v[k].x, v[k].y, v[k].z}, expected, c.name);
            EXPECT_EQ(v[k].diffuse, 0x80804020u) << "premultiplied in group 6";
            EXPECT_EQ(v[k].specular, 0u);
        }
    }

    // Facing the camera about a vertical axis: local +Z goes up, local +Y toward the eye at -z,
    // so the quad stands in the xy plane.
    CPrimitive facing(desc_at({0, 0, 0}, 2, 1), 0, false, {0, 1, 0}, 1);
    facing.faceCamera = true;
    facing.current.rotation = 1.0f;
    PrimitiveVertex v[4];
    ASSERT_EQ(facing.BuildVertices(v), 4);
    const D3DXVECTOR3 standing[4] = {{-2, 1, 0}, {2, 1, 0}, {-2, -1, 0}, {2, -1, 0}};
    for (int k = 0; k < 4; ++k)
        expect_point({v[k].x, v[k].y, v[k].z}, standing[k], "facing the camera, its rotation unused");
}

TEST_F(BillboardTest, triangles_carry_their_corner_colours_and_texture_offsets)
{
    CTriangle triangle(desc_at({0, 0, 0}, 1, 1, 0x80FFFFFF), 1, 0);
    triangle.corners[0] = {-1, 0, 0};
    triangle.corners[1] = {1, 0, 0};
    triangle.corners[2] = {0, 1, 0};
    triangle.colors[0] = 0xFFFF0000;
    triangle.colors[1] = 0xFF00FF00;
    triangle.colors[2] = 0x800000FF;
    triangle.current.uv = {0.25f, 0.5f, 1, 1};
    triangle.uvOffsets[1] = {0.5f, 0};
    triangle.uvOffsets[2] = {0.25f, 0.25f};
    BillboardVertex v[4];
    ASSERT_EQ(triangle.BuildVertices(v), 4);
    // Each corner's alpha times the current alpha (0x80), over 255.
    const std::uint32_t colours[3] = {0x80FF0000, 0x8000FF00, 0x400000FF};
    const float u[3] = {0.25f, 0.75f, 0.5f}, vv[3] = {0.5f, 0.5f, 0.75f};
    for (int k = 0; k < 3; ++k) {
        const expected_point_t point = projected(triangle.corners[k]);
        expect_vertex(v[k], point.x, point.y, "corner");
        EXPECT_NEAR(v[k].rhw, point.rhw, 1e-7f);
        EXPECT_EQ(v[k].diffuse, colours[k]) << k;
        EXPECT_FLOAT_EQ(v[k].u, u[k]);
        EXPECT_FLOAT_EQ(v[k].v, vv[k]);
    }
    EXPECT_EQ(std::memcmp(&v[3], &v[2], sizeof v[2]), 0) << "the fourth repeats the third";

    triangle.corners[2] = {0, 0, -20};
    EXPECT_EQ(triangle.BuildVertices(v), 0) << "a corner behind the camera";
}

TEST_F(BillboardTest, standalone_draws_and_the_screen_rectangle)
{
    CBillboard billboard(desc_at({0, 0, 0}), 1, 0);
    CTriangle triangle(desc_at({0, 0, 0}), 1, 0);
    triangle.corners[1] = {1, 0, 0};
    triangle.corners[2] = {0, 1, 0};
    CPrimitive primitive(desc_at({0, 0, 0}), 0, false, {0, 1, 0}, 1);
    CBillboard hidden(desc_at(eye - D3DXVECTOR3(0, 0, 1)), 1, 0);
    EXPECT_TRUE(billboard.Draw());
    EXPECT_TRUE(triangle.Draw());
    EXPECT_TRUE(primitive.Draw());
    EXPECT_FALSE(hidden.Draw());
    const auto& draws = renderer().draws;
    ASSERT_EQ(draws.size(), 3u);
    struct expected_t {
        D3DPRIMITIVETYPE type;
        UINT primitives, stride;
        DWORD fvf;
    };
    const expected_t expected[] = {{D3DPT_TRIANGLESTRIP, 2, 32, billboard_fvf},
                                   {D3DPT_TRIANGLELIST, 1, 32, billboard_fvf},
                                   {D3DPT_TRIANGLESTRIP, 2, 28, primitive_fvf}};
    for (std::size_t k = 0; k < draws.size(); ++k) {
        EXPECT_EQ(draws[k].kind, draw_kind_t::primitive_up);
        EXPECT_EQ(draws[k].type, expected[k].type);
        EXPECT_EQ(draws[k].primitive_count, expected[k].primitives);
        EXPECT_EQ(draws[k].stride, expected[k].stride);
        EXPECT_EQ(draws[k].state.fvf, expected[k].fvf);
    }

    CBillboard placed(SBillboardDesc({10, 20, 0}, 2, 3, 0, 0, {0, 0, 1, 1}), 1, 0);
    placed.current.pivot = {0.5f, -0.5f};
    effect_screen_rect_t rect;
    EXPECT_EQ(placed.GetScreenRect(rect), (effect_screen_rect_t{7, 21.5f, 11, 15.5f}));
}

TEST_F(BillboardTest, a_textured_registration_loads_into_the_registered_particle_only)
{
    write("fx_spark.png", solid_png(4, 4, 0xFFFFFFFF));
    EXPECT_EQ(RegisterPrimitiveTextured(file("fx_spark.png").c_str(), nullptr), nullptr);
    auto* textured = new CBillboard(desc_at({0, 0, 0}), 1, 0);
    ASSERT_EQ(RegisterPrimitiveTextured(file("fx_spark.png").c_str(), textured), textured);
    ASSERT_NE(textured->texture, nullptr);
    auto* untextured = new CBillboard(desc_at({0, 0, 0}), 1, 0);
    ASSERT_EQ(RegisterPrimitiveTextured("fx_no_such_texture", untextured), untextured);
    EXPECT_EQ(untextured->texture, nullptr) << "drawn untextured";
    EXPECT_TRUE(untextured->flags & particle_registered);
}

TEST_F(BillboardTest, a_new_particle_takes_the_overlay_switch_and_starts_outside_any_batch)
{
    for (bool overlay : {false, true}) {
        EffectOverlay = overlay;
        CBillboard particle(desc_at({0, 0, 0}, 1, 1, 0x40FFFFFF), 2.5, 3);
        EXPECT_EQ(particle.updateMask, overlay ? 2 : 1);
        EXPECT_EQ(particle.drawMask, 1);
        EXPECT_EQ(particle.flags, 0u);
        EXPECT_EQ(particle.group, 3);
        EXPECT_EQ(particle.lifetime, 2.5);
        EXPECT_FLOAT_EQ(particle.initialAlpha, 64.0f / 255.0f);
        EXPECT_TRUE(particle.depthTest);
        EXPECT_EQ(particle.timeScale, 1.0);
        EXPECT_EQ(particle.current.pivot, D3DXVECTOR2(0, 0));
    }
    EffectOverlay = false;
}

} // namespace
} // namespace orvane::test

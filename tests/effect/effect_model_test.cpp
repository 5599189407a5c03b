// The effect model on the null device: the tweens, colour and alpha written into the mesh only
// when they change, the end of its lifetime, its world turns and the states it draws under.
#include "effect/toolkit/effect_colour.h"
#include "effect/toolkit/effect_model.h"
#include "platform/d3dx/d3dx_quaternion.h"
#include "probe_particle.h"

#include <cmath>
#include <numbers>

namespace orvane::test {
namespace {

constexpr float model_pi = std::numbers::pi_v<float>;

SEffectModelDesc model_desc(std::uint32_t top = 0xFFFF0000, std::uint32_t bottom = 0x800000FF)
{
    return {{1, 2, 3}, {1, 1, 1}, 0, top, bottom, {0, 0, 1, 1}};
}

class EffectModelTest : public ParticleTest {
protected:
    // A two-ring grid model of a one-second life, registered in group 5.
    CEffectModel* made(const SEffectModelDesc& desc = model_desc(), double lifetime = 1.0)
    {
        auto* effect = new CEffectModel(desc, 5, lifetime);
        EXPECT_TRUE(effect->model.CreateGrid(2, 2));
        EXPECT_TRUE(effect->model.SetRingColors(ColorToFloat4(desc.topColour), ColorToFloat4(desc.bottomColour),
                                                &EaseLinear));
        return effect;
    }
    static std::uint64_t vertex_version(CEffectModel& effect)
    {
        return effect.model.buffers->vertices.buffer->version();
    }
    static std::vector<std::uint32_t> ring_colours(CEffectModel& effect)
    {
        void* data = nullptr;
        CBasicVertexBuffer& vertices = effect.model.buffers->vertices;
        EXPECT_EQ(vertices.buffer->Lock(0, 0, &data, D3DLOCK_READONLY), S_OK);
        const auto* v = static_cast<const EffectMeshVertex*>(data);
        std::vector<std::uint32_t> colours;
        for (std::uint32_t ring = 0; ring <= effect.model.rings; ++ring)
            colours.push_back(v[ring * (effect.model.segments + 1)].diffuse);
        vertices.buffer->Unlock();
        return colours;
    }
    static bool update_at(CEffectModel& effect, double time)
    {
        effect.time = time;
        return effect.Update(0);
    }
};

TEST_F(EffectModelTest, a_new_model_registers_by_its_mode_with_its_fields_at_their_start)
{
    EffectOverlay = true;
    CEffectModel* effect = made();
    EffectOverlay = false;
    EXPECT_TRUE(effect->flags & effect_registered);
    EXPECT_EQ(effect->group, 5);
    EXPECT_EQ(effect->updateMask, 2);
    EXPECT_EQ(effect->drawMask, 1);
    EXPECT_EQ(effect->axis, D3DXVECTOR3(0, 1, 0));
    EXPECT_EQ(effect->addressMode, D3DTADDRESS_WRAP);
    EXPECT_TRUE(effect->depthTest);
    EXPECT_FALSE(effect->faceCamera || effect->aimAxis || effect->cull || effect->clip);
    EXPECT_EQ(effect->topColour, 0xFFFF0000u);
    delete effect;
    EXPECT_EQ(effect_group_live(5), 0);
}

TEST_F(EffectModelTest, a_model_whose_colours_keep_their_value_never_locks_its_vertices)
{
    CEffectModel* effect = made();
    effect->positionTween = {&TweenLerp3, &EaseLinear, {5, 2, 3}, {}};
    effect->scaleTween = {&TweenLerp3, &EaseSqrt, {4, 0, 4}, {}};
    effect->spinTween = {&TweenLerp, &EaseLinear, model_pi, 0.0f};
    effect->uvTween = {&TweenLerp4, &EaseLinear, {1, 0, 2, 1}, {}};
    const std::uint64_t version = vertex_version(*effect);
    for (double time : {0.0, 0.25, 0.5, 0.99})
        ASSERT_TRUE(update_at(*effect, time));
    EXPECT_EQ(vertex_version(*effect), version);
    EXPECT_FLOAT_EQ(effect->position.x, 1 + 4 * 0.99f);
    EXPECT_FLOAT_EQ(effect->scale.x, 1 + 3 * std::sqrt(0.99f));
    EXPECT_NEAR(effect->scale.y, 1 - std::sqrt(0.99f), 1e-6f);
    EXPECT_FLOAT_EQ(effect->uvRect.z, 1.99f);

    // An alpha factor holding at 1 changes no byte: still no lock until the fade-out begins.
    effect->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.7f};
    ASSERT_TRUE(update_at(*effect, 0.5));
    EXPECT_EQ(vertex_version(*effect), version);
    ASSERT_TRUE(update_at(*effect, 0.85));
    EXPECT_GT(vertex_version(*effect), version);
}

TEST_F(EffectModelTest, colour_and_alpha_tweens_write_the_rings)
{
    CEffectModel* effect = made(model_desc(0xFFFF0000, 0x800000FF));
    effect->topColourTween = {&TweenLerp4, &EaseLinear, {0, 1, 0, 1}, {}};
    ASSERT_TRUE(update_at(*effect, 0.5));
    // Top halfway from red to green (each channel x 255 truncated); the bottom kept.
    const std::uint32_t top = ColorFromFloat4(0.5f, 0.5f, 0, 1);
    EXPECT_EQ(effect->topColour, top);
    EXPECT_EQ(effect->bottomColour, 0x800000FFu);
    const std::vector<std::uint32_t> rings = ring_colours(*effect);
    EXPECT_EQ(rings.front(), top);
    EXPECT_EQ(rings.back(), 0x800000FFu);

    CEffectModel* fading = made(model_desc(0xFF00FF00, 0x8000FF00));
    fading->alphaTween = {&TweenLerp, &EaseLinear, 0.0f, 0.0f};
    ASSERT_TRUE(update_at(*fading, 0.5));
    EXPECT_EQ(fading->topColour >> 24, 127u) << "trunc(255 x 0.5)";
    EXPECT_EQ(fading->bottomColour >> 24, 64u) << "trunc(128 x 0.5)";
    std::vector<std::uint32_t> alphas = ring_colours(*fading);
    EXPECT_EQ(alphas[0] >> 24, 127u);
    EXPECT_EQ(alphas[1] >> 24, 127u + (64 - 127) / 2) << "the middle ring by the ring alpha ease, truncated";
    EXPECT_EQ(alphas[2] >> 24, 64u);
    ASSERT_TRUE(update_at(*fading, 0.999));
    for (std::uint32_t colour : ring_colours(*fading))
        EXPECT_EQ(colour >> 24, 0u) << "equal alphas go into every vertex";
    EXPECT_EQ(fading->model.colour >> 24, 0u);
}

TEST_F(EffectModelTest, a_restarted_model_runs_again_as_a_new_one_made_from_its_descriptor)
{
    // Moved, faded and ended, then left out of the registry as an owner-held model is.
    CEffectModel* kept = made(model_desc(0xFF00FF00, 0x8000FF00));
    kept->flags |= effect_owner_held;
    kept->positionTween = {&TweenLerp3, &EaseLinear, {5, 2, 3}, {}};
    kept->alphaTween = {&TweenLerp, &EaseLinear, 0.0f, 0.0f};
    ASSERT_TRUE(update_at(*kept, 0.9));
    kept->time = 1.0;
    kept->flags |= effect_started;
    ASSERT_FALSE(UpdateEffect(kept));
    ASSERT_FALSE(kept->flags & effect_registered);

    const SEffectModelDesc again{{-1, 0, 4}, {2, 2, 2}, 0.5f, 0xFF0000FF, 0x400000FF, {0, 0, 1, 3}};
    kept->Restart(again);
    EXPECT_TRUE(kept->flags & effect_registered);
    EXPECT_FALSE(kept->flags & effect_started) << "its first update has no time, as a new model's";
    EXPECT_TRUE(kept->flags & effect_owner_held);
    EXPECT_EQ(EffectSlots[std::size_t(kept->slot)], kept);
    kept->model.SetRingColors(ColorToFloat4(again.topColour), ColorToFloat4(again.bottomColour), &EaseLinear);

    CEffectModel* fresh = made(again);
    fresh->positionTween = kept->positionTween;
    fresh->alphaTween = kept->alphaTween;
    EXPECT_EQ(kept->time, fresh->time);
    for (double time : {0.0, 0.5}) {
        SCOPED_TRACE(time);
        ASSERT_TRUE(update_at(*kept, time));
        ASSERT_TRUE(update_at(*fresh, time));
        EXPECT_EQ(kept->position, fresh->position);
        EXPECT_EQ(kept->scale, fresh->scale);
        EXPECT_EQ(kept->spin, fresh->spin);
        EXPECT_EQ(kept->uvRect, fresh->uvRect);
        EXPECT_EQ(kept->topColour, fresh->topColour);
        EXPECT_EQ(kept->bottomColour, fresh->bottomColour);
        EXPECT_EQ(kept->model.colour, fresh->model.colour);
        EXPECT_EQ(ring_colours(*kept), ring_colours(*fresh));
    }
    delete kept;
    delete fresh;
}

bool live_on(CEffectModel& model)
{
    ++model.onEndData;
    return model.onEndData < 2;
}

TEST_F(EffectModelTest, a_model_of_no_lifetime_ends_at_its_first_update_unless_its_end_handler_keeps_it)
{
    CEffectModel* plain = made(model_desc(), 0.0);
    EXPECT_FALSE(update_at(*plain, 0));
    delete plain;
    CEffectModel* kept = made(model_desc(), 0.0);
    kept->onEnd = &live_on;
    EXPECT_TRUE(update_at(*kept, 0));
    EXPECT_FALSE(update_at(*kept, 0.1)) << "the handler answers false at its second call";
    EXPECT_EQ(kept->onEndData, 2);
    delete kept;
}

TEST_F(EffectModelTest, the_world_scales_turns_and_moves_and_faces_the_camera_or_aims_its_axis)
{
    CEffectModel* effect = made();
    effect->scale = {2, 3, 4};
    effect->position = {1, 2, 3};
    const auto place = [&](const D3DXVECTOR3& local) {
        D3DXMATRIX world;
        D3DXVECTOR3 out;
        D3DXVec3TransformCoord(&out, &local, &effect->BuildWorld(world));
        return out;
    };
    const auto expect_near = [](const D3DXVECTOR3& a, const D3DXVECTOR3& b, const char* what) {
        EXPECT_NEAR(a.x, b.x, 1e-5f) << what;
        EXPECT_NEAR(a.y, b.y, 1e-5f) << what;
        EXPECT_NEAR(a.z, b.z, 1e-5f) << what;
    };
    expect_near(place({1, 1, 1}), {3, 5, 7}, "no spin: scaled and moved");
    effect->spin = model_pi / 2;
    // A quarter turn about +Y takes +X to -Z.
    expect_near(place({1, 0, 0}), {1, 2, 1}, "spun about the axis");

    effect->spin = 0;
    effect->aimAxis = true;
    effect->axis = {1, 0, 0};
    expect_near(place({0, 1, 0}), {1 + 3, 2, 3}, "Y turned onto the axis");

    effect->aimAxis = false;
    effect->faceCamera = true;
    GetEffectView().forward = {0, 0, 1};
    expect_near(place({0, 1, 0}), {1, 2, 3 - 3}, "Y toward the camera, against the view");
}

TEST_F(EffectModelTest, the_draw_sets_its_world_texture_window_states_and_clip_plane_and_puts_them_back)
{
    CEffectModel* effect = made();
    effect->uvRect = {0.25f, 0.5f, 1.25f, 1.0f};
    effect->cull = true;
    effect->depthTest = false;
    effect->addressMode = D3DTADDRESS_CLAMP;
    effect->clip = true;
    const float plane[4] = {1, 0, 0, -2};
    std::copy(plane, plane + 4, effect->clipPlane);
    device->SetRenderState(D3DRS_ZENABLE, TRUE);
    ASSERT_TRUE(effect->Draw());
    const auto& draws = renderer().draws;
    ASSERT_EQ(draws.size(), 1u);
    const platform::d3d9::device_state_t& state = draws[0].state;
    EXPECT_EQ(state.stage[0][D3DTSS_TEXTURETRANSFORMFLAGS], DWORD(D3DTTFF_COUNT2));
    const D3DMATRIX& window = state.texture_transform[0];
    EXPECT_FLOAT_EQ(window._11, 1.0f);
    EXPECT_FLOAT_EQ(window._22, 0.5f);
    EXPECT_FLOAT_EQ(window._31, 0.25f) << "the translation in the third row";
    EXPECT_FLOAT_EQ(window._32, 0.5f);
    EXPECT_EQ(state.render[D3DRS_CULLMODE], DWORD(D3DCULL_CCW));
    EXPECT_EQ(state.render[D3DRS_ZENABLE], DWORD(FALSE));
    EXPECT_EQ(state.render[D3DRS_CLIPPLANEENABLE], 1u);
    EXPECT_EQ(state.clip_planes[0][3], -2.0f);
    EXPECT_EQ(state.sampler[0][D3DSAMP_ADDRESSU], DWORD(D3DTADDRESS_CLAMP));
    EXPECT_EQ(state.sampler[0][D3DSAMP_ADDRESSV], DWORD(D3DTADDRESS_CLAMP));
    EXPECT_FLOAT_EQ(state.world[0]._41, 1.0f);

    const auto render_state = [&](D3DRENDERSTATETYPE type) {
        DWORD value = 0;
        device->GetRenderState(type, &value);
        return value;
    };
    EXPECT_EQ(render_state(D3DRS_ZENABLE), DWORD(TRUE));
    EXPECT_EQ(render_state(D3DRS_CLIPPLANEENABLE), 0u);
    DWORD flags = 0, address = 0;
    device->GetTextureStageState(0, D3DTSS_TEXTURETRANSFORMFLAGS, &flags);
    device->GetSamplerState(0, D3DSAMP_ADDRESSU, &address);
    EXPECT_EQ(flags, DWORD(D3DTTFF_DISABLE));
    EXPECT_EQ(address, DWORD(D3DTADDRESS_WRAP));
}

} // namespace
} // namespace orvane::test

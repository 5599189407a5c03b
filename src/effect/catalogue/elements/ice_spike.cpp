#include "effect/catalogue/elements/ice_spike.h"

#include "device/d3d/resources/d3d_texture.h"
#include "effect/catalogue/elements/glow_streaks.h"
#include "effect/catalogue/elements/ice_curves.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/effect_assets.h"
#include "effect/toolkit/effect_draws.h"
#include "platform/d3dx/d3dx_quaternion.h"

#include <cmath>
#include <limits>

namespace efEffect {
namespace {

constexpr std::int32_t ice_spike_group = 5;
constexpr std::uint32_t ice_spike_colour = 0x006464C8;
constexpr std::size_t ice_name_limit = 511;
// Just below 1, so that a drawn angle never reaches a full turn.
constexpr float ice_below_one = 0.99999994f;

float ice_draw(float lo, float hi)
{
    return orvane::random_range(orvane::effect_random(), lo, hi);
}

// The 2D texture transform of the model's current texture window.
D3DXMATRIX ice_texture_window(const D3DXVECTOR4& uv)
{
    const D3DXVECTOR3 scaling(uv.z - uv.x, uv.w - uv.y, 0);
    const D3DXVECTOR3 corner(uv.x, uv.y, 0);
    D3DXMATRIX window;
    D3DXMatrixTransformation(&window, nullptr, nullptr, &scaling, nullptr, nullptr, &corner);
    return window;
}

void spawn_ice_sparkle(const D3DXVECTOR3& from, float strength)
{
    const double lifetime = 0.7 + 0.4 * double(ice_draw(0, 1));
    const float size = 0.6f + 0.6f * ice_draw(0, 1);
    const std::uint32_t alpha = effect_word() % 100 + 80;
    const float d = (0.7f + 0.6f * ice_draw(0, 1)) * strength;
    const float elevation = effect_turn * ice_draw(0, ice_below_one);
    const float azimuth = effect_turn * ice_draw(0, ice_below_one);
    D3DXVECTOR3 direction;
    DirectionFromAngles(&direction, elevation, azimuth);
    const D3DXVECTOR3 to = from + direction * d + D3DXVECTOR3(0, d, 0);
    if (CBBAfter* sparkle = SpawnCrossStreak(from, to, alpha << 24 | 0x6464C8u, size, lifetime))
        sparkle->afterImageLifetime = lifetime / 3;
}

void spawn_ice_chip(const D3DXVECTOR3& from, float strength, float lift)
{
    const float size = (0.1f - 0.06f * ice_draw(0, 1)) * strength;
    const double lifetime = 0.4 + 0.1 * effect_unit_double();
    const float rotation = effect_turn * ice_draw(0, 1);
    CBillboard* chip =
        hand_over("ice_01", new CBillboard(SBillboardDesc(from, size, size, rotation, 0xC86464C8, {0, 0, 1, 1}),
                                           lifetime, ice_spike_group));
    if (!chip)
        return;
    const float c = effect_turn * ice_draw(0, ice_below_one);
    const float d = 0.7f * strength + 0.6f * strength * ice_draw(0, 1);
    chip->positionTween = {&TweenLerp3, &EaseSqrt, from + D3DXVECTOR3(std::cos(c), lift, std::sin(c)) * d, {}};
    chip->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.7f};
    chip->depthTest = false;
    chip->age = -0.15 * effect_unit_double();
}

} // namespace

CEffectModel* SpawnIceSpike(const ice_spike_t& spike)
{
    const D3DXVECTOR3 startScale = spike.startsFlat ? D3DXVECTOR3(spike.width, 0, spike.width) : D3DXVECTOR3(0, 0, 0);
    const SEffectModelDesc desc{spike.position + D3DXVECTOR3(0, spike.drop, 0), startScale, spike.spin,
                                ice_spike_colour, ice_spike_colour, spike.uvWindow};
    auto* model = new CEffectModel(desc, ice_spike_group, spike.lifetime);
    // Three or four sides at random, unless the crystal asks for its own.
    const std::uint32_t segments = spike.segments != 0 ? spike.segments : 3 + (effect_word() & 1u);
    if (!model->model.CreateSphere(segments, spike.rings, 0, 3.1415927f)) {
        delete model;
        return nullptr;
    }
    load_effect_texture(model->texture, "ice_00");
    model->onEnd = spike.onEnd;
    model->onEndData = spike.shatter;
    model->model.SetRingAlpha(255, spike.farAlpha, &EaseLinear);
    model->alphaTween = {&TweenLerp, &EaseOne, 1.0f, 0.0f};
    if (spike.uvCreep) {
        const float u = 0.1f * ice_draw(0, 1);
        const float v = 0.1f + 0.2f * ice_draw(0, 1);
        model->uvTween = {&TweenLerp4, &EaseLinear, {u, v, 2, 3}, {}};
    }
    model->axis = spike.axis;
    model->aimAxis = spike.aimAxis;
    model->scaleTween = {&TweenLerp3, spike.growth, {spike.width, spike.height, spike.width}, {}};
    if (spike.drop != 0)
        model->positionTween = {&TweenLerp3, &EaseSquareRamp50, spike.position, {}};
    model->time = spike.age;
    return model;
}

std::int32_t ice_shatter_strength(float reach)
{
    if (!(reach > 0))
        return 0;
    if (reach >= float(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return std::int32_t(reach);
}

void SpawnIceGlow(const D3DXVECTOR3& position, float size, std::uint32_t colour, double lifetime, double delay)
{
    CBillboard* glow =
        hand_over("ball_02", new CBillboard(quad_desc(position, size, size, colour), lifetime, ice_spike_group));
    if (!glow)
        return;
    glow->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.9f};
    glow->depthTest = false;
    glow->age = -delay;
}

void BurstIntoShards(CEffectModel& model)
{
    const std::string name = ice_texture_name(model.texture);
    D3DXMATRIX world;
    model.BuildWorld(world);
    const D3DXMATRIX window = ice_texture_window(model.uvRect);
    // A spike without a texture bursts into untextured shards, without looking up a file of no name.
    model.model.SpawnMeshShards(name.empty() ? nullptr : name.c_str(), model.group, &world, &window, 1.0, 13.0f);
}

bool ShatterIceSpike(CEffectModel& model)
{
    BurstIntoShards(model);
    if (model.onEndData == 0)
        return false;
    const float strength = float(model.onEndData);
    for (int k = 0; k < 2; ++k)
        spawn_ice_sparkle(model.position, strength);
    for (const float lift : {2.0f, 2.0f, 1.0f, 1.0f})
        spawn_ice_chip(model.position, strength, lift);
    return false;
}

std::string ice_texture_name(const D3DTexture* texture)
{
    if (!texture)
        return {};
    const std::string& path = texture->path;
    const std::size_t folder_end = path.find_last_of("\\/");
    std::string name = path.substr(folder_end == std::string::npos ? 0 : folder_end + 1);
    if (const std::size_t dot = name.find_last_of('.'); dot != std::string::npos)
        name.resize(dot);
    if (name.size() > ice_name_limit)
        name.resize(ice_name_limit);
    return name;
}

} // namespace efEffect

#include "effect/toolkit/effect_model.h"

#include "device/d3d/app/d3d_app.h"
#include "device/d3d/app/d3d_failure.h"
#include "device/d3d/resources/d3d_texture.h"
#include "effect/registry/state_guards.h"
#include "effect/toolkit/effect_colour.h"
#include "effect/toolkit/effect_view.h"
#include "foundation/runtime/directions.h"
#include "platform/d3dx/d3dx_quaternion.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::int32_t model_registration = 5;
constexpr float model_byte_range = 255.0f;
const D3DXVECTOR3 model_up(0, 1, 0);

std::int32_t alpha_byte(std::uint32_t argb)
{
    return std::int32_t(argb >> 24);
}

// trunc(alpha x k), limited to a byte (not a number: 0).
std::int32_t scaled_alpha(std::int32_t alpha, float k)
{
    const float scaled = float(alpha) * k;
    return scaled > 0 ? std::int32_t(std::min(scaled, model_byte_range)) : 0;
}

// The turn of +Y onto the direction; identity for a direction of no length.
D3DXQUATERNION up_onto(const D3DXVECTOR3& direction)
{
    D3DXQUATERNION turn(0, 0, 0, 1);
    D3DXVECTOR3 unit;
    if (D3DXVec3Length(&direction) == 0)
        return turn;
    D3DXVec3Normalize(&unit, &direction);
    D3DXVECTOR3 about;
    float angle = 0;
    orvane::axis_angle_between(model_up, unit, about, angle);
    D3DXQuaternionRotationAxis(&turn, &about, angle);
    return turn;
}

D3DXQUATERNION followed_by(const D3DXQUATERNION& first, const D3DXQUATERNION& second)
{
    D3DXQUATERNION both;
    D3DXQuaternionMultiply(&both, &first, &second);
    return both;
}

// 2D texture transform: scaled by the window's size, moved to its corner (third row).
D3DXMATRIX texture_window(const D3DXVECTOR4& uv)
{
    D3DXMATRIX m;
    D3DXMatrixIdentity(&m);
    m._11 = uv.z - uv.x;
    m._22 = uv.w - uv.y;
    m._31 = uv.x;
    m._32 = uv.y;
    return m;
}

} // namespace

CEffectModel::CEffectModel(const SEffectModelDesc& desc, std::int32_t group, double lifetime)
    : CEffect(group, 1, 1, 0.0, model_registration),
      start(desc),
      lifetime(lifetime),
      position(desc.position),
      scale(desc.scale),
      spin(desc.spin),
      topColour(desc.topColour),
      bottomColour(desc.bottomColour),
      uvRect(desc.uvRect)
{
    model.colour = desc.topColour;
}

void CEffectModel::Restart(const SEffectModelDesc& desc)
{
    start = desc;
    position = desc.position;
    scale = desc.scale;
    spin = desc.spin;
    topColour = desc.topColour;
    bottomColour = desc.bottomColour;
    uvRect = desc.uvRect;
    model.colour = desc.topColour;
    time = 0.0;
    seVolume = EffectSeVolume;
    flags &= ~effect_started;
    Register(model_registration);
}

CEffectModel::~CEffectModel()
{
    if (texture)
        texture->Release();
}

bool CEffectModel::Update(double /*dt*/)
{
    if (lifetime <= time)
        return onEnd ? onEnd(*this) : false;
    positionTween.evaluate(position, start.position, time, lifetime);
    scaleTween.evaluate(scale, start.scale, time, lifetime);
    spinTween.evaluate(spin, start.spin, time, lifetime);
    uvTween.evaluate(uvRect, start.uvRect, time, lifetime);
    if (!TweenKeeps(topColourTween) || !TweenKeeps(bottomColourTween))
        UpdateColours();
    if (!TweenKeeps(alphaTween))
        UpdateAlpha();
    return true;
}

void CEffectModel::UpdateColours()
{
    const D3DXVECTOR4 top_start = ColorToFloat4(start.topColour), bottom_start = ColorToFloat4(start.bottomColour);
    D3DXVECTOR4 top = top_start, bottom = bottom_start;
    topColourTween.evaluate(top, top_start, time, lifetime);
    bottomColourTween.evaluate(bottom, bottom_start, time, lifetime);
    const std::uint32_t new_top = ColorFromFloat4(top.x, top.y, top.z, top.w);
    const std::uint32_t new_bottom = ColorFromFloat4(bottom.x, bottom.y, bottom.z, bottom.w);
    if (new_top == topColour && new_bottom == bottomColour)
        return;
    if (new_top == new_bottom)
        model.SetColour(new_top);
    else
        model.SetRingColors(ColorToFloat4(new_top), ColorToFloat4(new_bottom), ringColourEase);
    topColour = new_top;
    bottomColour = new_bottom;
}

void CEffectModel::UpdateAlpha()
{
    float k = 1.0f;
    alphaTween.evaluate(k, 1.0f, time, lifetime);
    const std::int32_t top = scaled_alpha(alpha_byte(start.topColour), k);
    const std::int32_t bottom = scaled_alpha(alpha_byte(start.bottomColour), k);
    if (top == alpha_byte(topColour) && bottom == alpha_byte(bottomColour))
        return;
    if (top == bottom)
        model.SetAlpha(top);
    else
        model.SetRingAlpha(top, bottom, ringAlphaEase);
    topColour = (topColour & 0x00FFFFFFu) | std::uint32_t(top) << 24;
    bottomColour = (bottomColour & 0x00FFFFFFu) | std::uint32_t(bottom) << 24;
}

D3DXMATRIX& CEffectModel::BuildWorld(D3DXMATRIX& out) const
{
    D3DXQUATERNION turn;
    if (aimAxis) {
        turn = {0, 0, 0, 1};
        if (spin != 0)
            D3DXQuaternionRotationAxis(&turn, &model_up, spin);
        turn = followed_by(turn, up_onto(axis));
    } else {
        D3DXQuaternionRotationAxis(&turn, &axis, spin);
    }
    if (faceCamera)
        turn = followed_by(turn, up_onto(-GetEffectView().forward));
    D3DXMatrixTransformation(&out, nullptr, nullptr, &scale, nullptr, &turn, &position);
    return out;
}

bool CEffectModel::Draw()
{
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!device)
        return true;
    D3DXMATRIX world;
    D3D_SetTransform(D3DTS_WORLD, &BuildWorld(world));
    D3DTextureStageStateGuard transform_flags(D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_COUNT2);
    const D3DXMATRIX window = texture_window(uvRect);
    D3D_SetTransform(D3DTS_TEXTURE0, &window);
    if (const HRESULT result = device->SetTexture(0, texture ? texture->texture : nullptr); FAILED(result))
        orvane::d3d::log_failure("D3D_SetTexture", result);
    D3DStateGuard culling(D3DRS_CULLMODE, cull ? D3DCULL_CCW : D3DCULL_NONE);
    D3DStateGuard depth(D3DRS_ZENABLE, depthTest ? TRUE : FALSE);
    D3DSamplerStateGuard address_u(D3DSAMP_ADDRESSU, DWORD(addressMode));
    D3DSamplerStateGuard address_v(D3DSAMP_ADDRESSV, DWORD(addressMode));
    if (clip) {
        device->SetClipPlane(0, clipPlane);
        D3DStateGuard clipping(D3DRS_CLIPPLANEENABLE, 1);
        model.Draw();
    } else {
        model.Draw();
    }
    return true;
}

#include "effect/toolkit/billboard_kinds.h"

#include "device/d3d/app/d3d_app.h"
#include "effect/toolkit/screen_quad.h"
#include "foundation/runtime/directions.h"
#include "platform/d3dx/d3dx_quaternion.h"

#include <cmath>

namespace {

const D3DXVECTOR3 up_axis(0, 1, 0);
const D3DXVECTOR3 depth_axis(0, 0, 1);

// trunc(value) limited to 0..limit; not a number counts as 0.
std::uint32_t whole_frames(double value, std::uint32_t limit)
{
    if (!(value > 0))
        return 0;
    return value >= double(limit) ? limit : std::uint32_t(value);
}

bool shows_frames(const SSpriteAnim& anim)
{
    return anim.frameCount != 0 && anim.columns != 0;
}

// The frame rectangle placed inside the sheet rectangle the tweens left in the current uv.
void show_sprite_frame(CBillboard& particle, const SSpriteAnim& anim)
{
    const D3DXVECTOR4 sheet = particle.current.uv;
    const D3DXVECTOR4 frame = SpriteAnimFrameRect(anim, particle.age);
    const float across = sheet.z - sheet.x;
    const float down = sheet.w - sheet.y;
    particle.current.uv = {sheet.x + frame.x * across, sheet.y + frame.y * down, sheet.x + frame.z * across,
                           sheet.y + frame.w * down};
}

// The base update from the sheet's rectangle, then the frame inside it.
bool update_sprite(CBillboard& particle, const SSpriteAnim& anim, double dt)
{
    particle.current.uv = particle.initial.uv;
    if (!particle.CBillboard::Update(dt))
        return false;
    show_sprite_frame(particle, anim);
    return true;
}

// Rotation, then translation to the position: a turn by r about +Y followed by the tilt of +Y onto
// the axis when tilted, r about the axis when not.
D3DXMATRIX primitive_world(bool tiltToAxis, const D3DXVECTOR3& axis, float rotation, const D3DXVECTOR3& position)
{
    D3DXMATRIX world;
    if (!tiltToAxis && rotation == 0) {
        D3DXMatrixTranslation(&world, position.x, position.y, position.z);
        return world;
    }
    D3DXQUATERNION turn;
    if (tiltToAxis) {
        D3DXVECTOR3 tilt_axis;
        float tilt_angle = 0;
        orvane::axis_angle_between(up_axis, axis, tilt_axis, tilt_angle);
        D3DXQUATERNION tilt;
        D3DXQuaternionRotationAxis(&tilt, &tilt_axis, tilt_angle);
        if (rotation != 0) {
            D3DXQUATERNION spin;
            D3DXQuaternionRotationAxis(&spin, &up_axis, rotation);
            D3DXQuaternionMultiply(&turn, &spin, &tilt);
        } else {
            turn = tilt;
        }
    } else {
        D3DXQuaternionRotationAxis(&turn, &axis, rotation);
    }
    D3DXMatrixTransformation(&world, nullptr, nullptr, nullptr, nullptr, &turn, &position);
    return world;
}

// Local +Z onto the axis, then local +Y as near as it goes to the camera about that axis.
D3DXMATRIX camera_facing_world(const D3DXVECTOR3& axis, const D3DXVECTOR3& position)
{
    const D3DApp* app = D3D_GetApp();
    D3DXVECTOR3 to_eye = (app ? app->eye : D3DXVECTOR3(0, 0, 0)) - position;
    D3DXVec3Normalize(&to_eye, &to_eye);
    D3DXVECTOR3 across;
    orvane::orthonormalize(&across, &axis, &to_eye);
    D3DXMATRIX world;
    orvane::rotation_between(&world, &depth_axis, &up_axis, &axis, &across);
    world._41 = position.x;
    world._42 = position.y;
    world._43 = position.z;
    return world;
}

} // namespace

CBBAfter::CBBAfter(const SBillboardDesc& desc, std::int32_t group, double lifetime)
    : CBillboard(desc, lifetime, group), afterImageLifetime(lifetime)
{
}

bool CBBAfter::Update(double dt)
{
    if (!CBillboard::Update(dt))
        return false;
    if (afterImageInterval == 0)
        return true;
    if (std::trunc((age - dt) / afterImageInterval) != std::trunc(age / afterImageInterval))
        return SpawnAfterImage();
    return true;
}

bool CBBAfter::SpawnAfterImage()
{
    auto* copy = new CBillboard(static_cast<const CBillboard&>(*this));
    copy->lifetime = afterImageLifetime;
    copy->flags &= ~(particle_registered | particle_owner_held);
    copy->holdMask = 0;
    copy->age = 0;
    if (register_effect_primitive(copy)) {
        copy->current.position = current.position;
        copy->positionTween.interpolator = &TweenKeep<D3DXVECTOR3, EaseFunction>;
    }
    return true;
}

D3DXVECTOR4 SpriteAnimFrameRect(const SSpriteAnim& anim, double age)
{
    if (!shows_frames(anim))
        return {0, 0, 0, 0};
    // A pass of no duration is over at once, as a tween of none.
    const double progress = anim.duration != 0 ? age / anim.duration : 1.0;
    const double p = anim.ease ? anim.ease(progress) : progress;
    const std::uint32_t n = anim.frameCount;
    std::uint32_t frame = 0;
    if (p <= 1) {
        frame = whole_frames((n + 1) * p, n - 1);
    } else if (anim.mode == 1) {
        frame = whole_frames((p - std::floor(p)) * (n - 0.5), n);
        if (frame >= n)
            frame = 0;
    } else if (anim.mode == 2) {
        frame = n - 1;
    }
    const std::uint32_t cell = frame + anim.firstFrame;
    const float column = float(cell % anim.columns);
    const float row = float(cell / anim.columns);
    return {column * anim.cellWidth, row * anim.cellHeight, column * anim.cellWidth + anim.cellWidth,
            row * anim.cellHeight + anim.cellHeight};
}

bool CBBSprite::Update(double dt)
{
    return update_sprite(*this, anim, dt);
}

int CBBSprite::BuildVertices(void* out)
{
    return shows_frames(anim) ? CBillboard::BuildVertices(out) : 0;
}

int C2DPlane::BuildVertices(void* out)
{
    const EffectView& view = GetEffectView();
    screen_quad_t quad;
    if (projected) {
        if (!project_to_screen(view, view.viewProj, current.position, quad.centre))
            return 0;
        quad.centre.z = current.position.z * quad.centre.rhw;
    } else {
        quad.centre.x = current.position.x;
        quad.centre.y = current.position.y;
        quad.centre.z = current.position.z;
    }
    quad.centre.rhw = 1.0f;
    pivot_offsets(current.pivot, current.size.x, current.size.y, quad);
    quad.rotation = current.rotation;
    quad.diffuse = VertexColour(current.colour);
    quad.uv = TextureRect();
    write_screen_quad(quad, static_cast<BillboardVertex*>(out));
    return 4;
}

bool CTriangle::Draw()
{
    return DrawAlone(D3DPT_TRIANGLELIST, 1);
}

int CTriangle::BuildVertices(void* out)
{
    const EffectView& view = GetEffectView();
    const D3DXMATRIX to_clip = primitive_world(tiltToAxis, axis, current.rotation, current.position) * view.viewProj;
    screen_point_t points[3];
    for (int corner = 0; corner < 3; ++corner)
        if (!project_to_screen(view, to_clip, corners[corner], points[corner]))
            return 0;
    const std::uint32_t alpha = current.colour >> 24;
    const D3DXVECTOR4 base = TextureRect();
    auto* vertices = static_cast<BillboardVertex*>(out);
    for (int corner = 0; corner < 3; ++corner) {
        const screen_point_t& point = points[corner];
        const std::uint32_t colour = (colors[corner] & 0x00FFFFFFu) | ((colors[corner] >> 24) * alpha / 255u) << 24;
        vertices[corner] = {point.x,
                            point.y,
                            point.z,
                            point.rhw,
                            VertexColour(colour),
                            fog_specular(view, point.w),
                            base.x + uvOffsets[corner].x,
                            base.y + uvOffsets[corner].y};
    }
    // Makes the second triangle of the batch's quad pattern empty.
    vertices[3] = vertices[2];
    return 4;
}

CPrimitive::CPrimitive(const SBillboardDesc& desc, std::int32_t group, bool tiltToAxis, const D3DXVECTOR3& axis,
                       double lifetime)
    : CBillboard(desc, lifetime, group), axis(axis), tiltToAxis(tiltToAxis)
{
}

int CPrimitive::BuildVertices(void* out)
{
    const D3DXVECTOR2& size = current.size;
    const D3DXVECTOR2& pivot = current.pivot;
    const float left = -(1 + pivot.x) * size.x, right = (1 - pivot.x) * size.x;
    const float near_edge = (1 + pivot.y) * size.y, far_edge = -(1 - pivot.y) * size.y;
    const D3DXVECTOR3 local[4] = {{left, 0, near_edge}, {right, 0, near_edge}, {left, 0, far_edge}, {right, 0, far_edge}};
    const D3DXMATRIX world = faceCamera ? camera_facing_world(axis, current.position)
                                        : primitive_world(tiltToAxis, axis, current.rotation, current.position);
    D3DXVECTOR3 placed[4];
    D3DXVec3TransformCoordArray(placed, sizeof(D3DXVECTOR3), local, sizeof(D3DXVECTOR3), &world, 4);
    const std::uint32_t colour = VertexColour(current.colour);
    const D3DXVECTOR4 uv = TextureRect();
    const float u[4] = {uv.x, uv.z, uv.x, uv.z};
    const float v[4] = {uv.y, uv.y, uv.w, uv.w};
    auto* vertices = static_cast<PrimitiveVertex*>(out);
    for (int corner = 0; corner < 4; ++corner)
        vertices[corner] = {placed[corner].x, placed[corner].y, placed[corner].z, colour, 0, u[corner], v[corner]};
    return 4;
}

bool CPRSprite::Update(double dt)
{
    return update_sprite(*this, anim, dt);
}

int CPRSprite::BuildVertices(void* out)
{
    return shows_frames(anim) ? CPrimitive::BuildVertices(out) : 0;
}

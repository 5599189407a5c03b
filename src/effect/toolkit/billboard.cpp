#include "effect/toolkit/billboard.h"

#include "device/d3d/app/d3d_app.h"
#include "device/d3d/app/d3d_failure.h"
#include "device/d3d/resources/d3d_texture.h"
#include "effect/toolkit/effect_colour.h"
#include "effect/toolkit/particle_storage.h"
#include "effect/toolkit/screen_quad.h"

SBillboardDesc::SBillboardDesc(const D3DXVECTOR3& position, float width, float height, float rotation,
                               std::uint32_t colour, const D3DXVECTOR4& uv)
    : position(position), size(width, height), rotation(rotation), colour(colour), uv(uv)
{
}

CBillboard::CBillboard(const SBillboardDesc& desc, double lifetime, std::int32_t group)
    : group(group),
      initial(desc),
      lifetime(lifetime),
      initialAlpha(ColorToFloat4(desc.colour).w),
      updateMask(EffectOverlay ? 2 : 1),
      current(desc)
{
}

CBillboard::CBillboard(const CBillboard& source)
    : index(source.index),
      group(source.group),
      initial(source.initial),
      lifetime(source.lifetime),
      initialAlpha(source.initialAlpha),
      flags(source.flags),
      updateMask(source.updateMask),
      drawMask(source.drawMask),
      age(source.age),
      timeScale(source.timeScale),
      texture(source.texture),
      depthTest(source.depthTest),
      current(source.current),
      positionTween(source.positionTween),
      sizeTween(source.sizeTween),
      pivotTween(source.pivotTween),
      rotationTween(source.rotationTween),
      colorTween(source.colorTween),
      alphaTween(source.alphaTween),
      uvTween(source.uvTween),
      holdMask(source.holdMask)
{
    if (texture)
        texture->AddRef();
}

CBillboard::~CBillboard()
{
    if (texture)
        texture->Release();
}

void* CBillboard::operator new(std::size_t size)
{
    return efEffect::take_particle_storage(size);
}

void CBillboard::operator delete(void* storage, std::size_t size)
{
    efEffect::give_back_particle_storage(storage, size);
}

std::uint32_t CBillboard::RunTweens(std::uint32_t which)
{
    std::uint32_t going_on = 0;
    const auto note = [&going_on](std::uint32_t bit, bool on) {
        if (on)
            going_on |= bit;
    };
    if (which & particle_hold::position)
        note(particle_hold::position, positionTween.evaluate(current.position, initial.position, age, lifetime));
    if (which & particle_hold::size)
        note(particle_hold::size, sizeTween.evaluate(current.size, initial.size, age, lifetime));
    if (which & particle_hold::pivot)
        note(particle_hold::pivot, pivotTween.evaluate(current.pivot, initial.pivot, age, lifetime));
    if (which & particle_hold::rotation)
        note(particle_hold::rotation, rotationTween.evaluate(current.rotation, initial.rotation, age, lifetime));
    if (which & particle_hold::colour) {
        bool on = true;
        if (!TweenKeeps(colorTween)) {
            const D3DXVECTOR4 start = ColorToFloat4(initial.colour);
            D3DXVECTOR4 value = start;
            on = colorTween.evaluate(value, start, age, lifetime);
            current.colour = ColorFromFloat4(value.x, value.y, value.z, value.w);
        }
        note(particle_hold::colour, on);
    }
    // After the colour, so the alpha byte is always the alpha tween's.
    if (which & particle_hold::alpha) {
        bool on = true;
        if (!TweenKeeps(alphaTween)) {
            float value = initialAlpha;
            on = alphaTween.evaluate(value, initialAlpha, age, lifetime);
            current.colour = (current.colour & 0x00FFFFFFu) | unit_to_byte(value) << 24;
        }
        note(particle_hold::alpha, on);
    }
    if (which & particle_hold::uv)
        note(particle_hold::uv, uvTween.evaluate(current.uv, initial.uv, age, lifetime));
    return going_on;
}

bool CBillboard::Update(double /*dt*/)
{
    if (age < lifetime) {
        RunTweens(particle_hold::all);
        return true;
    }
    if (holdMask == 0)
        return false;
    holdMask = (holdMask & ~particle_hold::all) | RunTweens(holdMask & particle_hold::all);
    return holdMask != 0;
}

std::uint32_t CBillboard::VertexColour(std::uint32_t argb) const
{
    return group == premultiplied_group ? PremultiplyColor(argb) : argb;
}

D3DXVECTOR4 CBillboard::TextureRect() const
{
    D3DXVECTOR4 uv = current.uv;
    if (texture && texture->tex_width && texture->tex_height) {
        const float across = float(texture->width) / float(texture->tex_width);
        const float down = float(texture->height) / float(texture->tex_height);
        uv = {uv.x * across, uv.y * down, uv.z * across, uv.w * down};
    }
    return uv;
}

int CBillboard::BuildVertices(void* out)
{
    const EffectView& view = GetEffectView();
    screen_quad_t quad;
    if (!project_to_screen(view, view.viewProj, current.position, quad.centre))
        return 0;
    pivot_offsets(current.pivot, view.pixelScale * current.size.x * quad.centre.rhw,
                  view.pixelScale * current.size.y * quad.centre.rhw, quad);
    quad.rotation = current.rotation;
    quad.diffuse = VertexColour(current.colour);
    quad.specular = fog_specular(view, quad.centre.w);
    quad.uv = TextureRect();
    write_screen_quad(quad, static_cast<BillboardVertex*>(out));
    return 4;
}

bool CBillboard::DrawAlone(D3DPRIMITIVETYPE type, UINT count)
{
    BillboardVertex vertices[4];
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!device || BuildVertices(vertices) == 0)
        return false;
    device->SetFVF(GetFVF());
    if (const HRESULT result = device->SetTexture(0, texture ? texture->texture : nullptr); FAILED(result))
        orvane::d3d::log_failure("D3D_SetTexture", result);
    device->DrawPrimitiveUP(type, count, vertices, GetStride());
    return true;
}

bool CBillboard::Draw()
{
    return DrawAlone(D3DPT_TRIANGLESTRIP, 2);
}

effect_screen_rect_t& CBillboard::GetScreenRect(effect_screen_rect_t& out) const
{
    const SBillboardDesc& now = current;
    out = {now.position.x - (1 + now.pivot.x) * now.size.x, now.position.y + (1 + now.pivot.y) * now.size.y,
           now.position.x + (1 - now.pivot.x) * now.size.x, now.position.y - (1 - now.pivot.y) * now.size.y};
    return out;
}

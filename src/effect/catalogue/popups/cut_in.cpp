#include "effect/catalogue/popups/cut_in.h"

#include "core/view_rect.h"
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/resources/d3d_texture.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/catalogue/popups/cut_in_backdrops.h"
#include "effect/factory/factory_sounds.h"
#include "effect/registry/state_guards.h"
#include "effect/toolkit/effect_view.h"
#include "foundation/files/path_table.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace efEffect {
namespace {

constexpr std::int32_t cut_in_group = 8;
// Registry mode 3: appended at the end, never in a freed slot.
constexpr std::int32_t cut_in_append = 3;
// The view distance whose projected depth the pictures are drawn at.
constexpr float cut_in_depth_distance = 5.0f;
// Half the picture's height on the 1280 x 720 design.
constexpr float cut_in_half_height = 512.0f;
constexpr float cut_in_after_image_alpha = 0.4f;
constexpr int cut_in_image_category = 18;   // "bmp\%s" ".png", then ".jpg"
constexpr int cut_in_texture_category = 20; // "bmp\effect\%s" ".png"

float viewport_diagonal(const D3DVIEWPORT9& viewport)
{
    return std::sqrt(float(viewport.Width) * float(viewport.Width) + float(viewport.Height) * float(viewport.Height));
}

D3DVIEWPORT9 device_viewport()
{
    D3DVIEWPORT9 viewport{};
    if (IDirect3DDevice9* device = D3D_GetDevice())
        device->GetViewport(&viewport);
    return viewport;
}

bool is_relative(const std::string& path)
{
    return !path.empty() && path[0] != '\\' && path[0] != '/' && !(path.size() > 1 && path[1] == ':');
}

// The image file of a picture name: the image folder, and once more the effect texture folder when
// that still leaves a relative path.
std::string cut_in_picture_path(const std::string& name)
{
    const char* first = orvane::resolve_resource_path(orvane::data_path_table, cut_in_image_category, name.c_str());
    std::string path = first ? first : "";
    if (is_relative(path)) {
        const char* second = orvane::resolve_resource_path(orvane::data_path_table, cut_in_texture_category, path.c_str());
        path = second ? second : "";
    }
    return path;
}

// The depth a 2D quad needs to sit at view distance `distance` in front of the camera's look-at.
float projected_depth(float distance)
{
    const D3DApp* app = D3D_GetApp();
    if (!app)
        return D3D_Depth2D();
    const D3DXVECTOR3 point(app->look_at.x, app->look_at.y, distance);
    D3DXVECTOR3 projected;
    D3DXVec3TransformCoord(&projected, &point, &app->projection);
    return projected.z;
}

std::uint8_t alpha_byte(float alpha)
{
    return std::uint8_t(std::clamp(alpha, 0.0f, 255.0f));
}

// Puts the 2D drawing depth back when the draw ends.
class depth_2d_scope {
public:
    explicit depth_2d_scope(float depth) : saved_(D3D_Depth2D()) { D3D_Depth2D() = depth; }
    ~depth_2d_scope() { D3D_Depth2D() = saved_; }
    depth_2d_scope(const depth_2d_scope&) = delete;
    depth_2d_scope& operator=(const depth_2d_scope&) = delete;

private:
    float saved_;
};

} // namespace

CCutIn::CCutIn(std::int32_t picture, std::int32_t letter, std::int32_t secondPicture, float opacity,
               const D3DXVECTOR3& position, const D3DXVECTOR2& scale, bool mirrored, bool sound)
    : CCatalogueEffect(cut_in_group, registration::by_holder),
      viewScale(float(orvane::core::view_scale())),
      opacity(opacity),
      mirrored(mirrored)
{
    Register(cut_in_append);
    load_picture(0, cut_in_picture_name(picture, letter));
    if (secondPicture != 0)
        load_picture(1, cut_in_lettered_name(secondPicture, letter));

    const cut_in_layout_t layout = cut_in_layout(picture, secondPicture != 0);
    offsets = {layout.first, layout.second};
    if (layout.animated) {
        const D3DVIEWPORT9 viewport = device_viewport();
        const float diagonal = viewport_diagonal(viewport);
        sweep = cut_in_sweep(layout, diagonal, trailLength * trailInterval);
        for (int which = 0; which < 2; ++which) {
            const std::vector<D3DXVECTOR3>& keys = which == 0 ? sweep.firstKeys : sweep.secondKeys;
            trails[std::size_t(which)].positions.fill(keys.front());
            trails[std::size_t(which)].sizes.fill({1, 1});
        }
        make_backdrops(diagonal, viewport, cut_in_backdrop_rotation(layout.exit));
    } else {
        for (trail_t& trail : trails) {
            trail.positions.fill(position);
            trail.sizes.fill(scale);
        }
    }

    if (sound) {
        orvane::effect::play_sound("ef70z2");
        orvane::effect::play_sound("ef906", 0.9);
        orvane::effect::play_sound("ef907", 0.9);
    } else {
        orvane::effect::play_sound("ef720");
    }
}

CCutIn::~CCutIn()
{
    for (owned_particle_t& backdrop : backdrops)
        backdrop.reset();
    for (D3DTexture*& texture : pictures) {
        if (texture)
            texture->Release();
        texture = nullptr;
    }
}

// A picture keeps its full resolution: it is loaded without the field-detail reduction the
// effect textures take, and the slot holds a reference of its own beside the asset list's.
void CCutIn::load_picture(int which, const std::string& name)
{
    const std::string path = cut_in_picture_path(name);
    if (path.empty())
        return;
    D3DTexture* loaded = nullptr;
    if (FAILED(D3D_LoadTexture(path.c_str(), &loaded, 0, ChooseEffectTextureFormat(path.c_str()), D3DPOOL_MANAGED)) ||
        !loaded)
        return;
    assets.textures.push_back(loaded);
    load_effect_texture(pictures[std::size_t(which)], path.c_str());
}

void CCutIn::make_backdrops(float diagonal, const D3DVIEWPORT9& viewport, float rotation)
{
    const D3DXVECTOR2 centre(float(viewport.X) + float(viewport.Width) / 2, float(viewport.Y) + float(viewport.Height) / 2);
    for (int which = 0; which < 2; ++which)
        backdrops[std::size_t(which)] = make_cut_in_backdrop(which, centre, diagonal, rotation);
    spawn_cut_in_glow(centre, diagonal, rotation);
}

bool CCutIn::Update(double dt)
{
    const double t = time;
    if (!sweep.durations.empty()) {
        double start = 0.0;
        for (std::size_t i = 0; i < sweep.durations.size(); ++i) {
            const double end = start + sweep.durations[i];
            const EaseFunction curve = sweep.curves[i];
            if (!curve) {
                if (t >= end)
                    return false;
                trails[0].positions[0] = sweep.firstKeys[i];
                trails[1].positions[0] = sweep.secondKeys[i];
                flash = sweep.flashKeys[i];
                break;
            }
            if (end > t) {
                const float tau = float((t - start) / sweep.durations[i]);
                const float eased = curve(tau);
                trails[0].positions[0] = sweep.firstKeys[i] + (sweep.firstKeys[i + 1] - sweep.firstKeys[i]) * eased;
                trails[1].positions[0] = sweep.secondKeys[i] + (sweep.secondKeys[i + 1] - sweep.secondKeys[i]) * eased;
                flash = sweep.flashKeys[i] + (sweep.flashKeys[i + 1] - sweep.flashKeys[i]) * tau;
                break;
            }
            start = end;
        }
    }
    for (owned_particle_t& backdrop : backdrops)
        age_owned_particle(backdrop, dt, updateMask);
    age_trails(t, dt);
    return true;
}

// Every after-image moves one entry older per interval crossed; more shifts than entries leave
// every entry on the newest, so the count is capped there.
void CCutIn::age_trails(double t, double dt)
{
    const std::uint32_t shifts = std::min<std::uint32_t>(ticks_in_frame(t, dt, trailInterval), trailLength);
    for (std::uint32_t n = 0; n < shifts; ++n)
        for (trail_t& trail : trails) {
            std::copy_backward(trail.positions.begin(), trail.positions.end() - 1, trail.positions.end());
            std::copy_backward(trail.sizes.begin(), trail.sizes.end() - 1, trail.sizes.end());
        }
}

bool CCutIn::Draw()
{
    D3DTexture* first = pictures[0];
    if (opacity == 0.0f || !first)
        return true;
    depth_2d_scope depth(projected_depth(cut_in_depth_distance));
    const D3DVIEWPORT9 viewport = device_viewport();
    D3DTextureStageStateGuard modulate(D3DTSS_COLOROP, D3DTOP_MODULATE);
    D3DStateGuard source(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    D3DStateGuard destination(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    D3DStateGuard depthTest(D3DRS_ZENABLE, FALSE);
    D3DStateGuard depthWrites(D3DRS_ZWRITEENABLE, FALSE);
    draw_backdrops();
    const float aspect = first->image_height ? float(first->image_width) / float(first->image_height) : 1.0f;
    draw_picture(1, aspect, viewport);
    draw_picture(0, aspect, viewport);
    return true;
}

void CCutIn::draw_backdrops()
{
    D3DSamplerStateGuard wrapU(D3DSAMP_ADDRESSU, D3DTADDRESS_WRAP);
    D3DSamplerStateGuard wrapV(D3DSAMP_ADDRESSV, D3DTADDRESS_WRAP);
    D3DStateGuard additive(D3DRS_DESTBLEND, D3DBLEND_ONE);
    for (owned_particle_t& backdrop : backdrops)
        if (backdrop) {
            backdrop->current.position.z = D3D_Depth2D();
            backdrop->Draw();
        }
}

// The oldest after-image first, so that the picture itself lies on top.
void CCutIn::draw_picture(int which, float aspect, const D3DVIEWPORT9& viewport) const
{
    D3DTexture* texture = pictures[std::size_t(which)];
    if (!texture)
        return;
    const EffectView& view = GetEffectView();
    const D3DXVECTOR2& offset = offsets[std::size_t(which)];
    const trail_t& trail = trails[std::size_t(which)];
    // Mirrored pictures read their image from right to left into the same rectangle.
    const RECT whole{0, 0, LONG(texture->image_width), LONG(texture->image_height)};
    const RECT reversed{whole.right, 0, 0, whole.bottom};
    const float fade = flash < 0.5f ? 1.0f : 2.0f - 2.0f * flash;
    for (int entry = trailLength - 1; entry >= 0; --entry) {
        const D3DXVECTOR2 size = trail.sizes[std::size_t(entry)] * viewScale;
        const LONG halfWidth = LONG(cut_in_half_height * size.x * aspect);
        const LONG halfHeight = LONG(cut_in_half_height * size.y);
        const D3DXVECTOR3& position = trail.positions[std::size_t(entry)];
        const LONG x = LONG(position.x + size.x * offset.x + view.halfWidth + float(viewport.X));
        const LONG y = LONG(position.y + size.y * offset.y + view.halfHeight + float(viewport.Y));
        const RECT rect{x - halfWidth, y - halfHeight, x + halfWidth, y + halfHeight};
        const float share = float(trailLength - entry) / float(trailLength);
        const float alpha = 255.0f * share * opacity * fade * (entry == 0 ? 1.0f : cut_in_after_image_alpha);
        const std::uint32_t a = alpha_byte(alpha);
        if (a == 0)
            continue;
        const RECT* source = mirrored ? &reversed : nullptr;
        D3DTexture::DrawRect(texture, rect, source, D3DCOLOR(a << 24 | 0x00FFFFFFu), 0.0f);
        if (flash > 0.0f) {
            const std::uint32_t w = alpha_byte(255.0f * flash);
            D3DTextureStageStateGuard brighten(D3DTSS_COLOROP, D3DTOP_MODULATE4X);
            D3DStateGuard additive(D3DRS_DESTBLEND, D3DBLEND_ONE);
            D3DTexture::DrawRect(texture, rect, source, D3DCOLOR(a << 24 | w << 16 | w << 8 | w), 0.0f);
        }
    }
}

void SpawnCutIn(std::int32_t picture, std::int32_t letter, float scale, std::int32_t direction, bool sound)
{
    {
        EffectOverlayScope overlay;
        new CCutIn(picture, letter, 0, 1.0f, {0, 0, 0}, {scale, scale}, direction < 0, sound);
    }
    EffectOverlay = false;
}

} // namespace efEffect

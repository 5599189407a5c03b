// One field frame: the reflection and under-water passes into their targets, the background
// and the scene pass into the scene target, the glare composite, the render hook's closing stage.
#include "scene/field/field_frame.h"

#include "device/d3d/app/d3d_app.h"
#include "device/d3d/resources/d3d_texture.h"
#include "scene/field/field_background.h"
#include "scene/field/field_brightness.h"
#include "scene/field/field_glare.h"
#include "scene/field/field_map.h"
#include "scene/field/field_material.h"
#include "scene/field/field_resources.h"
#include "scene/field/field_scene_pass.h"
#include "scene/field/field_subset_draw.h"
#include "scene/field/field_water_area.h"
#include "scene/field/model.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace orvane::scene {

namespace {

struct sky_vertex_t {
    float x, y, z;
    D3DCOLOR colour;
    float u, v;
};
constexpr DWORD sky_fvf = D3DFVF_XYZ | D3DFVF_DIFFUSE | D3DFVF_TEX1;

// The view and projection of the device and the device layer's copies, put back on request.
struct camera_matrices_t {
    D3DXMATRIX view, projection;

    static camera_matrices_t read(const D3DApp& app) { return {app.view, app.projection}; }
    void back() const
    {
        D3D_SetTransform(D3DTS_VIEW, &view);
        D3D_SetTransform(D3DTS_PROJECTION, &projection);
    }
};

class field_frame_t {
public:
    field_frame_t(IDirect3DDevice9& device, D3DApp& app, D3DTexture* target, const core::SFieldSetting* setting,
                  const RECT* rect, CFieldMap* map)
        : device_(device), app_(app), state_(field_render_state()), target_(target), setting_(setting), map_(map)
    {
        rect_ = frame_rect(rect);
    }
    ~field_frame_t()
    {
        if (remembered_)
            remembered_->Release();
    }
    field_frame_t(const field_frame_t&) = delete;
    field_frame_t& operator=(const field_frame_t&) = delete;

    void run();

private:
    void set(D3DRENDERSTATETYPE state, DWORD value) { device_.SetRenderState(state, value); }
    DWORD get(D3DRENDERSTATETYPE state) const
    {
        DWORD value = 0;
        device_.GetRenderState(state, &value);
        return value;
    }
    D3DTexture* texture(SFieldRenderState::texture_slot_t slot) const { return state_.textures[slot]; }
    D3DTexture* scene_target() const { return texture(SFieldRenderState::scene) ? texture(SFieldRenderState::scene) : target_; }
    RECT frame_rect(const RECT* rect) const;
    void frame_states();
    void read_lighting();
    // Clears colour and depth (and stencil when there is one).
    void clear_all(D3DCOLOR colour) const;
    void bind(D3DTexture* texture, const RECT* viewport) const;
    // Binds the water view's target over the part its water reads and narrows the projection
    // to it; false (nothing bound) when no water is in sight.
    bool bind_water_view(D3DTexture* target, float projection_y);
    void reflection_pass();
    void reflected_sky(const mirrored_camera_t& mirror);
    void under_water_pass();
    void background();
    void scene(std::uint32_t pass)
    {
        state_.pass_id = pass;
        DrawFieldScene(map_);
        state_.pass_id = 0;
    }
    // The scene pass in the field's brightness.
    void faded_scene();

    IDirect3DDevice9& device_;
    D3DApp& app_;
    SFieldRenderState& state_;
    D3DTexture* target_;
    const core::SFieldSetting* setting_;
    CFieldMap* map_;
    RECT rect_{};
    IDirect3DSurface9* remembered_ = nullptr;
    DWORD lighting_ = 0, ambient_ = 0, fog_ = 0, fog_colour_ = 0;
    D3DCOLOR light_colour_ = 0xFFFFFFFF;
    std::optional<view_area_t> water_;
};

RECT field_frame_t::frame_rect(const RECT* rect) const
{
    if (rect)
        return *rect;
    if (const D3DTexture* target = scene_target())
        return {0, 0, LONG(target->tex_width), LONG(target->tex_height)};
    return {0, 0, LONG(app_.present_params.BackBufferWidth), LONG(app_.present_params.BackBufferHeight)};
}

void field_frame_t::frame_states()
{
    device_.SetSamplerState(0, D3DSAMP_ADDRESSU, D3DTADDRESS_WRAP);
    device_.SetSamplerState(0, D3DSAMP_ADDRESSV, D3DTADDRESS_WRAP);
    set(D3DRS_ALPHABLENDENABLE, FALSE);
    set(D3DRS_ALPHATESTENABLE, FALSE);
    set(D3DRS_ALPHAFUNC, D3DCMP_GREATEREQUAL);
    set(D3DRS_ALPHAREF, 96);
    set(D3DRS_ZENABLE, D3DZB_TRUE);
    for (const auto& [stage, type, value] : field_texture_stages)
        device_.SetTextureStageState(stage, type, value);
}

void field_frame_t::read_lighting()
{
    lighting_ = get(D3DRS_LIGHTING);
    ambient_ = get(D3DRS_AMBIENT);
    fog_ = get(D3DRS_FOGENABLE);
    fog_colour_ = get(D3DRS_FOGCOLOR);
    BOOL enabled = FALSE;
    D3DLIGHT9 light{};
    if (lighting_ && SUCCEEDED(device_.GetLightEnable(0, &enabled)) && enabled && SUCCEEDED(device_.GetLight(0, &light)))
        light_colour_ = FieldColourOf(light.Diffuse);
}

void field_frame_t::clear_all(D3DCOLOR colour) const
{
    const DWORD stencil = DepthHasStencil() ? D3DCLEAR_STENCIL : 0;
    device_.Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER | stencil, colour, 1.0f, 0);
}

void field_frame_t::bind(D3DTexture* texture, const RECT* viewport) const
{
    D3D_SetRenderTarget(texture);
    if (!viewport)
        return;
    const D3DVIEWPORT9 area{DWORD(viewport->left), DWORD(viewport->top), DWORD(viewport->right - viewport->left),
                            DWORD(viewport->bottom - viewport->top), 0.0f, 1.0f};
    D3D_SetViewport(&area);
}

bool field_frame_t::bind_water_view(D3DTexture* target, float projection_y)
{
    if (!target || !water_)
        return false;
    const UINT width = target->tex_width, height = target->tex_height;
    const RECT part = TargetPart(*water_, width, height);
    if (part.right <= part.left || part.bottom <= part.top)
        return false;
    bind(target, &part);
    D3DXMATRIX projection = app_.projection;
    projection._22 = projection_y;
    if (part.left != 0 || part.top != 0 || part.right != LONG(width) || part.bottom != LONG(height))
        projection = CroppedProjection(projection, part, width, height);
    D3D_SetTransform(D3DTS_PROJECTION, &projection);
    return true;
}

void field_frame_t::reflection_pass()
{
    const camera_matrices_t saved = camera_matrices_t::read(app_);
    if (!bind_water_view(texture(SFieldRenderState::reflection), -app_.projection._22))
        return;
    D3DCOLOR clear = 0xFF000000;
    if (setting_ && setting_->bg_color != 0)
        clear = setting_->bg_color;
    else if (fog_)
        clear = fog_colour_;
    clear_all(clear);

    const mirrored_camera_t mirror = MirrorFieldCamera(app_.eye, app_.look_at, state_.water_point, state_.water_normal);
    D3DXMATRIX view;
    D3DXMatrixLookAtLH(&view, &mirror.eye, &mirror.look_at, &mirror.up);
    D3D_SetTransform(D3DTS_VIEW, &view);
    if (texture(SFieldRenderState::sky))
        reflected_sky(mirror);

    set(D3DRS_LIGHTING, lighting_);
    set(D3DRS_AMBIENT, ambient_);
    set(D3DRS_FOGENABLE, fog_);
    device_.SetClipPlane(0, &state_.water_plane.a);
    set(D3DRS_CLIPPLANEENABLE, D3DCLIPPLANE0);
    scene(field_pass::reflection);
    saved.back();
    set(D3DRS_CLIPPLANEENABLE, 0);
}

void field_frame_t::reflected_sky(const mirrored_camera_t& mirror)
{
    const auto mean = [](D3DCOLOR a, D3DCOLOR b) {
        D3DCOLOR out = 0;
        for (const int shift : {0, 8, 16, 24})
            out |= ((((a >> shift) & 0xFF) + ((b >> shift) & 0xFF)) / 2) << shift;
        return out;
    };
    set(D3DRS_CULLMODE, D3DCULL_NONE);
    set(D3DRS_LIGHTING, FALSE);
    set(D3DRS_AMBIENT, 0xFFFFFFFF);
    set(D3DRS_FOGENABLE, FALSE);
    set(D3DRS_ZENABLE, D3DZB_FALSE);
    set(D3DRS_ZWRITEENABLE, FALSE);
    D3DXMATRIX turn, move, world;
    D3DXMatrixRotationAxis(&turn, &mirror.axis, mirror.angle);
    D3DXMatrixTranslation(&move, state_.water_point.x, state_.water_point.y, state_.water_point.z);
    world = turn * move;
    D3D_SetTransform(D3DTS_WORLD, &world);

    const std::array<float, 4>& size = setting_ ? setting_->sky_size : core::SFieldSetting().sky_size;
    const double time = map_ && map_->model ? map_->model->local_time : 0.0;
    const float s = setting_ ? float(time * setting_->sky_scroll_u) : 0.0f;
    const float t = setting_ ? float(time * setting_->sky_scroll_v) : 0.0f;
    const float x = size[0], h = size[1], z = size[2], tiles = size[3];
    const D3DCOLOR colour = mean(light_colour_, ambient_);
    sky_vertex_t quad[4] = {{-x, h, -z, colour, s, t + tiles},
                            {-x, h, z, colour, s, t},
                            {x, h, -z, colour, s + tiles, t + tiles},
                            {x, h, z, colour, s + tiles, t}};
    D3DTexture::DrawPrimitive(texture(SFieldRenderState::sky), sky_fvf, quad, sizeof(sky_vertex_t));
    if (fog_) {
        // A veil of fog over the sky, in the blend factors the device holds.
        for (sky_vertex_t& vertex : quad)
            vertex.colour = (fog_colour_ & 0xFFFFFF) | 0x80000000;
        set(D3DRS_ALPHABLENDENABLE, TRUE);
        D3DTexture::DrawPrimitive(nullptr, sky_fvf, quad, sizeof(sky_vertex_t));
        set(D3DRS_ALPHABLENDENABLE, FALSE);
    }
    set(D3DRS_ZENABLE, D3DZB_TRUE);
    set(D3DRS_ZWRITEENABLE, TRUE);
}

void field_frame_t::under_water_pass()
{
    const camera_matrices_t saved = camera_matrices_t::read(app_);
    if (!bind_water_view(texture(SFieldRenderState::under_water), app_.projection._22))
        return;
    clear_all(0xFFFFFFFF);
    scene(field_pass::under_water);
    saved.back();
}

void field_frame_t::background()
{
    if (!setting_)
        return;
    D3DTexture* image = texture(SFieldRenderState::background);
    const D3DCOLOR colour = FieldBackgroundColour(*setting_, fog_ ? fog_colour_ : 0xFF000000);
    if (!image) {
        clear_all(colour);
        return;
    }
    const DWORD stencil = DepthHasStencil() ? D3DCLEAR_STENCIL : 0;
    const DWORD target = setting_->bg_form == field_background::landscape ? D3DCLEAR_TARGET : 0;
    device_.Clear(0, nullptr, target | D3DCLEAR_ZBUFFER | stencil, colour, 1.0f, 0);
    // The opaque floor replaces what it covers, so the background's pixels it would hide need
    // not be drawn: it waits for the floor and is drawn where the floor left the depth cleared.
    // Not when the first opaque run's pockets blend over it before the floor, nor when a floor
    // subset leaves its pixels out of the depth buffer. (The pass's opening hook stage draws
    // nothing: the 3D layer's and the field objects' hooks leave stage 32 alone.)
    if (!(state_.features & field_feature::pocket) && !state_.floor_without_depth) {
        state_.background_behind_floor = field_background_draw_t{image, colour, setting_, rect_, lighting_, fog_};
        return;
    }
    DrawFieldBackground(*image, colour, *setting_, rect_, lighting_, fog_);
}

void field_frame_t::faded_scene()
{
    const float level = std::clamp(field_brightness(), 0.0f, 1.0f);
    if (!(level < 1.0f)) {
        scene(0);
        return;
    }
    // The light and the ambient colour are dimmed, so what is lit darkens and what glows of
    // itself keeps its glow.
    D3DLIGHT9 light{};
    BOOL enabled = FALSE;
    const bool lit = SUCCEEDED(device_.GetLightEnable(0, &enabled)) && enabled && SUCCEEDED(device_.GetLight(0, &light));
    if (lit) {
        D3DLIGHT9 dimmed = light;
        for (D3DCOLORVALUE* colour : {&dimmed.Diffuse, &dimmed.Specular, &dimmed.Ambient}) {
            colour->r *= level;
            colour->g *= level;
            colour->b *= level;
        }
        device_.SetLight(0, &dimmed);
    }
    D3DCOLOR ambient = ambient_ & 0xFF000000;
    for (const int shift : {0, 8, 16})
        ambient |= D3DCOLOR(std::lround(((ambient_ >> shift) & 0xFF) * level)) << shift;
    set(D3DRS_AMBIENT, ambient);
    scene(0);
    if (lit)
        device_.SetLight(0, &light);
    set(D3DRS_AMBIENT, ambient_);
}

void field_frame_t::run()
{
    device_.GetRenderTarget(0, &remembered_);
    frame_states();
    read_lighting();
    if (texture(SFieldRenderState::reflection) || texture(SFieldRenderState::under_water))
        water_ = FieldWaterArea(app_.view * app_.projection);
    reflection_pass();
    under_water_pass();
    bind(scene_target(), &rect_);
    background();
    faded_scene();
    // A pass the hook ended before its floor leaves the background still waiting.
    DrawFieldBackgroundBehindFloor();
    ComposeFieldGlare(target_, rect_, setting_);
    if (state_.render_hook)
        state_.render_hook(core::field_closing_stage, 0, nullptr, state_.hook_user);
    if (remembered_)
        device_.SetRenderTarget(0, remembered_);
}

} // namespace

float& field_brightness()
{
    static float level = 1.0f;
    return level;
}

mirrored_camera_t MirrorFieldCamera(const D3DXVECTOR3& eye, const D3DXVECTOR3& look_at, const D3DXVECTOR3& water_point,
                                    const D3DXVECTOR3& water_normal)
{
    D3DXVECTOR3 n;
    D3DXVec3Normalize(&n, &water_normal);
    const auto mirrored = [&](const D3DXVECTOR3& p) {
        const D3DXVECTOR3 offset = p - water_point;
        const D3DXVECTOR3 foot = p - n * D3DXVec3Dot(&offset, &n);
        return foot * 2.0f - p;
    };
    mirrored_camera_t camera;
    camera.eye = mirrored(eye);
    camera.look_at = mirrored(look_at);
    const D3DXVECTOR3 up(0, 1, 0);
    D3DXVec3Cross(&camera.axis, &up, &n);
    const float length = D3DXVec3Length(&camera.axis);
    if (length < 1e-6f) {
        camera.axis = D3DXVECTOR3(-1, 0, 0);
        camera.angle = 0;
    } else {
        camera.axis = camera.axis * (1.0f / length);
        camera.angle = std::asin(std::min(length, 1.0f));
        if (n.y < 0)
            camera.angle = std::numbers::pi_v<float> - camera.angle;
    }
    D3DXMATRIX turn;
    D3DXMatrixRotationAxis(&turn, &camera.axis, 2 * camera.angle);
    D3DXVec3TransformNormal(&camera.up, &up, &turn);
    return camera;
}

int DrawFieldMap(D3DTexture* target, const core::SFieldSetting* setting, const RECT* rect, CFieldMap* map)
{
    D3DApp* app = D3D_GetApp();
    if (!app || !app->device)
        return 0;
    if (!map && !CFieldMap::Registry().empty())
        map = CFieldMap::Registry().front();
    if (setting)
        PrepareFieldResources(*setting, map);
    field_frame_t(*app->device, *app, target, setting, rect, map).run();
    return 0;
}

} // namespace orvane::scene

#include "camp/system/change_effect.h"

#include "camp/system/camp_effects.h"
#include "camp/system/camp_system.h"
#include "camp/system/effect_camera.h"
#include "camp/system/solid_flash.h"
#include "core/camera_records.h"
#include "core/ports.h"
#include "core/view_rect.h"
#include "data/tables/config_documents.h"
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/draw/graphic_scopes.h"
#include "effect/factory/catalogue.h"
#include "foundation/types/pre_shared.h"

namespace orvane::camp {

namespace {

constexpr double burst_seconds = 10.0;
constexpr std::int32_t size_config = 72;
constexpr float default_size = 5.0f, size_factor = 0.4f;
// The further arguments of the burst's effects.
constexpr float height_factor = 1.0f;
constexpr bool with_sounds = true;
constexpr std::int32_t burst_group = 5;

// The device's viewport and matrices; what the device does not answer takes its default.
struct device_view_t {
    D3DVIEWPORT9 viewport = graphic::default_viewport();
    D3DXMATRIX projection = *graphic::identity_matrix();
    D3DXMATRIX view = *graphic::identity_matrix();
    D3DXMATRIX world = *graphic::identity_matrix();
};

device_view_t capture_device_view()
{
    device_view_t captured;
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!device)
        return captured;
    D3DVIEWPORT9 viewport;
    if (SUCCEEDED(device->GetViewport(&viewport)))
        captured.viewport = viewport;
    const std::pair<D3DTRANSFORMSTATETYPE, D3DXMATRIX*> matrices[] = {
        {D3DTS_PROJECTION, &captured.projection}, {D3DTS_VIEW, &captured.view}, {D3DTS_WORLD, &captured.world}};
    for (const auto& [state, matrix] : matrices) {
        D3DXMATRIX read;
        if (SUCCEEDED(device->GetTransform(state, &read)))
            *matrix = read;
    }
    return captured;
}

} // namespace

float burst_size()
{
    static const float size = data::config_float(size_config, default_size) * size_factor;
    return size;
}

void spawn_change_burst(const D3DVIEWPORT9& viewport, const D3DXMATRIX& projection, const D3DXMATRIX& view,
                        const D3DXMATRIX& world)
{
    if (viewport.Width == 0 || viewport.Height == 0)
        return;
    using graphic::raw_camera_t;
    const raw_camera_t& camera = *graphic::default_camera();
    const D3DXVECTOR3 centre(camera[raw_camera_t::x], camera[raw_camera_t::y], camera[raw_camera_t::z]);
    D3DXVECTOR3 depth;
    D3DXVec3Project(&depth, &centre, &viewport, &projection, &view, &world);
    const core::view_rect_t& screen = core::view_rect();
    const float scale = float(core::view_scale());
    const D3DXVECTOR3 point(float(screen.left) + burst_x * scale, float(screen.top) + burst_y * scale, depth.z);
    D3DXVECTOR3 position;
    if (!D3DXVec3Unproject(&position, &point, &viewport, &projection, &view, &world))
        return;
    for (const std::uint32_t colour : burst_colours)
        effect::catalogue().CUpper(position, colour, height_factor, with_sounds, burst_group, burst_size());
}

void play_change_effect(system_t& system)
{
    pre_shared::make_pre_shared<solid_flash_t>(system);
    if (system.io_ptr->in_dungeon()) {
        for (const char* sound : {"ef064", "ef109", "ef802"})
            core::shell_port().play_sound(sound);
        return;
    }
    acquire_effects(system, burst_seconds);
    with_effect_camera([] {
        const device_view_t captured = capture_device_view();
        spawn_change_burst(captured.viewport, captured.projection, captured.view, captured.world);
    });
}

} // namespace orvane::camp

#include "camp/system/effect_camera.h"

#include "core/display_aspect.h"
#include "data/tables/config_documents.h"
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/draw/graphic_scopes.h"
#include "foundation/runtime/directions.h"

#include <numbers>

namespace orvane::camp {

namespace {

constexpr std::int32_t pitch_config = 71;
constexpr float default_pitch_degrees = 25.0f;
constexpr double wide_aspect = 16.0 / 9.0;

} // namespace

effect_camera_t make_effect_camera(const graphic::raw_camera_t& camera, float pitch_degrees, double aspect)
{
    using graphic::raw_camera_t;
    float distance = camera[raw_camera_t::distance];
    if (aspect > 0.0 && aspect < wide_aspect)
        distance *= float(wide_aspect / aspect);
    const float pitch = pitch_degrees * std::numbers::pi_v<float> / 180.0f;
    effect_camera_t made;
    made.target = D3DXVECTOR3(camera[raw_camera_t::x], camera[raw_camera_t::y], camera[raw_camera_t::z]);
    made.eye = made.target + orbit_point(camera[raw_camera_t::yaw], pitch, -distance);
    return made;
}

const effect_camera_t& effect_camera()
{
    static const effect_camera_t camera =
        make_effect_camera(*graphic::default_camera(), data::config_float(pitch_config, default_pitch_degrees),
                           core::display_aspect());
    return camera;
}

void with_effect_camera(const std::function<void()>& draw)
{
    if (!draw)
        return;
    // Declared in the reverse of the restoring order: world, view, projection, viewport.
    graphic::viewport_keeper_t viewport;
    graphic::transform_keeper_t projection(D3DTS_PROJECTION);
    graphic::transform_keeper_t view(D3DTS_VIEW);
    graphic::transform_keeper_t world(D3DTS_WORLD);
    const effect_camera_t& camera = effect_camera();
    const graphic::_FLDPERS& lens = *graphic::default_perspective();
    D3D_SetCamera(camera.eye, camera.target, D3DXVECTOR3(0, 1, 0));
    D3D_SetPerspective(effect_field_of_view, float(core::display_aspect()), lens[graphic::_FLDPERS::near_z],
                       lens[graphic::_FLDPERS::far_z]);
    const D3DVIEWPORT9 whole = graphic::default_viewport();
    D3D_SetViewport(&whole);
    draw();
}

} // namespace orvane::camp

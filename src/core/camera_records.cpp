#include "core/camera_records.h"

#include <cmath>

namespace orvane::graphic {
namespace {

template <class T>
T& detach(std::shared_ptr<T>& holder)
{
    if (!holder)
        holder = std::make_shared<T>();
    else if (holder.use_count() > 1)
        holder = std::make_shared<T>(*holder);
    return *holder;
}

} // namespace

raw_camera_t& detach_camera(std::shared_ptr<raw_camera_t>& holder) { return detach(holder); }
_FLDPERS& detach_fldpers(std::shared_ptr<_FLDPERS>& holder) { return detach(holder); }

orbit_t orbit_of(float dx, float dy, float dz)
{
    const float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
    return {std::atan2(dx, dz), distance == 0 ? float(M_PI / 2) : std::asin(-dy / distance), distance};
}

const std::shared_ptr<raw_camera_t>& default_camera()
{
    static const std::shared_ptr<raw_camera_t> camera = [] {
        // The look-at point lies at (0, -100, 100) from the eye (0, 100, -100).
        const orbit_t orbit = orbit_of(0, -100, 100);
        auto made = std::make_shared<raw_camera_t>();
        (*made)[raw_camera_t::yaw] = orbit.yaw;
        (*made)[raw_camera_t::pitch] = orbit.pitch;
        (*made)[raw_camera_t::distance] = orbit.distance;
        return made;
    }();
    return camera;
}

const std::shared_ptr<_FLDPERS>& default_perspective()
{
    static const std::shared_ptr<_FLDPERS> perspective =
        std::make_shared<_FLDPERS>(_FLDPERS{{0.7853982f, 1.0f, 1.0f, 2000.0f}});
    return perspective;
}

D3DVECTOR camera_eye(const raw_camera_t& camera)
{
    const float yaw = camera[raw_camera_t::yaw], pitch = camera[raw_camera_t::pitch];
    const float distance = camera[raw_camera_t::distance];
    // (0, 0, -distance) rotated about x by the pitch, then about y by the yaw.
    const float height = distance * std::sin(pitch), back = -distance * std::cos(pitch);
    return {camera[raw_camera_t::x] + back * std::sin(yaw), camera[raw_camera_t::y] + height,
            camera[raw_camera_t::z] + back * std::cos(yaw)};
}

} // namespace orvane::graphic

#include "effect/scene/scene_settings.h"

#include <algorithm>
#include <numbers>

namespace {

constexpr std::int32_t motes_kind = 1;
constexpr float box_extent = 50.0f;
constexpr float motes_height = 20.0f;

bool is_scene_kind(std::int32_t kind)
{
    return kind >= 0 && kind <= 4;
}

// Null, empty or beginning with '*' asks for the kind's own image.
bool names_default_texture(const char* texture)
{
    return !texture || texture[0] == '\0' || texture[0] == '*';
}

// A speed of 0 would give the falling particles endless lives and their sway no number, so
// they would pile up; a huge rate would spawn that many at once. Both are held to a range that
// still looks like weather (a number that is none takes the lowest end).
constexpr float slowest_speed = 0.1f;
constexpr float fastest_speed = 100.0f;
constexpr double highest_rate = 10.0;

float bounded_speed(float speed)
{
    if (!(speed >= slowest_speed))
        return slowest_speed;
    return std::min(speed, fastest_speed);
}

double bounded_rate(double rate)
{
    if (!(rate >= 0))
        return 0;
    return std::min(rate, highest_rate);
}

SSceneAngles angles_from_degrees(float yaw, float pitch, float roll)
{
    return {yaw * scene_degree, pitch * scene_degree, roll * scene_degree};
}

} // namespace

SSceneInfo& GetSceneInfo()
{
    static SSceneInfo info;
    return info;
}

SSceneCamera& GetSceneCamera()
{
    static SSceneCamera camera;
    return camera;
}

void SceneSetInfo(std::int32_t kind, const char* texture, float speed, float size, double rate)
{
    SSceneInfo& info = GetSceneInfo();
    info.kind = kind;
    info.speed = bounded_speed(speed);
    info.size = size;
    info.rate = bounded_rate(rate);
    if (is_scene_kind(kind)) {
        const float height = kind == motes_kind ? motes_height : box_extent;
        info.halfWidth = box_extent;
        info.halfDepth = box_extent;
        info.top = height;
        info.bottom = -height;
    }
    if (names_default_texture(texture))
        info.texture = kind == motes_kind ? "firefly" : "ball_02";
    else
        info.texture = texture;
}

void SceneSetArea(float halfWidth, float top, float bottom)
{
    SSceneInfo& info = GetSceneInfo();
    info.halfWidth = halfWidth;
    info.top = top;
    info.halfDepth = halfWidth;
    info.bottom = bottom;
}

void SceneSetCamera(float yawDegrees, float pitchDegrees, float rollDegrees, double duration)
{
    SSceneCamera& camera = GetSceneCamera();
    const SSceneAngles angles = angles_from_degrees(yawDegrees, pitchDegrees, rollDegrees);
    camera.fromAngles = duration == 0 ? angles : camera.toAngles;
    camera.toAngles = angles;
    camera.duration = duration;
    camera.time = 0;
}

void SceneSetFov(float degrees)
{
    GetSceneCamera().fov = degrees * scene_degree;
}

float SceneFieldOfView()
{
    const float fov = GetSceneCamera().fov;
    return fov == 0 ? std::numbers::pi_v<float> / 3 : fov;
}

#include "interface/actors/actor/camera_focus.h"

#include "core/has_3d.h"
#include "device/d3d/passes/render_pass_3d.h"

#include <algorithm>
#include <cmath>

namespace orvane::Interface {

namespace {

constexpr float on_target = 0.001f;
constexpr float near_target = 5.0f;
constexpr float lead_length = 2.5f;
constexpr float least_near_share = 0.25f;
constexpr std::array<float, 3> at_once{0.0f, 0.0f, 0.0f};

float distance(const D3DXVECTOR3& a, const D3DXVECTOR3& b)
{
    const D3DXVECTOR3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

bool finite(const D3DXVECTOR3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

template <class Weak>
void drop_expired_from_back(std::vector<Weak>& list)
{
    while (!list.empty() && list.back().expired())
        list.pop_back();
}

} // namespace

std::optional<D3DXVECTOR3> camera_focus_t::camera_target() const
{
    const core::has_3d_implement_t* scene = stage.scene();
    if (!scene)
        return std::nullopt;
    const graphic::raw_camera_t& target = *scene->field.target_camera;
    return D3DXVECTOR3(target[graphic::raw_camera_t::x], target[graphic::raw_camera_t::y],
                       target[graphic::raw_camera_t::z]);
}

void camera_focus_t::aim(const D3DXVECTOR3& point, const std::array<float, 3>& dampings) const
{
    if (core::has_3d_implement_t* scene = stage.scene())
        scene->set_look_at(point.x, point.y, point.z, dampings);
}

std::array<float, 3> camera_focus_t::default_dampings() const
{
    const std::array<float, 6>& rates = stage.scene()->field.definition.follow_rates;
    return {rates[0], rates[1], rates[2]};
}

void camera_focus_t::focus_actor(std::int32_t unit_id)
{
    const std::shared_ptr<actor_t> found = actors.find_actor(unit_id);
    if (!found) {
        clear();
        return;
    }
    if (found != actor.lock()) {
        actor = found;
        last_seen = found->world_position;
        lead_offset = {0.0f, 0.0f, 0.0f};
        lead = false;
        state = 0;
    }
    const std::optional<D3DXVECTOR3> target = camera_target();
    state = target && distance(found->world_position, *target) < on_target ? 1 : -1;
}

bool camera_focus_t::active()
{
    if (actor.expired())
        return false;
    drop_expired_from_back(holds);
    return holds.empty();
}

std::array<float, 2> camera_focus_t::screen_offset() const
{
    const std::shared_ptr<actor_t> followed = actor.lock();
    const std::optional<D3DXVECTOR3> target = camera_target();
    if (!followed || !target || followed->world_position == *target)
        return {0.0f, 0.0f};
    const D3DXVECTOR3 points[] = {followed->world_position, *target};
    D3DXVECTOR3 projected[2];
    const render::camera_info_t& view = core::camera_info();
    D3DXVec3ProjectArray(projected, sizeof(D3DXVECTOR3), points, sizeof(D3DXVECTOR3), &view.viewport, nullptr,
                         nullptr, &view.view_projection, 2);
    return {projected[0].x - projected[1].x, projected[0].y - projected[1].y};
}

void camera_focus_t::update_lead(actor_t& followed)
{
    drop_expired_from_back(followed.camera_leads);
    const D3DXVECTOR3& at = followed.world_position;
    if (followed.camera_leads.empty()) {
        if (lead) {
            lead_offset = {0.0f, 0.0f, 0.0f};
            lead = false;
            last_seen = at;
        }
        return;
    }
    if (at == last_seen)
        return;
    const D3DXVECTOR3 moved = at - last_seen;
    last_seen = at;
    const float horizontal = std::sqrt(moved.x * moved.x + moved.z * moved.z);
    // A movement without a horizontal part has no direction: the lead stays as it was.
    if (horizontal > 0.0f) {
        lead_offset = D3DXVECTOR3(moved.x, 0.0f, moved.z) * (lead_length / horizontal);
        lead = true;
    }
}

void camera_focus_t::follow()
{
    const std::shared_ptr<actor_t> followed = actor.lock();
    if (!followed)
        return;
    drop_expired_from_back(holds);
    if (!holds.empty()) {
        state = 0;
        return;
    }
    const std::optional<D3DXVECTOR3> target = camera_target();
    const D3DXVECTOR3& at = followed->world_position;
    // A position that is no point leaves the camera where it aims.
    if (!target || !finite(at))
        return;
    if (state == 0)
        state = distance(at, *target) < on_target ? 1 : -1;
    update_lead(*followed);
    const D3DXVECTOR3 aim_point = lead ? at + lead_offset : at;
    if (state > 0) {
        aim(at, at_once);
        return;
    }
    if (aim_point == *target)
        return;
    const float away = distance(aim_point, *target);
    if (away < on_target) {
        aim(aim_point, at_once);
        return;
    }
    std::array<float, 3> dampings = default_dampings();
    if (away < near_target) {
        const float share = std::max(std::sqrt(away / near_target), least_near_share);
        for (float& damping : dampings)
            damping *= share;
    }
    aim(aim_point, dampings);
}

} // namespace orvane::Interface

#include "battle/act/action/action_camera.h"

#include "battle/act/playback/play_context.h"
#include "battle/stratum/grid.h"
#include "platform/d3dx/d3dx_math.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace orvane::battle::act {

namespace {

constexpr double lead_in_pause = 0.3;
constexpr double camera_lead = 0.2;
constexpr float no_height = std::numeric_limits<float>::quiet_NaN();

const info::skillinf_t& presentation_row(const action_t& action)
{
    return action.presentation_row ? *action.presentation_row : action.own_row;
}

bool show_user_first(const info::skillinf_t& row) { return row.flag(86, 1); }
bool follow_to_target(const info::skillinf_t& row) { return row.flag(86, 2); }
bool frame_all(const info::skillinf_t& row) { return row.flag(87, 5); }
bool release_focus_after(const info::skillinf_t& row) { return row.flag(87, 3); }
bool focus_first_player_target(const info::skillinf_t& row) { return row.flag(81, 2); }
bool release_focus_only(const info::skillinf_t& row) { return row.flag(82, 2); }

D3DXVECTOR3 floor_point(const cell_area_t& area, float height)
{
    const stratum::grid_point centre = stratum::cell_center({area[0], area[1], area[2], area[3]});
    return {centre.x, height, centre.y};
}

struct sphere_t {
    std::array<float, 2> centre;
    float radius;
};

std::optional<sphere_t> bounding_sphere(const std::vector<D3DXVECTOR3>& points)
{
    D3DXVECTOR3 centre;
    float radius = 0.0f;
    if (FAILED(D3DXComputeBoundingSphere(points.data(), DWORD(points.size()), sizeof(D3DXVECTOR3), &centre, &radius)))
        return std::nullopt;
    return sphere_t{{centre.x, centre.z}, radius};
}

float half_height(const presentation_t& presentation, std::int32_t unit)
{
    return presentation.actor_size(unit)[1] * 0.5f;
}

void remember(play_context_t& context, const camera_subject_t& subject)
{
    context.camera_area = subject.area;
    context.camera_unit = subject.unit;
    context.camera_pending = true;
}

// Drops the regarded actor; the camera's move follows the answered node.
command_chain_ptr release(presentation_t& presentation, const command_chain_ptr& after)
{
    return after->push(presentation.end_regard());
}

} // namespace

camera_subject_t camera_subject(const action_t& action)
{
    if (is_player_flags(action.user.flags))
        return {action.user.serial, action.user.second_area};
    camera_subject_t subject{action.user_id, action.user_box};
    for (const auto& [id, view] : action.extra_views)
        if (is_player_flags(view.flags))
            subject = {view.serial, view.second_area};
    for (const subject_t& view : action.subjects)
        if (is_player_flags(view.flags))
            subject = {view.serial, view.second_area};
    return subject;
}

bool camera_before_attack(action_t& action, play_context_t& context, timeline_t& timeline,
                          const camera_subject_t& subject)
{
    presentation_t& presentation = *context.presentation;
    const info::skillinf_t& row = presentation_row(action);
    const user_t& user = action.user;
    sequence_t& scene = timeline.scene;
    bool placed = false;
    if (is_player_flags(user.flags)) {
        release(presentation, scene.current)->push(presentation.focus_camera(user.serial, user.first_area, no_height));
        context.camera_pending = false;
    } else if (show_user_first(row)) {
        if (!action.camera_enabled) {
            release(presentation, scene.current)->push(presentation.wait(0.0));
        } else {
            if (frame_all(row) && !follow_to_target(row)) {
                std::vector<D3DXVECTOR3> points{floor_point(user.first_area, half_height(presentation, user.serial))};
                for (const subject_t& view : action.subjects)
                    points.push_back(floor_point(view.first_area, half_height(presentation, view.serial)));
                if (const auto sphere = bounding_sphere(points)) {
                    release(presentation, scene.current)
                        ->push(presentation.focus_camera_sphere(0, sphere->centre, sphere->radius));
                    placed = true;
                }
            }
            if (!placed)
                release(presentation, scene.current)->push(presentation.focus_camera(user.serial, user.first_area,
                                                       half_height(presentation, user.serial)));
        }
        then_wait(timeline, lead_in_pause);
        remember(context, subject);
    } else if (context.flush_camera(scene.current)) {
        then_wait(timeline, lead_in_pause);
    } else if (focus_first_player_target(row) && user.row && (user.row->flags71 & 0x10)) {
        const auto target = std::find_if(action.subjects.begin(), action.subjects.end(),
                                         [](const subject_t& view) { return is_player_flags(view.flags); });
        if (target != action.subjects.end()) {
            release(presentation, scene.current)
                ->push(presentation.focus_camera(target->serial, target->first_area, 0.0f));
            remember(context, subject);
        }
    } else if (release_focus_only(row)) {
        scene.push(presentation.end_regard());
        context.camera_pending = false;
    }
    return placed;
}

void camera_during_attack(action_t& action, play_context_t& context, timeline_t& timeline, const timing_t& timing,
                          const camera_subject_t& subject, bool placed)
{
    presentation_t& presentation = *context.presentation;
    const info::skillinf_t& row = presentation_row(action);
    if (follow_to_target(row)) {
        const command_chain_ptr at = wait_at(timeline.scene, std::max(0.0, timing.mark(3) - camera_lead));
        if (!action.camera_enabled) {
            release(presentation, at)->push(presentation.wait(0.0));
        } else {
            std::optional<sphere_t> sphere;
            if (frame_all(row)) {
                std::vector<D3DXVECTOR3> points{floor_point(action.target_box, 0.0f)};
                for (const subject_t& view : action.subjects)
                    points.push_back(floor_point(view.second_area, half_height(presentation, view.serial)));
                sphere = bounding_sphere(points);
            }
            release(presentation, at)->push(sphere ? presentation.focus_camera_sphere(0, sphere->centre, sphere->radius)
                                : presentation.focus_camera(0, action.target_box, no_height));
        }
        remember(context, subject);
    } else if (release_focus_after(row) && !placed) {
        timeline.scene.push(presentation.end_regard());
        remember(context, subject);
    }
}

} // namespace orvane::battle::act

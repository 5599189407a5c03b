#include "interface/hud/popups/pop_any.h"

#include "battle/stratum/grid_world.h"
#include "core/core.h"
#include "device/d3d/passes/render_pass_3d.h"
#include "interface/actors/actor/node_start.h"
#include "interface/hud/cockpit/layout_projection.h"

#include <algorithm>
#include <cmath>

namespace orvane::Interface::POP_ANY {

namespace {

// The rise, the growth and the fade-in ease out: fast at first, slow toward their end.
constexpr double ease_exponent = 0.2;

double rise_ratio(const pop_profile_t& p, double t)
{
    if (p.rise_time == 0)
        return 1.0;
    return std::clamp(t / p.rise_time, 0.0, 1.0);
}

// The interpolated scale, eased; not clamped in time, but within the two scales.
float eased_scale(const pop_profile_t& p, double t)
{
    const double q = p.scale_time == 0 ? 1.0 : t / p.scale_time;
    const float v = float(p.scale_from + (p.scale_to - p.scale_from) * q);
    const float v_clamped = std::clamp(v, std::min(p.scale_from, p.scale_to), std::max(p.scale_from, p.scale_to));
    return float(std::pow(v_clamped, ease_exponent));
}

double opacity_at(const pop_profile_t& p, double t)
{
    if (t < p.fade_in_end)
        return std::pow(t / p.fade_in_end, ease_exponent);
    if (t < p.hold_end)
        return 1.0;
    if (p.life_end == p.hold_end)
        return 0.0;
    return 1.0 - (t - p.hold_end) / (p.life_end - p.hold_end);
}

} // namespace

pop_any_t::pop_any_t(std::weak_ptr<pop_any_t> self, core::core_t& core, const stratum::cell_pos& cell,
                     const pop_profile_t& profile, std::unique_ptr<pop_request_t> request,
                     std::shared_ptr<shape_t> shape)
    : enable_pre_shared_from_this(self), position(stratum::cell_pos_to_world(cell)), profile(&profile),
      shape(std::move(shape)), request(std::move(request)), camera(&core::camera_info()), core_(core)
{
    // A profile that keeps its scale sets it once here; the updates then leave it.
    if (profile.scale_from == profile.scale_to && this->shape)
        this->shape->set_scale(profile.scale_to);
    const std::shared_ptr<pop_any_t> kept(self);
    start_node(core, kept);
    update();
}

void pop_any_t::update()
{
    if (!shape)
        return;
    const pop_profile_t& p = *profile;
    const double t = elapsed;
    const D3DXVECTOR2 point = layout_point(position, *camera);
    shape->set_position(point.x, point.y + p.base_offset + float(std::pow(rise_ratio(p, t), ease_exponent)) * p.rise_height);
    if (p.scale_from != p.scale_to)
        shape->set_scale(eased_scale(p, t));
    shape->set_alpha(opacity_at(p, t));
    if (request && t >= p.life_end + request->offset) {
        // Taken first, so that it fires once whatever the pushed command does.
        const std::unique_ptr<pop_request_t> fired = std::move(request);
        battle::presentation_command_ptr command =
            fired->facade->play_unit_effects_default(fired->kind, fired->area, fired->effect_id, fired->area);
        fired->facade->second_container()->push(std::move(command));
    }
}

void pop_any_t::advance(const advancer::state_t& state)
{
    if (!state.running || !(state.advance_dt > 0))
        return;
    elapsed += state.advance_dt;
    if (elapsed < profile->life_end) {
        update();
        return;
    }
    // The shape leaves the screen now, even while a creator still holds the pop-up.
    shape.reset();
    request.reset();
    core_.advancers.remove(this);
    suicide();
}

std::shared_ptr<pop_any_t> make_image_pop(core::core_t& core, const stratum::cell_pos& cell,
                                          std::unique_ptr<image_shape_t> shape)
{
    return pre_shared::make_pre_shared<pop_any_t>(core, cell, image_pop_profile, nullptr,
                                                  std::shared_ptr<shape_t>(std::move(shape)));
}

std::shared_ptr<pop_any_t> make_item_pop(core::core_t& core, const stratum::cell_pos& cell,
                                         const pop_profile_t& profile, std::unique_ptr<pop_request_t> request,
                                         std::unique_ptr<image_shape_t> shape)
{
    return pre_shared::make_pre_shared<pop_any_t>(core, cell, profile, std::move(request),
                                                  std::shared_ptr<shape_t>(std::move(shape)));
}

std::shared_ptr<pop_any_t> make_sprite_pop(core::core_t& core, const stratum::cell_pos& cell,
                                           std::shared_ptr<sprite_shape_t> shape)
{
    return pre_shared::make_pre_shared<pop_any_t>(core, cell, sprite_pop_profile, nullptr, std::move(shape));
}

} // namespace orvane::Interface::POP_ANY

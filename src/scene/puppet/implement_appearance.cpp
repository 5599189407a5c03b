// The puppet's appearance: combined requests, the placement with its camera pull, the published
// placement, colour inversion and the round shadow.
#include "core/has_3d.h"
#include "device/d3d/draw/graphic_states.h"
#include "device/d3d/passes/render_pass_3d.h"
#include "scene/puppet/implement.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace orvane::puppet {

namespace {

// The model groups drawn in inverted colours while the puppet is inverted.
bool inverts_group(std::int32_t group) { return (group >= 1 && group <= 3) || (group >= 8 && group <= 11); }

// The final colour: red, green and blue scaled by the brightness, with `alpha`.
std::uint32_t lit_colour(std::uint32_t colour, float brightness, std::int32_t alpha)
{
    const std::uint32_t alpha_bits = std::uint32_t(alpha) << 24;
    if (brightness >= 1)
        return alpha_bits | (colour & 0x00FFFFFF);
    if (brightness <= 0)
        return alpha_bits;
    std::uint32_t result = alpha_bits;
    for (int shift : {16, 8, 0})
        result |= std::uint32_t(float((colour >> shift) & 0xFF) * brightness + 0.5f) << shift;
    return result;
}

// The live, finite values of a pull list, erasing expired entries; the list goes when empty.
template <class Use>
void for_each_pull(std::unique_ptr<std::vector<std::weak_ptr<float>>>& list, Use&& use)
{
    if (!list)
        return;
    std::erase_if(*list, [&](const std::weak_ptr<float>& entry) {
        const std::shared_ptr<float> value = entry.lock();
        if (!value)
            return true;
        if (std::isfinite(*value))
            use(*value);
        return false;
    });
    if (list->empty())
        list.reset();
}

const render::camera_info_t& camera_or_current(const render::camera_info_t* camera)
{
    return camera ? *camera : core::camera_info();
}

} // namespace

std::shared_ptr<double> implement_t::add_shared_value(double value)
{
    return add_request(opacity_list, value);
}

void implement_t::set_scale(float base, float extra)
{
    render_param_extra = std::isnan(extra) ? 0.0f : extra;
    if (!std::isnan(base))
        base_pull = base;
    settle_base_pull();
}

void implement_t::settle_base_pull()
{
    const float effective = std::isnan(motion_pull) ? base_pull : motion_pull;
    if (effective == effective_base_pull)
        return;
    effective_base_pull = effective;
    update_pull();
}

void implement_t::update_pull()
{
    float base = effective_base_pull;
    if (pull_maximum) {
        float largest = -FLT_MAX;
        for_each_pull(pull_maximum, [&](float value) { largest = std::max(largest, std::max(value, 0.0f)); });
        if (largest >= -FLT_MIN)
            base = largest;
    }
    float added = 0;
    for_each_pull(pull_additive, [&](float value) { added += value; });
    pull = std::max(0.0f, base + added);
}

void implement_t::add_invert(std::weak_ptr<bool> request)
{
    while (!invert_requests_.empty() && invert_requests_.back().expired())
        invert_requests_.pop_back();
    if (request.expired())
        return;
    invert_requests_.push_back(std::move(request));
    next_revision(invert_revision);
}

void implement_t::add_inverts(const std::vector<std::weak_ptr<bool>>& requests, bool drop_duplicates)
{
    while (!invert_requests_.empty() && invert_requests_.back().expired())
        invert_requests_.pop_back();
    const std::size_t before = invert_requests_.size();
    for (const std::weak_ptr<bool>& request : requests)
        if (!request.expired())
            invert_requests_.push_back(request);
    if (invert_requests_.size() != before)
        next_revision(invert_revision);
    if (!drop_duplicates)
        return;
    std::vector<std::weak_ptr<bool>> kept;
    std::vector<const bool*> seen;
    for (const std::weak_ptr<bool>& request : invert_requests_) {
        const std::shared_ptr<bool> value = request.lock();
        if (!value || std::find(seen.begin(), seen.end(), value.get()) != seen.end())
            continue;
        seen.push_back(value.get());
        kept.push_back(request);
    }
    invert_requests_ = std::move(kept);
}

std::vector<std::shared_ptr<bool>> implement_t::invert_requests() const
{
    std::vector<std::shared_ptr<bool>> live;
    for (const std::weak_ptr<bool>& request : invert_requests_)
        if (std::shared_ptr<bool> value = request.lock())
            live.push_back(std::move(value));
    return live;
}

bool implement_t::is_inverted() const
{
    while (!invert_requests_.empty()) {
        if (const std::shared_ptr<bool> value = invert_requests_.back().lock())
            return *value;
        invert_requests_.pop_back();
    }
    return false;
}

void implement_t::advance_holder(double dt)
{
    holder_->advance(dt);
    prepare_holder(nullptr);
}

void implement_t::prepare_holder(const render::camera_info_t* camera)
{
    colour = combine_colour(colour_list);
    brightness = combine_brightness(brightness_list);
    opacity = combine_opacity(opacity_list);
    if (!visible && opacity <= 0) {
        alpha = 0;
        return;
    }
    visible = opacity > 0;
    const std::int32_t previous = alpha;
    alpha = std::int32_t(colour >> 24);
    if (opacity < 1)
        alpha = std::int32_t(float(alpha) * opacity + 0.5f);
    if (alpha == 0 && previous == 0)
        return;
    const std::uint32_t final_colour = lit_colour(colour, brightness, alpha);

    height = size * height_factor;
    width = size * width_factor;
    const float lift = height * offset[1];
    world_position[0] = width * offset[0] + base_position[0];
    world_position[1] = lift + base_position[1];
    world_position[2] = width * offset[2] + base_position[2];

    const render::camera_info_t& view = camera_or_current(camera);
    const D3DXVECTOR3 world(world_position[0], world_position[1], world_position[2]);
    D3DXVECTOR3 projected;
    D3DXVec3Project(&projected, &world, &view.viewport, nullptr, nullptr, &view.view_projection);
    set_depth(projected.z);

    if (render_param_extra != 0) {
        if (!published_)
            published_ = std::make_unique<published_t>();
        *published_ = {lift, width, height, {world_position[0], world_position[1], world_position[2]}};
    } else {
        published_.reset();
    }

    float position[3] = {world_position[0], world_position[1], world_position[2]};
    float scale[2] = {width, height};
    const float distance = std::max(0.0f, height * pull - lift);
    if (distance != 0) {
        float factor = 1;
        if (pull_toward_camera(view.eye, position, factor, distance)) {
            scale[0] *= factor;
            scale[1] *= factor;
        }
    }
    render::params_t params;
    params.camera = camera;
    const float extra[3] = {0, 0, ground_height};
    holder_->place(camera ? &params : nullptr, position, scale, extra, final_colour);
    if (shadow) {
        std::copy(std::begin(world_position), std::end(world_position), shadow->puppet_position);
        shadow->puppet_width = width;
    }
}

void implement_t::prepare(const render::camera_info_t* camera)
{
    prepare_holder(camera);
    if (!shadow)
        return;
    shadow->set_alpha(alpha);
    if (alpha != 0)
        shadow->update(shadow->puppet_position, shadow->puppet_width);
}

void implement_t::get_render_param(placement_t& out) const
{
    std::copy(std::begin(published_->position), std::end(published_->position), out.position);
    out.width = published_->width;
    out.height = published_->height;
    const float distance = std::max(0.0f, (render_param_extra + pull) * published_->height - published_->lift);
    if (distance == 0)
        return;
    float factor = 1;
    if (pull_toward_camera(core::camera_info().eye, out.position, factor, distance)) {
        out.width *= factor;
        out.height *= factor;
    }
}

void implement_t::set_shadow(float size, float opacity_percent, const float offset[3])
{
    if (!(size > 0) || !scene) {
        shadow.reset();
        return;
    }
    std::vector<std::unique_ptr<locater_t>> locaters;
    for (std::int32_t point : entry_->shadow_points)
        if (point >= 0 && std::size_t(point) < entry_->point_names.size())
            if (std::unique_ptr<locater_t> locater = add_event(entry_->point_names[std::size_t(point)]))
                locaters.push_back(std::move(locater));
    shadow = make_shadow(*scene, size, offset, std::move(locaters), opacity_percent);
}

bool implement_t::model_render_hook(bool before, std::int32_t group, std::int32_t layer, std::uint32_t mask)
{
    if (!owner)
        return false;
    inversion_.reset();
    if (render_callback) {
        model_render_callback_param_t param;
        param.puppet = owner;
        param.before = before;
        param.group = group;
        param.layer = layer;
        param.mask = mask;
        if (render_callback(param))
            return true;
    }
    // Lives until the call after the pass, so the model draws in inverted colours.
    if (before && inverts_group(group) && is_inverted())
        inversion_ = std::make_unique<graphic::invert_stage_scope>();
    return false;
}

} // namespace orvane::puppet

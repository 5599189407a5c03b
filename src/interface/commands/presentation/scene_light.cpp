#include "interface/commands/presentation/scene_light.h"

#include "core/core.h"
#include "core/has_3d.h"
#include "interface/commands/presentation/implement.h"

#include <cmath>

namespace orvane::Interface {

namespace {

D3DCOLORVALUE scaled(const D3DCOLORVALUE& colour, double factor)
{
    const auto f = float(factor);
    return {colour.r * f, colour.g * f, colour.b * f, colour.a * f};
}

} // namespace

scene_light_t::scene_light_t(std::weak_ptr<core::has_3d_implement_t> layer, int slot, std::weak_ptr<void> holder,
                             const D3DLIGHT9& light, double fade_in, double fade_out)
    : layer_(std::move(layer)), slot_(slot), holder_(std::move(holder)), target_(light), current_(light), fade_in_(fade_in),
      fade_out_(fade_out), phase_(fade_in > 0 ? fading_in : lit)
{
    if (phase_ == fading_in)
        set_colours(0.0);
}

void scene_light_t::set_colours(double factor)
{
    current_.Diffuse = scaled(target_.Diffuse, factor);
    current_.Specular = scaled(target_.Specular, factor);
    current_.Ambient = scaled(target_.Ambient, factor);
}

void scene_light_t::show()
{
    // A point light without a position shines from the origin.
    if (current_.Type == D3DLIGHT_POINT) {
        for (float* axis : {&current_.Position.x, &current_.Position.y, &current_.Position.z})
            if (std::isnan(*axis))
                *axis = 0.0f;
    }
    const auto layer = layer_.lock();
    if (!layer)
        return;
    layer->set_light(unsigned(slot_), current_);
    layer->field.live.light_enabled[std::size_t(slot_)] = 1;
}

void scene_light_t::advance(const advancer::state_t& state)
{
    if (!state.running)
        return;
    if (!holder_.expired()) {
        if (phase_ != fading_in)
            return;
        elapsed_ += state.advance_dt;
        if (elapsed_ < fade_in_) {
            set_colours(elapsed_ / fade_in_);
        } else {
            current_ = target_;
            phase_ = lit;
        }
        show();
        return;
    }
    if (phase_ != fading_out) {
        // The fade-out starts from wherever the fade-in had got.
        target_ = current_;
        elapsed_ = 0.0;
        phase_ = fading_out;
    }
    elapsed_ += state.advance_dt;
    if (elapsed_ < fade_out_) {
        set_colours(1.0 - elapsed_ / fade_out_);
        show();
        return;
    }
    suicide();
}

void scene_light_t::on_suicide(bool /*teardown*/)
{
    if (const auto layer = layer_.lock())
        layer->field.live.light_enabled[std::size_t(slot_)] = 0;
}

void implement_t::light(std::weak_ptr<void> holder, const D3DLIGHT9& light, double fade_in, double fade_out)
{
    if (!layer.implement)
        return;
    const int slot = layer.implement->find_free_light();
    if (slot < 0)
        return;
    auto node = std::make_shared<scene_light_t>(layer.implement, slot, std::move(holder), light, fade_in, fade_out);
    node->show();
    core.advancers.add(node);
    suicider::own(core.owned_nodes, node);
}

} // namespace orvane::Interface

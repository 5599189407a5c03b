// The camera entries of the presentation object, on the 3D layer's target camera.
#include "interface/commands/presentation/implement.h"

#include "core/has_3d.h"

#include <cmath>

namespace orvane::Interface {

namespace {

float or_default(float value, float fallback)
{
    return std::isnan(value) ? fallback : value;
}

// A number sets the component and marks it changed; NaN puts a changed component back to its
// default once. Answers the value to set, NaN for none.
float component_value(float value, bool& changed, float fallback)
{
    if (!std::isnan(value)) {
        changed = true;
        return value;
    }
    if (!changed)
        return value;
    changed = false;
    return fallback;
}

} // namespace

void implement_t::look_at(float x, float y, float z, float damping)
{
    if (!layer.implement || std::isnan(x) || std::isnan(y) || std::isnan(z))
        return;
    const std::array<float, 6>& defaults = layer.implement->field.definition.follow_rates;
    layer.implement->set_look_at(
        x, y, z, {or_default(damping, defaults[0]), or_default(damping, defaults[1]), or_default(damping, defaults[2])});
}

void implement_t::set_camera_orbit(float a, float b, float c, float damping)
{
    if (!layer.implement)
        return;
    core::field_state_t& field = layer.implement->field;
    const float values[] = {a, b, c};
    for (std::size_t i = 0; i < 3; ++i) {
        const int component = int(i) + 3;
        const float value = component_value(values[i], orbit_changed[i], field.definition.camera[component]);
        if (std::isnan(value))
            continue;
        graphic::detach_camera(field.target_camera)[component] = value;
        field.live.follow_rates[std::size_t(component)] =
            or_default(damping, field.definition.follow_rates[std::size_t(component)]);
    }
}

void implement_t::set_camera_extra(float a, float b, float damping)
{
    if (!layer.implement)
        return;
    core::field_state_t& field = layer.implement->field;
    const float values[] = {a, b};
    for (std::size_t i = 0; i < 2; ++i) {
        const float value = component_value(values[i], extra_changed[i], field.definition.perspective[int(i)]);
        if (std::isnan(value))
            continue;
        graphic::detach_fldpers(field.perspective)[int(i)] = value;
        field.live.perspective_smoothing[i] = or_default(damping, field.definition.perspective_smoothing[i]);
    }
}

void implement_t::shake_camera(float amplitude, double duration)
{
    if (layer.implement)
        layer.implement->field.shakes.push_back({amplitude, amplitude, 0.0, duration});
}

} // namespace orvane::Interface

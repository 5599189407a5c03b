#pragma once
// The settings of one field: how it is shown (background, sky, glare, shadows), where its camera
// stands and how it follows, the perspective, lights, ambient, specular and fog. The field's
// settings text fills it; the 3D layer keeps a loaded and a live copy.
#include "core/camera_records.h"
#include "platform/d3d9/d3d9_types.h"

#include <array>
#include <cstdint>
#include <string>

namespace orvane::core {

struct SFieldSetting {
    SFieldSetting();

    // Moves the camera toward `goal` by the follow rates (damp_camera's step); true while a
    // component that follows smoothly is still more than 0.01 from its goal.
    bool ApproachCamera(const graphic::raw_camera_t& goal, double dt);

    std::string bg_image;
    float bg_scale_u = 1.0f, bg_scale_v = 1.0f;
    std::uint32_t bg_color = 0;
    std::int32_t bg_form = 0; // 0 flat, 1 pipe, 2 sphere, 3 landscape
    float bg_form_value = 0;
    std::string sky_image;
    std::array<float, 4> sky_size = {1000, 100, 1000, 9};
    float sky_scroll_u = 0, sky_scroll_v = 0;
    std::int32_t glare_directions = 0, glare_steps = 0;
    float glare_length = 0, glare_intensity = 0, glare_alpha = 0;
    // Written by the 3D layer every frame; the view's look-at point shakes by it.
    float shake_amplitude = 0;
    graphic::raw_camera_t camera_min;
    graphic::raw_camera_t camera_max;
    // How fast each camera component follows its target (1 or less: at once).
    std::array<float, 6> follow_rates = {1, 1, 1, 1, 1, 1};
    std::array<float, 3> camera_offset = {0, 0, 0};
    std::array<float, 4> perspective_smoothing = {1, 1, 1, 1};
    graphic::raw_camera_t camera;
    graphic::_FLDPERS perspective;
    std::array<std::int32_t, 8> light_enabled{};
    std::array<D3DLIGHT9, 8> lights{};
    std::uint32_t ambient = 0xFF000000;
    std::int32_t specular = 0;
    std::int32_t fog = 0;
    std::uint32_t fog_color = 0;
    float fog_start = 0, fog_end = 0;
    // Fog start and end move with the camera distance beyond it; 0 keeps them fixed.
    float fog_follow_distance = 0;
    std::array<float, 3> shadow = {0, 0, 0.1f};
    std::array<float, 2> shadow_map = {0, 0};
    float brightness = 1.0f;
};

// Moves the perspective towards `target`: each value closes 1/(k / (elapsed / step) + 1) of its
// gap by its smoothing factor k (1 or less, or a step of 0: at once). True while a value is
// still more than 0.01 away.
bool SmoothFieldPerspective(SFieldSetting& setting, double elapsed, double step, const graphic::_FLDPERS& target);

// The ambient colour scaled by the brightness factor, each channel rounded and clamped.
std::uint32_t field_ambient_color(const SFieldSetting& setting);

} // namespace orvane::core

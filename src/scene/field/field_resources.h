#pragma once
// The render targets and images a field frame draws with, made, resized and let go as the
// settings, the device and the field's features ask.
#include "core/field_setting.h"
#include "platform/d3d9/d3d9_types.h"

namespace orvane::scene {

class CFieldMap;

// The sides of the field frame's square targets: base is the smallest power of two of at least
// 256 and at least the back buffer's shorter side, the divisor 2 to the power of the reduction.
struct field_target_sizes_t {
    UINT base = 0;
    UINT divisor = 1;
    UINT reflection = 0;
    UINT under_water = 0;
    UINT glare = 0;
    UINT shadow = 0;
};
field_target_sizes_t FieldTargetSizes(UINT back_width, UINT back_height, std::uint32_t reflect_level,
                                      std::uint32_t field_reduce);

// Brings the shared render state's targets, images, shadow map and "NormalMap" effect in line
// with the settings; what fails clears its feature bit until the next field load.
void PrepareFieldResources(const core::SFieldSetting& setting, CFieldMap* map);

} // namespace orvane::scene

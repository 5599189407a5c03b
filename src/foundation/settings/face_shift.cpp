#include "foundation/settings/face_shift.h"

#include "foundation/settings/registry.h"

#include <cmath>
#include <cstring>

namespace orvane {

namespace {

struct face_shift_t {
    std::string_view face;
    float shift;
};

// The Japanese faces' names are in code page 932: 源ノ角ゴシック.
#define ORVANE_SOURCE_HAN_SANS "\x8c\xb9\x83\x6d\x8a\x70\x83\x53\x83\x56\x83\x62\x83\x4e"

constexpr face_shift_t face_shifts[] = {
    {"Cambria Math", 2.48f},
    {"Candara", 0.07f},
    {"Gabriola", 0.5f},
    {"Gadugi", -0.07f},
    {"Lucida Sans Unicode", 0.0f},
    {"Malgun Gothic", 0.16f},
    {"Microsoft Himalaya", -0.07f},
    {"Microsoft JhengHei", -0.07f},
    {"Microsoft New Tai Lue", 0.16f},
    {"Microsoft Sans Serif", 0.16f},
    {"Microsoft Tai Le", 0.16f},
    {"Microsoft YaHei", 0.16f},
    {"Microsoft YaHei UI", 0.21f},
    {"MS Reference Sans Serif", 0.16f},
    {"MV Boli", 0.0f},
    {"PMingLiU-ExtB", 0.0f},
    {"Sitka Banner", 0.38f},
    {"Sitka Display", 0.38f},
    {"Sitka Heading", 0.38f},
    {"Sitka Small", 0.43f},
    {"Sitka Subheading", 0.38f},
    {"Sitka Text", 0.38f},
    {ORVANE_SOURCE_HAN_SANS " ExtraLight", 0.25f},
    {ORVANE_SOURCE_HAN_SANS " Light", 0.2f},
    {ORVANE_SOURCE_HAN_SANS " Normal", 0.2f},
    {ORVANE_SOURCE_HAN_SANS " Regular", 0.2f},
    {ORVANE_SOURCE_HAN_SANS " Medium", 0.25f},
    {ORVANE_SOURCE_HAN_SANS " Bold", 0.3f},
    {ORVANE_SOURCE_HAN_SANS " Heavy", 0.34f},
};

#undef ORVANE_SOURCE_HAN_SANS

} // namespace

float reg_read_font_real(std::string_view face, bool read_settings)
{
    if (read_settings) {
        float stored = 0;
        std::uint32_t size = 0;
        if (reg_read_value(settings_key::common, "v1_font", face, &stored, sizeof stored, &size) &&
            size == sizeof stored && !std::isnan(stored))
            return stored;
    }
    for (const auto& entry : face_shifts) {
        if (entry.face == face)
            return entry.shift;
    }
    return 0.0f;
}

} // namespace orvane

#pragma once
// One frame of a field: its targets prepared, the reflection in the water plane and the view
// under it drawn into their targets, then the background, the scene pass and the glare.
#include "core/field_setting.h"
#include "platform/d3d9/d3d9_types.h"

#include <array>

class D3DTexture;

namespace orvane::scene {

class CFieldMap;

// The texture stages every field frame draws with: the texture on stage 0 modulated by the lit
// colour, stage 1 off.
struct texture_stage_state_t {
    DWORD stage;
    D3DTEXTURESTAGESTATETYPE type;
    DWORD value;
};
inline constexpr std::array<texture_stage_state_t, 12> field_texture_stages = {{
    {0, D3DTSS_COLOROP, D3DTOP_MODULATE},
    {0, D3DTSS_ALPHAOP, D3DTOP_MODULATE},
    {0, D3DTSS_COLORARG1, D3DTA_TEXTURE},
    {0, D3DTSS_COLORARG2, D3DTA_CURRENT},
    {0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE},
    {0, D3DTSS_ALPHAARG2, D3DTA_CURRENT},
    {1, D3DTSS_COLOROP, D3DTOP_DISABLE},
    {1, D3DTSS_ALPHAOP, D3DTOP_DISABLE},
    {1, D3DTSS_COLORARG1, D3DTA_TEXTURE},
    {1, D3DTSS_COLORARG2, D3DTA_CURRENT},
    {1, D3DTSS_ALPHAARG1, D3DTA_TEXTURE},
    {1, D3DTSS_ALPHAARG2, D3DTA_CURRENT},
}};

// Draws the field map (null: the first live one) into the target (null: the back buffer) over
// the rectangle (null: the whole target); null settings leave the targets and the background
// as they are. Always 0.
int DrawFieldMap(D3DTexture* target, const core::SFieldSetting* setting, const RECT* rect, CFieldMap* map);

// The camera seen in the water plane: eye and look-at point reflected in it, and the up vector
// (0, 1, 0) turned about `axis` by twice `angle`, the plane's tilt.
struct mirrored_camera_t {
    D3DXVECTOR3 eye, look_at, up, axis;
    float angle = 0;
};
mirrored_camera_t MirrorFieldCamera(const D3DXVECTOR3& eye, const D3DXVECTOR3& look_at, const D3DXVECTOR3& water_point,
                                    const D3DXVECTOR3& water_normal);

// The rectangles (left, top, right, bottom) the glare image is drawn into, in drawing order:
// `steps` grown about the frame for fewer than two directions, else `steps` streaks toward each
// direction. Worked out one at a time, so a frame's glare keeps no list.
using float_rect_t = std::array<float, 4>;
struct glare_rectangles_t {
    float_rect_t frame;
    int directions;
    int steps;
    float length;
    float width;
    float height;

    int count() const;
    float_rect_t operator[](int index) const;
};

// The ground plane of the landscape background from the horizon down, in the colour with the
// fog's alpha; 0 when the horizon lies at or below the rectangle's bottom.
int DrawLandscapeBackground(const RECT& rect, D3DTexture* image, D3DCOLOR colour, const core::SFieldSetting& setting);

} // namespace orvane::scene

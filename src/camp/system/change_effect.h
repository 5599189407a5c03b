#pragma once
// The celebration of a change the player committed to a companion: a flash of the camp screen
// and, in town, a burst of two rising lights near the lower right corner; over the dungeon three
// effect sounds instead of the burst.
#include "platform/d3d9/d3d9_types.h"
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace orvane::camp {

class system_t;

// The layout point (1280 x 720) the burst rises at.
inline constexpr float burst_x = 1184.0f, burst_y = 684.0f;
inline constexpr std::uint32_t burst_colours[] = {0xC8C83232, 0xC8C85032};

void play_change_effect(system_t& system);

// btConfig 72 (5.0) x 0.4, read on first use.
float burst_size();

// Starts the burst's two effects at the world point under the burst's screen point, taken at
// the depth of the default camera's centre through the viewport and the three matrices.
void spawn_change_burst(const D3DVIEWPORT9& viewport, const D3DXMATRIX& projection, const D3DXMATRIX& view,
                        const D3DXMATRIX& world);

} // namespace orvane::camp

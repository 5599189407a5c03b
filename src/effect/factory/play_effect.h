#pragma once
// Numbered effects (ids 1 to 716) start here: one dispatch over a table of handlers, several ids
// sharing a handler. The answer is the effect a caller may keep (registered or not: a keeper
// tests the registered flag), or null.
#include "core/effect_request.h"

#include <array>
#include <cstdint>

class CEffect;

CEffect* PlayEffect(const SEffectRequest& request);
// A request of the id, position and scale, the target copied (or (0, 0, 0) when null) and every
// other field zero.
CEffect* PlayEffectAtScaled(std::int32_t id, const D3DXVECTOR3& position, float scale, const D3DXVECTOR3* target);
// The same with scale 1 and no target.
CEffect* PlayEffectAt(std::int32_t id, const D3DXVECTOR3& position);

namespace orvane::effect {

using effect_handler_t = CEffect* (*)(const SEffectRequest& request);

inline constexpr std::int32_t effect_id_count = 716;

// Entry n serves id n + 1; an empty entry (ids 106, 108 and 109, and every id no handler
// serves yet) runs the fallback, which shows nothing.
using effect_handler_table_t = std::array<effect_handler_t, effect_id_count>;
const effect_handler_table_t& effect_handlers();

} // namespace orvane::effect

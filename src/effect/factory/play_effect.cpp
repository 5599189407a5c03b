#include "effect/factory/play_effect.h"

namespace orvane::effect {

namespace {

// The id table's handlers fill their entries; until then every entry is empty.
constexpr effect_handler_table_t handler_table{};

} // namespace

const effect_handler_table_t& effect_handlers() { return handler_table; }

} // namespace orvane::effect

CEffect* PlayEffect(const SEffectRequest& request)
{
    using orvane::effect::effect_id_count;
    using orvane::effect::handler_table;
    // The fallback of ids outside the table and of empty entries builds nothing: a placeholder
    // that is never registered, returned or freed would be one leak per bad id.
    const std::uint32_t entry = std::uint32_t(request.id) - 1u;
    if (entry >= std::uint32_t(effect_id_count))
        return nullptr;
    const orvane::effect::effect_handler_t handler = handler_table[entry];
    return handler ? handler(request) : nullptr;
}

CEffect* PlayEffectAtScaled(std::int32_t id, const D3DXVECTOR3& position, float scale, const D3DXVECTOR3* target)
{
    return PlayEffect(effect_request_at(id, position, scale, target));
}

CEffect* PlayEffectAt(std::int32_t id, const D3DXVECTOR3& position)
{
    return PlayEffectAtScaled(id, position, 1.0f, nullptr);
}

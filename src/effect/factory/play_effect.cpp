#include "effect/factory/play_effect.h"

#include "effect/factory/id_table.h"

namespace orvane::effect {

void serve(effect_handler_table_t& table, std::initializer_list<std::int32_t> ids, effect_handler_t handler)
{
    for (const std::int32_t id : ids)
        table[std::size_t(id - 1)] = handler;
}

void serve_range(effect_handler_table_t& table, std::int32_t first, std::int32_t last, effect_handler_t handler)
{
    for (std::int32_t id = first; id <= last; ++id)
        table[std::size_t(id - 1)] = handler;
}

const effect_handler_table_t& effect_handlers()
{
    static const effect_handler_table_t table = [] {
        effect_handler_table_t filled{};
        serve_ids_1_to_100(filled);
        serve_ids_101_to_200(filled);
        serve_ids_201_to_300(filled);
        serve_ids_301_to_358(filled);
        serve_ids_359_to_479(filled);
        serve_ids_480_to_600(filled);
        serve_ids_601_to_716(filled);
        return filled;
    }();
    return table;
}

} // namespace orvane::effect

CEffect* PlayEffect(const SEffectRequest& request)
{
    using orvane::effect::effect_id_count;
    // The fallback of ids outside the table and of empty entries builds nothing: a placeholder
    // that is never registered, returned or freed would be one leak per bad id.
    const std::uint32_t entry = std::uint32_t(request.id) - 1u;
    if (entry >= std::uint32_t(effect_id_count))
        return nullptr;
    const orvane::effect::effect_handler_t handler = orvane::effect::effect_handlers()[entry];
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

#include "battle/system/party/player_side.h"

#include "battle/system/party/player_lookup.h"
#include "battle/system/world/system.h"
#include "battle/unit/enemy_unit.h"
#include "battle/unit/player_unit.h"
#include "data/record/level_record.h"

namespace orvane::battle {

namespace {

constexpr std::int32_t flag_kind_a = 152;
constexpr std::int32_t flag_kind_b = 153;

bool speaks_when_fallen(std::int32_t kind)
{
    return kind == 16 || kind == 17;
}

constexpr std::int32_t unsilenced_kind = 22;

} // namespace

unit::event_requests_t voice_speakers(system_t& system, std::int32_t kind)
{
    const std::shared_ptr<unit::player_unit_t> player = get_player_unit(system);
    if (!player || (!speaks_when_fallen(kind) && !player->is_alive()))
        return {};
    if (kind != unsilenced_kind && player->has_passive_id(unit::silenced_passive_id))
        return {};
    return player->event_requests(kind);
}

player_passive_flags_t player_passive_flags(system_t& system)
{
    passive_flags_cache_t& cache = system.passive_flags_cache;
    const std::int32_t key = data::player_level_record().best_level;
    if (cache.key == key)
        return cache.flags;
    cache.key = key;
    const std::shared_ptr<unit::player_unit_t> player = get_player_unit(system);
    cache.flags = player ? player_passive_flags_t{player->has_passive_kind(flag_kind_a),
                                                  player->has_passive_kind(flag_kind_b)}
                         : player_passive_flags_t{};
    return cache.flags;
}

presentation_command_ptr push_spawn_fade_in(system_t& system, const unit::object_t& unit, std::shared_ptr<void> token)
{
    presentation_t& shown = *system.interface;
    return shown.main_container()->push(shown.show_actors({unit.unit_id}, std::move(token)));
}

presentation_command_ptr push_hp_display(system_t& system, const unit::enemy_unit_t* enemy,
                                         const command_chain_ptr& node)
{
    if (!enemy || !node)
        return nullptr;
    presentation_t& shown = *system.interface;
    return node->push(
        shown.unit_footer(enemy->unit_id, enemy->name(), enemy->is_in_pinch(), enemy->get_hp(), enemy->get_max_hp()));
}

} // namespace orvane::battle

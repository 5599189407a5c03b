#include "battle/system/population/initial_disguise.h"

#include "battle/logic/commands/controllers.h"
#include "battle/logic/commands/unit_controllers.h"
#include "battle/system/population/spawning.h"
#include "battle/system/world/system.h"
#include "battle/unit/enemy_unit.h"
#include "data/rules/passives.h"
#include "data/tables/lookups.h"
#include "foundation/runtime/random.h"

namespace orvane::battle {

namespace {

constexpr std::int32_t disguise_passive_kind = 84;
constexpr std::int32_t disguise_condition_id = 0x24000019;
// The disguise lasts until something ends it.
constexpr double disguise_lasting = 2147483647.0;
constexpr std::uint32_t never_disguised = unit::side_player_race_changed | unit::side_valet_race_changed |
                                          unit::side_strong_foe | unit::side_foe_race_changed;

float disguise_chance(const unit::unit_t& enemy)
{
    float chance = 0.0f;
    for (const auto& [row, count] : enemy.collect_passives(disguise_passive_kind))
        if (row->fvalue[0] > chance) // an unset (NaN) chance adds nothing
            chance = row->fvalue[0];
    return chance;
}

} // namespace

bool disguise_initial_enemy(system_t& system, const spawned_unit_t& spawned)
{
    unit::enemy_unit_t* enemy = spawned.unit.get();
    if (!enemy || !spawned.node || (enemy->side_flags & never_disguised))
        return false;
    if (!enemy->has_passive_kind(disguise_passive_kind) || !info::find_condition(disguise_condition_id))
        return false;
    const float chance = disguise_chance(*enemy);
    logic::ai_t& ai = enemy->ai();
    if (!ai.morph)
        ai.morph = logic::collect_passive_ids(*enemy);
    if (!random_chance(ai.morph->state, chance))
        return false;
    enemy->add_passive(std::make_shared<const data::passive_source_t>(data::passive_source_t{disguise_condition_id}),
                       disguise_lasting);
    const info::unitinf_t* shown = info::find_unitinf(ai.morph->unit_id);
    if (!shown)
        return true;
    enemy->set_race(*shown, false);
    const std::uint8_t size_flag = std::uint8_t((shown->place_flags >> 3) & 1);
    presentation_t& presentation = *system.interface;
    spawned.node->push(presentation.modify_actor(enemy->unit_id, actor_look_t{shown->image_id(), 1.0f, size_flag, 0}))
        ->push(presentation.unit_footer(enemy->unit_id, enemy->display_name(), false, enemy->get_hp(),
                                        enemy->get_max_hp()));
    return true;
}

} // namespace orvane::battle

#include "battle/system/world/battle_creation.h"

#include "battle/system/world/battle_process.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/world/system.h"
#include "battle/unit/player_unit.h"
#include "data/record/game_record.h"
#include "data/record/game_variables.h"
#include "data/record/run_records.h"
#include "data/record/scenario_globals.h"
#include "foundation/log/logstream.h"

#include <algorithm>

namespace orvane::battle {

namespace {

// One MP point back at a fresh start, unless MP is at its maximum (variable 14, at least 1;
// the stored value is taken within [0, variable 14]). True when MP rose.
bool regenerate_mp()
{
    const std::int32_t limit = data::get_variable(data::var_sp_max);
    const auto within_limit = [limit](std::int32_t mp) { return std::clamp(mp, 0, std::max(limit, 0)); };
    const std::int32_t current = within_limit(data::party_record().sp);
    if (current >= std::max(limit, 1))
        return false;
    data::party_record_t& party = data::change_party_record();
    party.sp = current + 1;
    return within_limit(party.sp) > current;
}

} // namespace

bool initialize(bool flag, bool fresh)
{
    battle_process().give_up_reference();
    presentation_port().reset_operation_guide();
    data::game_record().battle.reset();
    bool regenerated = false;
    if (fresh) {
        regenerated = regenerate_mp();
        data::change_dungeon_record().save_counter = 0;
    }
    const int opened = battle_process().open_battle([flag, regenerated] {
        data::dungeon_record();
        return pre_shared::make_pre_shared<system_t>(flag, regenerated);
    });
    if (opened != 1) {
        logstream::instance() << "battle\\process(2): warning: initialize. the previous dungeon is still held; no new one was made."
                              << log_endl;
        return false;
    }
    return true;
}

bool battle_refuses_saving(const system_t& system)
{
    return system.save_disabled && data::saving_switch() == 0;
}

int player_unit_id()
{
    system_t* system = current_system();
    const std::shared_ptr<unit::player_unit_t> player = system ? get_player_unit(*system) : nullptr;
    return player ? player->race->id : 0;
}

} // namespace orvane::battle

#include "battle/system/population/defeat_drops.h"

#include "battle/presentation/presentation.h"
#include "battle/system/party/player_companion.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/floors/reference_floors.h"
#include "battle/system/world/script_queries.h"
#include "battle/system/world/system.h"
#include "battle/text/bt_text.h"
#include "battle/text/text_message.h"
#include "battle/unit/player_unit.h"
#include "battle/unit/unit.h"
#include "data/party/valets.h"
#include "data/record/game_variables.h"
#include "data/record/run_records.h"
#include "data/tables/config_documents.h"
#include "data/tables/lookups.h"
#include "foundation/runtime/random.h"

#include <algorithm>

namespace orvane::battle {

namespace {

constexpr std::int32_t kotodama_chance_config = 43;
constexpr std::int32_t youkon_cap_config = 179;
constexpr std::int32_t kotodama_log_text = 262;
constexpr std::int32_t one_youkon_log_text = 263;
constexpr std::int32_t youkon_log_text = 264;
constexpr double log_delay = 0.25;

// A boss by its side flags: a mutant, or a unit whose race was changed.
constexpr std::uint32_t boss_side_bits =
    unit::side_foe_race_changed | unit::side_player_race_changed | unit::side_valet_race_changed;

// Row flags: byte 71 bit 5 lets an elite count as the boss of its kind only when it is the
// last; byte 73 bit 2 marks rows that give no youriki.
constexpr std::uint8_t last_of_kind_flag = 0x20;
constexpr std::uint8_t no_youriki_flag = 0x04;

std::int32_t base_id(std::int32_t id)
{
    return id / 10 * 10;
}

// A boss always gets its drop; an ordinary enemy by the row's chance in percent.
bool decide_drop(data::stream_t stream, bool boss, const info::floorinf_t& row, bool variant)
{
    const double percent = boss ? 100.0 : row.youkon_chance[variant ? 1 : 0];
    return random_chance(data::change_dungeon_record().stream(stream), percent * 0.01);
}

void push_log_after(system_t& system, const presentation_command_ptr& node, const string_t& message)
{
    presentation_t& shown = *system.interface;
    node->push(shown.wait(log_delay))->push(shown.log(message));
}

} // namespace

std::int32_t kotodama_drop(system_t& system, std::int32_t unit_id, bool boss)
{
    std::int32_t id = 0;
    {
        const script_answer_t answer = get_opened_kotodama(system.lua, base_id(unit_id));
        const std::optional<double> opened = answer.first_number();
        if (opened && *opened >= 0.0 && *opened <= 1.0)
            id = kotodama_id(unit_id, std::int32_t(*opened) + 1);
    }
    if (id == 0 || get_bt_text(bt_text_name_group, id).empty())
        return 0;
    if (boss)
        return system.boss_kotodama ? id : 0;
    if (!system.zako_kotodama)
        return 0;
    const double chance = data::config_real(kotodama_chance_config, 0.0);
    return random_chance(data::change_dungeon_record().stream(data::stream_t::kotodama), chance) ? id : 0;
}

std::int32_t youkon_drop(system_t& system, bool boss, bool variant)
{
    if (data::get_variable(data::var_youkon) >= std::max(0, data::config_int(youkon_cap_config, 999)))
        return drop_none;
    if (!(boss ? system.boss_youkon : system.zako_youkon))
        return drop_none;
    const info::floorinf_t* row = reward_reference_floor(system);
    if (!row || !decide_drop(data::stream_t::youkon, boss, *row, variant))
        return drop_none;
    return boss ? drop_boss : drop_ordinary;
}

std::int32_t youkon_amount(system_t& system, std::int32_t kind)
{
    if (kind == 0)
        return 0;
    const info::floorinf_t* row = reward_reference_floor(system);
    return row ? row->youkon_amount[kind == 1 ? 0 : 1] : 1;
}

std::int32_t youriki_drop(system_t& system, std::int32_t unit_id, const unit::unit_t& unit, bool variant)
{
    const info::unitinf_t* row = unit_id ? info::find_unitinf(unit_id) : nullptr;
    if (!row || (row->spawn_flags & no_youriki_flag))
        return drop_none;
    if (data::valet_youriki(unit_id) >= data::youriki_limit())
        return drop_none;
    const bool boss = (unit.side_flags & boss_side_bits) || last_of_kind(system, unit);
    if (!(boss ? system.boss_youriki : system.zako_youriki))
        return drop_none;
    const info::floorinf_t* bonus = bonus_reference_floor(system);
    if (!bonus || !decide_drop(data::stream_t::youriki, boss, *bonus, variant))
        return drop_none;
    return boss ? drop_boss : drop_ordinary;
}

bool last_of_kind(system_t& system, const unit::unit_t& unit)
{
    if (!(unit.side_flags & unit::side_strong_foe))
        return false;
    if (!(unit.race->flags71 & last_of_kind_flag))
        return true;
    const std::int32_t base = base_id(unit.race->id);
    if (system.lyriki.contains(base))
        return false;
    for (const auto& [serial, object] : system.units) {
        const auto* other = dynamic_cast<const unit::unit_t*>(object.get());
        if (other && other != &unit && (other->side_flags & unit::side_party_bits) == 0 && base_id(other->race->id) == base &&
            other->get_hp() >= 1.0)
            return false;
    }
    system.lyriki.insert(base);
    return true;
}

string_t kotodama_log_line(std::int32_t id)
{
    text_message_t message = get_bt_text_plain(kotodama_log_text);
    return narrow_text(id_tag(message, std::uint32_t(id)));
}

string_t youkon_log_line(std::int32_t amount)
{
    if (amount == 1)
        return narrow_text(get_bt_text_plain(one_youkon_log_text));
    text_message_t message = get_bt_text_plain(youkon_log_text);
    return narrow_text(number_tag(message, amount));
}

void popup_kotodama(system_t& system, std::int32_t id, bool log, std::array<float, 2> point)
{
    const presentation_command_ptr popup = system.interface->container()->push(system.interface->popup_kotodama(id, point));
    if (log && id != 0)
        push_log_after(system, popup, kotodama_log_line(id));
}

void popup_youkon(system_t& system, std::int32_t amount, bool log, std::array<float, 2> point)
{
    const presentation_command_ptr popup = system.interface->container()->push(system.interface->popup_youkon(amount, point));
    if (log && amount > 0)
        push_log_after(system, popup, youkon_log_line(amount));
}

void popup_kotodama_at_player(system_t& system, std::int32_t unit_id, std::int32_t grade, bool log)
{
    const auto player = get_player_unit(system);
    if (grade != 0 && player)
        popup_kotodama(system, kotodama_id(unit_id, grade), log, area_centre(*player));
}

void popup_youkon_at_player(system_t& system, std::int32_t amount, bool log)
{
    const auto player = get_player_unit(system);
    if (amount > 0 && player)
        popup_youkon(system, amount, log, area_centre(*player));
}

} // namespace orvane::battle

#include "battle/system/floors/floor_change.h"

#include "data/record/game_record.h"
#include "data/record/game_variables.h"
#include "data/record/run_records.h"
#include "data/tables/config_documents.h"
#include "data/tables/lookups.h"

namespace orvane::battle {

namespace {

constexpr std::int32_t monster_floor_chance_config = 78;
constexpr double default_monster_floor_chance = 0.5;

void write_floor_word(std::uint32_t word)
{
    data::set_variable(data::var_floor_word, std::int32_t(word));
}

std::uint32_t without_pre_boss(std::uint32_t word)
{
    return word & ~(pre_boss_flag << 24);
}

bool monster_floor_drawn()
{
    if (data::get_variable(monster_request_variable) != 0)
        return true;
    const double chance = data::config_real(monster_floor_chance_config, default_monster_floor_chance);
    return random_chance(data::change_dungeon_record().stream(data::stream_t::rescue), chance);
}

} // namespace

bool set_current_floor(const info::floorinf_t& row)
{
    std::uint32_t word = row.floor_word();
    if (floor_type_of(word) == boss_floor && !(floor_flags_of(word) & no_rest_flag))
        word = with_floor_type(word, rest_floor) | pre_boss_flag << 24;
    if (floor_type_of(word) == rest_floor && data::maze_rank() > 0)
        word = without_pre_boss(with_floor_type(word, boss_floor));
    data::set_variable(data::var_floor_level, row.level);
    data::set_variable(data::var_floor_id, row.id);
    write_floor_word(word);
    if (floor_type_of(word) != monster_floor)
        data::set_variable(monster_request_variable, 0);
    return true;
}

bool next_floor(bool skip_boss, bool extra_floor, bool to_event)
{
    const std::int32_t floor_id = data::get_variable(data::var_floor_id);
    const std::uint32_t word = std::uint32_t(data::get_variable(data::var_floor_word));
    const std::int32_t jump = data::get_variable(jump_request_variable);
    data::set_variable(jump_request_variable, 0);
    data::dungeon_record_t& record = data::change_dungeon_record();
    record.marker = 0;
    record.reveal_word = 0;
    if (word == 0)
        return false;
    if (to_event) {
        write_floor_word(with_floor_type(word, event_floor));
        return true;
    }
    const std::uint32_t type = floor_type_of(word);
    if (extra_floor) {
        if (type == normal_floor && monster_floor_drawn()) {
            write_floor_word(with_floor_type(word, monster_floor));
            data::change_dungeon_record().floor_id = floor_id;
            return true;
        }
        if (type == boss_floor) {
            data::set_variable(monster_request_variable, 0);
            return true;
        }
    }
    if ((type == rest_floor && !skip_boss) || type == event_floor) {
        write_floor_word(type == rest_floor ? without_pre_boss(with_floor_type(word, boss_floor))
                                            : with_floor_type(word, normal_floor));
        data::set_variable(monster_request_variable, 0);
        return true;
    }
    const std::int32_t start = jump != 0 ? jump - 1 : floor_id;
    const info::floorinf_t* next = info::floor_upper_bound(start);
    if (!next)
        return false;
    data::set_variable(monster_request_variable, 0);
    return set_current_floor(*next);
}

} // namespace orvane::battle

#include "battle/logic/ranges/range_table.h"
#include "battle/system/floors/floor_change.h"
#include "battle/system/floors/floor_lookups.h"
#include "battle/system/world/script_queries.h"
#include "battle/system/world/system.h"
#include "data/record/game_variables.h"
#include "data/record/run_records.h"
#include "data/tables/config_documents.h"
#include "data/tables/lookups.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvane::battle {

namespace {

constexpr std::int32_t field_version = 2;
constexpr std::int32_t rest_width_config = 84;
constexpr std::int32_t rest_depth_config = 85;
constexpr std::int32_t rescue_width_config = 86;
constexpr std::int32_t rescue_depth_config = 87;

enum layout_style_t : std::int32_t { generated_map = 0, row_sized_room = 1, random_sized_room = 2 };

// Render flag 1 always; 4 when the field row asks for it.
constexpr std::uint32_t base_render_flag = 1;
constexpr std::uint32_t field_render_flag = 4;

// Environment word.
constexpr std::uint32_t first_weather_bit = 1u << 8;
constexpr std::uint32_t rain_bit = 1u << 9;
constexpr std::uint32_t snow_bit = 1u << 10;
constexpr std::uint32_t terrain_rain_flag = 1u << 3;
constexpr std::uint32_t no_weather_flag = 1u << 2;
enum weather_t : std::uint32_t { rain = 1, snow = 2 };
constexpr std::int32_t special_field_style = 3;

// The weather of a kind takes: always the first time in the run, then by chance (always on
// boss floors and at chance 1).
bool weather_takes(std::uint32_t kind, float chance, bool boss, std::uint32_t& word)
{
    if (!(chance > 0.0f))
        return false;
    const std::int32_t seen = data::get_variable(weather_seen_variable);
    bool takes = false;
    if (!(seen >> kind & 1)) {
        data::set_variable(weather_seen_variable, seen | std::int32_t(1u << kind));
        word |= first_weather_bit;
        takes = true;
    } else {
        takes = boss || random_chance(data::change_dungeon_record().stream(data::stream_t::rescue), chance);
    }
    if (takes)
        word = (word & ~0xFFu) | kind;
    return takes;
}

} // namespace

bool system_t::load_stratum(bool restoring)
{
    floor_info->floor_word = std::uint32_t(data::get_variable(data::var_floor_word));
    floor_info->floor_id = data::get_variable(data::var_floor_id);
    floor_info->floor_extra = data::get_variable(data::var_floor_level);
    floor_info->floor_row = info::find_floor(floor_info->floor_id);
    *environment = compute_environment(*floor_info);
    clear_reference_floors();
    // The floor's fights read their ranges from the first turn on: the table is read while the
    // floor loads, not in a fight's first frames.
    logic::rangeinf_t::table();
    if (race_distributer) {
        race_distributer->entries.clear();
        race_distributer->prepare();
    }
    const info::floorinf_t* row = floor_info->floor_row;
    if (!row)
        return false;
    const string_t name(floor_terrain_name(*row));
    const std::int32_t key = row->layout_key;
    const bool sized = row->room_height() != 0;
    switch (floor_type_of(floor_info->floor_word)) {
    case monster_floor:
    case event_floor: return load_random_layout(random_sized_room, key, name, field_version, restoring);
    case rest_floor:
        return load_fixed_layout(data::config_int(rest_width_config, 5), data::config_int(rest_depth_config, 5), name,
                                 field_version, restoring);
    case boss_floor:
        if (!sized)
            return load_random_layout(row_sized_room, key, name, field_version, restoring);
        return load_fixed_layout(row->room_width(), row->room_height(), name, field_version, restoring);
    case rescue_floor:
        return load_fixed_layout(data::config_int(rescue_width_config, 9), data::config_int(rescue_depth_config, 9),
                                 name, field_version, restoring);
    default:
        if (!(floor_flags_of(floor_info->floor_word) & fixed_layout_flag) || !sized)
            return load_random_layout(generated_map, key, name, field_version, restoring);
        return load_fixed_layout(row->room_width(), row->room_height(), name, field_version, restoring);
    }
}

bool system_t::load_random_layout(std::int32_t style, std::int32_t rank, const string_t& name, std::int32_t version,
                                  bool restoring)
{
    stratum::floor_size_t size;
    if (!stratum_holder->create_floor(seeds, this, this, style, std::uint32_t(rank), &size))
        return false;
    stratum_source = std::make_unique<stratum_source_t>(
        stratum_source_t{stratum_source_t::generated, version, rank, 0, 0, name});
    floor_info->layout_a = size.width;
    floor_info->layout_b = size.height;
    return build_field(name, version, restoring);
}

bool system_t::load_fixed_layout(std::int32_t x, std::int32_t z, const string_t& name, std::int32_t version,
                                 bool restoring)
{
    const bool built = stratum_holder->create(this, this, [x, z](ROGUE::CRogueMap& map) {
        stratum::build_raw_layout(map, x, z);
    });
    if (!built)
        return false;
    stratum_source = std::make_unique<stratum_source_t>(
        stratum_source_t{stratum_source_t::single_room, version, 0, std::int16_t(x), std::int16_t(z), name});
    floor_info->layout_a = x;
    floor_info->layout_b = z;
    return build_field(name, version, restoring);
}

bool system_t::build_field(const string_t& name, std::int32_t version, bool /*restoring*/)
{
    stratum::stratum_t* floor = stratum_holder->floor();
    const run_seeds_t field_seeds = seeds;
    load_field([floor, field_seeds, name, version](core::field_work_t& work) {
        return floor->build_floor_field(work, field_seeds, version, name.view());
    });
    implement->render_flags = base_render_flag | (floor->field_row.adds_render_flag() ? field_render_flag : 0);
    return true;
}

std::uint32_t system_t::compute_environment(const floor_info_t& floor) const
{
    if (floor_type_of(floor.floor_word) == rest_floor || floor.style == special_field_style || !floor.floor_row)
        return 0;
    const stratum::fieldinf_t field = terrain(*floor.floor_row);
    std::uint32_t word = field.flags & terrain_rain_flag ? rain_bit : 0;
    if (floor.floor_row->environment_flags & no_weather_flag)
        return word;
    const bool boss = floor_type_of(floor.floor_word) == boss_floor;
    if (weather_takes(snow, field.snow_chance, boss, word))
        word |= snow_bit;
    else if (weather_takes(rain, field.rain_chance, boss, word))
        word |= rain_bit;
    return word;
}

void system_t::clear_reference_floors()
{
    item_reference.reset();
    trap_reference.reset();
    reward_reference.reset();
    bonus_reference.reset();
}

std::int32_t system_t::stage_rank()
{
    if (stage_rank_cache == 0) {
        stage_rank_cache = 1;
        const script_answer_t answer = get_stage_rank(lua, floor_info->floor_row ? floor_info->floor_row->serial : 0);
        // A script's number may lie outside the int range; it is kept within it.
        if (const std::optional<double> rank = answer.first_number(); rank && !std::isnan(*rank))
            stage_rank_cache = std::int32_t(std::clamp(*rank, 1.0, double(std::numeric_limits<std::int32_t>::max())));
    }
    return stage_rank_cache;
}

} // namespace orvane::battle

#include "data/party/status_reset.h"

#include "data/party/data_io.h"
#include "data/party/progression.h"
#include "data/party/valets.h"
#include "data/record/game_variables.h"
#include "data/record/level_record.h"
#include "data/record/record_caches.h"
#include "data/record/run_records.h"

#include <algorithm>

namespace orvane::data {

namespace {

// The best experience is kept by member id; the player's under its current id (variable 0).
void note_player_best()
{
    const std::int32_t id = get_variable(var_player);
    const std::int32_t experience = player_level_record().experience;
    if (id != 0 && experience > id_value(id_map_t::best_experience, id))
        set_id_value(id_map_t::best_experience, id, experience);
}

void reset_level(level_record_t& record, std::int32_t best, std::int32_t cap, bool to_level_one)
{
    if (to_level_one)
        set_level(record, 1, cap, level_mode_t::zero_experience);
    else
        set_experience(record, std::max(record.experience, best), cap);
}

void set_test_levels(const test_status_values_t& values)
{
    set_level(change_player_level_record(), values[0], max_level(0));
    set_sp(values[2]);
    for (const auto& [id, record] : unpack_valets())
        set_level(get_or_add_valet(id)->level, values[3], valet_level_cap());
    invalidate_player_caches();
}

void set_test_hp(double player_hp, double valet_hp)
{
    change_party_record().player_hp = std::max(1.0, player_hp);
    for (const auto& [id, record] : unpack_valets())
        set_party_member_state(id, std::max(1.0, valet_hp));
}

} // namespace

bool reset_status(bool to_level_one)
{
    note_player_best();
    for (const auto& [id, record] : unpack_valets())
        note_best_level(record);

    const std::int32_t player_best = id_value(id_map_t::best_experience, get_variable(var_player));
    reset_level(change_player_level_record(), player_best, max_level(0), to_level_one);
    for (const auto& [id, record] : unpack_valets())
        reset_level(get_or_add_valet(id)->level, id_value(id_map_t::best_experience, id), valet_level_cap(),
                    to_level_one);
    invalidate_player_caches();
    return true;
}

void test_status(const test_status_values_t& values)
{
    set_test_levels(values);
    set_test_hp(values[1], values[4]);
}

void test_status2(const test_status_values_t& values)
{
    set_test_levels(values);
    io_t io;
    const double multiplier = io.get_equipment_params_default().values[0];
    set_test_hp(multiplier * values[1] / 100.0, multiplier * values[4] / 100.0);
}

} // namespace orvane::data

#pragma once
// The game variables (integer, real and string) and the present players of the game record.
#include "data/record/record_sections.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace orvane::data {

// Indices past this are refused: a variable vector grows to the index it is set at.
inline constexpr std::size_t max_variable_index = 0xFFFF;

// Variables the data code itself reads.
enum variable_index : std::size_t {
    var_player = 0,
    var_money = 3,
    var_youkon = 4,
    var_radar_mode = 5,
    var_floor_word = 6,
    var_floor_id = 7,
    var_seed_first = 8, // 8-11
    var_sp_max = 14,
    var_status_a = 15,
    var_status_b = 16,
    var_floor_level = 18,
};

const variables_t& unpack_variables();
// 0 past the end.
std::int32_t get_variable(std::size_t index);
// Grows the vector to index + 10, stores, trims trailing zeros and marks the section stale;
// variables 0, 15 and 16 also drop the player's cached data. An index past
// max_variable_index logs and throws std::out_of_range.
void set_variable(std::size_t index, std::int32_t value);

// Variable 5; 0 stands for mode 2.
std::int32_t radar_mode();

real_variables_t& unpack_real_variables();
string_variables_t& unpack_string_variables();
// The slot of string variable `index`, or an empty slot past the end.
const std::shared_ptr<const std::string>& string_variable_slot(std::size_t index);
// Stores the string (growing the array for a non-null one); a null string at the last index
// trims the trailing null entries.
void store_string_variable(std::size_t index, std::shared_ptr<const std::string> text);

const players_t& unpack_players();
players_t& change_players();
bool is_player_present(std::int32_t id);

} // namespace orvane::data

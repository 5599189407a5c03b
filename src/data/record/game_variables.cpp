#include "data/record/game_variables.h"

#include "data/record/game_record.h"
#include "data/record/record_caches.h"
#include "foundation/log/logstream.h"

#include <stdexcept>

namespace orvane::data {

namespace {

void check_index(std::size_t index, const char* what)
{
    if (index <= max_variable_index)
        return;
    const std::string message = std::string("game record(") + what + "): error: index " + std::to_string(index)
                                + " is past " + std::to_string(max_variable_index);
    logstream::instance() << message << log_endl;
    throw std::out_of_range(message);
}

} // namespace

const variables_t& unpack_variables()
{
    return game_record().ivalue.read();
}

std::int32_t get_variable(std::size_t index)
{
    const variables_t& variables = unpack_variables();
    return index < variables.size() ? variables[index] : 0;
}

void set_variable(std::size_t index, std::int32_t value)
{
    check_index(index, "ivalue");
    variables_t& variables = game_record().ivalue.change();
    if (index >= variables.size())
        variables.resize(index + 10, 0);
    variables[index] = value;
    while (!variables.empty() && variables.back() == 0)
        variables.pop_back();
    if (index == var_player || index == var_status_a || index == var_status_b)
        invalidate_player_caches();
}

std::int32_t radar_mode()
{
    const std::int32_t mode = get_variable(var_radar_mode);
    return mode == 0 ? 2 : mode;
}

real_variables_t& unpack_real_variables()
{
    return game_record().fvalue.change();
}

string_variables_t& unpack_string_variables()
{
    return game_record().svalue.change();
}

const std::shared_ptr<const std::string>& string_variable_slot(std::size_t index)
{
    static const std::shared_ptr<const std::string> empty;
    const string_variables_t& strings = game_record().svalue.read();
    return index < strings.size() ? strings[index] : empty;
}

void store_string_variable(std::size_t index, std::shared_ptr<const std::string> text)
{
    check_index(index, "svalue");
    string_variables_t& strings = game_record().svalue.change();
    if (index >= strings.size()) {
        if (!text)
            return;
        strings.resize(index + 1);
    }
    const bool trims = !text && index + 1 == strings.size();
    strings[index] = std::move(text);
    if (trims)
        while (!strings.empty() && !strings.back())
            strings.pop_back();
}

const players_t& unpack_players()
{
    return game_record().exist.read();
}

players_t& change_players()
{
    return game_record().exist.change();
}

bool is_player_present(std::int32_t id)
{
    return unpack_players().contains(id);
}

} // namespace orvane::data

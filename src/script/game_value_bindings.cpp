#include "script/game_value_bindings.h"

#include "data/record/game_record.h"
#include "data/record/game_variables.h"
#include "foundation/log/log.h"
#include "script/binding_values.h"
#include "script/game_values_port.h"
#include "script/script_host.h"

#include <cstdio>

namespace orvane::script::api {

namespace {

// The item kinds whose names carry their plus value.
bool shows_plus(int kind)
{
    return kind == 7 || kind == 8;
}

// The game record refuses indices past its limit; a script asking for one gets a log line.
bool index_allowed(std::size_t index, const char* binding)
{
    if (index <= data::max_variable_index)
        return true;
    log_printf("%s : %s : index %zu is past %zu.", script_source_path, binding, index, data::max_variable_index);
    return false;
}

void store_variable(std::size_t index, std::int32_t value, const char* binding)
{
    if (index_allowed(index, binding))
        data::set_variable(index, value);
}

} // namespace

// This edition imports no saves of another one.
void BTL_SalvageImported() {}

bool BTL_ApplyImported()
{
    return false;
}

void BTL_ResetCannotImportItems() {}

int DAT_GetSigned(double index)
{
    return data::get_variable(to_uint32(index));
}

double DAT_GetUnsigned(double index)
{
    return std::uint32_t(data::get_variable(to_uint32(index)));
}

void DAT_SetSigned(double index, double value)
{
    store_variable(to_uint32(index), to_int32(value), "DAT_SetSigned");
}

void DAT_SetUnsigned(double index, double value)
{
    store_variable(to_uint32(index), std::int32_t(to_uint32(value)), "DAT_SetUnsigned");
}

double DAT_GetReal(double index)
{
    const data::real_variables_t& reals = data::game_record().fvalue.read();
    std::uint32_t at = to_uint32(index);
    return at < reals.size() ? reals[at] : 0.0;
}

void DAT_SetReal(double index, double value)
{
    std::size_t at = to_uint32(index);
    if (DAT_GetReal(double(at)) == value)
        return; // the saved copy stays current
    if (!index_allowed(at, "DAT_SetReal"))
        return;
    data::real_variables_t& reals = data::game_record().fvalue.change();
    if (at < reals.size()) {
        if (value == 0.0 && at + 1 == reals.size()) {
            // Trailing zeros are not kept.
            reals.pop_back();
            while (!reals.empty() && reals.back() == 0.0)
                reals.pop_back();
        } else {
            reals[at] = value;
        }
        return;
    }
    if (value == 0.0)
        return;
    if (reals.capacity() <= at)
        reals.reserve(at + 10);
    reals.resize(at, 0.0);
    reals.push_back(value);
}

std::string DAT_GetString(double index)
{
    const auto& text = data::string_variable_slot(to_uint32(index));
    return text ? *text : std::string();
}

void DAT_SetString(double index, const char* value)
{
    std::size_t at = to_uint32(index);
    std::string_view text = text_or_empty(value);
    const auto& current = data::string_variable_slot(at);
    if (text.empty() ? !current : current && *current == text)
        return; // unchanged: the saved copy stays current
    if (index_allowed(at, "DAT_SetString"))
        data::store_string_variable(at, text.empty() ? nullptr : std::make_shared<const std::string>(text));
}

bool DAT_IsMazeLike()
{
    return data::maze_mode().rank > 0;
}

int DAT_GetMazeRank()
{
    return data::maze_mode().rank;
}

std::string DAT_ToName(int id)
{
    return ports::game_values->name_text(id);
}

std::string DAT_GetEquipName(int kind, double serial, bool short_form, bool with_plus)
{
    std::optional<equipped_item_t> item = ports::game_values->find_equipped_item(kind, to_uint32(serial));
    if (!item)
        return {};
    std::string name = short_form ? item->short_name : item->long_name;
    if (with_plus && shows_plus(kind) && item->plus != 0) {
        char plus[16];
        std::snprintf(plus, sizeof plus, "%+d", item->plus);
        name += plus;
    }
    return name;
}

} // namespace orvane::script::api

#include "script/game_value_bindings.h"

#include "script/binding_values.h"
#include "script/game_values_port.h"

#include <cstdio>

namespace orvane::script::api {

namespace {

// The item kinds whose names carry their plus value.
bool shows_plus(int kind)
{
    return kind == 7 || kind == 8;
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
    return ports::game_values->variable(to_uint32(index));
}

double DAT_GetUnsigned(double index)
{
    return std::uint32_t(ports::game_values->variable(to_uint32(index)));
}

void DAT_SetSigned(double index, double value)
{
    ports::game_values->set_variable(to_uint32(index), to_int32(value));
}

void DAT_SetUnsigned(double index, double value)
{
    ports::game_values->set_variable(to_uint32(index), std::int32_t(to_uint32(value)));
}

double DAT_GetReal(double index)
{
    std::vector<double>* reals = ports::game_values->real_variables();
    std::uint32_t at = to_uint32(index);
    return reals && at < reals->size() ? (*reals)[at] : 0.0;
}

void DAT_SetReal(double index, double value)
{
    std::vector<double>* reals = ports::game_values->real_variables();
    if (!reals)
        return;
    std::size_t at = to_uint32(index);
    double current = at < reals->size() ? (*reals)[at] : 0.0;
    if (current == value)
        return; // the saved copy stays current
    ports::game_values->mark_real_variables_stale();
    if (at < reals->size()) {
        if (value == 0.0 && at + 1 == reals->size()) {
            // Trailing zeros are not kept.
            reals->pop_back();
            while (!reals->empty() && reals->back() == 0.0)
                reals->pop_back();
        } else {
            (*reals)[at] = value;
        }
        return;
    }
    if (value == 0.0)
        return;
    if (reals->capacity() <= at)
        reals->reserve(at + 10);
    reals->resize(at, 0.0);
    reals->push_back(value);
}

std::string DAT_GetString(double index)
{
    auto* strings = ports::game_values->string_variables();
    std::uint32_t at = to_uint32(index);
    if (!strings || at >= strings->size() || !(*strings)[at])
        return {};
    return *(*strings)[at];
}

void DAT_SetString(double index, const char* value)
{
    auto* strings = ports::game_values->string_variables();
    if (!strings)
        return;
    std::size_t at = to_uint32(index);
    std::string_view text = text_or_empty(value);
    const std::string* current = at < strings->size() ? (*strings)[at].get() : nullptr;
    if (text.empty()) {
        if (!current)
            return;
        ports::game_values->mark_string_variables_stale();
        (*strings)[at].reset();
        return;
    }
    if (current && *current == text)
        return;
    ports::game_values->mark_string_variables_stale();
    if (at >= strings->size())
        strings->resize(at + 1);
    (*strings)[at] = std::make_shared<const std::string>(text);
}

bool DAT_IsMazeLike()
{
    return ports::game_values->maze_rank() > 0;
}

int DAT_GetMazeRank()
{
    return ports::game_values->maze_rank();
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

#include "data/record/run_records.h"

#include "data/record/game_record.h"
#include "data/record/game_variables.h"
#include "data/rules/deviltry.h"

#include <algorithm>

namespace orvane::data {

const party_record_t& party_record()
{
    return game_record().status.read();
}

party_record_t& change_party_record()
{
    return game_record().status.change();
}

std::int32_t party_sp_max()
{
    return get_variable(var_sp_max);
}

std::int32_t party_sp()
{
    return std::clamp(party_record().sp, 0, std::max(0, party_sp_max()));
}

std::int32_t party_satiety_max()
{
    return party_record().satiety_max;
}

std::int32_t party_satiety()
{
    return std::clamp(party_record().satiety, 0, std::max(0, party_satiety_max()));
}

void set_sp(std::int32_t value)
{
    change_party_record().sp = std::clamp(value, 0, std::max(0, party_sp_max()));
}

void set_satiety(std::int32_t value)
{
    change_party_record().satiety = std::clamp(value, 0, std::max(0, party_satiety_max()));
}

void set_float_gauge(float value)
{
    const float cap = info::deviltry_cap();
    change_party_record().dp_gauge = value > cap ? cap : value > 0.0f ? value : 0.0f;
}

double party_member_state(std::int32_t id)
{
    if (id == 0)
        return 0.0;
    const auto& members = party_record().members;
    auto found = members.find(id);
    return found != members.end() ? found->second.hp : DBL_MAX;
}

void set_party_member_state(std::int32_t id, double hp)
{
    if (id != 0)
        change_party_record().members[id].hp = hp;
}

namespace {

// A fresh run's streams: each seeded from one of variables 8-11 and its own number, never 0.
void seed_streams(dungeon_record_t& record)
{
    for (std::size_t i = 0; i < stream_count; ++i) {
        std::uint32_t seed = std::uint32_t(get_variable(var_seed_first + i % 4)) ^ std::uint32_t((i + 1) * 0x9E3779B9u);
        record.streams[i].x = seed != 0 ? seed : 0x9E3779B9u;
    }
}

void ensure_dungeon_seeded()
{
    auto& section = game_record().dungeon;
    if (section.read().streams[0].x == 0)
        seed_streams(section.change());
}

} // namespace

const dungeon_record_t& dungeon_record()
{
    ensure_dungeon_seeded();
    return game_record().dungeon.read();
}

dungeon_record_t& change_dungeon_record()
{
    ensure_dungeon_seeded();
    return game_record().dungeon.change();
}

bool add_reward_item(std::int32_t item_id)
{
    if (dungeon_record().item_mark(item_id).state != 0)
        return false;
    ++change_dungeon_record().rewards[item_id];
    return true;
}

const capture_record_t& capture_record()
{
    return game_record().dung2.read();
}

capture_record_t& change_capture_record()
{
    return game_record().dung2.change();
}

const latest_result_t& unpack_latest_result()
{
    return game_record().result.read();
}

latest_result_t& change_latest_result()
{
    return game_record().result.change();
}

void reset_battle_result()
{
    game_record().result.reset();
}

std::vector<std::uint8_t> encoded_battle_result()
{
    return game_record().result.encoded();
}

void restore_battle_result(std::vector<std::uint8_t> bytes)
{
    game_record().result.restore(std::move(bytes));
}

const shortcuts_t& unpack_shortcuts()
{
    return game_record().shortcut.read();
}

bool set_shortcut(const shortcut_context_t& context, const shortcut_t& entry)
{
    if (context.index < 0 || context.index > 9 || context.row < 0 || context.row > 1)
        return false;
    shortcuts_t& shortcuts = game_record().shortcut.change();
    const std::size_t index = std::size_t(context.index);
    if (context.kind == 0) {
        shortcuts[index] = entry;
        shortcuts[10 + index] = entry;
    } else {
        shortcuts[std::size_t(context.row) * 10 + index] = entry;
    }
    return true;
}

std::int32_t find_shortcut_item(std::uint32_t id)
{
    const shortcuts_t& shortcuts = unpack_shortcuts();
    for (std::size_t i = 0; i < shortcuts.size(); ++i)
        if (shortcuts[i].id == id && id != 0)
            return std::int32_t(i);
    return -1;
}

} // namespace orvane::data

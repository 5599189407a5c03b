#include "data/record/game_record.h"

#include "data/record/record_caches.h"
#include "data/tables/tables.h"
#include "device/sound/sound_cache.h"
#include "foundation/ovd/ovd_writer.h"

#include <cstring>
#include <memory>
#include <string>

namespace orvane::data {

namespace {

const codec::reader_t record_reader{"record"};

// Finds the section stored under `key` and hands it the bytes; false for an unknown key.
bool restore_section(game_record_t& record, const std::string& key, std::vector<std::uint8_t> bytes)
{
    bool found = false;
    record.each_section([&](auto& section) {
        if (!found && key == section.key()) {
            section.restore(std::move(bytes));
            found = true;
        }
    });
    return found;
}

// The record of a saved document, every section checked; throws game_record_error.
std::unique_ptr<game_record_t> decode_game_record(std::span<const std::uint8_t> bytes)
{
    ovd::decode_fault_t fault;
    const ovd::value_t root = ovd::decode(bytes.data(), bytes.data() + bytes.size(), false, &fault);
    if (fault.reason)
        record_reader.fail(std::string("damaged at byte ") + std::to_string(fault.offset) + ": " + fault.reason);
    auto fresh = std::make_unique<game_record_t>();
    for (const ovd::member_t& member : codec::members_of(record_reader, root).members()) {
        const std::string key(member.key);
        const ovd::binary_t stored = member.value.view().as_binary();
        if (!member.value.is_scalar() || !stored.ok)
            codec::reader_t{key.c_str()}.fail("a section that is not a byte string");
        if (!restore_section(*fresh, key, std::vector<std::uint8_t>(stored.first, stored.end)))
            record_reader.fail("the unknown key \"" + key + "\"");
    }
    fresh->each_section([](auto& section) {
        if constexpr (requires { section.read(); })
            section.read();
    });
    return fresh;
}

} // namespace

game_record_t& game_record()
{
    static game_record_t record;
    return record;
}

namespace {

struct battle_state_source_t {
    const void* owner = nullptr;
    std::function<std::vector<std::uint8_t>()> document;
};

battle_state_source_t& battle_state_source()
{
    static battle_state_source_t source;
    return source;
}

} // namespace

void set_battle_state_source(const void* owner, std::function<std::vector<std::uint8_t>()> source)
{
    battle_state_source() = {owner, std::move(source)};
}

void clear_battle_state_source(const void* owner)
{
    if (battle_state_source().owner == owner)
        battle_state_source() = {};
}

std::vector<std::uint8_t> save_game_record()
{
    const battle_state_source_t& battle = battle_state_source();
    const std::vector<std::uint8_t> live_battle = battle.document ? battle.document() : std::vector<std::uint8_t>{};
    ovd::value_writer_t writer(ovd::value_writer_t::container_t::object);
    game_record().each_section([&](auto& section) {
        const bool live = battle.document && static_cast<const void*>(&section) == &game_record().battle;
        const std::vector<std::uint8_t>& bytes = live ? live_battle : section.encoded();
        writer.put_key(section.key());
        writer.put_bytes(bytes.data(), bytes.size());
    });
    std::vector<std::uint8_t> document;
    writer.append_encoded(document);
    return document;
}

void check_game_record(std::span<const std::uint8_t> bytes)
{
    decode_game_record(bytes);
}

void load_game_record(std::span<const std::uint8_t> bytes)
{
    // Every section is checked before the record is replaced, so a damaged one loses nothing.
    game_record() = std::move(*decode_game_record(bytes));
    forget_record_caches();
}

void reset_game_record()
{
    game_record().each_section([](auto& section) { section.reset(); });
    for (item_list_id list : {item_list_id::inventory, item_list_id::storage, item_list_id::delivery})
        item_list_t::reset(list);
    forget_record_caches();
}

namespace {

std::vector<std::function<void()>>& reset_steps()
{
    static std::vector<std::function<void()>> steps;
    return steps;
}

} // namespace

void clear_game_data()
{
    reset_game_record();
    info::unload_game_tables();
    sound::clear_sound_cache();
    for (const auto& step : reset_steps())
        step();
}

void add_game_data_reset_step(std::function<void()> step)
{
    reset_steps().push_back(std::move(step));
}

info::maze_mode_t maze_mode()
{
    const record_info_t& info = game_record().inf.read();
    return {info.maze_kind, info.maze_rank, info.maze_sub, info.maze_flag};
}

void set_maze_mode(info::maze_mode_t mode)
{
    record_info_t& info = game_record().inf.change();
    info.maze_kind = mode.kind;
    info.maze_rank = mode.rank;
    info.maze_sub = mode.sub;
    info.maze_flag = mode.flag;
}

std::int32_t maze_rank()
{
    return maze_mode().rank;
}

bool maze_flag()
{
    return maze_mode().flag;
}

bool read_seeds_bytes(const ovd::value_t& object, std::uint8_t (&seeds)[16])
{
    const ovd::value_t& member = object["seeds"];
    const ovd::binary_t bytes = member.view().as_binary();
    const bool is_text = member.view().is_text();
    auto text = member.view().text_view();
    if (bytes.ok && bytes.end - bytes.first == 16) {
        std::memcpy(seeds, bytes.first, 16);
        return true;
    }
    if (is_text && text.ok && text.value.size() == 16) {
        std::memcpy(seeds, text.value.data(), 16);
        return true;
    }
    return false;
}

} // namespace orvane::data

#include "battle/system/state/battle_state.h"

#include "battle/stratum/stratum.h"
#include "battle/system/world/system.h"
#include "battle/unit/lower.h"
#include "battle/unit/object.h"
#include "data/record/game_record.h"
#include "data/record/game_variables.h"
#include "data/record/record_codec.h"
#include "foundation/log/logstream.h"
#include "foundation/ovd/ovd_format.h"

#include <algorithm>
#include <cstring>

namespace orvane::battle {

namespace {

// "general"[0] when the player's cell is unknown.
constexpr std::uint32_t no_player_cell = 0xFFFFFFFF;

void put_generator(ovd::value_writer_t& writer, const battle_generator_t& generator)
{
    writer.put_int64(std::int64_t(generator.value()));
}

void put_generator_member(ovd::value_writer_t& writer, const char* key, const battle_generator_t& generator)
{
    writer.put_key(key);
    put_generator(writer, generator);
}

void put_bytes_member(ovd::value_writer_t& writer, const char* key, const std::vector<std::uint8_t>& bytes)
{
    writer.put_key(key);
    writer.put_bytes(bytes.data(), bytes.size());
}

void put_set_member(ovd::value_writer_t& writer, const char* key, const std::set<std::int32_t>& values)
{
    if (values.empty())
        return;
    writer.put_key(key);
    ovd::value_writer_t list = writer.begin_nested();
    for (const std::int32_t value : values)
        list.put_int32(value);
}

void put_timed_state(ovd::value_writer_t& writer, const char* key, const world_state_t::timed_state_t* state)
{
    if (!state)
        return;
    writer.put_key(key);
    ovd::value_writer_t list = writer.begin_nested();
    list.put_int32(state->turns);
    list.put_float(state->rate_bonus);
    list.put_int32(state->count_bonus);
}

void put_single_member(ovd::value_writer_t& writer, const char* key, const std::int32_t* value)
{
    if (!value)
        return;
    writer.put_key(key);
    writer.begin_nested().put_int32(*value);
}

void put_counters(const system_t& system, ovd::value_writer_t& writer)
{
    writer.put_key("turn");
    {
        ovd::value_writer_t turn = writer.begin_nested();
        turn.put_uint32(system.pc_turns);
        turn.put_uint32(system.en_turns);
        turn.put_bool(system.acted_a);
        turn.put_bool(system.acted_b);
        turn.put_uint32(system.ex_turns);
        turn.put_uint32(system.aux_turns_a);
        turn.put_uint32(system.aux_turns_b);
        turn.put_uint32(system.tw_turns);
    }
    const world_state_t& world = system.world;
    writer.put_key("general");
    ovd::value_writer_t general = writer.begin_nested();
    general.put_uint32(std::uint32_t(system.handled_cell));
    general.put_int32(system.win_event);
    general.put_int32(system.walk_points);
    general.put_int32(system.rescue_enabled);
    general.put_uint32(world.flag_words[1]);
    general.put_bool(system.zako_reserved);
    general.put_bool(system.defeat_recorded);
    general.put_int32(world.var25_flag);
    general.put_bool(world.debug_flag);
    general.put_uint32(world.flag_words[2]);
    general.put_int32(world.world_counter);
    general.put_uint32(system.environment ? *system.environment : 0);
}

void put_conditions(const world_state_t& world, ovd::value_writer_t& writer)
{
    if (world.conditions.empty())
        return;
    writer.put_key("gacnd");
    ovd::value_writer_t both = writer.begin_nested();
    {
        ovd::value_writer_t keys = both.begin_nested();
        for (const world_state_t::condition_t& condition : world.conditions)
            keys.put_int32(condition.key);
    }
    ovd::value_writer_t flags = both.begin_nested();
    for (const world_state_t::condition_t& condition : world.conditions)
        flags.put_uint32(condition.flags);
}

void put_seeds(const run_seeds_t& seeds, ovd::value_writer_t& writer)
{
    std::uint8_t bytes[16];
    const std::uint32_t words[4] = {seeds.x, seeds.y, seeds.z, seeds.w};
    for (int word = 0; word < 4; ++word)
        for (int byte = 0; byte < 4; ++byte)
            bytes[word * 4 + byte] = std::uint8_t(words[word] >> (8 * byte));
    writer.put_key("seeds");
    writer.put_bytes(bytes, sizeof bytes);
}

// The layout image, written again first when a mark changed since the last time.
const std::vector<std::uint8_t>& layout_image(stratum::stratum_t& floor)
{
    if (floor.image_stale) {
        floor.saved_image.clear();
        floor.map->Serialize(floor.saved_image);
        floor.image_stale = false;
    }
    return floor.saved_image;
}

void put_objects(const system_t& system, ovd::value_writer_t& writer)
{
    writer.put_key("units");
    {
        ovd::value_writer_t units = writer.begin_nested();
        for (const auto& [serial, object] : system.units) {
            ovd::value_writer_t element = units.begin_nested_object();
            object->save(element);
        }
    }
    writer.put_key("lowers");
    ovd::value_writer_t lowers = writer.begin_nested();
    for (const lower_map_t::entry_t& entry : system.lowers.entries) {
        ovd::value_writer_t element = lowers.begin_nested_object();
        entry.lower->save(element);
    }
}

std::uint32_t uint_at(const ovd::value_t& list, std::size_t index, std::uint32_t fallback)
{
    return read_uint_or(list[index].view(), fallback);
}

std::int32_t int_at(const ovd::value_t& list, std::size_t index, std::int32_t fallback)
{
    return list[index].view().int_or(fallback);
}

bool bool_at(const ovd::value_t& list, std::size_t index, bool fallback)
{
    return list[index].view().bool_or(fallback);
}

float float_at(const ovd::value_t& list, std::size_t index, float fallback)
{
    return list[index].view().as_float(fallback);
}

// A non-empty array member, or null.
const ovd::value_t* filled_array(const ovd::value_t& document, const char* key)
{
    const ovd::value_t& member = document[key];
    return member.is_array() && member.size() > 0 ? &member : nullptr;
}

void read_counters(system_t& system, const ovd::value_t& document)
{
    const ovd::value_t& turn = document["turn"];
    system.pc_turns = uint_at(turn, 0, 1);
    system.en_turns = uint_at(turn, 1, 1);
    system.acted_a = bool_at(turn, 2, true);
    system.acted_b = bool_at(turn, 3, true);
    system.ex_turns = uint_at(turn, 4, 0);
    system.aux_turns_a = uint_at(turn, 5, 0);
    system.aux_turns_b = uint_at(turn, 6, 0);
    system.tw_turns = uint_at(turn, 7, 0);

    world_state_t& world = system.world;
    const ovd::value_t& general = document["general"];
    system.handled_cell = std::int32_t(uint_at(general, 0, no_player_cell));
    system.win_event = int_at(general, 1, 0);
    system.walk_points = int_at(general, 2, 0);
    system.rescue_enabled = bool_at(general, 3, false) ? 1 : 0;
    world.flag_words[1] = uint_at(general, 4, 0);
    system.zako_reserved = bool_at(general, 5, false);
    system.defeat_recorded = bool_at(general, 6, false);
    const ovd::read_t<std::int32_t> var25 = general[7].view().as_int();
    world.var25_flag = var25.ok ? var25.value : bool_at(general, 7, false) ? 1 : 0;
    world.debug_flag = bool_at(general, 8, false);
    world.flag_words[2] = uint_at(general, 9, 0);
    world.world_counter = int_at(general, 10, 0);
    system.environment = std::make_unique<std::uint32_t>(uint_at(general, 11, 0));

    system.first_enemy_turn = system.en_turns == 1;
}

std::unique_ptr<world_state_t::timed_state_t> read_timed_state(const ovd::value_t& list)
{
    return std::make_unique<world_state_t::timed_state_t>(
        world_state_t::timed_state_t{int_at(list, 0, 1), float_at(list, 1, 1.0f), int_at(list, 2, 0)});
}

void read_world(world_state_t& world, const ovd::value_t& document)
{
    const ovd::value_t& conditions = document["gacnd"];
    const ovd::value_t& keys = conditions[0];
    const ovd::value_t& flags = conditions[1];
    if (keys.is_array() && flags.is_array())
        for (std::size_t i = 0; i < std::min(keys.size(), flags.size()); ++i)
            world.conditions.push_back({int_at(keys, i, 0), uint_at(flags, i, 0)});
    if (const ovd::value_t* alert = filled_array(document, "alert"))
        world.alert = read_timed_state(*alert);
    if (const ovd::value_t* anacoustic = filled_array(document, "anacoustic"))
        world.anacoustic = read_timed_state(*anacoustic);
    if (const ovd::value_t* loss = filled_array(document, "loss"))
        world.loss = std::make_unique<std::int32_t>(int_at(*loss, 0, 1));
    if (const ovd::value_t* stw = filled_array(document, "stw"))
        world.stw = std::make_unique<world_state_t::stw_t>(world_state_t::stw_t{int_at(*stw, 0, 1), nullptr});
    if (const ovd::value_t* rain = filled_array(document, "poison_rain"))
        world.poison_rain = std::make_unique<std::int32_t>(int_at(*rain, 0, 1));
    world.merge_flag_words();
}

void read_set(std::set<std::int32_t>& set, const ovd::value_t& list)
{
    for (std::size_t i = 0; list.is_array() && i < list.size(); ++i)
        if (const std::int32_t value = int_at(list, i, 0); value != 0)
            set.insert(value);
}

// The stored result replaces the record's only when it reads as one.
void read_result(const ovd::value_t& document)
{
    const ovd::binary_t stored = document["result"].view().as_binary();
    if (!stored.ok)
        return;
    std::vector<std::uint8_t> bytes(stored.first, stored.end);
    data::packed_section_t<data::latest_result_t> probe{"result"};
    probe.restore(bytes);
    try {
        probe.read();
    } catch (const data::game_record_error& error) {
        logstream::instance() << "battle\\state(1): warning: restore. the saved battle result is kept out: "
                              << error.what() << log_endl;
        return;
    }
    data::game_record().result.restore(std::move(bytes));
}

void read_seeds(run_seeds_t& seeds, const ovd::value_t& document)
{
    std::uint8_t bytes[16];
    if (!data::read_seeds_bytes(document, bytes))
        return;
    std::uint32_t words[4];
    for (int word = 0; word < 4; ++word)
        words[word] = std::uint32_t(bytes[word * 4]) | std::uint32_t(bytes[word * 4 + 1]) << 8
            | std::uint32_t(bytes[word * 4 + 2]) << 16 | std::uint32_t(bytes[word * 4 + 3]) << 24;
    seeds = {words[0], words[1], words[2], words[3]};
}

// A generator's state from a present integer; anything else (a text would read as 0, the state
// that never moves) leaves it.
void read_generator(battle_generator_t& generator, const ovd::value_t& value)
{
    const ovd::value_view_t view = value.view();
    if (view.kind() != ovd::kind_int && view.kind() != ovd::kind_uint)
        return;
    if (const ovd::read_t<std::uint64_t> state = view.as_number(); state.ok)
        generator.set(state.value);
}

void read_generators(system_t& system, const ovd::value_t& document)
{
    read_generator(system.rng_reloc, document[rng_reloc_derivation.key]);
    read_generator(system.rng_locate, document[rng_locate_derivation.key]);
    read_generator(system.rng_item, document[rng_item_derivation.key]);
    read_generator(system.rng_trap, document[rng_trap_derivation.key]);
    read_generator(system.rng_bomb, document[rng_bomb_derivation.key]);
    if (const ovd::value_t& races = document["renemy"]; races.is_array()) {
        if (!system.race_distributer)
            system.race_distributer = std::make_unique<system_t::race_distributer_t>(system.seeds);
        read_generator(system.race_distributer->rng, races[0]);
        read_generator(system.race_distributer->hit_rng, races[1]);
    }
    const ovd::value_t& acqs = document["racqs"];
    for (std::size_t i = 0; i < std::size(system.rng_acqs); ++i)
        read_generator(system.rng_acqs[i], acqs[i]);
}

} // namespace

void write_stratum_source(const stratum_source_t& source, ovd::value_writer_t& writer)
{
    writer.put_key("type");
    writer.put_int32(source.kind);
    writer.put_key("ver");
    writer.put_int32(source.ver);
    writer.put_key("name");
    writer.put_key(source.name);
    if (source.kind == stratum_source_t::generated) {
        writer.put_key("rank");
        writer.put_int32(source.rank);
    } else if (source.kind == stratum_source_t::single_room) {
        writer.put_key("x");
        writer.put_int32(source.x);
        writer.put_key("z");
        writer.put_int32(source.z);
    }
}

stratum_source_t read_stratum_source(const ovd::value_t& object)
{
    stratum_source_t source;
    source.kind = object["type"].view().int_or(0);
    source.ver = object["ver"].view().int_or(0);
    if (const ovd::read_t<std::string_view> name = object["name"].view().text_view(); name.ok)
        source.name = string_t(name.value);
    if (source.kind == stratum_source_t::generated)
        source.rank = object["rank"].view().int_or(0);
    if (source.kind == stratum_source_t::single_room) {
        source.x = std::int16_t(object["x"].view().as_int64());
        source.z = std::int16_t(object["z"].view().as_int64());
    }
    return source;
}

bool save_state(system_t& system, ovd::value_writer_t& writer)
{
    stratum::stratum_t* floor = system.stratum_holder->floor();
    if (!floor)
        return false;
    const world_state_t& world = system.world;
    put_counters(system, writer);
    put_conditions(world, writer);
    put_timed_state(writer, "alert", world.alert.get());
    put_timed_state(writer, "anacoustic", world.anacoustic.get());
    put_single_member(writer, "loss", world.loss.get());
    if (system.wake_queue) {
        writer.put_key("hi");
        ovd::value_writer_t queue = writer.begin_nested();
        for (const std::int32_t serial : *system.wake_queue)
            queue.put_int32(serial);
    }
    put_bytes_member(writer, "radar", layout_image(*floor));
    put_bytes_member(writer, "result", data::game_record().result.encoded());
    put_set_member(writer, "lyki", system.lyki);
    put_set_member(writer, "lyriki", system.lyriki);
    if (world.dkfh) {
        writer.put_key("dkfh");
        writer.begin_nested().put_float(*world.dkfh);
    }
    if (world.stw)
        put_single_member(writer, "stw", &world.stw->turns);
    put_single_member(writer, "poison_rain", world.poison_rain.get());
    put_seeds(system.seeds, writer);
    put_generator_member(writer, rng_reloc_derivation.key, system.rng_reloc);
    put_generator_member(writer, rng_locate_derivation.key, system.rng_locate);
    put_generator_member(writer, rng_item_derivation.key, system.rng_item);
    put_generator_member(writer, rng_trap_derivation.key, system.rng_trap);
    put_generator_member(writer, rng_bomb_derivation.key, system.rng_bomb);
    if (system.race_distributer) {
        writer.put_key("renemy");
        ovd::value_writer_t races = writer.begin_nested();
        put_generator(races, system.race_distributer->rng);
        put_generator(races, system.race_distributer->hit_rng);
    }
    writer.put_key("racqs");
    {
        ovd::value_writer_t acqs = writer.begin_nested();
        for (const battle_generator_t& generator : system.rng_acqs)
            put_generator(acqs, generator);
    }
    if (system.stratum_source) {
        writer.put_key("stratum");
        ovd::value_writer_t source = writer.begin_nested_object();
        write_stratum_source(*system.stratum_source, source);
    }
    put_bytes_member(writer, "marker", system.interface->encoded_markers());
    put_objects(system, writer);
    return true;
}

std::vector<std::uint8_t> encode_state(system_t& system)
{
    ovd::value_writer_t writer(ovd::value_writer_t::container_t::object);
    std::vector<std::uint8_t> bytes;
    if (save_state(system, writer))
        writer.append_encoded(bytes);
    return bytes;
}

void read_state(system_t& system, const ovd::value_t& document)
{
    read_counters(system, document);
    read_world(system.world, document);
    system.wake_queue.reset();
    if (const ovd::value_t& hi = document["hi"]; hi.is_array()) {
        auto queue = std::make_unique<std::deque<std::int32_t>>();
        for (std::size_t i = 0; i < hi.size(); ++i)
            if (const std::int32_t serial = int_at(hi, i, 0); serial != 0)
                queue->push_back(serial);
        if (!queue->empty())
            system.wake_queue = std::move(queue);
    }
    read_set(system.lyki, document["lyki"]);
    read_set(system.lyriki, document["lyriki"]);
    if (const ovd::value_t* dkfh = filled_array(document, "dkfh"))
        system.world.dkfh = std::make_unique<float>(float_at(*dkfh, 0, 0.0f));
    read_seeds(system.seeds, document);
    read_generators(system, document);
}

void read_record_state(const system_t& system, const ovd::value_t& document)
{
    data::set_variable(world_flag_variable, system.world.var25_flag != 0);
    read_result(document);
}

} // namespace orvane::battle

#include "battle/unit/unit_state.h"

#include "data/record/record_codec.h"
#include "data/tables/lookups.h"

namespace orvane::battle::unit {

namespace {

enum element_t : std::size_t {
    passives_element,
    level_element,
    best_level_element,
    hp_element,
    legacy_item_element,
    transformed_race_element,
    carried_element,
    level_mark_element,
    stored_amount_element,
};

void read_int(const ovd::value_t& element, std::int32_t& out)
{
    if (const ovd::read_t<std::int32_t> read = element.view().as_int(); read.ok)
        out = read.value;
}

// One item in the game data's encoding; a damaged or empty one (id 0) is no item.
void append_item(std::deque<data::item_t>& items, const ovd::value_t& encoded)
{
    data::item_t item;
    try {
        data::codec::get(data::codec::reader_t{"npc"}, encoded, item);
    } catch (const data::game_record_error&) {
        return;
    }
    if (item.id != 0)
        items.push_back(item);
}

void read_carried(std::deque<data::item_t>& items, const ovd::value_t& element)
{
    if (element.is_object()) {
        append_item(items, element);
        return;
    }
    if (const ovd::elements_t* list = element.elements())
        for (const ovd::value_t& encoded : *list)
            if (encoded.is_object())
                append_item(items, encoded);
}

// The carried item of the legacy form: an item id only.
void read_legacy_item(std::deque<data::item_t>& items, std::int32_t id)
{
    const info::unitinf_t* row = id != 0 ? info::find_unitinf(id) : nullptr;
    if (!row)
        return;
    items.push_back(data::item_t(row));
}

} // namespace

unit_state_t default_unit_state()
{
    unit_state_t state;
    data::set_level(state.levels, 1, 0x7FFF);
    return state;
}

void decode_unit_state(unit_state_t& state, const ovd::value_t& saved)
{
    const std::size_t size = saved.size();
    if (size > passives_element)
        data::decode_passive_map(state.passives, saved[passives_element]);
    read_int(saved[level_element], state.levels.level);
    read_int(saved[best_level_element], state.levels.best_level);
    state.hp = saved[hp_element].view().as_double(state.hp);
    std::int32_t legacy_item = 0;
    read_int(saved[legacy_item_element], legacy_item);
    read_int(saved[transformed_race_element], state.transformed_race);
    if (size == legacy_item_element + 1 || size == transformed_race_element + 1)
        read_legacy_item(state.carried, legacy_item);
    else
        read_carried(state.carried, saved[carried_element]);
    state.level_mark = state.levels.level;
    read_int(saved[level_mark_element], state.level_mark);
    const ovd::read_t<std::int32_t> amount = saved[stored_amount_element].view().as_int();
    state.stored_amount = amount.ok ? amount.value : 0;
    state.stored_set = amount.ok;
    data::settle_experience(state.levels);
}

std::vector<std::uint8_t> encode_unit_state(const unit_state_t& state)
{
    ovd::value_writer_t writer;
    data::encode_passive_map(writer, state.passives);
    writer.put_int32(state.levels.level);
    writer.put_int32(state.levels.best_level);
    writer.put_double(state.hp);
    writer.put_int32(0); // the legacy item id
    writer.put_int32(state.transformed_race);
    if (state.carried.empty())
        writer.put_null();
    else if (state.carried.size() == 1)
        data::codec::put(writer, state.carried.front());
    else
        data::codec::put(writer, state.carried);
    writer.put_int32(state.level_mark);
    if (state.stored_set)
        writer.put_int32(state.stored_amount);
    else
        writer.put_null();
    std::vector<std::uint8_t> bytes;
    writer.append_encoded(bytes);
    return bytes;
}

unit_state_t& state_holder_t::get()
{
    if (built)
        return record;
    record = default_unit_state();
    if (bytes_valid) {
        const ovd::value_t saved = ovd::decode(bytes.data(), bytes.data() + bytes.size(), false);
        if (saved.is_array())
            decode_unit_state(record, saved);
    }
    built = true;
    return record;
}

const std::vector<std::uint8_t>& state_holder_t::saved_bytes()
{
    if (!bytes_valid) {
        bytes = encode_unit_state(get());
        bytes_valid = true;
    }
    return bytes;
}

} // namespace orvane::battle::unit

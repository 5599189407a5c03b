#include "battle/logic/commands/controller_records.h"

#include "battle/logic/commands/controllers.h"
#include "foundation/ovd/ovd_format.h"
#include "foundation/runtime/clock.h"

#include <cmath>
#include <optional>
#include <type_traits>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t format_version = 1;

// The items after the version, in saved order; one list serves the writer and the reader.
template <typename Pc, typename Visitor>
void pc_items(Pc& pc, Visitor& v)
{
    v.flag(pc.moved);
    v.int32(pc.mark);
    v.flag(pc.alternate_turn);
    v.cells(pc.trail);
    v.flag(pc.step_flag);
    v.uint32(pc.left_room_cell);
    v.optional_state(pc.area_random);
    v.int32(pc.trail_reset_turn);
    v.uint32(pc.trail_reset_at);
    v.int32(pc.tally);
}

template <typename Ai, typename Visitor>
void ai_items(Ai& ai, Visitor& v)
{
    v.flag(ai.moved);
    v.int32(ai.mark);
    v.flag(ai.turn_hold_1);
    v.flag(ai.turn_hold_2);
    v.uint32(ai.destination);
    v.state(ai.random_0);
    v.state(ai.random_1);
    v.cells(ai.exit_memory);
    v.cells(ai.trail);
    v.state(ai.random_2);
    v.optional_state(ai.spare_random);
    v.flag(ai.turn_hold_4);
    v.flag(ai.turn_hold_3);
    v.flag(ai.step_flag);
    v.int32(ai.counter_b);
    v.int32(ai.counter_c);
    v.int32(ai.counter_a);
    v.int32(ai.counter_d);
    v.int32(ai.counter_e);
    v.flag(ai.player_relocated);
    v.int32(ai.points);
    v.int32(ai.flee_turns);
    v.flag(ai.was_robbed);
    v.flag(ai.hug_begun);
    v.int32(ai.tally);
    v.morph(ai.morph);
    v.int32(ai.countdown);
    v.flag(ai.effect_hold);
    v.int32(ai.combine_count);
    v.uint32(ai.combine_turn);
    v.optional_state(ai.area_random);
    v.state(ai.random_3);
    v.int32(ai.capture_mark_1);
    v.flag(ai.hidden);
    v.uint32(ai.hidden_since);
    v.cells_or_null(ai.gate_queue);
    v.int32(ai.capture_mark_2);
    v.int32(ai.trail_reset_turn);
    v.uint32(ai.trail_reset_at);
    v.uint32(ai.value_a);
    v.uint32(ai.add_trap_count);
    v.uint32(ai.summon_count);
    v.flag(ai.known_ids_on);
    v.ids_while(ai.known_ids_on, ai.known_ids);
    v.uint32(ai.hit_skill_flags);
}

using state_t = Xorshift::xorshift_t<64>;

class item_writer_t {
public:
    explicit item_writer_t(ovd::value_writer_t& out) : out_(out) {}

    void flag(bool value) { out_.put_bool(value); }
    void int32(std::int32_t value) { out_.put_int32(value); }
    void uint32(std::uint32_t value) { out_.put_uint32(value); }
    void state(const state_t& value) { out_.put_int64(std::int64_t(value.value())); }
    void optional_state(const std::optional<state_t>& value) { value ? state(*value) : out_.put_null(); }
    void optional_state(const std::shared_ptr<state_t>& value) { value ? state(*value) : out_.put_null(); }
    void cells(const cell_trail_t& cells)
    {
        ovd::value_writer_t array = out_.begin_nested();
        // As the unsigned 32-bit pattern, so that a break marker reads back as -1.
        for (const std::int32_t cell : cells)
            array.put_uint32(std::uint32_t(cell));
    }
    void cells_or_null(const cell_trail_t& value) { value.empty() ? out_.put_null() : cells(value); }
    void ids_while(bool on, const std::set<std::int32_t>& ids)
    {
        if (!on || ids.empty()) {
            out_.put_null();
            return;
        }
        ovd::value_writer_t array = out_.begin_nested();
        for (const std::int32_t id : ids)
            array.put_int32(id);
    }
    void morph(const std::optional<morph_t>& value)
    {
        if (!value) {
            out_.put_null();
            return;
        }
        ovd::value_writer_t array = out_.begin_nested();
        array.put_int64(std::int64_t(value->state.value()));
        array.put_int32(value->unit_id);
    }

private:
    ovd::value_writer_t& out_;
};

int scalar_kind(const ovd::value_t& value)
{
    return value.is_scalar() ? value.view().kind() : -1;
}

std::optional<std::int64_t> integer_of(const ovd::value_t& value)
{
    const int kind = scalar_kind(value);
    if (kind != ovd::kind_int && kind != ovd::kind_uint)
        return std::nullopt;
    return value.view().as_int64();
}

// Integers and reals; texts are no numbers here.
std::optional<std::uint64_t> number_of(const ovd::value_t& value)
{
    const int kind = scalar_kind(value);
    if (kind != ovd::kind_int && kind != ovd::kind_uint && kind != ovd::kind_real)
        return std::nullopt;
    const ovd::read_t<std::uint64_t> number = value.view().as_number();
    return number.ok ? std::optional<std::uint64_t>(number.value) : std::nullopt;
}

// Reads the items in order; an item past the array's end, or of a form that cannot be read,
// leaves the field as it was (random states aside).
class item_reader_t {
public:
    explicit item_reader_t(const ovd::elements_t& items) : items_(items) {}

    void flag(bool& field)
    {
        if (const ovd::value_t* item = next(); item && item->is_scalar())
            if (const ovd::read_t<bool> value = ovd::value_as_bool(item->view()); value.ok)
                field = value.value;
    }
    void int32(std::int32_t& field)
    {
        if (const ovd::value_t* item = next())
            if (const std::optional<std::int64_t> value = integer_of(*item))
                field = std::int32_t(std::uint32_t(*value));
    }
    void uint32(std::uint32_t& field)
    {
        if (const ovd::value_t* item = next())
            if (const std::optional<std::int64_t> value = integer_of(*item))
                field = std::uint32_t(*value);
    }
    void state(state_t& field) { field.set(state_or_lost(next())); }
    void optional_state(std::optional<state_t>& field)
    {
        if (const ovd::value_t* item = next())
            if (const std::optional<std::uint64_t> value = number_of(*item))
                field = state_t(*value);
    }
    void optional_state(std::shared_ptr<state_t>& field)
    {
        if (const ovd::value_t* item = next())
            if (const std::optional<std::uint64_t> value = number_of(*item))
                field = std::make_shared<state_t>(*value);
    }
    void cells(cell_trail_t& field) { read_elements(next(), field); }
    void cells_or_null(cell_trail_t& field) { cells(field); }
    void ids_while(bool /*on*/, std::set<std::int32_t>& field) { read_elements(next(), field); }
    void morph(std::optional<morph_t>& field)
    {
        const ovd::value_t* item = next();
        if (!item || !item->is_array())
            return;
        morph_t read;
        read.state.set(state_or_lost(&(*item)[0]));
        read.unit_id = std::int32_t(std::uint32_t(integer_of((*item)[1]).value_or(0)));
        field = read;
    }

    bool version_is(std::int32_t version)
    {
        const ovd::value_t* item = items_.empty() ? nullptr : &items_[0];
        return item && integer_of(*item) == version;
    }

private:
    const ovd::value_t* next()
    {
        return at_ < items_.size() ? &items_[at_++] : nullptr;
    }

    static std::uint64_t state_or_lost(const ovd::value_t* item)
    {
        const std::optional<std::uint64_t> value = item ? number_of(*item) : std::nullopt;
        return value.value_or(lost_random_state);
    }

    // Elements that are no integers read as -1.
    template <typename Container>
    static void read_elements(const ovd::value_t* item, Container& field)
    {
        const ovd::elements_t* elements = item ? item->elements() : nullptr;
        if (!elements)
            return;
        for (const ovd::value_t& element : *elements) {
            const std::int32_t cell = std::int32_t(std::uint32_t(integer_of(element).value_or(-1)));
            field.insert(field.end(), cell);
        }
    }

    const ovd::elements_t& items_;
    std::size_t at_ = 1;
};

template <typename Controller, typename Items>
std::shared_ptr<Controller> read_controller(const ovd::value_t& saved, Items items)
{
    const ovd::elements_t* elements = saved.elements();
    if (!elements)
        return nullptr;
    auto controller = std::make_shared<Controller>();
    item_reader_t reader(*elements);
    if (reader.version_is(format_version))
        items(*controller, reader);
    return controller;
}

template <typename Controller, typename Items>
void write_controller(const Controller& controller, ovd::value_writer_t& writer, Items items)
{
    ovd::value_writer_t array = writer.begin_nested();
    array.put_int32(format_version);
    item_writer_t items_writer(array);
    items(controller, items_writer);
}

// A restored floor should not replay the saved draws: each state moves on by the clock.
void stir_by_clock(ai_t& ai)
{
    const std::uint64_t t = std::uint64_t(std::trunc(10.0 * query_clock()));
    ai.random_0.discard(t % 13);
    ai.random_1.discard(t % 19);
    ai.random_2.discard(t % 23);
    ai.random_3.discard(t % 29);
    if (ai.spare_random)
        ai.spare_random->discard(t % 11);
}

} // namespace

void write_pc(const pc_t& pc, ovd::value_writer_t& writer)
{
    write_controller(pc, writer, [](const pc_t& c, item_writer_t& v) { pc_items(c, v); });
}

void write_ai(const ai_t& ai, ovd::value_writer_t& writer)
{
    write_controller(ai, writer, [](const ai_t& c, item_writer_t& v) { ai_items(c, v); });
}

loaded_controllers_t load_controllers(const ovd::value_t& unit_record)
{
    loaded_controllers_t loaded;
    loaded.pc = read_controller<pc_t>(unit_record["pc"], [](pc_t& c, item_reader_t& v) { pc_items(c, v); });
    loaded.ai = read_controller<ai_t>(unit_record["ai"], [](ai_t& c, item_reader_t& v) {
        ai_items(c, v);
        stir_by_clock(c);
    });
    return loaded;
}

} // namespace orvane::battle::logic

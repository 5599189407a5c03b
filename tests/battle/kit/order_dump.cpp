#include "battle/kit/order_dump.h"

#include "battle/act/action/action.h"
#include "battle/act/suborders/actor_suborders.h"
#include "battle/act/suborders/discard_orders.h"
#include "battle/act/orders/life_orders.h"
#include "battle/act/playback/log.h"
#include "battle/act/orders/pick_up_orders.h"
#include "battle/act/orders/movement_orders.h"
#include "battle/act/orders/scope_orders.h"
#include "battle/act/orders/value_orders.h"
#include "battle/act/orders/vital_orders.h"
#include "battle/unit/unit.h"

#include <charconv>
#include <cstdio>
#include <map>

namespace orvane::test {

namespace {

struct dump_entry_t {
    std::string class_name;
    raw_field_writer_t writer;
};

std::map<std::type_index, dump_entry_t>& registry()
{
    static std::map<std::type_index, dump_entry_t> entries = [] {
        std::map<std::type_index, dump_entry_t> out;
        const auto add = [&out]<typename T>(const char* name, std::function<void(const T&, dump_fields_t&)> writer) {
            out[std::type_index(typeid(T))] = {name, [writer](const void* object, dump_fields_t& fields) {
                                                   writer(*static_cast<const T*>(object), fields);
                                               }};
        };
        add.operator()<battle::act::log_t>("log_t", [](const battle::act::log_t& order, dump_fields_t& fields) {
            fields.field("sequence", order.sequence)
                .field("message", order.message)
                .held("extra", !order.extra.expired())
                .field("delay", order.delay);
        });
        add.operator()<battle::act::action_t>("action_t", [](const battle::act::action_t& order, dump_fields_t& fields) {
            fields.id("user_id", order.user_id)
                .id("skill", order.own_row.id)
                .id("presentation_id", order.presentation_id)
                .field("option_bits", order.option_bits)
                .field("subjects", std::int64_t(order.subjects.size()));
        });
        add.operator()<battle::act::turnend_t>("turnend_t", [](const battle::act::turnend_t& order, dump_fields_t& fields) {
            fields.field("player_side", order.player_side).field("enemy_side", order.enemy_side);
        });
        add.operator()<battle::act::still_t>("still_t", [](const battle::act::still_t& order, dump_fields_t& fields) {
            fields.id("unit", order.unit).field("direction", order.direction);
        });
        add.operator()<battle::act::move_t>("move_t", [](const battle::act::move_t& order, dump_fields_t& fields) {
            fields.id("unit", order.unit)
                .field("x", order.cell[0])
                .field("y", order.cell[1])
                .field("direction", order.direction)
                .field("step_time", order.step_time)
                .field("is_player", order.is_player)
                .field("is_valet", order.is_valet)
                .field("track", order.track)
                .field("pace_kind", order.pace_kind)
                .id("regard_unit", order.regard_unit);
        });
        add.operator()<battle::act::pop_item_t>("pop_item_t", [](const battle::act::pop_item_t& order, dump_fields_t& fields) {
            fields.id("item_id", order.item_id).field("left", order.left).field("top", order.top).field("flag", order.flag);
        });
        add.operator()<battle::act::se_speak_t>("se_speak_t", [](const battle::act::se_speak_t& order, dump_fields_t& fields) {
            fields.field("sound", string_t(std::string_view(order.sound)));
        });
        add.operator()<battle::act::del_unit_actor_t>(
            "del_unit_actor_t", [](const battle::act::del_unit_actor_t& order, dump_fields_t& fields) {
                fields.id("serial", order.serial).field("delay", order.delay);
            });
        add.operator()<battle::act::on_enemy_t>("on_enemy_t", [](const battle::act::on_enemy_t&, dump_fields_t&) {});
        add.operator()<battle::act::hides_t>("hides_t", [](const battle::act::hides_t& order, dump_fields_t& fields) {
            std::vector<std::int32_t> ids;
            for (const auto& entry : order.entries)
                ids.push_back(entry.unit_id);
            fields.ids("entries", ids).field("mode", order.mode);
        });
        add.operator()<battle::act::discard_t>("discard_t", [](const battle::act::discard_t& order, dump_fields_t& fields) {
            fields.field("held", std::int64_t(order.held.size()));
        });
        add.operator()<battle::act::marker_t>("marker_t", [](const battle::act::marker_t& order, dump_fields_t& fields) {
            fields.ids("marked", {order.marked.begin(), order.marked.end()});
        });
        add.operator()<battle::act::marker_blind_t>(
            "marker_blind_t",
            [](const battle::act::marker_blind_t& order, dump_fields_t& fields) { fields.field("blind", order.blind); });
        add.operator()<battle::act::scope_t>("scope_t", [](const battle::act::scope_t& order, dump_fields_t& fields) {
            fields.field("serial", order.serial).held("token", !order.token.expired()).field("flag", order.flag);
        });
        add.operator()<battle::act::actor_condition_so>(
            "actor_condition_so", [](const battle::act::actor_condition_so& so, dump_fields_t& fields) {
                fields.mark(so.timing_mark())
                    .id("unit", so.unit)
                    .field("flag_a", so.flag_a)
                    .field("flag_b", so.flag_b)
                    .ids("condition_ids", so.condition_ids)
                    .field("auras", so.auras);
            });
        add.operator()<battle::act::erase_actors_t>("erase_actors_t",
                                                    [](const battle::act::erase_actors_t& so, dump_fields_t& fields) {
                                                        fields.mark(so.timing_mark())
                                                            .ids("units", so.units)
                                                            .held("released_first", so.released_first != nullptr)
                                                            .field("late", so.late)
                                                            .field("erase_style", so.erase_style);
                                                    });
        return out;
    }();
    return entries;
}

std::string id_text(std::int32_t value)
{
    if (value == 0)
        return "0";
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", std::uint32_t(value));
    return text;
}

std::string number_text(double value)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

template <typename Object>
dump_fields_t fields_of(const Object& object, std::string& class_name)
{
    dump_fields_t fields;
    const auto found = registry().find(std::type_index(typeid(object)));
    if (found == registry().end()) {
        class_name = std::string("(unregistered ") + typeid(object).name() + ")";
        return fields;
    }
    class_name = found->second.class_name;
    if constexpr (std::is_same_v<Object, battle::act::order_t>)
        if (const auto* toppable = dynamic_cast<const battle::act::toppable_t*>(&object))
            fields.id("unit", toppable->unit)
                .ids("units", toppable->units)
                .field("continue_chain", toppable->continue_chain)
                .field("side_chain", toppable->side_chain)
                .field("wait_scope", toppable->wait_scope)
                .field("pending", toppable->pending);
    found->second.writer(&object, fields);
    return fields;
}

} // namespace

dump_fields_t& dump_fields_t::integer(std::string_view name, std::int64_t value)
{
    text += ' ' + std::string(name) + '=' + std::to_string(value);
    return *this;
}

dump_fields_t& dump_fields_t::field(std::string_view name, double value)
{
    text += ' ' + std::string(name) + '=' + number_text(value);
    return *this;
}

dump_fields_t& dump_fields_t::field(std::string_view name, const string_t& value)
{
    text += ' ' + std::string(name) + "=\"" + std::string(value.view()) + '"';
    return *this;
}

dump_fields_t& dump_fields_t::id(std::string_view name, std::int32_t value)
{
    text += ' ' + std::string(name) + '=' + id_text(value);
    return *this;
}

dump_fields_t& dump_fields_t::ids(std::string_view name, const std::vector<std::int32_t>& values)
{
    text += ' ' + std::string(name) + "=[";
    for (std::size_t i = 0; i < values.size(); ++i)
        text += (i ? " " : "") + id_text(values[i]);
    text += ']';
    return *this;
}

dump_fields_t& dump_fields_t::field(std::string_view name, const std::vector<battle::aura_t>& auras)
{
    text += ' ' + std::string(name) + "=[";
    for (std::size_t i = 0; i < auras.size(); ++i)
        text += (i ? " " : "") + std::to_string(auras[i].first) + ':' + number_text(double(auras[i].second));
    text += ']';
    return *this;
}

dump_fields_t& dump_fields_t::unit(std::string_view name, const std::weak_ptr<battle::unit::unit_t>& unit)
{
    const std::shared_ptr<battle::unit::unit_t> live = unit.lock();
    text += ' ' + std::string(name) + '=' + (live ? id_text(live->unit_id) : std::string("(gone)"));
    return *this;
}

dump_fields_t& dump_fields_t::held(std::string_view name, bool is_held)
{
    text += ' ' + std::string(name) + '=' + (is_held ? "set" : "-");
    return *this;
}

dump_fields_t& dump_fields_t::mark(std::int32_t mark)
{
    mark_text = "[mark " + std::to_string(mark) + "] ";
    return *this;
}

dump_fields_t& dump_fields_t::suborders(const suborder_list_t& list)
{
    lines_below += dump_suborders(list);
    return *this;
}

void register_dump(std::type_index type, std::string class_name, raw_field_writer_t writer)
{
    registry()[type] = {std::move(class_name), std::move(writer)};
}

std::string dump_orders(const order_list_t& orders)
{
    std::string text;
    for (std::size_t i = 0; i < orders.size(); ++i) {
        text += std::to_string(i) + ' ';
        if (!orders[i]) {
            text += "(empty)\n";
            continue;
        }
        std::string class_name;
        const dump_fields_t fields = fields_of<battle::act::order_t>(*orders[i], class_name);
        text += class_name + fields.text + '\n' + fields.lines_below;
    }
    return text;
}

std::string dump_suborders(const suborder_list_t& suborders)
{
    std::string text;
    for (const auto& suborder : suborders) {
        if (!suborder) {
            text += "  (empty)\n";
            continue;
        }
        std::string class_name;
        const dump_fields_t fields = fields_of<battle::act::suborder_t>(*suborder, class_name);
        text += "  " + fields.mark_text + class_name + fields.text + '\n';
    }
    return text;
}

} // namespace orvane::test

#pragma once
// A stable text of a turn's order list for golden files: one line per order (its position, its
// class, the toppable header, then its own fields in field order), and under an order its
// suborders indented with their timing marks. Classes are registered with their field writer;
// the kit registers the bases' classes, and each rules issue registers the ones it adds.
#include "battle/act/playback/order.h"
#include "foundation/text/rc_string.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::test {

using order_list_t = std::vector<std::shared_ptr<battle::act::order_t>>;
using suborder_list_t = std::vector<std::unique_ptr<battle::act::suborder_t>>;

// The fields of one order or suborder: " name=value" in the order they are written.
class dump_fields_t {
public:
    template <typename Int>
        requires std::is_integral_v<Int>
    dump_fields_t& field(std::string_view name, Int value)
    {
        return integer(name, std::int64_t(value));
    }
    dump_fields_t& field(std::string_view name, double value);
    dump_fields_t& field(std::string_view name, const string_t& text);
    // Unit, row and condition ids in hexadecimal ("0x20000003"); 0 stays "0".
    dump_fields_t& id(std::string_view name, std::int32_t value);
    dump_fields_t& ids(std::string_view name, const std::vector<std::int32_t>& values);
    dump_fields_t& field(std::string_view name, const std::vector<battle::aura_t>& auras);
    // "(gone)" once the unit no longer exists, else its id.
    dump_fields_t& unit(std::string_view name, const std::weak_ptr<battle::unit::unit_t>& unit);
    // "set" or "-": whether a shared or weak reference holds anything.
    dump_fields_t& held(std::string_view name, bool held);
    // A suborder's timing mark, written before its class.
    dump_fields_t& mark(std::int32_t mark);
    // The suborders of the order, each on its own line below it.
    dump_fields_t& suborders(const suborder_list_t& list);

    std::string text;
    std::string mark_text;
    std::string lines_below;

private:
    dump_fields_t& integer(std::string_view name, std::int64_t value);
};

using raw_field_writer_t = std::function<void(const void*, dump_fields_t&)>;

void register_dump(std::type_index type, std::string class_name, raw_field_writer_t writer);

// Registers `T` (an order or a suborder) under its class name.
template <typename T>
void register_dump(std::string class_name, std::function<void(const T&, dump_fields_t&)> writer)
{
    register_dump(std::type_index(typeid(T)), std::move(class_name),
                  [writer = std::move(writer)](const void* object, dump_fields_t& fields) {
                      writer(*static_cast<const T*>(object), fields);
                  });
}

std::string dump_orders(const order_list_t& orders);
std::string dump_suborders(const suborder_list_t& suborders);

} // namespace orvane::test

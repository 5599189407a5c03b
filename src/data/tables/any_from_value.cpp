#include "data/tables/any_from_value.h"

#include "foundation/ovd/ovd_format.h"

namespace orvane::data {

any::CAny any_from_value(const ovd::value_t& value)
{
    if (const auto* elements = value.elements()) {
        any::CAny::array_t array;
        array.reserve(elements->size());
        for (const ovd::value_t& element : *elements)
            array.push_back(any_from_value(element));
        return any::CAny(std::move(array));
    }
    if (const auto* members = value.members()) {
        any::CAny::object_t object;
        for (const ovd::member_t& member : members->members())
            object.emplace(member.key, any_from_value(member.value));
        return any::CAny(std::move(object));
    }
    const ovd::value_view_t view = value.view();
    switch (view.kind()) {
    case ovd::kind_false: return any::CAny(false);
    case ovd::kind_true: return any::CAny(true);
    case ovd::kind_int: return any::CAny(view.as_int64());
    case ovd::kind_uint: return any::CAny(view.as_uint64());
    case ovd::kind_real: return any::CAny(view.as_double(0.0));
    case ovd::kind_string:
    case ovd::kind_key: return any::CAny(view.text_or(""));
    default: return {};
    }
}

} // namespace orvane::data

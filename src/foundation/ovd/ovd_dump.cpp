#include "foundation/ovd/ovd_dump.h"

#include "foundation/ovd/ovd_format.h"
#include "foundation/ovd/ovd_value.h"

namespace orvane::ovd {

namespace {

void scalar_to_stream(const value_view_t& view, std::ostream& out)
{
    switch (view.kind()) {
    case kind_none: out << "(unknown)"; break;
    case kind_null: out << "null"; break;
    case kind_false: out << "false"; break;
    case kind_true: out << "true"; break;
    case kind_int: out << view.as_int64(); break;
    case kind_uint: out << view.as_uint64(); break;
    case kind_real: out << view.as_double(0.0); break;
    case kind_string:
    case kind_key: out << '"' << view.as_text().value << '"'; break;
    case kind_array: out << "(array?)"; break;
    case kind_object: out << "(object?)"; break;
    case kind_binary: {
        binary_t block = view.as_binary();
        out << "(binary:" << (block.end - block.first) << ")";
        break;
    }
    default: out << "(error)"; break;
    }
}

} // namespace

void value_to_stream(const value_t& value, std::ostream& out)
{
    switch (value.form()) {
    case value_t::form_t::empty:
        out << "(empty)";
        break;
    case value_t::form_t::array: {
        out << '[';
        const char* separator = "";
        for (const value_t& element : *value.elements()) {
            out << separator;
            value_to_stream(element, out);
            separator = ",";
        }
        out << ']';
        break;
    }
    case value_t::form_t::object: {
        out << '{';
        const char* separator = "\"";
        for (const member_t& member : value.members()->members()) {
            out << separator << member.key << "\":";
            value_to_stream(member.value, out);
            separator = ",\"";
        }
        out << '}';
        break;
    }
    case value_t::form_t::scalar:
        scalar_to_stream(value.view(), out);
        break;
    }
}

} // namespace orvane::ovd

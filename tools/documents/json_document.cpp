#include "documents/json_document.h"

#include "documents/source_error.h"
#include "foundation/ovd/ovd_dump.h"
#include "foundation/ovd/ovd_value.h"
#include "foundation/ovd/ovd_writer.h"
#include "platform/text/cp932.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

namespace orvane::tools {

namespace {

using json = nlohmann::ordered_json;

struct json_writer_t {
    std::string_view source_path;

    void write(ovd::value_writer_t& writer, const json& value, std::size_t depth)
    {
        switch (value.type()) {
        case json::value_t::object: {
            check_depth(depth);
            ovd::value_writer_t nested = writer.begin_nested_object();
            write_members(nested, value, depth + 1);
            break;
        }
        case json::value_t::array: {
            check_depth(depth);
            ovd::value_writer_t nested = writer.begin_nested();
            write_members(nested, value, depth + 1);
            break;
        }
        case json::value_t::string: writer.put_key(platform::text::utf8_to_cp932(value.get_ref<const std::string&>())); break;
        case json::value_t::boolean: writer.put_bool(value.get<bool>()); break;
        case json::value_t::number_integer: writer.put_int64(value.get<std::int64_t>()); break;
        case json::value_t::number_unsigned: {
            std::uint64_t number = value.get<std::uint64_t>();
            if (number <= std::uint64_t(std::numeric_limits<std::int64_t>::max()))
                writer.put_int64(std::int64_t(number));
            else
                writer.put_uint64(number);
            break;
        }
        case json::value_t::number_float: writer.put_double(value.get<double>()); break;
        default: writer.put_null(); break;
        }
    }

    void write_members(ovd::value_writer_t& writer, const json& container, std::size_t depth)
    {
        if (container.is_object()) {
            for (const auto& [key, member] : container.items()) {
                writer.put_key(platform::text::utf8_to_cp932(key));
                write(writer, member, depth);
            }
        } else {
            for (const auto& element : container)
                write(writer, element, depth);
        }
    }

    // The reader stops at this depth, so deeper documents could not be read back.
    void check_depth(std::size_t depth)
    {
        if (depth + 1 > ovd::max_nesting_depth)
            source_error(source_path, 1, "containers nested deeper than " + std::to_string(ovd::max_nesting_depth));
    }
};

std::size_t line_of(std::string_view text, std::size_t byte)
{
    byte = std::min(byte, text.size());
    return 1 + std::size_t(std::count(text.begin(), text.begin() + std::ptrdiff_t(byte), '\n'));
}

} // namespace

std::vector<std::uint8_t> document_from_json(std::string_view text, std::string_view source_path)
{
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& e) {
        source_error(source_path, line_of(text, e.byte == 0 ? 0 : e.byte - 1), e.what());
    }
    if (!root.is_object() && !root.is_array())
        source_error(source_path, 1, "the document's root must be an object or an array");
    ovd::value_writer_t writer(root.is_array() ? ovd::value_writer_t::container_t::array
                                               : ovd::value_writer_t::container_t::object);
    json_writer_t{source_path}.write_members(writer, root, 1);
    std::vector<std::uint8_t> document;
    writer.append_encoded(document);
    return document;
}

std::string document_to_text(const std::vector<std::uint8_t>& document)
{
    ovd::value_t root = ovd::decode(document.data(), document.data() + document.size(), false);
    std::ostringstream out;
    ovd::value_to_stream(root, out);
    return platform::text::cp932_to_utf8(out.str());
}

} // namespace orvane::tools

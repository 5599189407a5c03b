// The X-file grammar over the token stream: header, templates, data objects.
#include "platform/d3dx/xfile.h"

#include "platform/d3dx/xfile_errors.h"
#include "platform/d3dx/xfile_mszip.h"
#include "platform/d3dx/xfile_tokens.h"
#include "platform/sys/debug_output.h"

#include <cstring>
#include <utility>

namespace orvane::platform::d3dx::xfile {
namespace {

// Deeper nesting than any exporter writes; keeps the recursion bounded.
constexpr int max_object_depth = 64;
constexpr int max_template_depth = 32;

primitive_t primitive_named(std::string_view name)
{
    static constexpr std::pair<std::string_view, primitive_t> names[] = {
        {"WORD", primitive_t::word},      {"DWORD", primitive_t::dword},     {"FLOAT", primitive_t::float32},
        {"DOUBLE", primitive_t::float64}, {"CHAR", primitive_t::char8},      {"UCHAR", primitive_t::uchar8},
        {"BYTE", primitive_t::uchar8},    {"SWORD", primitive_t::sword},     {"SDWORD", primitive_t::sdword},
        {"STRING", primitive_t::string},  {"LPSTR", primitive_t::string},   {"CSTRING", primitive_t::string},
        {"UNICODE", primitive_t::string},
    };
    for (const auto& [text, primitive] : names)
        if (text == name)
            return primitive;
    return primitive_t::none;
}

class parser_t {
public:
    parser_t(tokenizer_t& tokens, template_registry_t& templates, std::size_t budget)
        : tokens_(tokens), templates_(templates), budget_(budget)
    {
    }

    HRESULT run(document_t* out)
    {
        if (!advance())
            return failure_;
        while (current_.kind != token_kind_t::end) {
            if (current_.kind == token_kind_t::name && current_.text == "template") {
                if (!parse_template())
                    return failure_;
            } else if (current_.kind == token_kind_t::name && out) {
                data_object_t object;
                if (!parse_object(object, 1))
                    return failure_;
                out->objects.push_back(std::move(object));
            } else if (current_.kind == token_kind_t::punct && (current_.punct == ';' || current_.punct == ',')) {
                if (!advance())
                    return failure_;
            } else {
                return fail(out ? "expected a template or a data object" : "expected a template",
                            D3DXFERR_PARSEERROR);
            }
        }
        return S_OK;
    }

    const char* reason() const { return reason_; }
    std::size_t position() const { return position_; }

private:
    bool advance()
    {
        position_ = tokens_.position();
        if (!tokens_.next(current_))
            return fail(tokens_.error(), D3DXFERR_PARSEERROR);
        return true;
    }

    bool fail(const char* reason, HRESULT code)
    {
        if (!reason_) {
            reason_ = reason;
            failure_ = code;
        }
        return false;
    }

    bool is_punct(char c) const { return current_.kind == token_kind_t::punct && current_.punct == c; }

    bool expect_punct(char c)
    {
        if (!is_punct(c))
            return fail("unexpected token", D3DXFERR_PARSEERROR);
        return advance();
    }

    bool skip_separators()
    {
        while (is_punct(';') || is_punct(','))
            if (!advance())
                return false;
        return true;
    }

    // template Name { <guid> members [restriction] }
    bool parse_template()
    {
        if (!advance())
            return false;
        if (current_.kind != token_kind_t::name)
            return fail("template has no name", D3DXFERR_PARSEERROR);
        auto declared = std::make_shared<template_t>();
        declared->name = std::string(current_.text);
        if (!advance() || !expect_punct('{'))
            return false;
        if (current_.kind != token_kind_t::guid)
            return fail("template has no GUID", D3DXFERR_PARSEERROR);
        declared->id = current_.guid;
        if (!advance())
            return false;
        while (!is_punct('}')) {
            if (is_punct('[')) {
                if (!skip_restriction())
                    return false;
                continue;
            }
            if (!parse_member(*declared))
                return false;
        }
        if (!advance())
            return false;
        templates_.add(std::move(declared));
        return true;
    }

    // [...] or [Name <guid>, Name ...]: which children a template allows. Children are not
    // checked against it, as D3DX does not check them either.
    bool skip_restriction()
    {
        if (!advance())
            return false;
        while (!is_punct(']')) {
            if (current_.kind == token_kind_t::end)
                return fail("template restriction is not closed", D3DXFERR_PARSEERROR);
            if (!advance())
                return false;
        }
        return advance();
    }

    bool parse_member(template_t& owner)
    {
        member_t member;
        const bool array = current_.kind == token_kind_t::name && current_.text == "array";
        if (array && !advance())
            return false;
        if (current_.kind != token_kind_t::name)
            return fail("template member has no type", D3DXFERR_PARSEERROR);
        member.primitive = primitive_named(current_.text);
        if (member.primitive == primitive_t::none) {
            member.nested = templates_.find(current_.text);
            if (!member.nested)
                return fail("template member has an unknown type", D3DXFERR_BADTYPE);
            owner.depth = std::max(owner.depth, member.nested->depth + 1);
            if (owner.depth > max_template_depth)
                return fail("templates are nested too deeply", D3DXFERR_BADTYPE);
        }
        if (!advance())
            return false;
        if (current_.kind == token_kind_t::name) {
            member.name = std::string(current_.text);
            if (!advance())
                return false;
        }
        while (array && is_punct('[')) {
            if (!advance())
                return false;
            dimension_t dimension;
            if (current_.kind == token_kind_t::integer) {
                dimension.constant = current_.integer;
            } else if (current_.kind == token_kind_t::name) {
                dimension.member = std::string(current_.text);
                if (!find_member(owner, dimension.member))
                    return fail("array size names an unknown member", D3DXFERR_BADARRAYSIZE);
            } else {
                return fail("array size is missing", D3DXFERR_BADARRAYSIZE);
            }
            if (!advance() || !expect_punct(']'))
                return false;
            member.dimensions.push_back(std::move(dimension));
        }
        if (array && member.dimensions.empty())
            return fail("array member has no size", D3DXFERR_BADARRAYSIZE);
        owner.members.push_back(std::move(member));
        return expect_punct(';');
    }

    static const member_t* find_member(const template_t& owner, std::string_view name)
    {
        for (const member_t& member : owner.members)
            if (member.name == name && member.dimensions.empty() &&
                (member.primitive == primitive_t::dword || member.primitive == primitive_t::word ||
                 member.primitive == primitive_t::sdword || member.primitive == primitive_t::sword))
                return &member;
        return nullptr;
    }

    // Type [Name] [<guid>] { [<guid>] members children }
    bool parse_object(data_object_t& object, int depth)
    {
        if (depth > max_object_depth)
            return fail("data objects are nested too deeply", D3DXFERR_BADOBJECT);
        object.type = templates_.find(current_.text);
        if (!object.type)
            return fail("data object of an unknown template", D3DXFERR_BADTYPE);
        if (!advance())
            return false;
        if (current_.kind == token_kind_t::name) {
            object.name = std::string(current_.text);
            if (!advance())
                return false;
        }
        if (current_.kind == token_kind_t::guid) {
            object.id = current_.guid;
            if (!advance())
                return false;
        }
        if (!expect_punct('{'))
            return false;
        if (current_.kind == token_kind_t::guid) {
            object.id = current_.guid;
            if (!advance())
                return false;
        }
        if (!read_members(*object.type, object.data))
            return false;
        for (;;) {
            if (!skip_separators())
                return false;
            if (is_punct('}'))
                return advance();
            data_object_t child;
            if (is_punct('{')) {
                if (!parse_reference(child))
                    return false;
            } else if (current_.kind == token_kind_t::name) {
                if (!parse_object(child, depth + 1))
                    return false;
            } else {
                return fail(current_.kind == token_kind_t::end ? "data object is not closed" : "unexpected data",
                            D3DXFERR_PARSEERROR);
            }
            object.children.push_back(std::move(child));
        }
    }

    bool parse_reference(data_object_t& reference)
    {
        reference.reference = true;
        if (!advance())
            return false;
        if (current_.kind == token_kind_t::name) {
            reference.name = std::string(current_.text);
            if (!advance())
                return false;
        }
        if (current_.kind == token_kind_t::guid) {
            reference.id = current_.guid;
            if (!advance())
                return false;
        }
        if (reference.name.empty() && reference.id == GUID{})
            return fail("empty data reference", D3DXFERR_BADDATAREFERENCE);
        return expect_punct('}');
    }

    bool read_members(const template_t& type, std::vector<std::uint8_t>& data)
    {
        // Values of the scalar integer members, for array sizes that name them.
        std::vector<std::pair<const std::string*, std::uint32_t>> scalars;
        for (const member_t& member : type.members) {
            std::uint64_t count = 1;
            for (const dimension_t& dimension : member.dimensions) {
                std::uint64_t size = dimension.constant;
                if (!dimension.member.empty()) {
                    size = 0;
                    for (const auto& [name, value] : scalars)
                        if (*name == dimension.member)
                            size = value;
                }
                count *= size;
                if (count > 0xFFFFFFFFu)
                    return fail("array is too large", D3DXFERR_BADARRAYSIZE);
            }
            for (std::uint64_t i = 0; i < count; ++i) {
                if (budget_ == 0)
                    return fail("arrays are larger than the file", D3DXFERR_BADARRAYSIZE);
                --budget_;
                if (member.nested) {
                    if (!read_members(*member.nested, data))
                        return false;
                    continue;
                }
                std::uint32_t value = 0;
                if (!read_value(member.primitive, data, value))
                    return false;
                if (member.dimensions.empty())
                    scalars.emplace_back(&member.name, value);
            }
        }
        return true;
    }

    bool read_value(primitive_t primitive, std::vector<std::uint8_t>& data, std::uint32_t& integer)
    {
        if (!skip_separators())
            return false;
        const auto put = [&data](const void* bytes, std::size_t size) {
            const auto* first = static_cast<const std::uint8_t*>(bytes);
            data.insert(data.end(), first, first + size);
        };
        if (primitive == primitive_t::string) {
            if (current_.kind != token_kind_t::string)
                return fail("expected a string", D3DXFERR_BADVALUE);
            const std::size_t end = current_.text.find('\0');
            put(current_.text.data(), end == std::string_view::npos ? current_.text.size() : end);
            data.push_back(0);
            return advance();
        }
        const bool real = primitive == primitive_t::float32 || primitive == primitive_t::float64;
        if (current_.kind != token_kind_t::integer && !(real && current_.kind == token_kind_t::number))
            return fail(real ? "expected a number" : "expected an integer", D3DXFERR_BADVALUE);
        integer = current_.integer;
        switch (primitive) {
        case primitive_t::float32: {
            const float value = static_cast<float>(current_.number);
            put(&value, 4);
            break;
        }
        case primitive_t::float64: put(&current_.number, 8); break;
        case primitive_t::word:
        case primitive_t::sword: {
            const std::uint16_t value = static_cast<std::uint16_t>(integer);
            put(&value, 2);
            break;
        }
        case primitive_t::char8:
        case primitive_t::uchar8: data.push_back(static_cast<std::uint8_t>(integer)); break;
        default: put(&integer, 4); break;
        }
        return advance();
    }

    tokenizer_t& tokens_;
    template_registry_t& templates_;
    std::size_t budget_;
    token_t current_;
    const char* reason_ = nullptr;
    HRESULT failure_ = S_OK;
    std::size_t position_ = 0;
};

void log_parse_error(std::string_view name, bool binary, std::size_t position, std::string_view reason)
{
    std::string line = "xfile: ";
    line.append(name);
    line.append(binary ? "(offset " : "(").append(std::to_string(position)).append("): error: ");
    line.append(reason).append("\n");
    sys::debug_output(line);
}

HRESULT parse_bytes(std::span<const std::uint8_t> bytes, template_registry_t& templates, document_t* out,
                    std::string_view name)
{
    if (bytes.size() < header_size || std::memcmp(bytes.data(), "xof ", 4) != 0) {
        log_parse_error(name, false, 1, "not an X file");
        return D3DXFERR_BADFILETYPE;
    }
    const std::string_view header(reinterpret_cast<const char*>(bytes.data()), header_size);
    if (header.substr(4, 2) != "03" || (header.substr(6, 2) != "02" && header.substr(6, 2) != "03")) {
        log_parse_error(name, false, 1, "unsupported X file version");
        return D3DXFERR_BADFILEVERSION;
    }
    const std::string_view format = header.substr(8, 4);
    const std::string_view float_size = header.substr(12, 4);
    if (float_size != "0032" && float_size != "0064") {
        log_parse_error(name, false, 1, "unsupported float size");
        return D3DXFERR_BADFILEFLOATSIZE;
    }
    const bool binary = format == "bin " || format == "bzip";
    const bool compressed = format == "tzip" || format == "bzip";
    if (!binary && !compressed && format != "txt ") {
        log_parse_error(name, false, 1, "unknown X file format");
        return D3DXFERR_BADFILETYPE;
    }
    std::span<const std::uint8_t> body = bytes.subspan(header_size);
    std::vector<std::uint8_t> inflated;
    if (compressed) {
        std::string reason;
        if (const HRESULT result = inflate_mszip(body, inflated, reason); FAILED(result)) {
            log_parse_error(name, true, header_size, reason);
            return result;
        }
        body = inflated;
    }
    tokenizer_t tokens(body, binary, float_size == "0064");
    // Every value read takes a token, and templates nest at most max_template_depth deep, so a
    // sound file never reaches this; it stops arrays of empty templates from spinning.
    parser_t parser(tokens, templates, (body.size() + 1) * max_template_depth + 65536);
    const HRESULT result = parser.run(out);
    if (FAILED(result)) {
        log_parse_error(name, binary, parser.position(), parser.reason());
        if (out)
            out->objects.clear();
    }
    return result;
}

} // namespace

HRESULT template_registry_t::register_templates(std::span<const std::uint8_t> bytes, std::string_view name)
{
    template_registry_t grown = *this;
    const HRESULT result = parse_bytes(bytes, grown, nullptr, name);
    if (SUCCEEDED(result))
        *this = std::move(grown);
    return result;
}

HRESULT parse(std::span<const std::uint8_t> bytes, const template_registry_t& templates, document_t& out,
              std::string_view name)
{
    out.objects.clear();
    template_registry_t local = templates;
    return parse_bytes(bytes, local, &out, name);
}

} // namespace orvane::platform::d3dx::xfile

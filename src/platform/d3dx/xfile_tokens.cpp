#include "platform/d3dx/xfile_tokens.h"

#include "platform/text/hex_digit.h"

#include <charconv>
#include <cstring>

namespace orvane::platform::d3dx::xfile {
namespace {

enum binary_token : std::uint16_t {
    token_name = 1,
    token_string = 2,
    token_integer = 3,
    token_guid = 5,
    token_integer_list = 6,
    token_float_list = 7,
    token_obrace = 10,
    token_cbrace = 11,
    token_oparen = 12,
    token_cparen = 13,
    token_obracket = 14,
    token_cbracket = 15,
    token_oangle = 16,
    token_cangle = 17,
    token_dot = 18,
    token_comma = 19,
    token_semicolon = 20,
    token_template = 31,
    token_word = 40,
    token_dword = 41,
    token_float = 42,
    token_double = 43,
    token_char = 44,
    token_uchar = 45,
    token_sword = 46,
    token_sdword = 47,
    token_void = 48,
    token_lpstr = 49,
    token_unicode = 50,
    token_cstring = 51,
    token_array = 52,
};

char punct_of(std::uint16_t code)
{
    switch (code) {
    case token_obrace: return '{';
    case token_cbrace: return '}';
    case token_oparen: return '(';
    case token_cparen: return ')';
    case token_obracket: return '[';
    case token_cbracket: return ']';
    case token_oangle: return '<';
    case token_cangle: return '>';
    case token_dot: return '.';
    case token_comma: return ',';
    case token_semicolon: return ';';
    default: return 0;
    }
}

const char* keyword_of(std::uint16_t code)
{
    switch (code) {
    case token_template: return "template";
    case token_word: return "WORD";
    case token_dword: return "DWORD";
    case token_float: return "FLOAT";
    case token_double: return "DOUBLE";
    case token_char: return "CHAR";
    case token_uchar: return "UCHAR";
    case token_sword: return "SWORD";
    case token_sdword: return "SDWORD";
    case token_void: return "VOID";
    case token_lpstr: return "LPSTR";
    case token_unicode: return "UNICODE";
    case token_cstring: return "CSTRING";
    case token_array: return "array";
    default: return nullptr;
    }
}

bool is_name_char(std::uint8_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c >= 0x80;
}

// "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX" into the record's byte layout.
bool parse_guid(std::string_view text, GUID& out)
{
    if (text.size() != 36 || text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-')
        return false;
    std::uint8_t bytes[16];
    std::size_t at = 0;
    for (std::uint8_t& byte : bytes) {
        if (text[at] == '-')
            ++at;
        const int high = text::hex_digit(text[at]);
        const int low = text::hex_digit(text[at + 1]);
        if (high < 0 || low < 0)
            return false;
        byte = std::uint8_t(high << 4 | low);
        at += 2;
    }
    out.Data1 = std::uint32_t(bytes[0]) << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
    out.Data2 = std::uint16_t(bytes[4] << 8 | bytes[5]);
    out.Data3 = std::uint16_t(bytes[6] << 8 | bytes[7]);
    std::memcpy(out.Data4, bytes + 8, 8);
    return true;
}

} // namespace

tokenizer_t::tokenizer_t(std::span<const std::uint8_t> bytes, bool binary, bool double_floats)
    : bytes_(bytes), binary_(binary), double_floats_(double_floats)
{
}

std::size_t tokenizer_t::position() const { return binary_ ? at_ : line_; }

bool tokenizer_t::fail(const char* reason)
{
    error_ = reason;
    return false;
}

bool tokenizer_t::next(token_t& token)
{
    token = {};
    return binary_ ? next_binary(token) : next_text(token);
}

bool tokenizer_t::next_text(token_t& token)
{
    for (;;) {
        while (at_ < bytes_.size() && (bytes_[at_] <= ' ' || bytes_[at_] == 0x7F)) {
            if (bytes_[at_] == '\n')
                ++line_;
            ++at_;
        }
        if (at_ >= bytes_.size())
            return true; // end
        const bool comment = bytes_[at_] == '#' || (bytes_[at_] == '/' && at_ + 1 < bytes_.size() && bytes_[at_ + 1] == '/');
        if (!comment)
            break;
        while (at_ < bytes_.size() && bytes_[at_] != '\n')
            ++at_;
    }
    const char* begin = reinterpret_cast<const char*>(bytes_.data()) + at_;
    const std::uint8_t c = bytes_[at_];
    if (c == '"') {
        const std::size_t start = ++at_;
        while (at_ < bytes_.size() && bytes_[at_] != '"') {
            if (bytes_[at_] == '\n')
                return fail("string runs past the end of its line");
            ++at_;
        }
        if (at_ >= bytes_.size())
            return fail("string is not closed");
        token.kind = token_kind_t::string;
        token.text = {begin + 1, at_ - start};
        ++at_;
        return true;
    }
    if (c == '<') {
        // A GUID in angle brackets.
        std::size_t end = at_ + 1;
        while (end < bytes_.size() && bytes_[end] != '>' && bytes_[end] != '\n')
            ++end;
        if (end >= bytes_.size() || bytes_[end] != '>' || !parse_guid({begin + 1, end - at_ - 1}, token.guid))
            return fail("malformed GUID");
        token.kind = token_kind_t::guid;
        at_ = end + 1;
        return true;
    }
    if ((c >= '0' && c <= '9') || c == '-' || c == '+' ||
        (c == '.' && at_ + 1 < bytes_.size() && bytes_[at_ + 1] >= '0' && bytes_[at_ + 1] <= '9')) {
        std::size_t end = at_ + 1;
        bool real = c == '.';
        while (end < bytes_.size()) {
            const std::uint8_t d = bytes_[end];
            if (d == '.' || d == 'e' || d == 'E' || ((d == '-' || d == '+') && (bytes_[end - 1] == 'e' || bytes_[end - 1] == 'E')))
                real = true;
            else if (!(d >= '0' && d <= '9'))
                break;
            ++end;
        }
        const char* last = reinterpret_cast<const char*>(bytes_.data()) + end;
        const char* first = begin + (c == '+' ? 1 : 0);
        if (!real && c != '-') {
            std::uint32_t value = 0;
            const auto [ptr, ec] = std::from_chars(first, last, value);
            if (ec != std::errc() || ptr != last)
                return fail("malformed number");
            token.kind = token_kind_t::integer;
            token.integer = value;
            token.number = value;
        } else if (!real) {
            // A negative integer in an integer field keeps its two's-complement bits; one below
            // every 32-bit field is refused as a too large positive one is.
            std::int32_t value = 0;
            const auto [ptr, ec] = std::from_chars(first, last, value);
            if (ec != std::errc() || ptr != last)
                return fail("malformed number");
            token.kind = token_kind_t::integer;
            token.integer = static_cast<std::uint32_t>(value);
            token.number = value;
        } else {
            double value = 0;
            const auto [ptr, ec] = std::from_chars(first, last, value);
            if (ec != std::errc() || ptr != last)
                return fail("malformed number");
            token.kind = token_kind_t::number;
            token.number = value;
        }
        at_ = end;
        return true;
    }
    if (is_name_char(c)) {
        std::size_t end = at_;
        while (end < bytes_.size() && (is_name_char(bytes_[end]) || bytes_[end] == '.'))
            ++end;
        token.kind = token_kind_t::name;
        token.text = {begin, end - at_};
        at_ = end;
        return true;
    }
    if (std::strchr("{}[]().,;", c) == nullptr)
        return fail("unexpected character");
    token.kind = token_kind_t::punct;
    token.punct = static_cast<char>(c);
    ++at_;
    return true;
}

bool tokenizer_t::read_u32(std::uint32_t& value)
{
    if (bytes_.size() - at_ < 4)
        return fail("token is truncated");
    value = bytes_[at_] | bytes_[at_ + 1] << 8 | bytes_[at_ + 2] << 16 | std::uint32_t(bytes_[at_ + 3]) << 24;
    at_ += 4;
    return true;
}

bool tokenizer_t::next_binary(token_t& token)
{
    if (list_left_ > 0) {
        --list_left_;
        if (list_is_float_) {
            if (double_floats_) {
                if (bytes_.size() - at_ < 8)
                    return fail("float list is truncated");
                double value;
                std::memcpy(&value, bytes_.data() + at_, 8);
                at_ += 8;
                token.number = value;
            } else {
                std::uint32_t bits;
                if (!read_u32(bits))
                    return false;
                float value;
                std::memcpy(&value, &bits, 4);
                token.number = value;
            }
            token.kind = token_kind_t::number;
            return true;
        }
        if (!read_u32(token.integer))
            return false;
        token.kind = token_kind_t::integer;
        token.number = token.integer;
        return true;
    }
    if (at_ >= bytes_.size())
        return true; // end
    if (bytes_.size() - at_ < 2)
        return fail("token is truncated");
    const std::uint16_t code = std::uint16_t(bytes_[at_] | bytes_[at_ + 1] << 8);
    at_ += 2;
    const char* base = reinterpret_cast<const char*>(bytes_.data());
    switch (code) {
    case token_name:
    case token_string: {
        std::uint32_t count;
        if (!read_u32(count))
            return false;
        if (count > bytes_.size() - at_)
            return fail("name or string runs past the end of the file");
        token.kind = code == token_name ? token_kind_t::name : token_kind_t::string;
        token.text = {base + at_, count};
        at_ += count;
        if (code == token_string) {
            // A string is closed by a separator token, which stands for itself afterwards.
            if (bytes_.size() - at_ < 2)
                return fail("string is not closed");
            const std::uint16_t close = std::uint16_t(bytes_[at_] | bytes_[at_ + 1] << 8);
            if (close != token_comma && close != token_semicolon)
                return fail("string is not closed");
        }
        return true;
    }
    case token_integer:
        token.kind = token_kind_t::integer;
        if (!read_u32(token.integer))
            return false;
        token.number = token.integer;
        return true;
    case token_guid: {
        if (bytes_.size() - at_ < 16)
            return fail("GUID is truncated");
        std::memcpy(&token.guid, bytes_.data() + at_, 16);
        at_ += 16;
        token.kind = token_kind_t::guid;
        return true;
    }
    case token_integer_list:
    case token_float_list: {
        std::uint32_t count;
        if (!read_u32(count))
            return false;
        const std::size_t width = code == token_float_list && double_floats_ ? 8 : 4;
        if (count == 0 || count > (bytes_.size() - at_) / width)
            return fail("number list runs past the end of the file");
        list_left_ = count;
        list_is_float_ = code == token_float_list;
        return next_binary(token);
    }
    default:
        break;
    }
    if (const char punct = punct_of(code)) {
        token.kind = token_kind_t::punct;
        token.punct = punct;
        return true;
    }
    if (const char* keyword = keyword_of(code)) {
        token.kind = token_kind_t::name;
        token.text = keyword;
        return true;
    }
    return fail("unknown binary token");
}

} // namespace orvane::platform::d3dx::xfile

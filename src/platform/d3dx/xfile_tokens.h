#pragma once
// The token stream of an X file, text or binary, after the header (and after inflating the
// compressed forms). Both forms give the same tokens: binary keywords come out as names, binary
// integer and float lists as one number token each.
#include "platform/sys/guid.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace orvane::platform::d3dx::xfile {

enum class token_kind_t : std::uint8_t { end, name, string, integer, number, guid, punct };

struct token_t {
    token_kind_t kind = token_kind_t::end;
    char punct = 0;              // { } [ ] ( ) < > . , ; for punct tokens
    std::string_view text;       // names and strings
    std::uint32_t integer = 0;   // integer tokens
    double number = 0;           // number tokens, and integers as numbers
    GUID guid{};
};

class tokenizer_t {
public:
    // `bytes` starts after the 16-byte header; `double_floats` for the "0064" float size.
    tokenizer_t(std::span<const std::uint8_t> bytes, bool binary, bool double_floats);

    // The next token; false with `error()` set when the bytes are not a valid token.
    bool next(token_t& token);
    const char* error() const { return error_; }
    // Text lines start at 1; binary files report the byte offset instead.
    std::size_t position() const;
    bool binary() const { return binary_; }

private:
    bool next_text(token_t& token);
    bool next_binary(token_t& token);
    bool fail(const char* reason);
    bool read_u32(std::uint32_t& value);

    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
    std::size_t line_ = 1;
    bool binary_;
    bool double_floats_;
    // Values left of the binary integer or float list being read.
    std::uint32_t list_left_ = 0;
    bool list_is_float_ = false;
    const char* error_ = nullptr;
};

} // namespace orvane::platform::d3dx::xfile

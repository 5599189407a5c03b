#pragma once
#include "foundation/text/rc_string.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace orvane::ovd {

class value_t;

// Appends values to one growing document in document order, numbers in the smallest width
// that holds them. A root writer owns the output; nested writers write into their parent's and
// must be closed before the parent writes again. Destroying an open writer closes it.
class value_writer_t {
public:
    enum class container_t { array, object };

    // A root writer opening an array or an object. With `intern_keys`, texts of 1-255 bytes
    // are written as key references and the document starts with their key table.
    explicit value_writer_t(container_t root = container_t::array, bool intern_keys = false);
    value_writer_t(value_writer_t&& other) noexcept;
    value_writer_t(const value_writer_t&) = delete;
    value_writer_t& operator=(const value_writer_t&) = delete;
    value_writer_t& operator=(value_writer_t&&) = delete;
    ~value_writer_t();

    // Makes room for about `size` more bytes at once.
    void reserve(std::size_t size);

    value_writer_t begin_nested();
    value_writer_t begin_nested_object();
    void close();

    void put_tag(int kind, int width_code);
    void put_null();
    void put_bool(bool value);
    void put_int32(std::int32_t value);
    void put_uint32(std::uint32_t value);
    void put_int64(std::int64_t value);
    void put_uint64(std::uint64_t value);
    void put_float(float value);
    void put_double(double value);
    // A member key or a string value; a null text writes the empty string.
    void put_key(const char* text);
    void put_key(const char* text, std::size_t length);
    void put_key(std::string_view text) { put_key(text.data(), text.size()); }
    void put_key(const string_t& text) { put_key(text.chars(), text.length()); }
    void put_bytes(const void* data, std::size_t size);
    // Copies values already encoded [first, last) exactly as this writer writes them.
    void put_encoded(const std::uint8_t* first, const std::uint8_t* last);

    // Finishes the document: the caller's vector receives its bytes in place of its content
    // (append_encoded) or after it (append_to). The writer is left closed and empty.
    void append_encoded(std::vector<std::uint8_t>& out);
    void append_to(std::vector<std::uint8_t>& out);

private:
    struct output_t;
    value_writer_t(output_t* output, container_t kind);
    void put_fixed(std::uint8_t type);
    void put_number(int kind, std::uint64_t payload, int width_code);
    void put_length(int kind, std::size_t length);
    void finish();

    std::unique_ptr<output_t> owned_;
    output_t* out_;
    bool open_ = false;
};

// Writes a decoded cell (and everything inside it) as the next value of `writer`.
void write_value(value_writer_t& writer, const value_t& value);
// Encodes a decoded tree whose root is an array or an object.
std::vector<std::uint8_t> encode(const value_t& root);

} // namespace orvane::ovd

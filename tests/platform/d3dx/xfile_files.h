#pragma once
// X files made in memory for the reader tests: text as written, the same content as binary
// tokens, and either one MSZIP-compressed.
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::test {

using xbytes = std::vector<std::uint8_t>;

inline xbytes to_bytes(std::string_view text) { return {text.begin(), text.end()}; }

// Binary tokens, appended one call at a time.
class xbinary {
public:
    explicit xbinary(std::string_view header = "xof 0303bin 0032") : bytes_(to_bytes(header)) {}

    xbinary& token(std::uint16_t code)
    {
        put(&code, 2);
        return *this;
    }
    xbinary& name(std::string_view text) { return counted(1, text); }
    xbinary& string(std::string_view text) { return counted(2, text).token(20); }
    xbinary& integers(std::initializer_list<std::uint32_t> values)
    {
        token(6);
        const std::uint32_t count = static_cast<std::uint32_t>(values.size());
        put(&count, 4);
        for (std::uint32_t value : values)
            put(&value, 4);
        return *this;
    }
    xbinary& floats(std::initializer_list<float> values)
    {
        token(7);
        const std::uint32_t count = static_cast<std::uint32_t>(values.size());
        put(&count, 4);
        for (float value : values)
            put(&value, 4);
        return *this;
    }
    xbinary& guid(const std::uint8_t (&bytes)[16])
    {
        token(5);
        put(bytes, 16);
        return *this;
    }
    xbinary& open() { return token(10); }
    xbinary& close() { return token(11); }
    const xbytes& bytes() const { return bytes_; }

private:
    xbinary& counted(std::uint16_t code, std::string_view text)
    {
        token(code);
        const std::uint32_t count = static_cast<std::uint32_t>(text.size());
        put(&count, 4);
        put(text.data(), text.size());
        return *this;
    }
    void put(const void* data, std::size_t size)
    {
        const auto* first = static_cast<const std::uint8_t*>(data);
        bytes_.insert(bytes_.end(), first, first + size);
    }
    xbytes bytes_;
};

// The body after the 16-byte header in MSZIP blocks of `block` bytes, under the header `format`
// ("tzip" or "bzip").
inline xbytes compress_xfile(const xbytes& plain, std::string_view format, std::size_t block = 32768)
{
    xbytes out(plain.begin(), plain.begin() + 16);
    std::memcpy(out.data() + 8, format.data(), 4);
    const std::uint32_t whole = static_cast<std::uint32_t>(plain.size());
    out.insert(out.end(), reinterpret_cast<const std::uint8_t*>(&whole), reinterpret_cast<const std::uint8_t*>(&whole) + 4);
    std::size_t previous = 16;
    for (std::size_t at = 16; at < plain.size(); at += block) {
        const std::size_t size = std::min(block, plain.size() - at);
        z_stream stream{};
        deflateInit2(&stream, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
        if (at > 16)
            deflateSetDictionary(&stream, plain.data() + previous, static_cast<uInt>(at - previous));
        xbytes packed(deflateBound(&stream, static_cast<uLong>(size)) + 16);
        stream.next_in = const_cast<Bytef*>(plain.data() + at);
        stream.avail_in = static_cast<uInt>(size);
        stream.next_out = packed.data();
        stream.avail_out = static_cast<uInt>(packed.size());
        deflate(&stream, Z_FINISH);
        packed.resize(stream.total_out);
        deflateEnd(&stream);
        const std::uint16_t sizes[2] = {static_cast<std::uint16_t>(size), static_cast<std::uint16_t>(packed.size() + 2)};
        out.insert(out.end(), reinterpret_cast<const std::uint8_t*>(sizes), reinterpret_cast<const std::uint8_t*>(sizes) + 4);
        out.push_back('C');
        out.push_back('K');
        out.insert(out.end(), packed.begin(), packed.end());
        previous = at;
    }
    return out;
}

} // namespace orvane::test

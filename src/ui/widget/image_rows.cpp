#include "ui/widget/image_rows.h"

#include <cstring>

namespace orvane {

std::string_view imageinf_t::texture_name() const
{
    const char* name = reinterpret_cast<const char*>(bytes + texture_offset);
    return {name, strnlen(name, texture_size)};
}

int charcodeinf_t::glyph_of(char code) const
{
    if (code == 0)
        return -1;
    const void* found = std::memchr(bytes + codes_offset, static_cast<unsigned char>(code), code_count);
    return found ? static_cast<int>(static_cast<const std::uint8_t*>(found) - (bytes + codes_offset)) : -1;
}

image_table_t& image_table()
{
    static image_table_t table("btImage");
    return table;
}

charcode_table_t& charcode_table()
{
    static charcode_table_t table("btChCode");
    return table;
}

} // namespace orvane

#pragma once
// The toolkit's two data tables, used in place in their file images: "btImage" (where each image
// of the game lies in which texture) and "btChCode" (the glyphs of the image fonts). Fields are
// read through accessors because the rows leave them unaligned.
#include "foundation/fld/fld_table.h"
#include "foundation/pak/little_endian.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace orvane {

struct imageinf_t {
    static constexpr std::size_t id_offset = 0;         // u32, the table's key
    static constexpr std::size_t icon_offset = 4;       // i32, the icon code texts use for it
    static constexpr std::size_t texture_offset = 8;    // char[32], image name in category 18
    static constexpr std::size_t texture_size = 32;
    static constexpr std::size_t source_offset = 40;    // 4 x i32: left, top, right, bottom
    static constexpr std::size_t icon_size_offset = 56; // i32, cell size of an icon sheet
    static constexpr std::size_t reserved_offset = 60;  // 4 bytes, zero

    std::uint8_t bytes[64];

    std::uint32_t id() const { return load_le<std::uint32_t>(bytes + id_offset); }
    std::int32_t icon() const { return load_le<std::int32_t>(bytes + icon_offset); }
    // Up to the first zero byte, at most 32 bytes.
    std::string_view texture_name() const;
    std::int32_t source(int edge) const { return load_le<std::int32_t>(bytes + source_offset + 4 * edge); }
    std::int32_t icon_size() const { return load_le<std::int32_t>(bytes + icon_size_offset); }

    struct fld_less {
        bool operator()(const imageinf_t& a, const imageinf_t& b) const { return a.id() < b.id(); }
        bool operator()(const imageinf_t& a, std::uint32_t id) const { return a.id() < id; }
        bool operator()(std::uint32_t id, const imageinf_t& b) const { return id < b.id(); }
    };
};
static_assert(sizeof(imageinf_t) == 64);

struct charcodeinf_t {
    static constexpr std::size_t id_offset = 0;           // u32, the image font id
    static constexpr std::size_t image_offset = 4;        // u32, the btImage row of the glyph sheet
    static constexpr std::size_t glyph_width_offset = 8;  // i32
    static constexpr std::size_t glyph_height_offset = 12;
    static constexpr std::size_t advance_offset = 16;     // i32, pen step per glyph
    static constexpr std::size_t columns_offset = 20;     // i32, glyphs per row of the sheet
    static constexpr std::size_t codes_offset = 24;       // char[100]: glyph i draws character codes[i]
    static constexpr std::size_t code_count = 100;

    std::uint8_t bytes[124];

    std::uint32_t id() const { return load_le<std::uint32_t>(bytes + id_offset); }
    std::uint32_t image() const { return load_le<std::uint32_t>(bytes + image_offset); }
    std::int32_t glyph_width() const { return load_le<std::int32_t>(bytes + glyph_width_offset); }
    std::int32_t glyph_height() const { return load_le<std::int32_t>(bytes + glyph_height_offset); }
    std::int32_t advance() const { return load_le<std::int32_t>(bytes + advance_offset); }
    std::int32_t columns() const { return load_le<std::int32_t>(bytes + columns_offset); }
    // The glyph that draws the character, or -1 when the font has none.
    int glyph_of(char code) const;

    struct fld_less {
        bool operator()(const charcodeinf_t& a, const charcodeinf_t& b) const { return a.id() < b.id(); }
        bool operator()(const charcodeinf_t& a, std::uint32_t id) const { return a.id() < id; }
        bool operator()(std::uint32_t id, const charcodeinf_t& b) const { return id < b.id(); }
    };
};
static_assert(sizeof(charcodeinf_t) == 124);

using image_table_t = fld_t<imageinf_t, imageinf_t::fld_less>;
using charcode_table_t = fld_t<charcodeinf_t, charcodeinf_t::fld_less>;

// The process-wide tables "btImage" and "btChCode".
image_table_t& image_table();
charcode_table_t& charcode_table();

} // namespace orvane

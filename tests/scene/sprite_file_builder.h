#pragma once
// Sprite files made in the tests: textures, point lists, cells, optional cell extensions and
// animations with their command texts, laid out as the file's version asks.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace orvane::test {

struct sprite_file_builder {
    struct cell_record {
        std::uint16_t texture, id;
        std::int16_t left, top, width, height, offset_x, offset_y;
    };
    struct extension_record {
        std::int16_t id;
        std::uint16_t ordinal;
        float rotation[3];
        float scale[3];
    };
    struct anime_record {
        std::string name, text;
    };

    std::string magic = "SPA4";
    std::vector<std::pair<std::string, std::int32_t>> textures{{"tex.png", 0}};
    std::vector<std::vector<std::uint32_t>> points;
    std::vector<cell_record> cells;
    std::vector<extension_record> extensions;
    bool extension_block = false;
    std::vector<anime_record> animes;

    std::string bytes() const
    {
        std::string out = magic;
        put16(out, textures.size());
        put16(out, cells.size());
        put16(out, points.size());
        put16(out, animes.size());
        const bool table = magic[3] == '5';
        const std::size_t table_at = out.size();
        if (table)
            out.append(24, '\0');
        const std::size_t texture_at = out.size();
        for (const auto& [name, blend] : textures) {
            std::string record(252, '\0');
            std::memcpy(record.data(), name.data(), name.size());
            out += record;
            put32(out, std::uint32_t(blend));
        }
        const std::size_t points_at = out.size();
        for (const auto& list : points) {
            if (magic[3] != '3')
                put32(out, list.size());
            for (std::uint32_t p : list)
                put32(out, p);
        }
        const std::size_t cells_at = out.size();
        for (const cell_record& c : cells)
            for (const auto v : {c.texture, c.id, std::uint16_t(c.left), std::uint16_t(c.top), std::uint16_t(c.width),
                                 std::uint16_t(c.height), std::uint16_t(c.offset_x), std::uint16_t(c.offset_y)})
                put16(out, v);
        std::size_t extensions_at = 0;
        if (extension_block) {
            extensions_at = out.size();
            put32(out, extensions.size());
            for (const extension_record& e : extensions) {
                put16(out, std::uint16_t(e.id));
                put16(out, e.ordinal);
                for (float f : e.rotation)
                    putf(out, f);
                for (float f : e.scale)
                    putf(out, f);
            }
        }
        const std::size_t animes_at = out.size();
        std::size_t text_at = animes_at + animes.size() * 36;
        for (const anime_record& a : animes) {
            std::string name(32, '\0');
            std::memcpy(name.data(), a.name.data(), std::min<std::size_t>(a.name.size(), 31));
            out += name;
            put16(out, text_at);
            put16(out, a.text.size());
            text_at += a.text.size();
        }
        for (const anime_record& a : animes)
            out += a.text;
        if (table) {
            std::string t;
            for (const std::size_t v : {std::size_t(24), texture_at, points_at, cells_at, extensions_at, animes_at})
                put32(t, v);
            out.replace(table_at, 24, t);
        }
        return out;
    }

    static void put16(std::string& out, std::size_t v)
    {
        out += char(v & 0xFF);
        out += char((v >> 8) & 0xFF);
    }
    static void put32(std::string& out, std::size_t v)
    {
        put16(out, v & 0xFFFF);
        put16(out, (v >> 16) & 0xFFFF);
    }
    static void putf(std::string& out, float f)
    {
        std::uint32_t v;
        std::memcpy(&v, &f, 4);
        put32(out, v);
    }
};

} // namespace orvane::test

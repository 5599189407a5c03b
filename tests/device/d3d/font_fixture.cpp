#include "font_fixture.h"

#include "device/d3d/font/glyph_quads.h"
#include "platform/text/cp932.h"

#include <cstring>
#include <stdexcept>

namespace orvane::test {

D3DFont* font_test::create_font(const char* face_utf8, int height, std::uint32_t flags, UINT cache_size,
                                std::uint8_t charset)
{
    LOGFONTA logfont = font_description(face_utf8, height);
    logfont.lfWidth = 0;
    logfont.lfCharSet = charset;
    D3DFont* font = nullptr;
    EXPECT_EQ(D3D_CreateFont(&font, d3d::font_descriptor_t{logfont, 0.0f, flags}, cache_size), S_OK);
    return font;
}

HRESULT font_test::draw(D3DFont* font, const std::string& utf8, float x, float y, std::uint32_t flags,
                        D3DCOLOR base)
{
    const std::string text = platform::text::utf8_to_cp932(utf8);
    const POINT origin{0, 0};
    D3DCOLOR pending = 0, current = 0;
    return font->Draw(x, y, &origin, 1, text.data(), text.data() + text.size(), 1.0f, 1.0f, flags, base,
                      &pending, &current, nullptr);
}

d3d::text_size_t font_test::measure(D3DFont* font, const std::string& utf8, std::uint32_t flags)
{
    const std::string text = platform::text::utf8_to_cp932(utf8);
    d3d::text_size_t size;
    EXPECT_EQ(font->MeasureText(&size, text.data(), text.data() + text.size(), flags, nullptr), S_OK);
    return size;
}

namespace {

constexpr std::size_t quad_bytes = 4 * sizeof(recorded_vertex_t);

} // namespace

const std::vector<platform::d3d9::draw_record_t>& font_test::drawn() const
{
    d3d::flush_glyph_quads();
    return recorder->draws;
}

void font_test::forget_drawn()
{
    d3d::flush_glyph_quads();
    recorder->draws.clear();
}

std::size_t font_test::quad_count() const
{
    std::size_t count = 0;
    for (const auto& draw : drawn())
        count += draw.vertices.size() / quad_bytes;
    return count;
}

const platform::d3d9::draw_record_t& font_test::draw_of(std::size_t quad) const
{
    for (const auto& draw : drawn()) {
        const std::size_t quads = draw.vertices.size() / quad_bytes;
        if (quad < quads)
            return draw;
        quad -= quads;
    }
    throw std::out_of_range("no such quad");
}

std::vector<recorded_vertex_t> font_test::vertices(std::size_t quad) const
{
    std::vector<recorded_vertex_t> result;
    if (quad >= quad_count())
        return result;
    const auto& draw = draw_of(quad);
    for (const auto& earlier : recorder->draws) {
        if (&earlier == &draw)
            break;
        quad -= earlier.vertices.size() / quad_bytes;
    }
    result.resize(4);
    std::memcpy(result.data(), draw.vertices.data() + quad * quad_bytes, quad_bytes);
    return result;
}

} // namespace orvane::test

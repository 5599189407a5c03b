#include "font_fixture.h"

#include "platform/text/cp932.h"

#include <cstring>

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

std::vector<recorded_vertex_t> font_test::vertices(std::size_t draw) const
{
    std::vector<recorded_vertex_t> result;
    if (draw >= recorder->draws.size())
        return result;
    const auto& bytes = recorder->draws[draw].vertices;
    result.resize(bytes.size() / sizeof(recorded_vertex_t));
    std::memcpy(result.data(), bytes.data(), result.size() * sizeof(recorded_vertex_t));
    return result;
}

} // namespace orvane::test

#include "device/d3d/font_fixture.h"

#include "device/d3d/font/font_markup.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orvane::d3d {
namespace {

class FontDraw : public test::font_test {
protected:
    IDirect3DBaseTexture9* texture_of(std::size_t quad) const { return draw_of(quad).state.textures[0]; }

    // Icons come from a 64 × 64 sheet of sixteen 16-pixel icons.
    void use_icon_sheet()
    {
        font_environment().load_texture = [this](const std::string&, UINT) {
            std::shared_ptr<font_texture_t> sheet;
            EXPECT_EQ(font_texture_t::create(device, 64, 64, D3DFMT_A8R8G8B8, sheet), S_OK);
            return sheet;
        };
        ASSERT_TRUE(D3D_SetDefaultUserIcon("icons", 4, 4, 16));
    }
};

TEST_F(FontDraw, MixedTextSitsAtThePenAndAdvancesByCells)
{
    D3DFont* font = create_font("ＭＳ ゴシック", 16);
    ASSERT_EQ(draw(font, "Aあ", 10, 20), S_OK);
    ASSERT_EQ(quad_count(), 2u);

    const auto& object = *font->shared;
    const RECT a = object.ascii['A' - ascii_first];
    const auto ascii = vertices(0);
    ASSERT_EQ(ascii.size(), 4u);
    EXPECT_EQ(texture_of(0), object.atlas->texture());
    EXPECT_FLOAT_EQ(ascii[0].x, 9.5f);
    EXPECT_FLOAT_EQ(ascii[0].y, 19.5f);
    EXPECT_FLOAT_EQ(ascii[3].x, 9.5f + (a.right - a.left));
    EXPECT_FLOAT_EQ(ascii[3].y, 19.5f + (a.bottom - a.top));
    EXPECT_FLOAT_EQ(ascii[0].u, a.left / 256.0f);

    // A half-width character of a Shift-JIS font moves half a cell; the kana takes a whole one.
    const auto kana = vertices(1);
    EXPECT_EQ(texture_of(1), object.cache->texture());
    EXPECT_FLOAT_EQ(kana[0].x, 17.5f);
    EXPECT_FLOAT_EQ(kana[0].y, 19.5f);
    EXPECT_FLOAT_EQ(kana[3].x, 17.5f + 16);
    EXPECT_FLOAT_EQ(kana[3].y, 19.5f + 18);
    EXPECT_EQ(drawn()[1].indices, (std::vector<std::uint32_t>{0, 1, 3, 3, 2, 0}));
}

TEST_F(FontDraw, GlyphCacheCellsHoldTheirCharactersCoverage)
{
    D3DFont* font = create_font("ＭＳ ゴシック", 16);
    ASSERT_EQ(draw(font, "田", 0, 0), S_OK);
    const auto& object = *font->shared;
    const int slot = object.slot_of_code.at(static_cast<unsigned char>(platform::text::utf8_to_cp932("田")[0]) |
                                            static_cast<unsigned char>(platform::text::utf8_to_cp932("田")[1]) << 8);
    const RECT cell = object.slots[slot].rect;
    D3DLOCKED_RECT locked{};
    ASSERT_EQ(object.cache->texture()->LockRect(0, &locked, &cell, D3DLOCK_READONLY), S_OK);
    int full = 0;
    for (int y = 0; y < cell.bottom - cell.top; ++y)
        for (int x = 0; x < cell.right - cell.left; ++x)
            full += static_cast<const std::uint8_t*>(locked.pBits)[y * locked.Pitch + x] >= 0x80;
    object.cache->texture()->UnlockRect(0);
    EXPECT_GT(full, 30);
    EXPECT_FLOAT_EQ(object.slots[slot].advance, 16.0f);
}

TEST_F(FontDraw, SlotsAreReclaimedInTheOrderTheyWereRasterised)
{
    D3DFont* font = create_font("ＭＳ ゴシック", 16, 0, 32); // two cells of 16 × 18
    const auto& object = *font->shared;
    ASSERT_EQ(object.slot_count, 2);
    auto code = [](const char* utf8) {
        const std::string s = platform::text::utf8_to_cp932(utf8);
        return static_cast<std::uint32_t>(static_cast<unsigned char>(s[0]) | static_cast<unsigned char>(s[1]) << 8);
    };
    ASSERT_EQ(draw(font, "あい", 0, 0), S_OK);
    EXPECT_EQ(object.slots[0].code, code("あ"));
    EXPECT_EQ(object.slots[1].code, code("い"));
    // Drawing "あ" again finds it and leaves its age: "う" still takes the oldest cell.
    ASSERT_EQ(draw(font, "あう", 0, 0), S_OK);
    EXPECT_EQ(object.slots[0].code, code("う"));
    EXPECT_EQ(object.slots[1].code, code("い"));
    EXPECT_EQ(object.slot_of_code.count(code("あ")), 0u);
    ASSERT_EQ(draw(font, "あ", 0, 0), S_OK);
    EXPECT_EQ(object.slots[1].code, code("あ"));
}

TEST_F(FontDraw, ColourTagsAndThePendingColour)
{
    D3DFont* font = create_font("ＭＳ ゴシック", 16);
    ASSERT_EQ(draw(font, "[80FF0000]A[FF00]B[]C", 0, 0, 0, 0x80FFFFFF), S_OK);
    ASSERT_EQ(quad_count(), 3u);
    EXPECT_EQ(vertices(0)[0].colour, 0x40FF0000u);
    EXPECT_EQ(vertices(1)[0].colour, 0x8000FF00u);
    EXPECT_EQ(vertices(2)[0].colour, 0x80FFFFFFu);

    forget_drawn();
    const std::string text = "A[FF0000]B";
    const POINT origin{0, 0};
    D3DCOLOR pending = 0xFF00FF00, current = 0;
    ASSERT_EQ(font->Draw(0, 0, &origin, 1, text.data(), text.data() + text.size(), 1, 1, 0, 0xFFFFFFFF, &pending,
                         &current, nullptr),
              S_OK);
    EXPECT_EQ(vertices(0)[0].colour, 0xFF00FF00u);
    EXPECT_EQ(pending, 0u);
    EXPECT_EQ(current, 0xFFFF0000u);
}

TEST_F(FontDraw, IconTagsDrawFromTheSheetAndTakeOneCell)
{
    D3DFont* font = create_font("ＭＳ ゴシック", 16);
    ASSERT_EQ(draw(font, "{5}A", 10, 20), S_OK);
    EXPECT_EQ(quad_count(), 1u); // no sheet: no icon, no advance
    EXPECT_FLOAT_EQ(vertices(0)[0].x, 9.5f);

    use_icon_sheet();
    forget_drawn();
    ASSERT_EQ(draw(font, "{5}A", 10, 20, 0, 0x80FF0000), S_OK);
    ASSERT_EQ(quad_count(), 2u);
    const auto icon = vertices(0);
    EXPECT_FLOAT_EQ(icon[0].x, 9.5f);
    EXPECT_FLOAT_EQ(icon[0].y, 20.5f); // centred in the 18-pixel cell
    EXPECT_FLOAT_EQ(icon[3].x - icon[0].x, 16.0f);
    EXPECT_FLOAT_EQ(icon[0].u, 0.25f); // icon 5: column 1, row 1
    EXPECT_FLOAT_EQ(icon[0].v, 0.25f);
    EXPECT_EQ(icon[0].colour, 0x80FFFFFFu);
    EXPECT_FLOAT_EQ(vertices(1)[0].x, 25.5f);

    forget_drawn();
    ASSERT_EQ(draw(font, "{5}A", 10, 20, draw_flag_icons_advance_only | draw_flag_grey_icons), S_OK);
    ASSERT_EQ(quad_count(), 1u);
    EXPECT_FLOAT_EQ(vertices(0)[0].x, 25.5f);

    forget_drawn();
    ASSERT_EQ(draw(font, "{5}", 0, 0, draw_flag_grey_icons, 0xFF204080), S_OK);
    EXPECT_EQ(vertices(0)[0].colour, 0xFF505050u);
}

TEST_F(FontDraw, TheDefaultSheetDescribesItsFileUntilReleased)
{
    EXPECT_EQ(describe_default_user_icon().path, "");
    use_icon_sheet();
    const user_icon_description_t loaded = describe_default_user_icon();
    EXPECT_EQ(loaded.path, "icons");
    EXPECT_EQ(loaded.columns, 4);
    EXPECT_EQ(loaded.rows, 4);
    EXPECT_EQ(loaded.size, 16);
    font_environment().load_texture = [](const std::string&, UINT) { return std::shared_ptr<font_texture_t>(); };
    EXPECT_FALSE(D3D_SetDefaultUserIcon("missing", 2, 2, 8)); // a failed load leaves no sheet
    EXPECT_EQ(describe_default_user_icon().path, "");
    EXPECT_EQ(describe_default_user_icon().size, 0);
    use_icon_sheet();
    D3D_ClearDefaultUserIcon();
    EXPECT_EQ(describe_default_user_icon().path, "");
}

TEST_F(FontDraw, AngleTagsTurnAndShiftUntilCleared)
{
    D3DFont* font = create_font("ＭＳ ゴシック", 16);
    ASSERT_EQ(draw(font, "<90:50>A<>B", 100, 100, draw_flag_angle_tags), S_OK);
    ASSERT_EQ(quad_count(), 2u);
    const auto turned = vertices(0);
    EXPECT_NEAR(turned[0].x, turned[1].x, 0.01f); // top edge now runs downwards
    EXPECT_GT(turned[1].y, turned[0].y);
    const float centre_y = (turned[0].y + turned[3].y) / 2 + 0.5f;
    const RECT a = font->shared->ascii['A' - ascii_first];
    EXPECT_NEAR(centre_y, 100 + 8 + (a.bottom - a.top) / 2.0f, 0.01f); // shifted by 50% of 16
    const auto plain = vertices(1);
    EXPECT_FLOAT_EQ(plain[0].y, plain[1].y);
    EXPECT_FLOAT_EQ(plain[0].y, 99.5f);

    forget_drawn();
    ASSERT_EQ(draw(font, "<90>A", 0, 0), S_OK); // without the flag the tag is text
    EXPECT_EQ(quad_count(), 5u);
}

TEST_F(FontDraw, AnsiFontsSkipDoubleByteCharactersByACell)
{
    D3DFont* font = create_font("ＭＳ ゴシック", 16, 0, 0, ANSI_CHARSET);
    ASSERT_EQ(draw(font, "あA", 10, 0), S_OK);
    ASSERT_EQ(quad_count(), 1u);
    const RECT a = font->shared->ascii['A' - ascii_first];
    EXPECT_FLOAT_EQ(vertices(0)[0].x, 9.5f + 16);
    // An ANSI font advances printable characters by their atlas width.
    forget_drawn();
    ASSERT_EQ(draw(font, "AA", 10, 0), S_OK);
    EXPECT_FLOAT_EQ(vertices(1)[0].x, 9.5f + (a.right - a.left - 2));
}

TEST_F(FontDraw, VoicedMarksOverlapTheCharacterBeforeWithTheFlag)
{
    D3DFont* font = create_font("ＭＳ ゴシック", 16);
    EXPECT_EQ(measure(font, "か゛", draw_flag_voiced_marks_overlap).cx, 16);
    EXPECT_EQ(measure(font, "か゛").cx, 32);
    ASSERT_EQ(draw(font, "か゛あ", 20, 0, draw_flag_voiced_marks_overlap), S_OK);
    ASSERT_EQ(quad_count(), 3u);
    EXPECT_FLOAT_EQ(vertices(1)[0].x, 19.5f - 4); // a quarter cell left of the kana
    EXPECT_FLOAT_EQ(vertices(2)[0].x, 35.5f);
}

// Glyphs join the draw of earlier glyphs of their texture unless a glyph queued in between
// overlaps them, so overlapping glyphs keep the order they were drawn in. ASCII quads are wider
// than their half-cell advance: they reach into the next cell.
TEST_F(FontDraw, GlyphsShareTheirTexturesDrawUnlessAGlyphInBetweenOverlapsThem)
{
    D3DFont* font = create_font("ＭＳ ゴシック", 16);
    const auto& object = *font->shared;
    ASSERT_GT(object.ascii['A' - ascii_first].right - object.ascii['A' - ascii_first].left, 8);
    struct case_t {
        const char* text;
        std::vector<float> lefts; // of the quads in the order drawn
        std::vector<bool> from_atlas;
        std::size_t draws;
    };
    const case_t cases[] = {
        // B misses あ, which only A reaches into: the atlas glyphs take one draw.
        {"AあBい", {9.5f, 33.5f, 17.5f, 41.5f}, {true, true, false, false}, 2},
        // A reaches into い: い must follow A, so it cannot join あ's draw.
        {"あAい", {9.5f, 25.5f, 33.5f}, {false, true, false}, 3},
        {"ABあい", {9.5f, 17.5f, 25.5f, 41.5f}, {true, true, false, false}, 2},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_EQ(draw(font, c.text, 10, 20), S_OK); // rasterising a glyph draws what waits
        forget_drawn();
        ASSERT_EQ(draw(font, c.text, 10, 20), S_OK);
        EXPECT_EQ(drawn().size(), c.draws);
        ASSERT_EQ(quad_count(), c.lefts.size());
        for (std::size_t quad = 0; quad < c.lefts.size(); ++quad) {
            EXPECT_FLOAT_EQ(vertices(quad)[0].x, c.lefts[quad]) << "quad " << quad;
            EXPECT_EQ(texture_of(quad), c.from_atlas[quad] ? object.atlas->texture() : object.cache->texture())
                << "quad " << quad;
        }
    }
}

TEST_F(FontDraw, LinesDrawnCallAfterCallShareADrawUntilTheDeviceChanges)
{
    D3DFont* font = create_font("ＭＳ ゴシック", 16);
    ASSERT_EQ(device->SetRenderState(D3DRS_ALPHABLENDENABLE, FALSE), S_OK);
    ASSERT_EQ(draw(font, "AB", 0, 0), S_OK);
    ASSERT_EQ(draw(font, "AB", 0, 20), S_OK);
    EXPECT_TRUE(recorder->draws.empty()) << "held back for the next line";

    // A state change draws both lines first, under the state they were drawn with.
    ASSERT_EQ(device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE), S_OK);
    ASSERT_EQ(recorder->draws.size(), 1u);
    EXPECT_EQ(quad_count(), 4u);
    EXPECT_EQ(draw_of(0).state.render[D3DRS_ALPHABLENDENABLE], static_cast<DWORD>(FALSE));

    ASSERT_EQ(draw(font, "AB", 0, 40), S_OK);
    ASSERT_EQ(quad_count(), 6u);
    EXPECT_EQ(drawn().size(), 2u);
    EXPECT_EQ(draw_of(4).state.render[D3DRS_ALPHABLENDENABLE], static_cast<DWORD>(TRUE));
    EXPECT_FLOAT_EQ(vertices(4)[0].y, 39.5f);
}

TEST_F(FontDraw, ReleasingAFontDrawsTheGlyphsQueuedFromItFirst)
{
    D3DFont* font = create_font("ＭＳ ゴシック", 16);
    ASSERT_EQ(draw(font, "A", 0, 0), S_OK);
    ASSERT_TRUE(recorder->draws.empty());
    D3D_ReleaseAllFonts();
    ASSERT_EQ(recorder->draws.size(), 1u);
    EXPECT_EQ(quad_count(), 1u);
}

TEST_F(FontDraw, TextOutsideTheTargetDrawsNothingAndPartlyOutsideIsClipped)
{
    D3DFont* font = create_font("ＭＳ ゴシック", 16);
    EXPECT_EQ(draw(font, "AB", 641, 0), S_OK);
    EXPECT_EQ(draw(font, "AB", 0, 481), S_OK);
    EXPECT_TRUE(drawn().empty());

    ASSERT_EQ(draw(font, "田", 0, 470), S_OK);
    const auto clipped = vertices(0);
    EXPECT_FLOAT_EQ(clipped[3].y, 479.5f);
    const float texel_rows = (clipped[3].v - clipped[0].v) * 256;
    EXPECT_NEAR(texel_rows, 10.0f, 0.01f);
}

TEST_F(FontDraw, FixedCellSpacesTakeHalfOrAWholeCell)
{
    D3DFont* font = create_font("ＭＳ ゴシック", 16, font_flag_no_atlas);
    EXPECT_EQ(measure(font, " ").cx, 8);
    EXPECT_EQ(measure(font, "　").cx, 16);
}

TEST_F(FontDraw, MeasuringAgreesWithDrawing)
{
    D3DFont* font = create_font("ＭＳ ゴシック", 16);
    const int line = font->shared->ascii[0].bottom - font->shared->ascii[0].top;
    const text_size_t size = measure(font, "Aあい");
    EXPECT_EQ(size.cx, 8 + 16 + 16);
    EXPECT_EQ(size.cy, line);
    ASSERT_EQ(draw(font, "Aあい", 0, 0), S_OK);
    EXPECT_FLOAT_EQ(vertices(2)[3].x + 0.5f, static_cast<float>(size.cx));

    EXPECT_EQ(measure(font, "AB\n\nCD").cy, 2 * line); // the empty line adds nothing
    EXPECT_EQ(measure(font, "AB\r\nCD").cx, 8 + 8 + 2); // atlas glyphs count their spare pixels
    EXPECT_EQ(measure(font, "[FF0000]A{3}<9>").cx, 8 + 2 + 8 + 8 + 8);

    use_icon_sheet();
    EXPECT_EQ(measure(font, "{3}A", draw_flag_measure_icons).cx, 16 + 8 + 2);
    EXPECT_EQ(measure(font, "{3}A").cx, 8 + 2);
}

TEST_F(FontDraw, ProportionalFontsAdvanceByMeasuredWidths)
{
    D3DFont* font = create_font("ＭＳ Ｐゴシック", 20, font_flag_pitch_from_face);
    const text_size_t narrow = measure(font, "iii");
    const text_size_t wide = measure(font, "WWW");
    EXPECT_LT(narrow.cx, wide.cx);
    ASSERT_EQ(draw(font, "iW", 0, 0), S_OK);
    const auto& object = *font->shared;
    EXPECT_EQ(texture_of(0), object.cache->texture());
    const float i_advance = object.slots[object.slot_of_code.at('i')].advance;
    EXPECT_FLOAT_EQ(vertices(1)[0].x, -0.5f + i_advance);
}

} // namespace
} // namespace orvane::d3d

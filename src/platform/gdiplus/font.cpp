#include "platform/gdiplus/font.h"

#include "platform/gdiplus/face_lookup.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <cmath>
#include <cstring>
#include <mutex>
#include <string_view>

namespace orvane::platform::gdiplus {
namespace {

// Windows' size for a description of height 0.
constexpr float default_em_size = 12.0f;

FT_Library freetype()
{
    // Lives until the process ends: faces of fonts the program still holds refer to it.
    static FT_Library library = [] {
        FT_Library created = nullptr;
        return FT_Init_FreeType(&created) == 0 ? created : nullptr;
    }();
    return library;
}

int rounded(float value) { return static_cast<int>(std::lround(value)); }

} // namespace

status_t startup()
{
    return freetype() ? status_t::ok : status_t::generic_error;
}

struct font_t::face_t {
    FT_Face face = nullptr;
    bool embolden = false;
    bool oblique = false;
    float win_ascent = 0;  // in font units
    float win_descent = 0;
    float average_width = 0;
    ~face_t()
    {
        if (face)
            FT_Done_Face(face);
    }
};

std::shared_ptr<font_t> font_t::create(const LOGFONTA& description, status_t* status)
{
    auto fail = [status](status_t reason) {
        if (status)
            *status = reason;
        return std::shared_ptr<font_t>();
    };
    FT_Library library = freetype();
    if (!library)
        return fail(status_t::generic_error);
    const int weight = description.lfWeight == 0 ? FW_NORMAL : description.lfWeight;
    const bool italic = description.lfItalic != 0;
    const auto file = find_face_file(logfont_face_name(description), weight, italic);
    if (!file)
        return fail(status_t::font_family_not_found);

    auto face = std::make_unique<face_t>();
    if (FT_New_Face(library, file->path.c_str(), file->index, &face->face) != 0)
        return fail(status_t::file_not_found);
    if (!FT_IS_SCALABLE(face->face))
        return fail(status_t::font_family_not_found);
    face->embolden = weight >= FW_SEMIBOLD && !file->bold;
    face->oblique = italic && !file->italic;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face->face, FT_SFNT_OS2));
    if (os2 && os2->usWinAscent + os2->usWinDescent > 0) {
        face->win_ascent = os2->usWinAscent;
        face->win_descent = os2->usWinDescent;
        face->average_width = static_cast<float>(os2->xAvgCharWidth);
    } else {
        face->win_ascent = face->face->ascender;
        face->win_descent = -face->face->descender;
        face->average_width = face->face->units_per_EM / 2.0f;
    }

    std::shared_ptr<font_t> font(new font_t(description, std::move(face), file->fixed_pitch));
    if (status)
        *status = status_t::ok;
    return font;
}

font_t::font_t(const LOGFONTA& description, std::unique_ptr<face_t> face, bool fixed_pitch)
    : logfont_(description), face_(std::move(face)), fixed_pitch_(fixed_pitch)
{
    const float units = face_->face->units_per_EM;
    const float cell_units = face_->win_ascent + face_->win_descent;
    if (description.lfHeight < 0)
        size_ = static_cast<float>(-static_cast<std::int64_t>(description.lfHeight));
    else if (description.lfHeight > 0)
        size_ = description.lfHeight * units / cell_units;
    else
        size_ = default_em_size;
    ascent_ = face_->win_ascent * size_ / units;
    descent_ = face_->win_descent * size_ / units;
    FT_Set_Char_Size(face_->face, 0, static_cast<FT_F26Dot6>(std::lround(size_ * 64.0f)), 72, 72);
}

font_t::~font_t() = default;

TEXTMETRICA font_t::text_metrics() const
{
    const float to_pixels = size_ / face_->face->units_per_EM;
    TEXTMETRICA metrics;
    metrics.tmAscent = rounded(ascent_);
    metrics.tmDescent = rounded(descent_);
    metrics.tmHeight = metrics.tmAscent + metrics.tmDescent;
    metrics.tmInternalLeading = metrics.tmHeight - rounded(size_);
    metrics.tmAveCharWidth = rounded(face_->average_width * to_pixels);
    metrics.tmMaxCharWidth = rounded(face_->face->max_advance_width * to_pixels);
    metrics.tmWeight = logfont_.lfWeight == 0 ? FW_NORMAL : logfont_.lfWeight;
    metrics.tmItalic = logfont_.lfItalic;
    // Outline faces report themselves as vector and TrueType (0x02 | 0x04), as Windows does.
    metrics.tmPitchAndFamily = (fixed_pitch_ ? 0 : TMPF_FIXED_PITCH) | 0x06;
    metrics.tmCharSet = logfont_.lfCharSet;
    return metrics;
}

bool font_t::load(char16_t character, text_hint_t hint, bool render)
{
    FT_Face face = face_->face;
    const FT_UInt index = FT_Get_Char_Index(face, character);
    const bool mono = hint == text_hint_t::single_bit_grid_fit;
    const FT_Int32 flags = FT_LOAD_NO_BITMAP | (mono ? FT_LOAD_TARGET_MONO : FT_LOAD_NO_HINTING);
    if (FT_Load_Glyph(face, index, flags) != 0)
        return false;
    if (face_->embolden)
        FT_GlyphSlot_Embolden(face->glyph);
    if (face_->oblique)
        FT_GlyphSlot_Oblique(face->glyph);
    if (render && FT_Render_Glyph(face->glyph, mono ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) != 0)
        return false;
    return true;
}

float font_t::advance(char16_t character, text_hint_t hint)
{
    const std::uint32_t key = static_cast<std::uint32_t>(character) << 8 | static_cast<std::uint32_t>(hint);
    if (auto it = advances_.find(key); it != advances_.end())
        return it->second;
    const float width = load(character, hint, false) ? face_->face->glyph->advance.x / 64.0f : 0.0f;
    advances_.emplace(key, width);
    return width;
}

bool font_t::render(char16_t character, text_hint_t hint, glyph_image_t& image)
{
    if (!load(character, hint, true))
        return false;
    const FT_GlyphSlot slot = face_->face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    image.left = slot->bitmap_left;
    image.top = slot->bitmap_top;
    image.width = static_cast<int>(bitmap.width);
    image.height = static_cast<int>(bitmap.rows);
    image.coverage.assign(static_cast<std::size_t>(image.width) * image.height, 0);
    for (int y = 0; y < image.height; ++y) {
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        std::uint8_t* out = image.coverage.data() + static_cast<std::size_t>(y) * image.width;
        for (int x = 0; x < image.width; ++x) {
            if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
                out[x] = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
            else
                out[x] = row[x];
        }
    }
    return true;
}

} // namespace orvane::platform::gdiplus

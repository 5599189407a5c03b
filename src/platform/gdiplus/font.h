#pragma once
#include "platform/gdiplus/logfont.h"
#include "platform/gdiplus/status.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace orvane::platform::gdiplus {

// How glyphs are rendered, numbered as the program names its text rendering hints.
enum class text_hint_t : int {
    single_bit_grid_fit = 1, // monochrome, hinted outlines and advances
    antialias = 4,           // 8-bit coverage, unhinted outlines and advances
};

// The Windows text metrics the program reads, in whole pixels.
struct TEXTMETRICA {
    std::int32_t tmHeight = 0;
    std::int32_t tmAscent = 0;
    std::int32_t tmDescent = 0;
    std::int32_t tmInternalLeading = 0;
    std::int32_t tmAveCharWidth = 0;
    std::int32_t tmMaxCharWidth = 0;
    std::int32_t tmWeight = 0;
    std::uint8_t tmItalic = 0;
    std::uint8_t tmPitchAndFamily = 0; // TMPF_FIXED_PITCH set for a variable-pitch face
    std::uint8_t tmCharSet = 0;
};

// One glyph's coverage (0-255 per pixel), placed relative to the pen on the baseline.
struct glyph_image_t {
    int left = 0; // from the pen to the first column
    int top = 0;  // from the baseline up to the first row
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage; // width × height, rows top down
};

// Brings up FreeType and fontconfig; fonts need it, so the program's text start-up asks first.
status_t startup();

// A face at a pixel size, opened from the installed file that stands in for the described face.
class font_t {
public:
    // Empty (with the reason in status) when no font file can be found or opened.
    static std::shared_ptr<font_t> create(const LOGFONTA& description, status_t* status = nullptr);
    ~font_t();
    font_t(const font_t&) = delete;
    font_t& operator=(const font_t&) = delete;

    const LOGFONTA& logfont() const { return logfont_; }
    // The em size in pixels (the size of a font made from a negative height).
    float size() const { return size_; }
    // The cell above and below the baseline, and their sum, in (fractional) pixels.
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }
    float line_height() const { return ascent_ + descent_; }
    bool fixed_pitch() const { return fixed_pitch_; }
    TEXTMETRICA text_metrics() const;

    float advance(char16_t character, text_hint_t hint);
    // False when the face cannot render the character at all.
    bool render(char16_t character, text_hint_t hint, glyph_image_t& image);

private:
    struct face_t;
    font_t(const LOGFONTA& description, std::unique_ptr<face_t> face, bool fixed_pitch);
    bool load(char16_t character, text_hint_t hint, bool render);

    LOGFONTA logfont_;
    std::unique_ptr<face_t> face_;
    bool fixed_pitch_;
    float size_ = 0;
    float ascent_ = 0;
    float descent_ = 0;
    std::unordered_map<std::uint32_t, float> advances_; // by character and hint
};

} // namespace orvane::platform::gdiplus

#pragma once
#include <cstdint>
#include <cstring>
#include <string_view>

// The Windows font description the program builds its fonts from. The face name is narrow
// (code page 932) text. A negative height is the character (em) height in pixels, a positive
// one the cell height (ascent + descent), 0 a default size.
struct LOGFONTA {
    std::int32_t lfHeight = 0;
    std::int32_t lfWidth = 0;
    std::int32_t lfEscapement = 0;
    std::int32_t lfOrientation = 0;
    std::int32_t lfWeight = 0;
    std::uint8_t lfItalic = 0;
    std::uint8_t lfUnderline = 0;
    std::uint8_t lfStrikeOut = 0;
    std::uint8_t lfCharSet = 0;
    std::uint8_t lfOutPrecision = 0;
    std::uint8_t lfClipPrecision = 0;
    std::uint8_t lfQuality = 0;
    std::uint8_t lfPitchAndFamily = 0;
    char lfFaceName[32] = {};
};
static_assert(sizeof(LOGFONTA) == 60);

// The face name up to its terminator (or all 32 bytes when it has none).
inline std::string_view logfont_face_name(const LOGFONTA& font)
{
    return {font.lfFaceName, strnlen(font.lfFaceName, sizeof font.lfFaceName)};
}

constexpr std::uint8_t ANSI_CHARSET = 0;
constexpr std::uint8_t SHIFTJIS_CHARSET = 128;
constexpr std::uint8_t NONANTIALIASED_QUALITY = 3;
constexpr std::uint8_t ANTIALIASED_QUALITY = 4;
constexpr std::int32_t FW_NORMAL = 400;
constexpr std::int32_t FW_SEMIBOLD = 600;
constexpr std::int32_t FW_BOLD = 700;
// Bit 0 of the text metrics' pitch-and-family byte: set for a variable-pitch face.
constexpr std::uint8_t TMPF_FIXED_PITCH = 0x01;

#pragma once
#include "platform/gdiplus/logfont.h"

#include <cstddef>
#include <cstdint>

namespace orvane::d3d {

// Two font descriptions name the same font when their face names match byte for byte (up to
// the terminator) and their first seven words (height through pitch and family) are equal.
bool same_font(const LOGFONTA& a, const LOGFONTA& b);

// FNV-1a over the face name, then the quality, weight and height folded in.
std::uint32_t font_hash(const LOGFONTA& font);

// FNV-1a over the first 28 bytes and then the face name.
std::uint32_t font_hash_whole(const LOGFONTA& font);

struct same_font_t {
    bool operator()(const LOGFONTA& a, const LOGFONTA& b) const { return same_font(a, b); }
};
struct font_hash_t {
    std::size_t operator()(const LOGFONTA& font) const { return font_hash(font); }
};

} // namespace orvane::d3d

#pragma once
// The toolkit's font cache: one font per distinct request, shared by every widget that asks.
#include "device/d3d/font/d3dfont.h"

#include <memory>

namespace orvane::menu2 {

// Face kinds: 0 fixed-pitch Gothic, 1 proportional Gothic, 2 the proportional UI face.
struct font_request_t {
    int face_kind = 0;
    int size = 16;
    bool bold = false;
    // Callers that change a font's flags or icon sheet ask for a font of their own.
    const void* owner = nullptr;

    bool operator==(const font_request_t&) const = default;
};

// Empty when there is no device or the font cannot be made.
std::shared_ptr<D3DFont> GetFont(const font_request_t& request);
// (size, variant): variant 1 is the bold heading face of a list.
std::shared_ptr<D3DFont> GetFont(int size, int variant = 0);
// (size, face kind, bold, owner, flags, spacing): the last two are kept by the caller's own
// text settings, not by the font.
std::shared_ptr<D3DFont> GetFont(int size, int face_kind, int bold, const void* owner, int flags, float spacing);
// (face kind, size, bold)
struct face_kind_t {
    int value;
};
std::shared_ptr<D3DFont> GetFont(face_kind_t face_kind, int size, bool bold);

// Drops the cache's references (before the fonts are released at shutdown).
void ReleaseFonts();

} // namespace orvane::menu2

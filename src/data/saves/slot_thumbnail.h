#pragma once
#include "platform/d3d9/resources.h"
#include "platform/d3dx/image.h"

#include <string>

// The thumbnail file of a save slot, "save%03d.bmp": a BMP picture of the screen followed by
// the page text (a 32-bit little-endian byte count, then the code page 932 text).
namespace orvane::data {

// Writes the slot's thumbnail from the surface with the page text; with no surface the file is
// deleted. 0 on success, 2 when the picture cannot be encoded or the file not written or removed.
int write_slot_thumbnail(IDirect3DSurface9* picture, const std::string& page_text, int slot);

struct slot_thumbnail_t {
    platform::d3dx::image_t picture;
    bool point_filter = false; // a tiny picture, drawn enlarged without smoothing
    std::string page_text;
};

// The slot's thumbnail; false when it has none or the file is damaged.
bool read_slot_thumbnail(int slot, slot_thumbnail_t& out);

} // namespace orvane::data

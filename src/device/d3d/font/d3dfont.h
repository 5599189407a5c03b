#pragma once
#include "device/d3d/font/ansi_atlas.h"
#include "device/d3d/font/font_texture.h"
#include "device/d3d/font/glyph_slot_index.h"
#include "platform/gdiplus/logfont.h"
#include "platform/sys/critical_section.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class D3DFont_UserIcon;

namespace orvane::d3d {

// Bits 0-2 of a descriptor's flags describe where glyphs come from; the rest are draw flags.
inline constexpr std::uint32_t font_flag_no_atlas = 0x1;
inline constexpr std::uint32_t font_flag_proportional = 0x2;
inline constexpr std::uint32_t font_flag_pitch_from_face = 0x4;
inline constexpr std::uint32_t font_source_flags = 0x7;

struct font_descriptor_t {
    LOGFONTA logfont;
    float baseline_shift = 0.0f; // every line moves down by this fraction of the height
    std::uint32_t flags = 0;
};

struct text_size_t {
    LONG cx = 0;
    LONG cy = 0;
};

} // namespace orvane::d3d

// A text object: draws code page 932 text with inline markup from two glyph textures (an
// atlas of the printable ASCII characters and a cache of any other character) that fonts of
// the same description share.
class D3DFont {
public:
    struct SSlot {
        std::int32_t age = 0; // 0: free or expired
        std::uint32_t code = 0;
        RECT rect{};
        float advance = 0;
    };

    struct SSharedObject {
        std::shared_ptr<orvane::d3d::font_texture_t> atlas;
        std::shared_ptr<orvane::d3d::font_texture_t> cache;
        orvane::d3d::font_descriptor_t desc;
        std::int32_t line_height = 0;
        std::uint32_t cache_size = 0;
        std::int32_t baseline_offset = 0;
        int hint = 4;
        std::uint32_t contrast = 0;
        orvane::d3d::ascii_table_t ascii{};
        std::int32_t cell_width = 0;
        std::int32_t cell_height = 0;
        std::int32_t slot_count = 0;
        std::vector<SSlot> slots;
        orvane::d3d::glyph_slot_index_t slot_of_code; // finds a code's slot without a walk

        // The slot holding the character, rasterised into the oldest one when missing; -1 when
        // the font has no glyph cache.
        int find_or_rasterize(std::uint32_t code)
        {
            const int slot = slot_of_code.find(code);
            return slot >= 0 ? slot : RasterizeGlyph(code);
        }
        int RasterizeGlyph(std::uint32_t code);
    };

    D3DFont() = default;
    D3DFont(const D3DFont&) = delete;
    D3DFont& operator=(const D3DFont&) = delete;

    ULONG AddRef() { return ++refcount; }
    ULONG Release();

    HRESULT Create(const orvane::d3d::font_descriptor_t& desc, UINT cache_size, std::uint32_t draw_flags);
    // Draws [begin, end) once per offset (pixel pairs added to the position): colours start at
    // the pending colour when one is set (and clear it), else at the base; `current` receives the
    // colour in force at the end.
    HRESULT Draw(float x, float y, const POINT* offsets, int offset_count, const char* begin, const char* end,
                 float scale_x, float scale_y, std::uint32_t flags, D3DCOLOR base, D3DCOLOR* pending,
                 D3DCOLOR* current, const D3DFont_UserIcon* icons);
    HRESULT MeasureText(orvane::d3d::text_size_t* size, const char* begin, const char* end, std::uint32_t flags,
                        const D3DFont_UserIcon* icons);

    ULONG refcount = 0;
    std::shared_ptr<SSharedObject> shared;
    std::uint32_t draw_flags = 0;
    D3DCOLOR color = 0xFFFFFFFF;
    D3DCOLOR pending_color = 0;
    D3DCOLOR current_color = 0xFFFFFFFF;
    std::shared_ptr<D3DFont_UserIcon> user_icon;
    float scale_x = 1.0f;
    float scale_y = 1.0f;

private:
    friend void D3D_ReleaseAllFonts();
    ~D3DFont();
};

// A sheet of square icons drawn by the "{n}" tag.
class D3DFont_UserIcon {
public:
    D3DFont_UserIcon(const char* name, int size);
    D3DFont_UserIcon(std::shared_ptr<orvane::d3d::font_texture_t> texture, int columns, int rows, int size);

    HRESULT Draw(const RECT& rect, int icon, D3DCOLOR colour) const;

    std::shared_ptr<orvane::d3d::font_texture_t> texture;
    std::string path; // the file the default sheet came from; empty for other sheets
    int columns = 1;
    int rows = 1;
    int size = 16;
};

HRESULT D3D_CreateFont(D3DFont** out, const orvane::d3d::font_descriptor_t& desc, UINT cache_size);
HRESULT D3D_CreateFontFromLogfont(D3DFont** out, const LOGFONTA& logfont, UINT cache_size, std::uint32_t flags);
void D3D_ReleaseAllFonts();
bool D3D_SetDefaultUserIcon(const char* name, int columns, int rows, int size);
void D3D_ClearDefaultUserIcon();

namespace orvane::d3d {

// The icon sheet drawn when a call names none.
const D3DFont_UserIcon& default_user_icon();
// A copy of the default sheet's file and layout, taken under the font lock; an empty path and
// zeros without a sheet.
struct user_icon_description_t {
    std::string path;
    int columns = 0, rows = 0, size = 0;
};
user_icon_description_t describe_default_user_icon();
// Sheets by number, filled by the widget layer under the font lock.
std::map<int, std::shared_ptr<D3DFont_UserIcon>>& icon_sheet_cache();
CRITICAL_SECTION& font_lock();
std::size_t font_count();

// Holds the font lock for a scope.
struct font_lock_guard {
    font_lock_guard() { EnterCriticalSection(&font_lock()); }
    ~font_lock_guard() { LeaveCriticalSection(&font_lock()); }
    font_lock_guard(const font_lock_guard&) = delete;
    font_lock_guard& operator=(const font_lock_guard&) = delete;
};

} // namespace orvane::d3d

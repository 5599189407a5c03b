#include "device/d3d/font/d3dfont.h"

#include "device/d3d/font/font_environment.h"
#include "device/d3d/font/font_metrics.h"
#include "device/d3d/font/gdiplus_font_cache.h"
#include "device/d3d/font/glyph_coverage.h"
#include "device/d3d/font/glyph_texture.h"
#include "device/d3d/font/logfont_key.h"
#include "device/d3d/font/render_bitmap.h"
#include "foundation/log/error_text.h"
#include "foundation/log/log.h"
#include "platform/gdiplus/text_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <list>
#include <string>

using namespace orvane::d3d;
namespace gdiplus = orvane::platform::gdiplus;

namespace {

// Atlases beyond this side are given up; the glyph cache then serves ASCII too.
constexpr int atlas_size_limit = 4096;

std::list<D3DFont*>& font_list()
{
    static std::list<D3DFont*> fonts;
    return fonts;
}

std::vector<std::weak_ptr<D3DFont::SSharedObject>>& shared_registry()
{
    static std::vector<std::weak_ptr<D3DFont::SSharedObject>> registry;
    return registry;
}

// The exponent × 100 that thickens thin smooth glyphs: 60 up to height 25, rising to none at 35.
std::uint32_t contrast_for(const LOGFONTA& font)
{
    if (font.lfWeight >= FW_SEMIBOLD)
        return 0;
    const float c = (static_cast<float>(std::max(font.lfHeight - 25, 0)) / 10.0f) * 0.4f + 0.6f;
    return c < 1.0f ? static_cast<std::uint32_t>(std::max(c, 0.6f) * 100.0f) : 0;
}

D3DFont::SSharedObject* find_shareable(const D3DFont::SSharedObject& wanted, UINT cache_size,
                                       std::shared_ptr<D3DFont::SSharedObject>& found)
{
    auto& registry = shared_registry();
    for (const auto& entry : registry) {
        auto object = entry.lock();
        if (object && object->desc.baseline_shift == wanted.desc.baseline_shift &&
            object->desc.flags == wanted.desc.flags && same_font(object->desc.logfont, wanted.desc.logfont) &&
            object->baseline_offset == wanted.baseline_offset && object->hint == wanted.hint &&
            object->contrast == wanted.contrast && object->cache_size >= cache_size) {
            found = std::move(object);
            break;
        }
    }
    std::erase_if(registry, [](const auto& entry) { return entry.expired(); });
    return found.get();
}

HRESULT build_atlas(D3DFont::SSharedObject& object, gdiplus::font_t& font, gdiplus::text_hint_t hint)
{
    int size = 128;
    HRESULT result;
    while ((result = layout_ansi_atlas(size, font, hint, nullptr, object.ascii, object.line_height)) == D3DERR_MOREDATA &&
           size < atlas_size_limit)
        size *= 2;
    if (FAILED(result))
        return result;
    result = create_glyph_texture(font_environment().device, size, object.desc.logfont.lfQuality != NONANTIALIASED_QUALITY,
                                  object.atlas);
    if (FAILED(result))
        return result;
    object.atlas->set_name("ANSI:" + std::string(logfont_face_name(object.desc.logfont)) + "(" +
                           std::to_string(object.desc.logfont.lfHeight) + ")");
    const auto bitmap = get_render_bitmap(size, size);
    bitmap->fill({0, 0, size, size}, gdiplus::rgb565_black);
    result = layout_ansi_atlas(size, font, hint, bitmap.get(), object.ascii, object.line_height);
    if (FAILED(result))
        return result;
    D3DLOCKED_RECT locked{};
    result = object.atlas->texture()->LockRect(0, &locked, nullptr, 0);
    if (FAILED(result))
        return result;
    copy_glyph_coverage(object.atlas->format(), locked, *bitmap, size, size, static_cast<int>(object.contrast));
    object.atlas->texture()->UnlockRect(0);
    return S_OK;
}

} // namespace

namespace orvane::d3d {

CRITICAL_SECTION& font_lock()
{
    static CRITICAL_SECTION lock;
    return lock;
}

std::size_t font_count()
{
    font_lock_guard guard;
    return font_list().size();
}

} // namespace orvane::d3d

HRESULT D3D_CreateFont(D3DFont** out, const font_descriptor_t& desc, UINT cache_size)
{
    font_descriptor_t d = desc;
    const std::uint32_t draw_flags = d.flags & ~font_source_flags;
    d.flags &= font_source_flags;
    LOGFONTA& logfont = d.logfont;
    logfont.lfHeight = std::abs(logfont.lfHeight);
    if (logfont.lfWidth == 0)
        logfont.lfWidth = std::max(logfont.lfHeight / 2, 1);
    if (logfont.lfQuality != NONANTIALIASED_QUALITY)
        logfont.lfQuality = ANTIALIASED_QUALITY;

    if (d.flags & font_flag_pitch_from_face) {
        d.flags &= ~font_flag_pitch_from_face;
        if (!(d.flags & font_flag_proportional)) {
            const auto metrics = get_outline_metrics(logfont);
            if (metrics && (metrics->tmPitchAndFamily & TMPF_FIXED_PITCH))
                d.flags |= font_flag_no_atlas | font_flag_proportional;
        }
    }
    if (cache_size == 0) {
        const float height = static_cast<float>(logfont.lfHeight);
        if ((d.flags & 3) == 0)
            cache_size = std::clamp(static_cast<int>(height / 20.0f + 0.6f), 1, 8) * 256;
        else
            cache_size = std::clamp(static_cast<int>(height / 25.0f + 0.5f), 1, 4) * 512;
    }

    auto* font = new D3DFont;
    {
        font_lock_guard guard;
        font_list().push_back(font);
    }
    font->refcount = 1;
    *out = font;
    return font->Create(d, cache_size, draw_flags);
}

HRESULT D3D_CreateFontFromLogfont(D3DFont** out, const LOGFONTA& logfont, UINT cache_size, std::uint32_t flags)
{
    return D3D_CreateFont(out, font_descriptor_t{logfont, 0.0f, flags}, cache_size);
}

HRESULT D3DFont::Create(const font_descriptor_t& desc, UINT cache_size, std::uint32_t flags)
{
    auto object = std::make_shared<SSharedObject>();
    object->desc = desc;
    LOGFONTA& logfont = object->desc.logfont;
    if (logfont.lfQuality == NONANTIALIASED_QUALITY) {
        object->hint = static_cast<int>(gdiplus::text_hint_t::single_bit_grid_fit);
        object->contrast = 0;
    } else {
        logfont.lfQuality = ANTIALIASED_QUALITY;
        object->hint = static_cast<int>(gdiplus::text_hint_t::antialias);
        object->contrast = contrast_for(logfont);
    }
    object->baseline_offset = baseline_offset(logfont);
    draw_flags = flags;

    {
        font_lock_guard guard;
        std::shared_ptr<SSharedObject> existing;
        if (find_shareable(*object, cache_size, existing)) {
            shared = std::move(existing);
            return S_OK;
        }
    }
    shared = object;

    object->cache_size = cache_size;
    const auto hint = static_cast<gdiplus::text_hint_t>(object->hint);
    const auto gdiplus_font = get_gdiplus_font(logfont);
    if (!gdiplus_font) {
        orvane::log_printf("%s: %s", "D3DFont::Create", orvane::hresult_text(E_FAIL));
        return E_FAIL;
    }

    if (!(object->desc.flags & font_flag_no_atlas) && FAILED(build_atlas(*object, *gdiplus_font, hint)))
        object->atlas.reset();

    int measured_height = 0;
    if (!object->atlas) {
        for (int i = 0; i < ascii_count; ++i) {
            const auto box = measure_ascii_character(*gdiplus_font, static_cast<char>(ascii_first + i), hint);
            object->ascii[i] = {0, 0, box.width + 2, box.height};
            measured_height = std::max(measured_height, box.height);
        }
    }

    // Cells are sized even without a glyph cache: double-byte text still advances by them.
    object->cell_width = static_cast<int>(gdiplus_font->size() + 0.99f);
    object->cell_height = std::max(measured_height, static_cast<int>(gdiplus_font->line_height() + 0.99f));
    if (logfont.lfWeight >= FW_SEMIBOLD)
        object->cell_width += 1;
    if (logfont.lfItalic)
        object->cell_width += static_cast<int>(0.25f * gdiplus::measure_string(*gdiplus_font, u"  ", hint).width);

    HRESULT result = S_OK;
    if (logfont.lfCharSet != ANSI_CHARSET || !object->atlas) {
        result = create_glyph_texture(font_environment().device, cache_size,
                                      logfont.lfQuality != NONANTIALIASED_QUALITY, object->cache);
        if (FAILED(result)) {
            orvane::log_printf("%s: %s", "D3DFont::Create", orvane::hresult_text(result));
            return result;
        }
        object->cache->set_name("SJIS:" + std::string(logfont_face_name(logfont)) + "(" + std::to_string(logfont.lfWidth) + "," +
                                std::to_string(logfont.lfHeight) + ")");
        object->slot_count = static_cast<int>(cache_size / object->cell_width) *
                             static_cast<int>(cache_size / object->cell_height);
        object->slots.assign(object->slot_count, SSlot{});
        object->line_height = std::max(object->line_height, object->cell_height);
    }

    font_lock_guard guard;
    shared_registry().push_back(object);
    return result;
}

ULONG D3DFont::Release()
{
    const ULONG left = --refcount;
    if (left == 0)
        delete this;
    return left;
}

D3DFont::~D3DFont()
{
    font_lock_guard guard;
    user_icon.reset();
    font_list().remove(this);
    shared.reset();
}

void D3D_ReleaseAllFonts()
{
    font_lock_guard guard;
    while (!font_list().empty()) {
        D3DFont* font = font_list().front();
        if (--font->refcount == 0)
            delete font;
    }
    D3D_ClearDefaultUserIcon();
    icon_sheet_cache().clear();
}

#include "device/d3d/font/d3dfont.h"

#include "device/d3d/font/font_environment.h"
#include "device/d3d/font/font_markup.h"
#include "device/d3d/font/glyph_quads.h"
#include "foundation/log/error_text.h"
#include "foundation/log/log.h"

#include <algorithm>
#include <cmath>

using namespace orvane::d3d;

namespace {

constexpr float degrees_to_radians = 0.017453292f;

bool printable(const markup_item_t& item) { return !item.two_byte && item.value >= 0x20 && item.value <= 0x7E; }

const D3DFont_UserIcon& icons_or_default(const D3DFont_UserIcon* icons)
{
    return icons ? *icons : default_user_icon();
}

// How a character is drawn and how far it moves the pen, as drawing and measuring agree.
struct glyph_plan_t {
    const RECT* atlas_rect = nullptr; // drawn from the atlas
    int slot = -1;                    // drawn from the glyph cache
    float advance = 0;
    bool overlaps = false; // a voiced mark drawn over the character before
};

// What the glyph plans read of the font and the flags, read once a walk: neither changes while
// a text is walked (rasterising a glyph fills a cache slot only).
struct glyph_rules_t {
    glyph_rules_t(const D3DFont::SSharedObject& object, std::uint32_t flags)
        : ascii(object.ascii.data()), cell_width(static_cast<float>(object.cell_width)),
          proportional((object.desc.flags & font_flag_proportional) != 0), has_atlas(object.atlas != nullptr),
          has_cache(object.cache != nullptr), ansi(object.desc.logfont.lfCharSet == ANSI_CHARSET),
          voiced_marks_overlap((flags & draw_flag_voiced_marks_overlap) != 0)
    {
    }

    const RECT* ascii;
    float cell_width;
    bool proportional;
    bool has_atlas;
    bool has_cache;
    bool ansi;
    bool voiced_marks_overlap;
};

// A printable character's advance in the atlas.
float atlas_advance(const RECT& rect) { return static_cast<float>(rect.right - rect.left - 2); }

// Inlined into both walks: it runs for every glyph. `find_slot` gives a code's cache slot;
// `slots` are the font's cache slots.
template <typename FindSlot>
[[gnu::always_inline]] inline glyph_plan_t plan_glyph(const glyph_rules_t& rules, const std::vector<D3DFont::SSlot>& slots,
                                                      const markup_item_t& item, FindSlot&& find_slot)
{
    glyph_plan_t plan;
    plan.overlaps = item.two_byte && rules.voiced_marks_overlap && is_voiced_mark(item.value);
    if (rules.proportional) {
        if (printable(item) && rules.has_atlas) {
            plan.atlas_rect = &rules.ascii[item.value - ascii_first];
            plan.advance = atlas_advance(*plan.atlas_rect);
        } else if (rules.has_cache) {
            plan.slot = find_slot(item.value);
            if (plan.slot >= 0)
                plan.advance = slots[plan.slot].advance;
        }
        return plan;
    }
    if (!item.two_byte) {
        if (rules.has_atlas && printable(item))
            plan.atlas_rect = &rules.ascii[item.value - ascii_first];
        else if (rules.has_cache)
            plan.slot = find_slot(item.value);
        plan.advance = rules.ansi && printable(item) ? atlas_advance(rules.ascii[item.value - ascii_first])
                                                     : rules.cell_width * 0.5f;
        return plan;
    }
    plan.advance = rules.cell_width;
    if (!rules.ansi && rules.has_cache)
        plan.slot = find_slot(item.value);
    return plan;
}

// Finds a code's cache slot, rasterising a missing glyph.
struct find_or_rasterize_t {
    D3DFont::SSharedObject& object;
    int operator()(std::uint32_t code) const { return object.find_or_rasterize(code); }
};

} // namespace

HRESULT D3DFont::Draw(float x, float y, const POINT* offsets, int offset_count, const char* begin, const char* end,
                      float sx, float sy, std::uint32_t flags, D3DCOLOR base, D3DCOLOR* pending, D3DCOLOR* current,
                      const D3DFont_UserIcon* icons)
{
    SSharedObject& object = *shared;
    D3DCOLOR colour = base;
    if (pending && *pending) {
        colour = *pending;
        *pending = 0;
    }
    if (current)
        *current = colour;
    y += static_cast<float>(object.baseline_offset);
    if (object.desc.baseline_shift != 0)
        y += std::trunc(object.desc.logfont.lfHeight * object.desc.baseline_shift);

    IDirect3DDevice9* device = font_environment().device;
    if (!device)
        return E_FAIL;
    IDirect3DSurface9* target = nullptr;
    HRESULT result = device->GetRenderTarget(0, &target);
    if (FAILED(result))
        return result;
    D3DSURFACE_DESC target_desc{};
    target->GetDesc(&target_desc);
    target->Release();
    if (x > static_cast<float>(target_desc.Width) || y > static_cast<float>(target_desc.Height))
        return S_OK;
    const RECT clip{0, 0, static_cast<LONG>(target_desc.Width), static_cast<LONG>(target_desc.Height)};

    D3DCOLOR tint = icon_tint(colour, flags & draw_flag_grey_icons);
    float pen_x = x, pen_y = y;
    glyph_transform_t transform;
    const POINT origin{0, 0};
    const D3DFont_UserIcon& sheet = icons_or_default(icons);
    const glyph_rules_t rules(object, flags);

    for (const char* at = begin; at < end && SUCCEEDED(result);) {
        const markup_item_t item = read_markup_item(at, end, flags);
        at = item.next;
        switch (item.kind) {
        case markup_item_t::skip:
            break;
        case markup_item_t::line_break:
            pen_x = x;
            pen_y += static_cast<float>(object.ascii[0].bottom - object.ascii[0].top) * sy;
            break;
        case markup_item_t::angle:
            transform = {};
            if (!item.clear) {
                const float unit = static_cast<float>(object.desc.logfont.lfHeight) / 100.0f;
                transform.active = true;
                transform.angle = static_cast<float>(item.numbers[0]) * degrees_to_radians;
                if (item.number_count == 2)
                    transform.shift_y = static_cast<float>(item.numbers[1]) * unit;
                else if (item.number_count == 3) {
                    transform.shift_x = static_cast<float>(item.numbers[1]) * unit;
                    transform.shift_y = static_cast<float>(item.numbers[2]) * unit;
                }
            }
            break;
        case markup_item_t::colour:
            colour = item.clear ? base : tag_colour(item.value, base, flags);
            tint = icon_tint(colour, flags & draw_flag_grey_icons);
            break;
        case markup_item_t::icon:
            if (!sheet.texture)
                break;
            if (!(flags & draw_flag_icons_advance_only)) {
                const int side = std::min(object.cell_width, object.cell_height);
                const bool every_offset = flags & draw_flag_icons_at_every_offset;
                const int count = every_offset ? std::max(offset_count, 1) : 1;
                const POINT* at_offsets = every_offset && offset_count > 0 ? offsets : &origin;
                for (int i = 0; i < count && SUCCEEDED(result); ++i) {
                    const float lowered = every_offset ? 0.85f * object.baseline_offset : 0.0f;
                    const LONG left = static_cast<LONG>(
                        std::floor((object.cell_width - side) / 2.0f + pen_x + at_offsets[i].x + 0.5f));
                    const LONG top = static_cast<LONG>(
                        std::floor((object.cell_height - side) / 2.0f + pen_y + lowered + at_offsets[i].y + 0.5f));
                    const RECT square{left, top, left + static_cast<LONG>(side * sx),
                                      top + static_cast<LONG>(side * sy)};
                    result = sheet.Draw(square, static_cast<int>(item.value), tint);
                }
            }
            pen_x += object.cell_width * sx;
            break;
        case markup_item_t::character: {
            const glyph_plan_t plan = plan_glyph(rules, object.slots, item, find_or_rasterize_t{object});
            glyph_quad_t quad{pen_x, pen_y, {}, colour, sx, sy};
            if (plan.overlaps) {
                pen_x -= plan.advance * sx;
                quad.x = pen_x - plan.advance * sx / 4;
            }
            if (plan.atlas_rect) {
                quad.source = *plan.atlas_rect;
                result = draw_glyph_quad(*object.atlas, quad, clip, transform, offsets, offset_count);
            } else if (plan.slot >= 0) {
                quad.source = object.slots[plan.slot].rect;
                result = draw_glyph_quad(*object.cache, quad, clip, transform, offsets, offset_count);
            }
            if (plan.advance > 0)
                pen_x += plan.advance * sx;
            break;
        }
        }
    }
    if (current)
        *current = colour;
    if (FAILED(result))
        orvane::log_printf("%s: %s", "D3DFont::Draw", orvane::hresult_text(result));
    return result;
}

HRESULT D3DFont::MeasureText(text_size_t* size, const char* begin, const char* end, std::uint32_t flags,
                             const D3DFont_UserIcon* icons)
{
    SSharedObject& object = *shared;
    const D3DFont_UserIcon& sheet = icons_or_default(icons);
    const glyph_rules_t rules(object, flags);
    const float line = static_cast<float>(object.ascii[0].bottom - object.ascii[0].top);
    float width = 0, height = 0, line_width = 0, line_extent = 0;
    auto widen = [&](float extra) {
        width = std::max(width, line_width + extra);
        if (line > line_extent) {
            height += line - line_extent;
            line_extent = line;
        }
    };
    auto add_character = [&](const glyph_plan_t& plan) {
        if (!plan.overlaps)
            line_width += plan.advance;
        widen(plan.atlas_rect ? 2 : 0);
    };
    // A glyph the cache does not hold yet: the plain walk stops there and rasterises it.
    constexpr int missing_slot = -2;
    auto find_cached = [&object](std::uint32_t code) {
        const int slot = object.slot_of_code.find(code);
        return slot < 0 ? missing_slot : slot;
    };
    for (const char* at = begin; at < end;) {
        // Plain characters with their glyphs at hand make no call, so the sums stay in registers.
        while (at < end && !may_open_markup(*at, flags)) {
            const markup_item_t item = read_character_item(at, end);
            const glyph_plan_t plan = plan_glyph(rules, object.slots, item, find_cached);
            if (plan.slot == missing_slot)
                break;
            add_character(plan);
            at = item.next;
        }
        if (at >= end)
            break;
        // Markup, or a glyph to rasterise.
        const markup_item_t item = read_markup_item(at, end, flags);
        at = item.next;
        if (item.kind == markup_item_t::line_break) {
            line_width = 0;
            line_extent = 0;
        } else if (item.kind == markup_item_t::icon && (flags & draw_flag_measure_icons) && sheet.texture) {
            line_width += static_cast<float>(object.cell_width);
            widen(0);
        } else if (item.kind == markup_item_t::character) {
            add_character(plan_glyph(rules, object.slots, item, find_or_rasterize_t{object}));
        }
    }
    size->cx = static_cast<LONG>(width);
    size->cy = static_cast<LONG>(height);
    return S_OK;
}

#include "device/d3d/font/gdiplus_font_cache.h"

#include "device/d3d/font/gdiplus_startup.h"
#include "device/d3d/font/logfont_key.h"
#include "foundation/runtime/clock.h"

#include <cstdlib>
#include <unordered_map>

namespace orvane::d3d {
namespace {

constexpr std::size_t cache_limit = 32;

struct font_entry_t {
    std::shared_ptr<platform::gdiplus::font_t> font;
    double last_use = 0;
};

std::unordered_map<LOGFONTA, font_entry_t, font_hash_t, same_font_t>& font_cache()
{
    static std::unordered_map<LOGFONTA, font_entry_t, font_hash_t, same_font_t> fonts;
    return fonts;
}

void evict_least_recently_used()
{
    auto& fonts = font_cache();
    auto oldest = fonts.begin();
    for (auto it = fonts.begin(); it != fonts.end(); ++it) {
        if (it->second.last_use < oldest->second.last_use)
            oldest = it;
    }
    fonts.erase(oldest);
}

} // namespace

std::shared_ptr<platform::gdiplus::font_t> get_gdiplus_font(const LOGFONTA& description)
{
    if (!gdiplus_running())
        return {};
    auto& fonts = font_cache();
    if (fonts.size() > cache_limit)
        evict_least_recently_used();
    font_entry_t& entry = fonts[description];
    if (!entry.font) {
        // A character height, as the font layer's heights mean.
        LOGFONTA character_height = description;
        character_height.lfHeight = -std::abs(description.lfHeight);
        entry.font = platform::gdiplus::font_t::create(character_height);
    }
    entry.last_use = query_clock();
    return entry.font;
}

void release_gdiplus_fonts() { font_cache().clear(); }

std::size_t gdiplus_font_count() { return font_cache().size(); }

} // namespace orvane::d3d

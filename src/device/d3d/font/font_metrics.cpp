#include "device/d3d/font/font_metrics.h"

#include "device/d3d/font/logfont_key.h"
#include "platform/gdiplus/face_lookup.h"
#include "platform/text/cp932.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <unordered_map>

namespace orvane::d3d {
namespace {

using platform::gdiplus::TEXTMETRICA;

struct metrics_entry_t {
    LOGFONTA description;
    std::shared_ptr<const TEXTMETRICA> metrics;
};

metrics_entry_t metrics_entries[2];
int metrics_index = 0;

LOGFONTA reference_font;
std::map<std::int32_t, int> reference_ascents;

int ascent_of(const LOGFONTA& description)
{
    const auto metrics = get_outline_metrics(description);
    return metrics ? metrics->tmAscent : 0;
}

} // namespace

std::shared_ptr<const TEXTMETRICA> get_outline_metrics(const LOGFONTA& description)
{
    LOGFONTA wanted = description;
    wanted.lfHeight = -wanted.lfHeight;
    if (same_font(metrics_entries[metrics_index].description, wanted))
        return metrics_entries[metrics_index].metrics;
    metrics_index ^= 1;
    metrics_entry_t& entry = metrics_entries[metrics_index];
    if (same_font(entry.description, wanted))
        return entry.metrics;

    const auto font = platform::gdiplus::font_t::create(wanted);
    if (!font)
        return {};
    entry = {wanted, std::make_shared<const TEXTMETRICA>(font->text_metrics())};
    return entry.metrics;
}

void set_baseline_reference(const LOGFONTA& reference)
{
    reference_font = reference;
    reference_ascents.clear();
}

int baseline_offset(const LOGFONTA& description)
{
    if (description.lfHeight == 0 || logfont_face_name(reference_font).empty() ||
        platform::text::compare_no_case(logfont_face_name(description), logfont_face_name(reference_font)) == 0)
        return 0;
    const std::int32_t height = description.lfHeight;
    auto it = reference_ascents.find(height);
    if (it == reference_ascents.end()) {
        LOGFONTA reference = reference_font;
        reference.lfHeight = height;
        reference.lfWidth = std::max(height / 2, 1);
        it = reference_ascents.emplace(height, ascent_of(reference)).first;
    }
    return it->second - ascent_of(description);
}

int baseline_offset_default_width(LOGFONTA description)
{
    if (description.lfWidth == 0)
        description.lfWidth = std::max(description.lfHeight / 2, 1);
    return baseline_offset(description);
}

int fixed_pitch_width(const LOGFONTA& description)
{
    static std::unordered_map<LOGFONTA, int, decltype([](const LOGFONTA& f) -> std::size_t {
                                  return font_hash_whole(f);
                              }),
                              same_font_t>
        widths;
    if (auto it = widths.find(description); it != widths.end())
        return it->second;
    int width = 0;
    if (const auto font = platform::gdiplus::font_t::create(description)) {
        const TEXTMETRICA metrics = font->text_metrics();
        if (static_cast<std::uint32_t>(metrics.tmMaxCharWidth - metrics.tmAveCharWidth) < 2)
            width = metrics.tmAveCharWidth;
    }
    widths.emplace(description, width);
    return width;
}

std::string first_installed_font(const std::vector<std::string>& names)
{
    if (names.empty())
        return {};
    for (std::size_t i = 0; i + 1 < names.size(); ++i) {
        if (platform::gdiplus::is_font_installed(names[i]))
            return names[i];
    }
    return names.back();
}

} // namespace orvane::d3d

#include "front/settings/font_offset.h"

#include "foundation/settings/face_shift.h"
#include "foundation/settings/registry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace orvane::front {

namespace {

const char* const offset_key = "v1_font";

} // namespace

int font_offset_percent(std::string_view face_cp932, bool read_settings)
{
    const double percent = double(reg_read_font_real(face_cp932, read_settings)) * 100.0;
    // A stored 9.99 is 998.99997... as a float: the nudge keeps it 999 without rounding 12.5 up.
    return static_cast<int>(std::trunc(percent + (percent < 0 ? -1e-3 : 1e-3)));
}

bool is_offset_text(std::string_view text)
{
    if (!text.empty() && text.front() == '-')
        text.remove_prefix(1);
    return text.size() <= 3 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool store_font_offset(std::string_view face_cp932, const std::string& text)
{
    long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error == std::errc::invalid_argument || stop != end)
        return false;
    if (error == std::errc::result_out_of_range)
        value = text.front() == '-' ? -font_offset_limit : font_offset_limit;
    const int percent = static_cast<int>(std::clamp<long>(value, -font_offset_limit, font_offset_limit));
    if (percent == font_offset_percent(face_cp932, false)) {
        reg_delete_value(settings_key::common, offset_key, face_cp932);
        return true;
    }
    const float offset = float(percent) / 100.0f;
    reg_write_value(settings_key::common, offset_key, face_cp932, REG_DWORD, &offset, sizeof offset);
    return true;
}

} // namespace orvane::front

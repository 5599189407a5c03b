#pragma once

namespace orvane::platform::gdiplus {

// Results of the layer, numbered as the program's text rasteriser reports them.
enum class status_t : int {
    ok = 0,
    generic_error = 1,
    invalid_parameter = 2,
    out_of_memory = 3,
    file_not_found = 10,
    font_family_not_found = 14,
    gdiplus_not_initialized = 18,
};

} // namespace orvane::platform::gdiplus

#pragma once
#include <cstdint>

namespace orvane::script {

// The user icon sheet as scripts see it.
struct USERICONINF {
    std::int32_t div_x = 0; // columns
    std::int32_t div_y = 0; // rows
    std::int32_t size = 0;  // icon edge in pixels
};

} // namespace orvane::script

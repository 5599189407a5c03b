#pragma once
// Pieces of the text X files the mesh sources become.
#include <cstdio>
#include <string>

namespace orvane::tools {

// The largest coordinate a mesh source may give.
inline constexpr double coordinate_limit = 1.0e6;

// A real as the X files write it: six decimals.
inline std::string x_number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", value);
    return text;
}

} // namespace orvane::tools

#include "platform/d3d9/driver_version.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>

namespace orvane::platform::d3d9 {

namespace {

using version_parts_t = std::array<std::uint32_t, 4>;

bool digit_at(std::string_view text, std::size_t at)
{
    return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));
}

// Reads the numbers of one group from `at`, leaving `at` after it; answers how many it read.
std::size_t read_group(std::string_view text, std::size_t& at, version_parts_t& parts)
{
    std::size_t count = 0;
    while (digit_at(text, at)) {
        std::uint32_t value = 0;
        for (; digit_at(text, at); ++at)
            value = std::min<std::uint32_t>(value * 10 + std::uint32_t(text[at] - '0'), 0xFFFF);
        if (count < parts.size())
            parts[count] = value;
        ++count;
        if (at + 1 < text.size() && text[at] == '.' && digit_at(text, at + 1))
            ++at;
        else
            break;
    }
    return count;
}

} // namespace

driver_version_t driver_version_of(std::string_view gl_version)
{
    version_parts_t chosen{};
    bool chosen_dotted = false;
    for (std::size_t at = 0; at < gl_version.size();) {
        if (!digit_at(gl_version, at)) {
            ++at;
            continue;
        }
        version_parts_t parts{};
        const bool dotted = read_group(gl_version, at, parts) > 1;
        // A lone number (a year, a build count) stands in only while no dotted group was seen.
        if (dotted || !chosen_dotted) {
            chosen = parts;
            chosen_dotted = chosen_dotted || dotted;
        }
    }
    return {static_cast<LONG>(chosen[0] << 16 | chosen[1]), static_cast<LONG>(chosen[2] << 16 | chosen[3])};
}

driver_version_t gl_driver_version()
{
    const auto* version = SDL_GL_GetCurrentContext() ? glGetString(GL_VERSION) : nullptr;
    return version ? driver_version_of(reinterpret_cast<const char*>(version)) : driver_version_t{};
}

} // namespace orvane::platform::d3d9

#include "device/d3d/font/logfont_key.h"

#include <cstring>
#include <string_view>

namespace orvane::d3d {
namespace {

constexpr std::uint32_t fnv_offset_basis = 0x811C9DC5;
constexpr std::uint32_t fnv_prime = 0x01000193;
constexpr std::size_t fixed_part = offsetof(LOGFONTA, lfFaceName);
static_assert(fixed_part == 28);

std::uint32_t fnv1a(std::uint32_t hash, const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ bytes[i]) * fnv_prime;
    return hash;
}

} // namespace

bool same_font(const LOGFONTA& a, const LOGFONTA& b)
{
    return logfont_face_name(a) == logfont_face_name(b) && std::memcmp(&a, &b, fixed_part) == 0;
}

std::uint32_t font_hash(const LOGFONTA& font)
{
    const std::string_view name = logfont_face_name(font);
    std::uint32_t hash = fnv1a(fnv_offset_basis, name.data(), name.size());
    return hash ^ font.lfQuality ^ static_cast<std::uint32_t>(font.lfWeight) ^
           static_cast<std::uint32_t>(font.lfHeight);
}

std::uint32_t font_hash_whole(const LOGFONTA& font)
{
    const std::string_view name = logfont_face_name(font);
    return fnv1a(fnv1a(fnv_offset_basis, &font, fixed_part), name.data(), name.size());
}

} // namespace orvane::d3d

#pragma once
// The colours numbered effects share: the five-colour palette with its orange, the colour tables
// chosen by a request's variant (or by its first parameter), and the palettes looked up by an
// index. Colours are ARGB words, alpha in the top byte.
#include <array>
#include <cstddef>
#include <cstdint>

namespace orvane::effect {

namespace palette {
inline constexpr std::uint32_t red = 0xC8C85032;
inline constexpr std::uint32_t blue = 0xC86464C8;
inline constexpr std::uint32_t green = 0xC832C832;
inline constexpr std::uint32_t yellow = 0xC8969632;
inline constexpr std::uint32_t purple = 0xC8643296;
inline constexpr std::uint32_t orange = 0xC8C86432;
} // namespace palette

// The colour of variant 1 to N, the default for any other value.
template <std::size_t N>
struct variant_colours_t {
    std::uint32_t fallback;
    std::array<std::uint32_t, N> cases;

    constexpr std::uint32_t operator()(std::int32_t variant) const
    {
        return variant >= 1 && std::size_t(variant) <= N ? cases[std::size_t(variant - 1)] : fallback;
    }
};

// Id 6: its rings.
inline constexpr variant_colours_t<6> ring_colours_6{
    0x64FFFFFF, {0x64C85050, 0x646464C8, 0x5064FA14, 0x64969632, 0x78643296, 0x64C86432}};
// Id 331, by its first parameter: the combo's two colours.
inline constexpr variant_colours_t<6> first_colours_331{
    0x646464C8, {0x64C86432, 0x646464C8, 0x6464FA14, 0x64969632, 0x64643296, 0x64C86432}};
inline constexpr variant_colours_t<6> second_colours_331{
    0x786464C8, {0x78C83232, 0x783232C8, 0x78145014, 0x78502814, 0x7828143C, 0x78502814}};
// The fire breath of 462: any variant but 1-6 breathes the orange of 1.
inline constexpr variant_colours_t<6> breath_colours{
    0xC8C85032, {0xC8C85032, 0xC86464C8, 0xA064FA14, 0xC8969632, 0xC8643296, 0xC8C86432}};
// Id 461: its first and second colours.
inline constexpr variant_colours_t<6> first_colours_461{
    0xC8C86432, {0xC8C85032, 0xC86464C8, 0xC864FA14, 0xC8969632, 0xC8643296, 0xC8C86432}};
inline constexpr variant_colours_t<6> second_colours_461{
    0xF0C83232, {0xF0C83232, 0xF03232C8, 0xF0145014, 0xF03C3C14, 0xF050283C, 0xF0C85032}};
inline constexpr variant_colours_t<7> colours_510{
    0xC8FFFFFF, {0xC8C85032, 0xC86464C8, 0xA064FA14, 0xC8969632, 0xC8643296, 0xC8C86432, 0xC86464C8}};
inline constexpr variant_colours_t<7> colours_591{
    0x64787878, {0x6EFA5032, 0x823C3CFA, 0x6432C832, 0x64789632, 0x785032A0, 0x6EC88232, 0x6E64A0DC}};
// Id 658: its first and second colours.
inline constexpr variant_colours_t<7> first_colours_658{
    0xC832C832, {0xC8C86432, 0xC832C832, 0xC832C832, 0xC8969632, 0xC8643296, 0xC832C832, 0xC86464C8}};
inline constexpr variant_colours_t<7> second_colours_658{
    0x78145014, {0x78C83232, 0x78145014, 0x78145014, 0x78502814, 0x7828143C, 0x78145014, 0x783232C8}};
// Id 686: variants 8 to 11 keep the default, 12 is dark.
inline constexpr variant_colours_t<12> colours_686{
    0x32FFFFFF,
    {0x3CC85032, 0x503232C8, 0x3232C832, 0x32969632, 0x46643296, 0x3CC86432, 0x503232C8, 0x32FFFFFF,
     0x32FFFFFF, 0x32FFFFFF, 0x32FFFFFF, 0x3C000000}};

// The three colours of ids 295 and 296 for a palette index (1 to 6; any other index gives the
// last row).
std::uint32_t PaletteColorA(std::int32_t index);
std::uint32_t PaletteColorB(std::int32_t index);
std::uint32_t PaletteColorC(std::int32_t index);

// Four colours for a palette index (1 to 6; any other index gives the last row).
using four_colours_t = std::array<std::uint32_t, 4>;
four_colours_t PaletteColors_292(std::int32_t index);
four_colours_t PaletteColors_297(std::int32_t index);
four_colours_t PaletteColors_300(std::int32_t index);

} // namespace orvane::effect

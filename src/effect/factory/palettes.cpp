#include "effect/factory/palettes.h"

namespace orvane::effect {

namespace {

// Rows 1 to 6, then the row of every other index.
template <typename Row>
const Row& row_of(const std::array<Row, 7>& rows, std::int32_t index)
{
    return rows[index >= 1 && index <= 6 ? std::size_t(index - 1) : 6];
}

constexpr std::array<std::array<std::uint32_t, 3>, 7> three_colours{{
    {0xC8C85032, 0x00C85032, 0x00C83232},
    {0xC86464C8, 0x006464C8, 0x003232C8},
    {0xC832C832, 0x0032C832, 0x00145014},
    {0xC8969632, 0x00969632, 0x00969632},
    {0xC8643296, 0x00C86496, 0x0028143C},
    {0xC8C86432, 0x00C86432, 0x00C86432},
    {0xC8C86432, 0x00C86432, 0x00C85032},
}};

constexpr std::array<four_colours_t, 7> colours_292{{
    {0xB4C83232, 0xFFC83232, 0xA0C85032, 0xF0C83232},
    {0xB43232C8, 0xFF3232C8, 0xA06464C8, 0xF03232C8},
    {0x7864F064, 0xC864F064, 0x8C32C832, 0xF064F064},
    {0x64969632, 0xC8969632, 0x8CC86432, 0xF0969632},
    {0xA0643296, 0xF0643296, 0x8CC86496, 0xF0643296},
    {0x6EC86432, 0xDCC86432, 0x8C502814, 0xF0502814},
    {0x8C6464C8, 0xC86464C8, 0xB43232C8, 0xC86464C8},
}};

constexpr std::array<four_colours_t, 7> colours_297{{
    {0xB4C83232, 0xFFC83232, 0xDCC85032, 0xF0C83232},
    {0xB43232C8, 0xFF3232C8, 0xC86464C8, 0xF03232C8},
    {0x7864F064, 0xC864F064, 0xC832C832, 0xF064F064},
    {0x64969632, 0xC8969632, 0xC8C86432, 0xF0969632},
    {0xA0643296, 0xDC643296, 0xDCC86496, 0xF0643296},
    {0x6EC86432, 0xDCC86432, 0x8C502814, 0xF0502814},
    {0x8CC86432, 0xC8C86432, 0xDCC85032, 0xF0C85032},
}};

constexpr std::array<four_colours_t, 7> colours_300{{
    {0xB4C83232, 0x78C83232, 0xDCC85032, 0xF0C83232},
    {0xB43232C8, 0x783232C8, 0xC86464C8, 0xF03232C8},
    {0x7864F064, 0x5A64F064, 0xC832C832, 0xF064F064},
    {0x64969632, 0x5A969632, 0xC8C86432, 0xF0969632},
    {0xA0643296, 0x6E643296, 0xDCC86496, 0xF0643296},
    {0x6EC86432, 0x64C86432, 0xDC502814, 0xF0502814},
    {0x8CC86432, 0x506464C8, 0xDCC85032, 0xF0C85032},
}};

} // namespace

std::uint32_t PaletteColorA(std::int32_t index) { return row_of(three_colours, index)[0]; }
std::uint32_t PaletteColorB(std::int32_t index) { return row_of(three_colours, index)[1]; }
std::uint32_t PaletteColorC(std::int32_t index) { return row_of(three_colours, index)[2]; }

four_colours_t PaletteColors_292(std::int32_t index) { return row_of(colours_292, index); }
four_colours_t PaletteColors_297(std::int32_t index) { return row_of(colours_297, index); }
four_colours_t PaletteColors_300(std::int32_t index) { return row_of(colours_300, index); }

} // namespace orvane::effect

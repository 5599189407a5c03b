#include "foundation/pak/checksum.h"

#include <zlib.h>

namespace orvane {

std::uint32_t crc32_block128(const void* block)
{
    return std::uint32_t(crc32(0, static_cast<const Bytef*>(block), 128));
}

} // namespace orvane

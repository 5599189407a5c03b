// "ZF" blocks: a damaged header or stream is an error, never a read past the block.
#include "foundation/pak/zf_block.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::uint32_t produced = 0;
    auto raw = orvane::zf_decompress(data, size, &produced);
    if (!raw)
        return 0;
    auto header = orvane::read_zf_header(data);
    if (produced > header.raw_size)
        std::abort();
    // What inflates must pack again and come back the same.
    std::uint32_t total = 0;
    auto block = orvane::zf_compress(6, raw.get(), produced, &total);
    std::uint32_t again = 0;
    auto back = orvane::zf_decompress(block.get(), total, &again);
    if (!back || again != produced || std::memcmp(back.get(), raw.get(), produced) != 0)
        std::abort();
    return 0;
}

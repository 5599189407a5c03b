// The scenario state of a save: whatever is accepted encodes back to the same bytes.
#include "adv/save/scenario_block.h"

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    orvane::adv::scenario_block_t block;
    if (!orvane::adv::decode_scenario_block({data, size}, block))
        return 0;
    const std::vector<std::uint8_t> encoded = orvane::adv::encode_scenario_block(block);
    if (encoded.size() != size || !std::equal(encoded.begin(), encoded.end(), data))
        std::abort();
    return 0;
}

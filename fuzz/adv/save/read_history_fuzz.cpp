// The read-page flags and the choice history of the save folder: whatever either reader accepts
// encodes back to the same bytes.
#include "adv/save/choice_history.h"
#include "adv/save/read_pages.h"

#include <algorithm>
#include <cstdlib>

namespace {

void expect_same(const std::vector<std::uint8_t>& encoded, const std::uint8_t* data, std::size_t size)
{
    if (encoded.size() != size || !std::equal(encoded.begin(), encoded.end(), data))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (const auto pages = orvane::adv::DecodeReadPages({data, size}))
        expect_same(orvane::adv::EncodeReadPages(*pages), data, size);
    if (const auto choices = orvane::adv::DecodeChoiceHistory({data, size}))
        expect_same(orvane::adv::EncodeChoiceHistory(*choices), data, size);
    return 0;
}

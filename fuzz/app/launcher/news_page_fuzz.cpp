// The news page comes from a server: any bytes must come apart into text and links without a
// fault, and nothing taken out is longer than the page.
#include "app/launcher/news_page.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view page(reinterpret_cast<const char*>(data), size);
    const auto content = orvane::app::parse_news_page(page);
    for (const auto& link : content.links)
        if (link.address.size() > size)
            std::abort();
    return 0;
}

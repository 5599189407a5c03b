// The disguise editor's memo file: any bytes decode without reading past their end, the shown
// text has only CR LF line ends, and saving it back changes nothing more.
#include "front/disguise/memo_text.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string shown = orvane::front::decode_memo({reinterpret_cast<const char*>(data), size});
    for (std::size_t at = 0; at < shown.size(); ++at) {
        const bool lone_cr = shown[at] == '\r' && (at + 1 == shown.size() || shown[at + 1] != '\n');
        const bool lone_lf = shown[at] == '\n' && (at == 0 || shown[at - 1] != '\r');
        if (lone_cr || lone_lf)
            std::abort();
    }
    if (orvane::front::memo_with_crlf(shown) != shown)
        std::abort();
    return 0;
}

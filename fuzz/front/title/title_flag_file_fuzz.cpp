// The title's flag file: any bytes mark only names the entries list, reading no further than
// the file's end.
#include "front/title/title_flags.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto& flags = orvane::front::title_flags();
    flags = {};
    flags.names = {"cg01+cg02", "ev01", "a+b+c+d+e+f+g+h+i"};
    flags.bits.assign(flags.names.size(), 0);
    flags.key = 0x5A17C3E1;
    orvane::front::apply_title_flag_file({data, size});
    // Every seen name is one the entries list.
    for (std::size_t start = 0; start < flags.seen_names.size();) {
        const std::size_t end = flags.seen_names.find('\0', start);
        if (end == std::string::npos || !orvane::front::FindFlag(flags.seen_names.substr(start, end - start)))
            std::abort();
        start = end + 1;
    }
    return 0;
}

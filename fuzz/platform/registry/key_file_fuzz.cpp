// The settings files are plain text a user may edit: any bytes must parse without a fault, and
// what parses must survive writing it out again.
#include "platform/registry/key_file.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace orvane::platform::registry;
    auto contents = parse_key_file(std::string_view(reinterpret_cast<const char*>(data), size));
    auto again = parse_key_file(format_key_file(contents));
    if (!again.damaged_lines.empty() || again.values.size() != contents.values.size())
        std::abort();
    for (std::size_t i = 0; i < contents.values.size(); ++i) {
        if (again.values[i].value.data != contents.values[i].value.data ||
            again.values[i].value.type != contents.values[i].value.type)
            std::abort();
    }
    return 0;
}

// The speaker name table: any file gives a table whose lookups and plates stay inside their
// records.
#include "adv/text/speaker_names.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto table = orvane::adv::parse_name_table(reinterpret_cast<const char*>(data), size);
    if (table.empty())
        std::abort();
    for (const auto& record : table) {
        const auto& found = orvane::adv::find_name_record(table, record.key);
        if (orvane::adv::format_name_plate(found, record.format).size() > 255)
            std::abort();
    }
    return 0;
}

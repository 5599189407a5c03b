#include "app/startup/optional_file.h"

#include "foundation/files/file_read.h"
#include "foundation/files/path_table.h"
#include "foundation/log/log.h"

#include <utility>

namespace orvane::app {

std::optional<std::string> read_optional_data_file(int category, const char* name)
{
    const std::int32_t was_enabled = std::exchange(log_enabled, 0);
    std::uint32_t size = 0;
    const char* path = resolve_resource_path(data_path_table, category, name);
    const file_bytes bytes = path ? read_whole_file_a(path, &size) : nullptr;
    log_enabled = was_enabled;
    if (!bytes)
        return std::nullopt;
    return std::string(bytes.get(), size);
}

} // namespace orvane::app

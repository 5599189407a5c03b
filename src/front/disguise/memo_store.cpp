#include "front/disguise/memo_store.h"

#include "foundation/files/atomic_write.h"
#include "foundation/files/file_read.h"
#include "foundation/files/write_folder.h"
#include "foundation/log/log.h"
#include "front/disguise/memo_text.h"

#include <cstdint>
#include <string_view>
#include <system_error>

namespace orvane::front {

memo_cache_t& memo_cache()
{
    static memo_cache_t cache;
    return cache;
}

std::filesystem::path memo_path() { return write_folder() / "memo.txt"; }

std::string load_memo(const std::filesystem::path& file)
{
    if (memo_cache().valid)
        return memo_cache().text;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return {};
    std::uint32_t size = 0;
    const file_bytes bytes = read_whole_file(file.u16string(), &size);
    if (!bytes)
        return {};
    return decode_memo(std::string_view(bytes.get(), size));
}

bool save_memo(std::string_view text, const std::filesystem::path& file)
{
    memo_cache() = {memo_with_crlf(text), true};
    if (write_memo(file))
        return true;
    log_printf("Error: TDISGUISE_NOTEPAD: %s", "The memo cannot be written.");
    return false;
}

bool write_memo(const std::filesystem::path& file)
{
    memo_cache_t& cache = memo_cache();
    if (!write_file_atomic(file.u16string(), cache.text.data(), static_cast<std::uint32_t>(cache.text.size()), true))
        return false;
    cache = {};
    return true;
}

} // namespace orvane::front

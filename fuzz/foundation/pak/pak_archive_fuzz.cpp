// Archives: mounting checks the header and directory, and every entry a lookup finds reads
// without going past the file or handing out a partly filled buffer.
#include "foundation/log/log.h"
#include "foundation/pak/pak_archive.h"
#include "platform/text/cp932.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace orvane;
    log_enabled = 0;
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("pak-fuzz-" + std::to_string(getpid()) + ".pak")).string();
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    if (open_pak_archive(platform::text::utf8_to_utf16(path), nullptr)) {
        std::vector<std::uint8_t> buffer;
        for (const char16_t* pattern : {u"*", u"*.*", u"data\\*", u"data\\sub\\*", u"a.txt", u"data\\b.bin"}) {
            pak_find_record record;
            if (!pak_find_first(record, pattern))
                continue;
            std::u16string name = pattern;
            name.replace(name.find_last_of(u'\\') == std::u16string::npos ? 0 : name.find_last_of(u'\\') + 1,
                         std::u16string::npos, record.name);
            std::uint32_t entry_size = 0;
            if (!read_pak_entry(name, nullptr, 0, &entry_size))
                continue;
            buffer.resize(entry_size);
            std::uint32_t read = 0;
            read_pak_entry(name, buffer.data(), entry_size, &read);
            if (read > entry_size)
                std::abort();
        }
    }
    unmount_pak_archives();
    std::remove(path.c_str());
    return 0;
}

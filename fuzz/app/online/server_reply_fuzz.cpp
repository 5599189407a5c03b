// The update server's reply and the upload page's answer are read as they come: any bytes must
// parse without a fault, and a parsed reply names only what it holds.
#include "app/online/screenshot_upload.h"
#include "app/online/update_reply.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view reply(reinterpret_cast<const char*>(data), size);
    orvane::app::update_reply_status(reply);
    const auto info = orvane::app::parse_update_reply(reply);
    for (const auto& file : info.files)
        if (file.size() > size)
            std::abort();
    orvane::app::update_version_text(info);
    const auto report = orvane::app::upload_report(reply);
    if (report.title.empty())
        std::abort();
    return 0;
}

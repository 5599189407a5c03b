// Save files: a decoded image's sections lie inside the file and account for all of its body.
#include "data/saves/save_image.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    orvane::data::save_image_t image;
    orvane::data::save_read_error error;
    if (!orvane::data::decode_save_image({data, size}, image, error))
        return 0;
    std::size_t body = 0;
    for (const auto& section : image.sections)
        body += 8 + section.bytes.size();
    if (body != image.header.data_size || orvane::data::slot_header_size + body != size)
        std::abort();
    return 0;
}

// Any image file as textures are made from it (PNG, JPEG, BMP, DDS): refused, or decoded into
// exactly the texels its size and format call for.
#include "platform/d3dx/image.h"
#include "platform/sys/debug_output.h"

#include <cstdlib>

using namespace orvane::platform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    sys::set_debug_output_enabled(false);
    d3dx::image_t image;
    if (d3dx::decode_image({data, size}, "fuzz", image) != S_OK) {
        if (!image.texels.empty())
            std::abort();
        return 0;
    }
    std::size_t expected = 0;
    for (UINT level = 0; level < image.levels; ++level)
        expected += d3dx::image_level_bytes(image.format, image.width, image.height, level);
    if (expected * image.faces() != image.texels.size())
        std::abort();
    return 0;
}

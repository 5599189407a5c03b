// DDS files as the image decoder reads them: a file is either refused or gives exactly the texel
// bytes its header promises, never a read outside the file.
#include "platform/d3dx/dds_reader.h"
#include "platform/sys/debug_output.h"

#include <cstdlib>

using namespace orvane::platform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    sys::set_debug_output_enabled(false);
    d3dx::image_t image;
    if (d3dx::read_dds({data, size}, "fuzz", image) != S_OK) {
        if (!image.texels.empty())
            std::abort();
        return 0;
    }
    std::size_t expected = 0;
    for (UINT face = 0; face < image.faces(); ++face)
        for (UINT level = 0; level < image.levels; ++level)
            expected += image.level(face, level).size();
    if (expected != image.texels.size() || image.texels.size() > size)
        std::abort();
    return 0;
}

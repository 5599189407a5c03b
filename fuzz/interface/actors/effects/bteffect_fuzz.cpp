// Effect row images: any bytes give rows inside the image or none.
#include "interface/actors/effects/effect_rows.h"

#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace orvane;
    // A copy of exactly the input, so a read past it is caught.
    const std::vector<std::uint8_t> image(data, data + size);
    const fld_check_t check = Interface::check_effect_rows(image, "btEffect");
    if (!check.first_row)
        return 0;
    if (check.first_row < image.data() ||
        check.first_row + std::size_t(check.count) * sizeof(Interface::effectinf_t) > image.data() + image.size())
        std::abort();
    return 0;
}

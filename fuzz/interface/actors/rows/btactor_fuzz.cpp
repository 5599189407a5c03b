// Actor row images: any bytes give rows inside the image or none, and every row's names and
// resource path stay within their fields.
#include "interface/actors/rows/actor_puppet.h"

#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace orvane;
    // A copy of exactly the input, so a read past it is caught.
    const std::vector<std::uint8_t> image(data, data + size);
    const fld_check_t check = Interface::check_actor_rows(image, "btActor");
    if (!check.first_row)
        return 0;
    if (check.first_row < image.data() ||
        check.first_row + std::size_t(check.count) * sizeof(Interface::actorinf_t) > image.data() + image.size())
        std::abort();
    for (std::uint32_t i = 0; i < check.count; ++i) {
        Interface::actorinf_t row;
        std::memcpy(&row, check.first_row + i * sizeof row, sizeof row);
        if (row.model_text().size() > sizeof row.model_name || row.passive_text().size() > sizeof row.passive_name)
            std::abort();
        const string_t path = Interface::puppet_path(row);
        if (path.view().size() > sizeof row.model_name + 6) // "ENEMY\" and the model name
            std::abort();
    }
    return 0;
}

#include "e2e/saved_bindings.h"

#include "foundation/settings/key_binding_file.h"
#include "support/temp_folder.h"

#include <span>
#include <string>

namespace orvane::e2e {

std::optional<std::uint32_t> saved_binding(const sample_install_t& install, int group, int index)
{
    const std::string bytes = test::read_file_bytes(install.write_folder() / "save" / "save910.dat");
    const auto triples =
        decode_key_bindings(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    if (!triples)
        return std::nullopt;
    for (const key_binding_triple_t& triple : *triples)
        if (triple.group == group && triple.index == std::uint32_t(index))
            return std::uint32_t(triple.value);
    return std::nullopt;
}

} // namespace orvane::e2e

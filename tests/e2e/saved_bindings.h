#pragma once
// The key configuration a run wrote into its write folder (the key file, save910.dat).
#include "e2e/sample_run.h"

#include <cstdint>
#include <optional>

namespace orvane::e2e {

// The key file's binding word of (group, index), or none.
std::optional<std::uint32_t> saved_binding(const sample_install_t& install, int group, int index);

} // namespace orvane::e2e

#pragma once
// The storage's settings come from the scripts' function DAT_GetStorageSettings.
#include "data/items/item_storage.h"

#include <optional>

namespace orvane::battle {

// The three numbers the script function answers (base, step per expansion, maximum); none
// without a script state, without the function, when it fails or answers fewer numbers.
std::optional<data::storage_settings_t> script_storage_settings();

} // namespace orvane::battle

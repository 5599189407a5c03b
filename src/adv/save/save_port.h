#pragma once
// The save files as the script package reaches them (`_LoadGameFile`, `_LoadGameData`,
// `_RedefinitionMemoryVar`).
namespace orvane::adv {

// Installs the implementation of the package's save port; start-up calls it once.
void install_save_port();

} // namespace orvane::adv

#pragma once
// Installs the makers the facilities make their status and money panels with.
namespace orvane::camp {

void install_panel_viewers();

} // namespace orvane::camp

#pragma once
// The presentation layer's port of the battle seam: each dungeon system gets the real
// presentation object and facade.
namespace orvane::Interface {

// Installs the port for the life of the program.
void install_presentation();

} // namespace orvane::Interface

#pragma once
// The names of the textures, models and sounds the catalogue's effects ask for while the kit's
// tables run, gathered over the whole test program; when the program ends, a check fails on each
// one the sample game in data/ does not hold.
#include <string>

namespace orvane::test {

// Starts and stops gathering the names effects ask the folders for (the kit's fixture calls it
// around every test).
void gather_requested_assets(bool gathering);
// A sound an effect plays, by id.
void note_requested_sound(const std::string& id);

} // namespace orvane::test

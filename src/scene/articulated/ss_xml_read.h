#pragma once
// Fills the project objects from the parsed XML of the three file kinds. A missing or malformed
// element leaves the object's default; nothing here throws on content.
#include "scene/articulated/ss_types.h"

namespace tinyxml2 {
class XMLElement;
}

namespace orvane::articulated::detail {

void read_project(const tinyxml2::XMLElement& root, SsProject& project);
void read_anime_pack(const tinyxml2::XMLElement& root, SsAnimePack& pack);
void read_cell_map(const tinyxml2::XMLElement& root, SsCellMap& map);

// A keyframe's value element: child elements make an object of members by element name (the
// first of a name wins), children all named "item" an array, and anything else its text.
any::CAny read_key_value(const tinyxml2::XMLElement& element);

} // namespace orvane::articulated::detail

#pragma once
#include <string>
#include <string_view>

namespace orvane::tools {

// A text X file with a frame hierarchy from its source, one directive a line (fields separated
// by blanks; '#' starts a comment line):
//   transform <sx> <sy> <sz> <rx> <ry> <rz> <mx> <my> <mz>   the file's own root transform
//                                                            (scale, rotation in degrees, move)
//   frame <name> [<parent>]        a frame below the parent frame (none: a top frame)
//   translate <x> <y> <z>          the last frame's transform is that translation
//   matrix <16 reals>              the last frame's transform, row by row
//   mesh <name>                    a mesh in the last frame; the lines below fill it
//   material <name> <r> <g> <b> <a> [<texture file>]   the mesh's next material (0-1 colour);
//                                  "-" for a material without a name
//   vertex <x> <y> <z> [<nx> <ny> <nz> [<u> <v>]]      normals and coordinates on every
//                                  vertex of a mesh or on none
//   face <material> <vertex> <vertex> <vertex> ...      a polygon of three or more vertices
//   skin <bone frame> <tx> <ty> <tz> <vertex>:<weight> ...   the bone's weights; its offset
//                                  matrix is the translation
//   ticks <n>                      animation ticks per second
//   set <name>                     an animation set; the keys below belong to it
//   key <frame> rotation <time> <w> <x> <y> <z>   (also "scale" and "position" with x y z)
//   event <set> <playback> <time> <object> <sound>   an event of the set's event table
// Faults name their line; a source without a mesh is a fault.
std::string mesh_model_from_text(std::string_view text, std::string_view path);

} // namespace orvane::tools

#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::platform::gdiplus {

// The installed font file that stands in for a face the program names.
struct face_file_t {
    std::string path;
    int index = 0;
    bool fixed_pitch = false; // fontconfig spacing mono or dual (half and full width cells)
    bool bold = false;        // the file itself is bold; otherwise bold is synthesised
    bool italic = false;      // likewise for italic / oblique
};

// The family that stands in for a Windows face name (UTF-8): the Japanese system faces map to
// the IPA faces, every other name is itself.
std::string_view substitute_family(std::string_view face_utf8);

// The font file for a face name in code page 932, a weight (400 normal, 700 bold) and an
// italic flag, through fontconfig's matching; empty when fontconfig knows no font at all.
std::optional<face_file_t> find_face_file(std::string_view face_cp932, int weight, bool italic);

// An installed scalable family and its styles, as a font chooser offers them. Names are code
// page 932 (a family that code page cannot write is left out).
struct face_style_t {
    std::string name;
    int weight = 400; // 100-900 as Windows counts
    bool slanted = false;
};
struct face_family_t {
    std::string name;
    std::vector<face_style_t> styles; // lightest first
};
// Sorted by name; every family at most once.
std::vector<face_family_t> list_scalable_faces();

// Whether a face of that name (or its stand-in) is installed, without fallbacks.
bool is_font_installed(std::string_view face_cp932);

} // namespace orvane::platform::gdiplus

#include "platform/gdiplus/face_lookup.h"

#include "platform/text/cp932.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <tuple>

namespace orvane::platform::gdiplus {
namespace {

struct substitution_t {
    std::string_view windows_face;
    std::string_view family;
};

// The Windows Japanese faces the program asks for, by their Japanese and English names.
constexpr substitution_t substitutions[] = {
    {"ＭＳ ゴシック", "IPAGothic"},      {"MS Gothic", "IPAGothic"},
    {"BIZ UDゴシック", "IPAGothic"},     {"BIZ UDGothic", "IPAGothic"},
    {"ＭＳ Ｐゴシック", "IPAPGothic"},   {"MS PGothic", "IPAPGothic"},
    {"MS UI Gothic", "IPAPGothic"},      {"メイリオ", "IPAPGothic"},
    {"Meiryo", "IPAPGothic"},            {"Meiryo UI", "IPAPGothic"},
    {"BIZ UDPゴシック", "IPAPGothic"},   {"BIZ UDPGothic", "IPAPGothic"},
    {"游ゴシック", "IPAPGothic"},        {"Yu Gothic", "IPAPGothic"},
    {"ＭＳ 明朝", "IPAMincho"},          {"MS Mincho", "IPAMincho"},
    {"BIZ UD明朝", "IPAMincho"},         {"BIZ UDMincho", "IPAMincho"},
    {"ＭＳ Ｐ明朝", "IPAPMincho"},       {"MS PMincho", "IPAPMincho"},
    {"游明朝", "IPAPMincho"},            {"Yu Mincho", "IPAPMincho"},
};

FcConfig* config()
{
    static FcConfig* const current = [] {
        FcInit();
        // fontconfig keeps its configuration where leak checkers cannot see it; let it go.
        std::atexit(FcFini);
        return FcConfigGetCurrent();
    }();
    return current;
}

std::string family_for(std::string_view face_cp932)
{
    return std::string(substitute_family(text::cp932_to_utf8(face_cp932)));
}

std::optional<face_file_t> match(const std::string& family, int weight, bool italic)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(weight));
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(config(), pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(config(), pattern, &result);
    FcPatternDestroy(pattern);
    if (!found)
        return std::nullopt;

    std::optional<face_file_t> face;
    FcChar8* file = nullptr;
    if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch) {
        face.emplace();
        face->path = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(found, FC_INDEX, 0, &face->index);
        int spacing = FC_PROPORTIONAL;
        FcPatternGetInteger(found, FC_SPACING, 0, &spacing);
        face->fixed_pitch = spacing == FC_MONO || spacing == FC_DUAL;
        // fontconfig's synthetic rules mark a regular file as bold or oblique when asked
        // for that; the flags below say what the file itself holds.
        int found_weight = FC_WEIGHT_REGULAR;
        FcPatternGetInteger(found, FC_WEIGHT, 0, &found_weight);
        FcBool embolden = FcFalse;
        FcPatternGetBool(found, FC_EMBOLDEN, 0, &embolden);
        face->bold = found_weight >= FC_WEIGHT_DEMIBOLD && !embolden;
        int slant = FC_SLANT_ROMAN;
        FcPatternGetInteger(found, FC_SLANT, 0, &slant);
        FcMatrix* matrix = nullptr;
        const bool sheared = FcPatternGetMatrix(found, FC_MATRIX, 0, &matrix) == FcResultMatch &&
                             matrix->xy != 0;
        face->italic = slant != FC_SLANT_ROMAN && !sheared;
    }
    FcPatternDestroy(found);
    return face;
}

} // namespace

std::string_view substitute_family(std::string_view face_utf8)
{
    for (const substitution_t& entry : substitutions) {
        if (text::compare_no_case(entry.windows_face, face_utf8) == 0)
            return entry.family;
    }
    return face_utf8;
}

std::optional<face_file_t> find_face_file(std::string_view face_cp932, int weight, bool italic)
{
    // Matching costs milliseconds; fonts of a few faces are created over and over.
    static std::mutex mutex;
    static std::map<std::tuple<std::string, int, bool>, std::optional<face_file_t>> found;
    const std::lock_guard lock(mutex);
    auto key = std::make_tuple(std::string(face_cp932), weight, italic);
    auto it = found.find(key);
    if (it == found.end())
        it = found.emplace(std::move(key), match(family_for(face_cp932), weight, italic)).first;
    return it->second;
}

bool is_font_installed(std::string_view face_cp932)
{
    const std::string family = family_for(face_cp932);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = FcFontList(config(), pattern, objects);
    const bool installed = fonts && fonts->nfont > 0;
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return installed;
}

std::vector<face_family_t> list_scalable_faces()
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_WEIGHT, FC_SLANT, nullptr);
    FcFontSet* fonts = FcFontList(config(), pattern, objects);
    std::map<std::string, face_family_t> families;
    for (int at = 0; fonts && at < fonts->nfont; ++at) {
        FcChar8* family = nullptr;
        FcChar8* style = nullptr;
        if (FcPatternGetString(fonts->fonts[at], FC_FAMILY, 0, &family) != FcResultMatch ||
            FcPatternGetString(fonts->fonts[at], FC_STYLE, 0, &style) != FcResultMatch)
            continue;
        const std::string family_utf8 = reinterpret_cast<const char*>(family);
        const std::string name = text::utf8_to_cp932(family_utf8);
        if (name.empty() || text::cp932_to_utf8(name) != family_utf8)
            continue;
        int weight = FC_WEIGHT_REGULAR;
        int slant = FC_SLANT_ROMAN;
        FcPatternGetInteger(fonts->fonts[at], FC_WEIGHT, 0, &weight);
        FcPatternGetInteger(fonts->fonts[at], FC_SLANT, 0, &slant);
        face_family_t& entry = families[name];
        entry.name = name;
        face_style_t added{text::utf8_to_cp932(reinterpret_cast<const char*>(style)), FcWeightToOpenType(weight),
                           slant != FC_SLANT_ROMAN};
        const bool known = std::any_of(entry.styles.begin(), entry.styles.end(),
                                       [&](const face_style_t& s) { return s.name == added.name; });
        if (!known)
            entry.styles.push_back(std::move(added));
    }
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    std::vector<face_family_t> listed;
    for (auto& [name, family] : families) {
        std::stable_sort(family.styles.begin(), family.styles.end(),
                         [](const face_style_t& a, const face_style_t& b) { return a.weight < b.weight; });
        listed.push_back(std::move(family));
    }
    return listed;
}

} // namespace orvane::platform::gdiplus

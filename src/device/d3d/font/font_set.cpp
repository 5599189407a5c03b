#include "device/d3d/font/font_set.h"

#include "device/d3d/font/font_metrics.h"
#include "platform/text/cp932.h"

#include <cstring>

namespace orvane {

namespace {

d3d::font_descriptor_t make_member(std::uint8_t charset, std::uint8_t pitch_and_family,
                                   float baseline_shift, std::uint32_t flags, const char* face,
                                   bool bold, bool antialiased)
{
    d3d::font_descriptor_t member{};
    LOGFONTA& font = member.logfont;
    font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    font.lfCharSet = charset;
    font.lfQuality = antialiased ? ANTIALIASED_QUALITY : NONANTIALIASED_QUALITY;
    font.lfPitchAndFamily = pitch_and_family;
    // Cut to whole characters and always ended: a Japanese face name never loses half a
    // character.
    if (face)
        std::memcpy(font.lfFaceName, face, platform::text::whole_character_length(face, sizeof font.lfFaceName - 1));
    member.baseline_shift = baseline_shift;
    member.flags = flags;
    return member;
}

} // namespace

font_set_t init_font_set(std::uint8_t charset, std::uint8_t pitch_and_family, float baseline_shift,
                         std::uint32_t flags, const char* face, const char* second_face)
{
    const char* plain_face = second_face ? second_face : face;
    font_set_t set;
    set.members[font_set_regular] =
        make_member(charset, pitch_and_family, baseline_shift, flags, face, false, true);
    set.members[font_set_bold] =
        make_member(charset, pitch_and_family, baseline_shift, flags, face, true, true);
    set.members[font_set_regular_plain] =
        make_member(charset, pitch_and_family, baseline_shift, flags, plain_face, false, false);
    set.members[font_set_bold_plain] =
        make_member(charset, pitch_and_family, baseline_shift, flags, plain_face, true, false);
    return set;
}

namespace {

constexpr std::uint8_t fixed_pitch = 1;
constexpr std::uint8_t variable_pitch = 2;
// The rounded and brush faces draw with the font layer's flag 3.
constexpr std::uint32_t decorated_faces = 3;

std::string cp932(const char* utf8) { return platform::text::utf8_to_cp932(utf8); }

std::string first_installed(std::initializer_list<const char*> utf8_names)
{
    std::vector<std::string> names;
    for (const char* name : utf8_names)
        names.push_back(cp932(name));
    return d3d::first_installed_font(names);
}

program_font_sets_t make_program_font_sets()
{
    program_font_sets_t sets;
    const std::string gothic = cp932("ＭＳ ゴシック");
    const std::string message_face = first_installed({"BIZ UDゴシック", "ＭＳ ゴシック"});
    const std::string brush_face =
        first_installed({"UD デジタル 教科書体 NK-R", "HGP行書体", "游明朝", "ＭＳ Ｐ明朝"});
    sets.latin = init_font_set(ANSI_CHARSET, 0, 0.0f, 0, "Arial");
    sets.message = init_font_set(SHIFTJIS_CHARSET, 0, 0.0f, 0, message_face.c_str(), gothic.c_str());
    sets.fixed = init_font_set(SHIFTJIS_CHARSET, fixed_pitch, 0.0f, 0, gothic.c_str());
    sets.rounded = init_font_set(SHIFTJIS_CHARSET, variable_pitch, 0.0f, decorated_faces, cp932("メイリオ").c_str());
    sets.brush = init_font_set(SHIFTJIS_CHARSET, variable_pitch, 0.0f, decorated_faces, brush_face.c_str());
    sets.bold_25 = sets.message.members[font_set_bold];
    sets.bold_25.logfont.lfHeight = 25;
    return sets;
}

} // namespace

program_font_sets_t& program_font_sets()
{
    static program_font_sets_t sets = make_program_font_sets();
    return sets;
}

font_set_t*& current_font_set()
{
    static font_set_t* current = &program_font_sets().message;
    return current;
}

} // namespace orvane

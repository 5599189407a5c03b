#include "scene/field/field_extend.h"

#include "core/display_aspect.h"
#include "foundation/files/file_find.h"
#include "scene/field/settings_words.h"

#include <cmath>

namespace orvane::scene {

namespace {

constexpr float degree = 0.017453292f;
constexpr float full_turn = 6.2831855f;

using camera_t = graphic::raw_camera_t;
using perspective_t = graphic::_FLDPERS;

std::uint32_t argb_of(std::int32_t r, std::int32_t g, std::int32_t b)
{
    return 0xFF000000u | (std::uint32_t(r) & 0xFF) << 16 | (std::uint32_t(g) & 0xFF) << 8 | (std::uint32_t(b) & 0xFF);
}

D3DVECTOR light_direction(float azimuth, float elevation)
{
    const float x = std::cos(azimuth) * std::cos(elevation);
    const float y = std::sin(elevation);
    const float z = std::sin(azimuth) * std::cos(elevation);
    const float length = std::sqrt(x * x + y * y + z * z);
    if (length == 0)
        return {x, y, z};
    return {x / length, y / length, z / length};
}

// The maximum raised by whole turns until it is not below the minimum, in one step so that a
// huge minimum cannot keep the parse turning; a value that is not finite is left as written.
float raised_by_turns(float minimum, float maximum)
{
    if (!(maximum < minimum) || !std::isfinite(minimum) || !std::isfinite(maximum))
        return maximum;
    const double turns = std::ceil((double(minimum) - double(maximum)) / double(full_turn));
    float raised = float(double(maximum) + turns * double(full_turn));
    if (raised < minimum)
        raised = std::nextafter(raised, INFINITY);
    return raised;
}

} // namespace

CFieldExtend::CFieldExtend(core::SFieldSetting& setting) : CTextLoader("CFieldExtend"), setting_(setting) {}

bool CFieldExtend::Load(core::SFieldSetting& setting, const char* path)
{
    if (!path || !find_first_file_any(std::string_view(path), nullptr, nullptr))
        return false;
    CFieldExtend loader(setting);
    return loader.Load(path);
}

bool CFieldExtend::Parse(const char* token)
{
    for (; token; token = NextToken())
        if (!parse_directive(token))
            return false;
    return true;
}

bool CFieldExtend::read_reals(float* values, int count)
{
    for (int i = 0; i < count; ++i)
        if (!ReadReal(values[i]))
            return false;
    return true;
}

bool CFieldExtend::read_colour(std::uint32_t& argb)
{
    std::int32_t r = 0, g = 0, b = 0;
    if (!ReadInteger(r) || !ReadInteger(g) || !ReadInteger(b))
        return false;
    argb = argb_of(r, g, b);
    return true;
}

bool CFieldExtend::read_light_colour(D3DCOLORVALUE& colour)
{
    std::int32_t r = 0, g = 0, b = 0;
    if (!ReadInteger(r) || !ReadInteger(g) || !ReadInteger(b))
        return false;
    colour = {float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f, 1.0f};
    return true;
}

bool CFieldExtend::parse_directive(const char* token)
{
    using enum settings_error_t;
    const auto fail = [this](settings_error_t error) { return ErrorAtToken(settings_error_text(error)); };
    core::SFieldSetting& s = setting_;
    D3DLIGHT9& sun = s.lights[0];
    std::int32_t integer = 0;
    float reals[6] = {};
    switch (find_word(token)) {
    case word_t::title: {
        if (!ReadName())
            return fail(title);
        for (int i = 0; i < 6; ++i)
            if (!ReadInteger(integer))
                return fail(title);
        for (int i = 0; i < 5; ++i) {
            const optional_t read = ReadOptionalInteger(integer);
            if (read == optional_t::wrong)
                return fail(title);
            if (read == optional_t::absent)
                return true;
        }
        // One more token after the eleventh number is dropped, unless it starts a directive.
        if (const char* extra = NextToken(); extra && IsKeyword(extra))
            UngetToken();
        return true;
    }
    case word_t::bg_image: {
        const char* name = ReadName();
        if (!name)
            return fail(bg_image);
        s.bg_image = name;
        if (!ReadReal(s.bg_scale_u) || !ReadReal(s.bg_scale_v))
            return fail(bg_image);
        if (s.bg_color == 0)
            s.bg_color = 0xFFFFFFFF;
        return true;
    }
    case word_t::bg_color:
        return read_colour(s.bg_color) || fail(bg_color);
    case word_t::bg_form:
        switch (find_word(NextToken())) {
        case word_t::flat:
            s.bg_form = 0;
            return true;
        case word_t::pipe:
            s.bg_form = 1;
            return true;
        case word_t::sphere:
            s.bg_form = 2;
            return true;
        case word_t::landscape:
            s.bg_form = 3;
            return ReadOptionalReal(s.bg_form_value) != optional_t::wrong || fail(bg_form);
        default:
            return fail(bg_form);
        }
    case word_t::sky: {
        const char* name = ReadName();
        if (!name)
            return fail(sky);
        s.sky_image = name;
        return (ReadReal(s.sky_scroll_u) && ReadReal(s.sky_scroll_v)) || fail(sky);
    }
    case word_t::camera:
        if (!read_reals(reals, 6))
            return fail(camera);
        s.camera = camera_t{{reals[0], reals[1], reals[2], reals[3] * degree, reals[4] * degree, reals[5]}};
        return true;
    case word_t::camera_pos:
        if (!read_reals(reals, 6))
            return fail(camera_pos);
        for (int i = 0; i < 3; ++i) {
            s.camera_min[i] = reals[i];
            s.camera_max[i] = reals[i + 3];
        }
        return true;
    case word_t::camera_axis:
        if (!read_reals(reals, 2))
            return fail(camera_axis);
        s.camera_min[camera_t::yaw] = reals[0] * degree;
        s.camera_max[camera_t::yaw] = raised_by_turns(reals[0] * degree, reals[1] * degree);
        return true;
    case word_t::camera_angle:
        if (!read_reals(reals, 2))
            return fail(camera_angle);
        s.camera_min[camera_t::pitch] = reals[0] * degree;
        s.camera_max[camera_t::pitch] = reals[1] * degree;
        return true;
    case word_t::camera_zoom:
        if (!read_reals(reals, 2))
            return fail(camera_zoom);
        s.camera_min[camera_t::distance] = reals[0];
        s.camera_max[camera_t::distance] = reals[1];
        return true;
    case word_t::camera_speed:
        return read_reals(s.follow_rates.data(), 6) || fail(camera_speed);
    case word_t::camera_offset:
        return read_reals(s.camera_offset.data(), 3) || fail(camera_offset);
    case word_t::perspective: {
        if (!read_reals(reals, 3))
            return fail(perspective);
        float aspect = float(core::display_aspect());
        if (ReadOptionalReal(aspect) == optional_t::wrong)
            return fail(perspective);
        s.perspective = perspective_t{{reals[0] * degree, aspect, reals[1], reals[2]}};
        return true;
    }
    case word_t::light: {
        D3DCOLORVALUE colour;
        if (!read_light_colour(colour) || !read_reals(reals, 2))
            return fail(light);
        sun.Diffuse = colour;
        sun.Specular = colour;
        sun.Ambient = {colour.r * 0.1f, colour.g * 0.1f, colour.b * 0.1f, 0.1f};
        sun.Direction = light_direction(reals[0] * degree, reals[1] * degree);
        s.light_enabled[0] = 1;
        return true;
    }
    case word_t::light_diffuse:
        if (!read_light_colour(sun.Diffuse))
            return fail(light_diffuse);
        s.light_enabled[0] = 1;
        return true;
    case word_t::light_specular:
        return read_light_colour(sun.Specular) || fail(light_specular);
    case word_t::light_ambient:
        return read_light_colour(sun.Ambient) || fail(light_ambient);
    case word_t::light_dir:
        if (!read_reals(reals, 2))
            return fail(light_dir);
        sun.Direction = light_direction(reals[0] * degree, reals[1] * degree);
        return true;
    case word_t::ambient:
        return read_colour(s.ambient) || fail(ambient);
    case word_t::specular:
        s.specular = 1;
        return true;
    case word_t::fog:
        if (!read_reals(reals, 2) || !read_colour(s.fog_color))
            return fail(fog);
        s.fog_start = reals[0];
        s.fog_end = reals[1];
        s.fog = 1;
        return true;
    case word_t::glare: {
        s.glare_intensity = 0.3f;
        s.glare_alpha = 0;
        s.glare_length = 0.06f;
        s.glare_directions = 4;
        s.glare_steps = 2;
        optional_t read = ReadOptionalReal(s.glare_intensity);
        if (read == optional_t::read)
            read = ReadOptionalReal(s.glare_alpha);
        if (read == optional_t::read)
            read = ReadOptionalReal(s.glare_length);
        if (read == optional_t::read)
            read = ReadOptionalInteger(s.glare_directions);
        if (read == optional_t::read)
            read = ReadOptionalInteger(s.glare_steps);
        return read != optional_t::wrong || fail(glare);
    }
    case word_t::shadow:
        if (!ReadReal(s.shadow[0]) || !ReadReal(s.shadow[1]))
            return fail(shadow);
        return ReadOptionalReal(s.shadow[2]) != optional_t::wrong || fail(shadow);
    case word_t::shadowmap: {
        s.shadow_map = {0.7f, 0.01f};
        // A token that is no number ends the list and starts what follows.
        for (float& value : s.shadow_map) {
            const optional_t read = ReadOptionalReal(value);
            if (read == optional_t::wrong)
                UngetToken();
            if (read != optional_t::read)
                break;
        }
        return true;
    }
    default:
        return fail(wrong_directive);
    }
}

} // namespace orvane::scene

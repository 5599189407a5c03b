#include "scene/articulated/ss_xml_read.h"

#include <tinyxml2.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace orvane::articulated::detail {

namespace {

using tinyxml2::XMLElement;

const char* text_of(const XMLElement* element)
{
    return element ? element->GetText() : nullptr;
}

void read_text(const XMLElement& parent, const char* name, std::string& out)
{
    if (const char* text = text_of(parent.FirstChildElement(name)))
        out = text;
}

// A whole number; text that is not one leaves the default.
bool parse_int(const char* text, std::int32_t& out)
{
    if (!text)
        return false;
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (end == text || errno != 0 || value < INT32_MIN || value > INT32_MAX)
        return false;
    out = std::int32_t(value);
    return true;
}

void read_int(const XMLElement& parent, const char* name, std::int32_t& out)
{
    parse_int(text_of(parent.FirstChildElement(name)), out);
}

void read_bool(const XMLElement& parent, const char* name, bool& out)
{
    std::int32_t value = out;
    if (parse_int(text_of(parent.FirstChildElement(name)), value))
        out = value != 0;
}

// Up to `count` reals in a row, separated by blanks; stops at the first that is not a number.
std::size_t parse_reals(const char* text, float* out, std::size_t count)
{
    std::size_t read = 0;
    while (text && read < count) {
        char* end = nullptr;
        const float value = std::strtof(text, &end);
        if (end == text)
            break;
        out[read++] = value;
        text = end;
    }
    return read;
}

void read_pair(const XMLElement& parent, const char* name, float& x, float& y)
{
    float pair[2] = {x, y};
    if (parse_reals(text_of(parent.FirstChildElement(name)), pair, 2) == 2) {
        x = pair[0];
        y = pair[1];
    }
}

// A name of a fixed list, as its index; an unknown name leaves the default.
template <std::size_t N>
void read_choice(const XMLElement& parent, const char* name, const char* const (&names)[N], std::int32_t& out)
{
    const char* text = text_of(parent.FirstChildElement(name));
    if (!text)
        return;
    for (std::size_t i = 0; i < N; ++i)
        if (std::strcmp(text, names[i]) == 0)
            out = std::int32_t(i);
}

void read_names(const XMLElement& parent, const char* list, std::vector<std::string>& out)
{
    const XMLElement* names = parent.FirstChildElement(list);
    for (const XMLElement* value = names ? names->FirstChildElement("value") : nullptr; value;
         value = value->NextSiblingElement("value"))
        out.emplace_back(text_of(value) ? text_of(value) : "");
}

constexpr const char* wrap_names[] = {"clamp", "repeat", "mirror"};

void read_settings(const XMLElement* settings, SsAnimationSettings& out)
{
    if (!settings)
        return;
    read_int(*settings, "fps", out.fps);
    read_int(*settings, "frameCount", out.frame_count);
    constexpr const char* sort_names[] = {"prio", "z"};
    read_choice(*settings, "sortMode", sort_names, out.sort_mode);
}

void read_part(const XMLElement& element, SsPart& part)
{
    read_text(element, "name", part.name);
    read_int(element, "arrayIndex", part.array_index);
    read_int(element, "parentIndex", part.parent_index);
    constexpr const char* type_names[] = {"null", "normal", "text", "instance"};
    read_choice(element, "type", type_names, part.type);
    constexpr const char* inherit_names[] = {"parent", "self"};
    read_choice(element, "inheritType", inherit_names, part.inherit_type);
    constexpr const char* blend_names[] = {"mix", "mul", "add", "sub"};
    read_choice(element, "alphaBlendType", blend_names, part.alpha_blend_type);
    read_bool(element, "show", part.show);
    if (const XMLElement* rates = element.FirstChildElement("ineheritRates"))
        for (std::size_t kind = 0; kind < attribute_tags.size(); ++kind)
            parse_reals(text_of(rates->FirstChildElement(std::string(attribute_tags[kind]).c_str())),
                        &part.inherit_rates[kind], 1);
}

void read_key(const XMLElement& element, SsKeyframe& key)
{
    parse_int(element.Attribute("time"), key.frame);
    constexpr const char* ip_names[] = {"none", "linear", "hermite", "bezier", "acceleration", "deceleration"};
    if (const char* ip = element.Attribute("ipType"))
        for (std::size_t i = 0; i < std::size(ip_names); ++i)
            if (std::strcmp(ip, ip_names[i]) == 0)
                key.interpolation = std::int32_t(i);
    float curve[6] = {};
    parse_reals(text_of(element.FirstChildElement("curve")), curve, 6);
    key.curve = {curve[0], curve[1], curve[2], curve[3], curve[4], curve[5]};
    if (const XMLElement* value = element.FirstChildElement("value"))
        key.value = read_key_value(*value);
}

void read_attribute(const XMLElement& element, SsAttribute& attribute)
{
    if (const char* tag = element.Attribute("tag"))
        for (std::size_t kind = 0; kind < attribute_tags.size(); ++kind)
            if (attribute_tags[kind] == tag)
                attribute.kind = std::int32_t(kind);
    for (const XMLElement* key = element.FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
        SsKeyframe read;
        read_key(*key, read);
        attribute.keys.try_emplace(read.frame, std::move(read));
    }
}

void read_animation(const XMLElement& element, SsAnimation& animation)
{
    read_text(element, "name", animation.name);
    read_settings(element.FirstChildElement("settings"), animation.settings);
    const XMLElement* list = element.FirstChildElement("partAnimes");
    for (const XMLElement* part = list ? list->FirstChildElement("partAnime") : nullptr; part;
         part = part->NextSiblingElement("partAnime")) {
        SsPartAnime& anime = animation.part_animes.emplace_back();
        read_text(*part, "partName", anime.part_name);
        const XMLElement* attributes = part->FirstChildElement("attributes");
        for (const XMLElement* attribute = attributes ? attributes->FirstChildElement("attribute") : nullptr;
             attribute; attribute = attribute->NextSiblingElement("attribute"))
            read_attribute(*attribute, anime.attributes.emplace_back());
    }
}

} // namespace

any::CAny read_key_value(const XMLElement& element)
{
    const XMLElement* child = element.FirstChildElement();
    if (!child)
        return any::CAny(text_of(&element) ? text_of(&element) : "");
    bool all_items = true;
    for (const XMLElement* c = child; c; c = c->NextSiblingElement())
        all_items = all_items && std::strcmp(c->Name(), "item") == 0;
    if (all_items) {
        any::CAny::array_t items;
        for (const XMLElement* c = child; c; c = c->NextSiblingElement())
            items.push_back(read_key_value(*c));
        return any::CAny(std::move(items));
    }
    any::CAny::object_t members;
    for (const XMLElement* c = child; c; c = c->NextSiblingElement())
        members.try_emplace(c->Name(), read_key_value(*c));
    return any::CAny(std::move(members));
}

void read_project(const XMLElement& root, SsProject& project)
{
    if (const XMLElement* settings = root.FirstChildElement("settings")) {
        SsProjectSettings& out = project.settings;
        read_text(*settings, "animeBaseDirectory", out.anime_base_directory);
        read_text(*settings, "cellMapBaseDirectory", out.cell_map_base_directory);
        read_text(*settings, "imageBaseDirectory", out.image_base_directory);
        read_text(*settings, "exportBaseDirectory", out.export_base_directory);
        read_text(*settings, "queryExportBaseDirectory", out.query_export_base_directory);
        read_choice(*settings, "wrapMode", wrap_names, out.wrap_mode);
    }
    read_names(root, "cellmapNames", project.cell_map_names);
    read_names(root, "animepackNames", project.anime_pack_names);
}

void read_anime_pack(const XMLElement& root, SsAnimePack& pack)
{
    read_settings(root.FirstChildElement("settings"), pack.settings);
    read_text(root, "name", pack.name);
    const XMLElement* model = root.FirstChildElement("Model");
    const XMLElement* parts = model ? model->FirstChildElement("partList") : nullptr;
    for (const XMLElement* part = parts ? parts->FirstChildElement("value") : nullptr; part;
         part = part->NextSiblingElement("value"))
        read_part(*part, pack.parts.emplace_back());
    read_names(root, "cellmapNames", pack.cell_map_names);
    const XMLElement* list = root.FirstChildElement("animeList");
    for (const XMLElement* anime = list ? list->FirstChildElement("anime") : nullptr; anime;
         anime = anime->NextSiblingElement("anime")) {
        SsAnimation& animation = pack.animations.emplace_back();
        animation.settings = pack.settings; // an animation without settings of its own plays at the pack's
        read_animation(*anime, animation);
    }
}

void read_cell_map(const XMLElement& root, SsCellMap& map)
{
    read_text(root, "name", map.name);
    read_text(root, "imagePath", map.image_path);
    read_bool(root, "overrideTexSettings", map.override_texture_settings);
    read_choice(root, "wrapMode", wrap_names, map.wrap_mode);
    constexpr const char* filter_names[] = {"nearest", "linear"};
    read_choice(root, "filterMode", filter_names, map.filter_mode);
    const XMLElement* cells = root.FirstChildElement("cells");
    for (const XMLElement* element = cells ? cells->FirstChildElement("cell") : nullptr; element;
         element = element->NextSiblingElement("cell")) {
        SsCell& cell = map.cells.emplace_back();
        read_text(*element, "name", cell.name);
        read_pair(*element, "pos", cell.x, cell.y);
        read_pair(*element, "size", cell.width, cell.height);
        read_pair(*element, "pivot", cell.pivot_x, cell.pivot_y);
        read_bool(*element, "rotated", cell.rotated);
    }
}

} // namespace orvane::articulated::detail

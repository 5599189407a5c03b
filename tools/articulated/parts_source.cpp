#include "articulated/parts_source.h"

#include "documents/source_lines.h"
#include "platform/text/cp932.h"
#include "scene/articulated/ss_types.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <array>
#include <map>
#include <memory>
#include <stdexcept>

namespace orvane::tools {

namespace {

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;

// An XML file being written, with helpers for the child elements of its elements.
struct xml_file_t {
    std::string name;
    std::unique_ptr<XMLDocument> document = std::make_unique<XMLDocument>();
    XMLElement* root = nullptr;

    xml_file_t(std::string file, const char* root_name) : name(std::move(file))
    {
        document->InsertEndChild(document->NewDeclaration(R"(xml version="1.0" encoding="Shift_JIS")"));
        root = document->NewElement(root_name);
        root->SetAttribute("version", "1.00.00");
        document->InsertEndChild(root);
    }

    XMLElement* child(XMLElement* parent, const char* element) const
    {
        return parent->InsertNewChildElement(element);
    }
    XMLElement* text(XMLElement* parent, const char* element, std::string_view value) const
    {
        XMLElement* made = child(parent, element);
        made->SetText(platform::text::utf8_to_cp932(std::string(value)).c_str());
        return made;
    }
    XMLElement* found(XMLElement* parent, const char* element) const
    {
        XMLElement* existing = parent->FirstChildElement(element);
        return existing ? existing : child(parent, element);
    }

    named_file_t bytes() const
    {
        tinyxml2::XMLPrinter printer(nullptr, true);
        document->Print(&printer);
        const std::string_view printed(printer.CStr(), std::size_t(printer.CStrSize() - 1));
        return {name, std::vector<std::uint8_t>(printed.begin(), printed.end())};
    }
};

struct pack_source_t {
    std::unique_ptr<xml_file_t> file;
    std::vector<std::string> part_names;
    bool maps_given = false;
    XMLElement* anime = nullptr;
    std::map<std::string, XMLElement*> part_animes; // of the current anime, by part name
};

std::string_view option(const source_line_t& line, std::size_t& i)
{
    if (i + 1 >= line.fields.size())
        line.fail("\"" + std::string(line.fields[i]) + "\" wants a value");
    return line.fields[++i];
}

void expect_one_of(const source_line_t& line, std::string_view value, std::initializer_list<std::string_view> allowed)
{
    if (std::find(allowed.begin(), allowed.end(), value) == allowed.end())
        line.fail("unknown value \"" + std::string(value) + "\"");
}

std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

bool is_number(std::string_view text)
{
    if (text.empty())
        return false;
    const std::string copy(text);
    char* end = nullptr;
    std::strtod(copy.c_str(), &end);
    return end == copy.c_str() + copy.size();
}

bool is_hex_colour(std::string_view text)
{
    return text.size() == 8 && std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(std::uint8_t(c)); });
}

void write_colour(const xml_file_t& file, const source_line_t& line, XMLElement* parent, std::string_view colour,
                  std::string_view rate)
{
    if (!is_hex_colour(colour) || !is_number(rate))
        line.fail("a colour is 8 hexadecimal digits AARRGGBB with a numeric rate");
    file.text(parent, "rgba", colour);
    file.text(parent, "rate", rate);
}

void write_value(const xml_file_t& file, const source_line_t& line, XMLElement* value, std::string_view tag,
                 std::string_view text)
{
    if (tag == "CELL") {
        const auto parts = split(text, ':');
        if (parts.size() > 2 || parts.back().empty() || (parts.size() == 2 && !is_number(parts[0])))
            line.fail("a CELL value is \"<map index>:<cell>\" or \"<cell>\"");
        if (parts.size() == 2)
            file.text(value, "mapId", parts[0]);
        file.text(value, "name", parts.back());
    } else if (tag == "VCOL") {
        const auto parts = split(text, ':');
        if (parts.size() < 3 || parts.size() > 4 || (parts[0] != "whole" && parts[0] != "vertex"))
            line.fail("a VCOL value is \"whole|vertex:<blend>:<colours>[:<rate>]\"");
        expect_one_of(line, parts[1], {"mix", "mul", "add", "sub"});
        const std::string_view rate = parts.size() == 4 ? parts[3] : "1";
        file.text(value, "blendType", parts[1]);
        file.text(value, "target", parts[0]);
        if (parts[0] == "whole") {
            write_colour(file, line, file.child(value, "color"), parts[2], rate);
        } else {
            const auto colours = split(parts[2], ',');
            if (colours.size() != 4)
                line.fail("a vertex VCOL value names four colours: LT,RT,LB,RB");
            constexpr const char* corners[] = {"LT", "RT", "LB", "RB"};
            for (std::size_t i = 0; i < 4; ++i)
                write_colour(file, line, file.child(value, corners[i]), colours[i], rate);
        }
    } else if (tag == "VERT") {
        const auto corners = split(text, ';');
        if (corners.size() != 4)
            line.fail("a VERT value is four \"<x>,<y>\" separated by ';'");
        constexpr const char* names[] = {"LT", "RT", "LB", "RB"};
        for (std::size_t i = 0; i < 4; ++i) {
            const auto xy = split(corners[i], ',');
            if (xy.size() != 2 || !is_number(xy[0]) || !is_number(xy[1]))
                line.fail("a VERT corner is \"<x>,<y>\"");
            file.text(value, names[i], std::string(xy[0]) + " " + std::string(xy[1]));
        }
    } else {
        if (!is_number(text))
            line.fail("a " + std::string(tag) + " value is a number");
        value->SetText(std::string(text).c_str());
    }
}

bool known_tag(std::string_view tag)
{
    return std::find(articulated::attribute_tags.begin(), articulated::attribute_tags.end(), tag) !=
           articulated::attribute_tags.end();
}

class parts_writer_t {
public:
    explicit parts_writer_t(std::string_view path) : path_(path) {}

    void line(const source_line_t& line)
    {
        const std::string_view word = line.fields[0];
        if (!project_ && word != "project")
            line.fail("the source starts with \"project <name>\"");
        if (word == "project")
            start_project(line);
        else if (word == "cellmap")
            start_cell_map(line);
        else if (word == "cell")
            add_cell(line);
        else if (word == "pack")
            start_pack(line);
        else if (word == "maps")
            set_maps(line);
        else if (word == "part")
            add_part(line);
        else if (word == "anime")
            start_anime(line);
        else if (word == "key")
            add_key(line);
        else
            line.fail("unknown statement \"" + std::string(word) + "\"");
    }

    std::vector<named_file_t> finish()
    {
        if (!project_)
            throw std::runtime_error(std::string(path_) + ": error: no project");
        XMLElement* map_names = project_->child(project_->root, "cellmapNames");
        for (const auto& map : maps_)
            project_->text(map_names, "value", map->name);
        XMLElement* pack_names = project_->child(project_->root, "animepackNames");
        for (const auto& pack : packs_)
            project_->text(pack_names, "value", pack.file->name);
        for (auto& pack : packs_)
            if (!pack.maps_given) {
                XMLElement* names = pack.file->found(pack.file->root, "cellmapNames");
                for (const auto& map : maps_)
                    pack.file->text(names, "value", map->name);
            }
        std::vector<named_file_t> files{project_->bytes()};
        for (const auto& map : maps_)
            files.push_back(map->bytes());
        for (const auto& pack : packs_)
            files.push_back(pack.file->bytes());
        return files;
    }

private:
    void start_project(const source_line_t& line)
    {
        if (project_)
            line.fail("a second \"project\"");
        if (line.fields.size() < 2)
            line.fail("\"project\" wants a name");
        project_ = std::make_unique<xml_file_t>(std::string(line.fields[1]) + ".sspj", "SpriteStudioProject");
        std::string images = ".", packs = ".", maps = ".";
        for (std::size_t i = 2; i < line.fields.size(); ++i) {
            const std::string_view key = line.fields[i];
            if (key == "images")
                images = option(line, i);
            else if (key == "packs")
                packs = option(line, i);
            else if (key == "maps")
                maps = option(line, i);
            else
                line.fail("unknown project option \"" + std::string(key) + "\"");
        }
        XMLElement* settings = project_->child(project_->root, "settings");
        project_->text(settings, "animeBaseDirectory", packs);
        project_->text(settings, "cellMapBaseDirectory", maps);
        project_->text(settings, "imageBaseDirectory", images);
        project_->text(settings, "exportBaseDirectory", ".");
        project_->text(settings, "queryExportBaseDirectory", "1");
        project_->text(settings, "wrapMode", "clamp");
    }

    void start_cell_map(const source_line_t& line)
    {
        if (line.fields.size() < 3)
            line.fail("\"cellmap\" wants a name and an image path");
        auto& map = maps_.emplace_back(
            std::make_unique<xml_file_t>(std::string(line.fields[1]) + ".ssce", "SpriteStudioCellMap"));
        std::string_view filter = "linear", wrap = "clamp";
        for (std::size_t i = 3; i < line.fields.size(); ++i) {
            if (line.fields[i] == "filter")
                expect_one_of(line, filter = option(line, i), {"nearest", "linear"});
            else if (line.fields[i] == "wrap")
                expect_one_of(line, wrap = option(line, i), {"clamp", "repeat", "mirror"});
            else
                line.fail("unknown cell-map option \"" + std::string(line.fields[i]) + "\"");
        }
        map->text(map->root, "name", line.fields[1]);
        map->text(map->root, "imagePath", line.fields[2]);
        map->text(map->root, "overrideTexSettings", "1");
        map->text(map->root, "wrapMode", wrap);
        map->text(map->root, "filterMode", filter);
        map->child(map->root, "cells");
    }

    void add_cell(const source_line_t& line)
    {
        if (maps_.empty())
            line.fail("\"cell\" before any \"cellmap\"");
        if (line.fields.size() < 6)
            line.fail("\"cell\" wants a name, x, y, width and height");
        xml_file_t& map = *maps_.back();
        XMLElement* cell = map.child(map.root->FirstChildElement("cells"), "cell");
        map.text(cell, "name", line.fields[1]);
        auto pair = [&](std::size_t at) {
            return std::to_string(line.integer(at, 0, 65535)) + " " + std::to_string(line.integer(at + 1, 0, 65535));
        };
        map.text(cell, "pos", pair(2));
        map.text(cell, "size", pair(4));
        std::string pivot = "0 0";
        bool rotated = false;
        for (std::size_t i = 6; i < line.fields.size(); ++i) {
            if (line.fields[i] == "pivot" && i + 2 < line.fields.size()) {
                pivot = std::to_string(line.real(i + 1, -16, 16)) + " " + std::to_string(line.real(i + 2, -16, 16));
                i += 2;
            } else if (line.fields[i] == "rotated") {
                rotated = true;
            } else {
                line.fail("unknown cell option \"" + std::string(line.fields[i]) + "\"");
            }
        }
        map.text(cell, "pivot", pivot);
        map.text(cell, "rotated", rotated ? "1" : "0");
    }

    void start_pack(const source_line_t& line)
    {
        if (line.fields.size() < 2)
            line.fail("\"pack\" wants a name");
        pack_source_t& pack = packs_.emplace_back();
        pack.file = std::make_unique<xml_file_t>(std::string(line.fields[1]) + ".ssae", "SpriteStudioAnimePack");
        XMLElement* settings = pack.file->child(pack.file->root, "settings");
        settings_options(line, *pack.file, settings, true);
        pack.file->text(pack.file->root, "name", line.fields[1]);
        pack.file->child(pack.file->child(pack.file->root, "Model"), "partList");
    }

    void settings_options(const source_line_t& line, const xml_file_t& file, XMLElement* settings, bool pack)
    {
        std::string fps = "30", frames = "0";
        std::string_view sort = "prio";
        for (std::size_t i = 2; i < line.fields.size(); ++i) {
            if (line.fields[i] == "fps") {
                option(line, i);
                fps = std::to_string(line.integer(i, 1, 1000));
            } else if (line.fields[i] == "frames") {
                option(line, i);
                frames = std::to_string(line.integer(i, 0, 1000000));
            } else if (pack && line.fields[i] == "sort") {
                expect_one_of(line, sort = option(line, i), {"prio", "z"});
            } else {
                line.fail("unknown option \"" + std::string(line.fields[i]) + "\"");
            }
        }
        file.text(settings, "fps", fps);
        file.text(settings, "frameCount", frames);
        if (pack)
            file.text(settings, "sortMode", sort);
    }

    pack_source_t& current_pack(const source_line_t& line)
    {
        if (packs_.empty())
            line.fail("\"" + std::string(line.fields[0]) + "\" before any \"pack\"");
        return packs_.back();
    }

    void set_maps(const source_line_t& line)
    {
        pack_source_t& pack = current_pack(line);
        pack.maps_given = true;
        XMLElement* names = pack.file->found(pack.file->root, "cellmapNames");
        for (std::size_t i = 1; i < line.fields.size(); ++i)
            pack.file->text(names, "value", line.fields[i]);
    }

    void add_part(const source_line_t& line)
    {
        pack_source_t& pack = current_pack(line);
        if (line.fields.size() < 3)
            line.fail("\"part\" wants a name and a parent (\"-\" for none)");
        const std::string name(line.fields[1]);
        if (std::find(pack.part_names.begin(), pack.part_names.end(), name) != pack.part_names.end())
            line.fail("part \"" + name + "\" given twice");
        int parent = -1;
        if (line.fields[2] != "-") {
            const auto found = std::find(pack.part_names.begin(), pack.part_names.end(), line.fields[2]);
            if (found == pack.part_names.end())
                line.fail("unknown parent part \"" + std::string(line.fields[2]) + "\"");
            parent = int(found - pack.part_names.begin());
        }
        xml_file_t& file = *pack.file;
        XMLElement* part = file.child(file.root->FirstChildElement("Model")->FirstChildElement("partList"), "value");
        file.text(part, "name", name);
        file.text(part, "arrayIndex", std::to_string(pack.part_names.size()));
        file.text(part, "parentIndex", std::to_string(parent));
        std::string_view type = "normal", blend = "mix", inherit = "parent";
        bool shown = true;
        std::vector<std::pair<std::string, std::string>> rates;
        for (std::size_t i = 3; i < line.fields.size(); ++i) {
            const std::string_view key = line.fields[i];
            if (key == "type")
                expect_one_of(line, type = option(line, i), {"null", "normal", "text", "instance"});
            else if (key == "blend")
                expect_one_of(line, blend = option(line, i), {"mix", "mul", "add", "sub"});
            else if (key == "inherit")
                expect_one_of(line, inherit = option(line, i), {"parent", "self"});
            else if (key == "hidden")
                shown = false;
            else if (key == "rate" && i + 2 < line.fields.size() && known_tag(line.fields[i + 1])) {
                rates.emplace_back(line.fields[i + 1], std::to_string(line.real(i + 2, 0, 1)));
                i += 2;
            } else
                line.fail("unknown part option \"" + std::string(key) + "\"");
        }
        file.text(part, "type", type);
        file.text(part, "inheritType", inherit);
        file.text(part, "alphaBlendType", blend);
        file.text(part, "show", shown ? "1" : "0");
        XMLElement* rate_list = file.child(part, "ineheritRates");
        for (const auto& [tag, rate] : rates)
            file.text(rate_list, tag.c_str(), rate);
        pack.part_names.push_back(name);
    }

    void start_anime(const source_line_t& line)
    {
        pack_source_t& pack = current_pack(line);
        if (line.fields.size() < 2)
            line.fail("\"anime\" wants a name");
        xml_file_t& file = *pack.file;
        XMLElement* list = file.found(file.root, "animeList");
        pack.anime = file.child(list, "anime");
        file.text(pack.anime, "name", line.fields[1]);
        settings_options(line, file, file.child(pack.anime, "settings"), false);
        file.child(pack.anime, "partAnimes");
        pack.part_animes.clear();
    }

    void add_key(const source_line_t& line)
    {
        pack_source_t& pack = current_pack(line);
        if (!pack.anime)
            line.fail("\"key\" before any \"anime\"");
        if (line.fields.size() < 5)
            line.fail("\"key\" wants a part, a tag, a frame and a value");
        const std::string part(line.fields[1]);
        if (std::find(pack.part_names.begin(), pack.part_names.end(), part) == pack.part_names.end())
            line.fail("unknown part \"" + part + "\"");
        const std::string_view tag = line.fields[2];
        if (!known_tag(tag))
            line.fail("unknown attribute \"" + std::string(tag) + "\"");
        const std::int32_t frame = line.integer(3, 0, 1000000);
        xml_file_t& file = *pack.file;
        XMLElement*& part_anime = pack.part_animes[part];
        if (!part_anime) {
            part_anime = file.child(pack.anime->FirstChildElement("partAnimes"), "partAnime");
            file.text(part_anime, "partName", part);
            file.child(part_anime, "attributes");
        }
        XMLElement* attribute = nullptr;
        for (XMLElement* a = part_anime->FirstChildElement("attributes")->FirstChildElement("attribute"); a;
             a = a->NextSiblingElement("attribute"))
            if (tag == a->Attribute("tag"))
                attribute = a;
        if (!attribute) {
            attribute = file.child(part_anime->FirstChildElement("attributes"), "attribute");
            attribute->SetAttribute("tag", std::string(tag).c_str());
        }
        for (const XMLElement* k = attribute->FirstChildElement("key"); k; k = k->NextSiblingElement("key"))
            if (k->IntAttribute("time", -1) == frame)
                line.fail("a second " + std::string(tag) + " key of \"" + part + "\" at frame " + std::to_string(frame));
        XMLElement* key = file.child(attribute, "key");
        key->SetAttribute("time", frame);
        if (line.fields.size() > 5) {
            expect_one_of(line, line.fields[5], {"none", "linear", "hermite", "bezier", "acceleration", "deceleration"});
            key->SetAttribute("ipType", std::string(line.fields[5]).c_str());
        }
        if (line.fields.size() == 10) {
            std::string curve;
            for (std::size_t i = 6; i < 10; ++i)
                curve += (i > 6 ? " " : "") + std::to_string(line.real(i, -1e6, 1e6));
            file.text(key, "curve", curve);
        } else if (line.fields.size() > 6) {
            line.fail("a curve is four numbers: start time, start value, end time, end value");
        }
        write_value(file, line, file.child(key, "value"), tag, line.fields[4]);
    }

    std::string_view path_;
    std::unique_ptr<xml_file_t> project_;
    std::vector<std::unique_ptr<xml_file_t>> maps_;
    std::vector<pack_source_t> packs_;
};

} // namespace

std::vector<named_file_t> parts_files_from_text(std::string_view text, std::string_view path)
{
    parts_writer_t writer(path);
    for_each_source_line(text, path, field_separator::blanks, [&](const source_line_t& line) { writer.line(line); });
    return writer.finish();
}

} // namespace orvane::tools

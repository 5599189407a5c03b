#include "meshes/mesh_source.h"

#include "documents/source_lines.h"
#include "meshes/x_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace orvane::tools {

namespace {

constexpr std::int32_t count_limit = 65535;

using matrix_t = std::array<double, 16>;
constexpr matrix_t identity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

struct material_t {
    std::string name;
    std::array<double, 4> colour;
    std::string texture;
};

struct vertex_t {
    std::array<double, 3> position;
    std::optional<std::array<double, 3>> normal;
    std::optional<std::array<double, 2>> uv;
};

struct skin_t {
    std::string bone;
    std::array<double, 3> offset;
    std::vector<std::pair<std::int32_t, double>> weights;
};

struct mesh_t {
    std::string name;
    std::vector<material_t> materials;
    std::vector<vertex_t> vertices;
    std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>> faces; // material, corners
    std::vector<skin_t> skins;
};

struct frame_t {
    std::string name;
    matrix_t matrix = identity;
    std::vector<std::unique_ptr<mesh_t>> meshes;
    std::vector<frame_t*> children;
};

struct key_t {
    std::int32_t time;
    std::vector<double> values;
};

struct event_t {
    std::int32_t time, object, sound;
};

struct animation_set_t {
    std::string name;
    // frame -> key type (0 rotation, 1 scale, 2 position) -> keys
    std::map<std::string, std::map<int, std::vector<key_t>>> keys;
};

struct model_t {
    std::optional<std::array<double, 9>> transform;
    std::vector<std::unique_ptr<frame_t>> frames;
    std::vector<frame_t*> top;
    std::optional<std::int32_t> ticks;
    std::vector<animation_set_t> sets;
    std::map<std::string, std::pair<std::int32_t, std::vector<event_t>>> events; // set -> playback, events
};

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// The field as a name a quoted X string can hold.
std::string name_field(const source_line_t& line, std::size_t field)
{
    const std::string name(line.fields[field]);
    if (name.find('"') != std::string::npos)
        line.fail("a name cannot hold a double quote");
    return name;
}

frame_t* find_frame(model_t& model, std::string_view name)
{
    for (const auto& frame : model.frames)
        if (frame->name == name)
            return frame.get();
    return nullptr;
}

class reader_t {
public:
    explicit reader_t(std::string_view path) : path_(path) {}

    void read(const source_line_t& line)
    {
        const std::string_view kind = line.fields[0];
        if (kind == "transform")
            read_transform(line);
        else if (kind == "frame")
            read_frame(line);
        else if (kind == "translate")
            read_translate(line);
        else if (kind == "matrix")
            read_matrix(line);
        else if (kind == "mesh")
            read_mesh(line);
        else if (kind == "material")
            read_material(line);
        else if (kind == "vertex")
            read_vertex(line);
        else if (kind == "face")
            read_face(line);
        else if (kind == "skin")
            read_skin(line);
        else if (kind == "ticks")
            read_ticks(line);
        else if (kind == "set")
            read_set(line);
        else if (kind == "key")
            read_key(line);
        else if (kind == "event")
            read_event(line);
        else
            line.fail("unknown directive \"" + std::string(kind) + "\"");
    }

    model_t& finish()
    {
        bool any_mesh = false;
        for (const auto& frame : model_.frames)
            for (const auto& mesh : frame->meshes) {
                any_mesh = true;
                check_mesh(*mesh);
            }
        if (!any_mesh)
            throw std::runtime_error(std::string(path_) + ": error: no mesh");
        return model_;
    }

private:
    static void need_fields(const source_line_t& line, std::size_t low, std::size_t high, const char* what)
    {
        if (line.fields.size() < low || line.fields.size() > high)
            line.fail(std::string("expected ") + what);
    }
    frame_t& last_frame(const source_line_t& line)
    {
        if (model_.frames.empty())
            line.fail("no frame before it");
        return *model_.frames.back();
    }
    mesh_t& last_mesh(const source_line_t& line)
    {
        if (!mesh_)
            line.fail("no mesh before it");
        return *mesh_;
    }
    template <std::size_t N>
    static std::array<double, N> reals(const source_line_t& line, std::size_t first, double limit = coordinate_limit)
    {
        std::array<double, N> values;
        for (std::size_t i = 0; i < N; ++i)
            values[i] = line.real(first + i, -limit, limit);
        return values;
    }

    void read_transform(const source_line_t& line)
    {
        need_fields(line, 10, 10, "scale, rotation and move, three each");
        model_.transform = reals<9>(line, 1);
    }
    void read_frame(const source_line_t& line)
    {
        need_fields(line, 2, 3, "a frame name and an optional parent");
        const std::string name = name_field(line, 1);
        if (find_frame(model_, name))
            line.fail("a second frame named \"" + name + "\"");
        auto frame = std::make_unique<frame_t>();
        frame->name = name;
        if (line.fields.size() == 3) {
            frame_t* parent = find_frame(model_, line.fields[2]);
            if (!parent)
                line.fail("no frame named \"" + std::string(line.fields[2]) + "\"");
            parent->children.push_back(frame.get());
        } else {
            model_.top.push_back(frame.get());
        }
        model_.frames.push_back(std::move(frame));
        mesh_ = nullptr;
    }
    void read_translate(const source_line_t& line)
    {
        need_fields(line, 4, 4, "x, y and z");
        const auto move = reals<3>(line, 1);
        matrix_t& m = last_frame(line).matrix;
        m = identity;
        m[12] = move[0], m[13] = move[1], m[14] = move[2];
    }
    void read_matrix(const source_line_t& line)
    {
        need_fields(line, 17, 17, "16 reals");
        last_frame(line).matrix = reals<16>(line, 1);
    }
    void read_mesh(const source_line_t& line)
    {
        need_fields(line, 2, 2, "a mesh name");
        auto mesh = std::make_unique<mesh_t>();
        mesh->name = name_field(line, 1);
        mesh_ = mesh.get();
        last_frame(line).meshes.push_back(std::move(mesh));
    }
    void read_material(const source_line_t& line)
    {
        need_fields(line, 6, 7, "a name, red, green, blue, alpha and an optional texture file");
        material_t material;
        material.name = line.fields[1] == "-" ? std::string() : name_field(line, 1);
        for (std::size_t i = 0; i < 4; ++i)
            material.colour[i] = line.real(2 + i, 0, 1);
        if (line.fields.size() == 7)
            material.texture = name_field(line, 6);
        last_mesh(line).materials.push_back(material);
    }
    void read_vertex(const source_line_t& line)
    {
        if (line.fields.size() != 4 && line.fields.size() != 7 && line.fields.size() != 9)
            line.fail("expected a position, then optionally a normal, then optionally texture coordinates");
        mesh_t& mesh = last_mesh(line);
        if (mesh.vertices.size() >= std::size_t(count_limit))
            line.fail("more than 65535 vertices");
        vertex_t vertex;
        vertex.position = reals<3>(line, 1);
        if (line.fields.size() >= 7)
            vertex.normal = reals<3>(line, 4);
        if (line.fields.size() == 9)
            vertex.uv = reals<2>(line, 7);
        if (!mesh.vertices.empty() && (mesh.vertices[0].normal.has_value() != vertex.normal.has_value() ||
                                       mesh.vertices[0].uv.has_value() != vertex.uv.has_value()))
            line.fail("every vertex of a mesh has the same fields");
        mesh.vertices.push_back(vertex);
    }
    void read_face(const source_line_t& line)
    {
        if (line.fields.size() < 5)
            line.fail("expected a material and three or more vertices");
        mesh_t& mesh = last_mesh(line);
        const std::int32_t material = line.integer(1, 0, std::int32_t(mesh.materials.size()) - 1);
        std::vector<std::int32_t> corners;
        for (std::size_t i = 2; i < line.fields.size(); ++i)
            corners.push_back(line.integer(i, 0, std::int32_t(mesh.vertices.size()) - 1));
        mesh.faces.emplace_back(material, std::move(corners));
    }
    void read_skin(const source_line_t& line)
    {
        if (line.fields.size() < 6)
            line.fail("expected a bone, an offset and one or more vertex:weight pairs");
        mesh_t& mesh = last_mesh(line);
        skin_t skin;
        skin.bone = name_field(line, 1);
        skin.offset = reals<3>(line, 2);
        for (std::size_t i = 5; i < line.fields.size(); ++i) {
            const std::string_view pair = line.fields[i];
            const std::size_t colon = pair.find(':');
            if (colon == std::string_view::npos)
                line.fail("expected vertex:weight");
            source_line_t parts{line.path, line.number, {pair.substr(0, colon), pair.substr(colon + 1)}, line.text};
            skin.weights.emplace_back(parts.integer(0, 0, std::int32_t(mesh.vertices.size()) - 1),
                                      parts.real(1, 0, 1));
        }
        mesh.skins.push_back(std::move(skin));
    }
    void read_ticks(const source_line_t& line)
    {
        need_fields(line, 2, 2, "ticks per second");
        model_.ticks = line.integer(1, 1, 1000000);
    }
    void read_set(const source_line_t& line)
    {
        need_fields(line, 2, 2, "a set name");
        model_.sets.push_back({name_field(line, 1), {}});
    }
    void read_key(const source_line_t& line)
    {
        if (model_.sets.empty())
            line.fail("no set before it");
        if (line.fields.size() < 4)
            line.fail("expected a frame, a key kind, a time and the values");
        const std::string_view kind = line.fields[2];
        const int type = kind == "rotation" ? 0 : kind == "scale" ? 1 : kind == "position" ? 2 : -1;
        if (type < 0)
            line.fail("a key is a rotation, a scale or a position");
        const std::size_t values = type == 0 ? 4 : 3;
        need_fields(line, 4 + values, 4 + values, type == 0 ? "w, x, y and z" : "x, y and z");
        if (!find_frame(model_, line.fields[1]))
            line.fail("no frame named \"" + std::string(line.fields[1]) + "\"");
        key_t key{line.integer(3, 0, INT32_MAX), {}};
        for (std::size_t i = 0; i < values; ++i)
            key.values.push_back(line.real(4 + i, -coordinate_limit, coordinate_limit));
        model_.sets.back().keys[std::string(line.fields[1])][type].push_back(key);
    }
    void read_event(const source_line_t& line)
    {
        need_fields(line, 6, 6, "a set, its playback, a time, an object and a sound");
        auto& table = model_.events[name_field(line, 1)];
        table.first = line.integer(2, 0, 2);
        table.second.push_back({line.integer(3, 0, INT32_MAX), line.integer(4, 0, INT32_MAX),
                                line.integer(5, 0, 999)});
    }

    void check_mesh(const mesh_t& mesh) const
    {
        const std::string where = std::string(path_) + ": error: mesh \"" + mesh.name + "\"";
        if (mesh.vertices.empty() || mesh.faces.empty())
            throw std::runtime_error(where + " needs vertices and faces");
        if (mesh.materials.empty())
            throw std::runtime_error(where + " needs a material");
        for (const skin_t& skin : mesh.skins)
            if (!find_frame(const_cast<model_t&>(model_), skin.bone))
                throw std::runtime_error(where + ": no frame named \"" + skin.bone + "\" for its skin");
    }

    std::string_view path_;
    model_t model_;
    mesh_t* mesh_ = nullptr;
};

// Joins the items, each ended by "," and the last by ";".
std::string listed(const std::vector<std::string>& items, const std::string& indent)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i)
        text += indent + items[i] + (i + 1 == items.size() ? ";\n" : ",\n");
    return text;
}

std::string matrix_text(const matrix_t& m)
{
    std::string text;
    for (std::size_t i = 0; i < 16; ++i)
        text += x_number(m[i]) + (i == 15 ? ";;" : ",");
    return text;
}

std::string mesh_text(const mesh_t& mesh, const std::string& indent)
{
    const std::string in = indent + " ";
    std::string x = indent + "Mesh " + mesh.name + " {\n" + in + std::to_string(mesh.vertices.size()) + ";\n";
    std::vector<std::string> items;
    for (const vertex_t& v : mesh.vertices)
        items.push_back(x_number(v.position[0]) + ";" + x_number(v.position[1]) + ";" + x_number(v.position[2]) + ";");
    x += listed(items, in);
    x += in + std::to_string(mesh.faces.size()) + ";\n";
    items.clear();
    for (const auto& [material, corners] : mesh.faces) {
        std::string face = std::to_string(corners.size()) + ";";
        for (std::size_t i = 0; i < corners.size(); ++i)
            face += std::to_string(corners[i]) + (i + 1 == corners.size() ? ";" : ",");
        items.push_back(face);
    }
    x += listed(items, in);
    if (mesh.vertices[0].normal) {
        // One normal per vertex; the faces name the same indices as for the positions.
        x += in + "MeshNormals {\n" + in + " " + std::to_string(mesh.vertices.size()) + ";\n";
        items.clear();
        for (const vertex_t& v : mesh.vertices)
            items.push_back(x_number((*v.normal)[0]) + ";" + x_number((*v.normal)[1]) + ";" + x_number((*v.normal)[2]) + ";");
        x += listed(items, in + " ");
        x += in + " " + std::to_string(mesh.faces.size()) + ";\n";
        items.clear();
        for (const auto& [material, corners] : mesh.faces) {
            std::string face = std::to_string(corners.size()) + ";";
            for (std::size_t i = 0; i < corners.size(); ++i)
                face += std::to_string(corners[i]) + (i + 1 == corners.size() ? ";" : ",");
            items.push_back(face);
        }
        x += listed(items, in + " ") + in + "}\n";
    }
    if (mesh.vertices[0].uv) {
        x += in + "MeshTextureCoords {\n" + in + " " + std::to_string(mesh.vertices.size()) + ";\n";
        items.clear();
        for (const vertex_t& v : mesh.vertices)
            items.push_back(x_number((*v.uv)[0]) + ";" + x_number((*v.uv)[1]) + ";");
        x += listed(items, in + " ") + in + "}\n";
    }
    x += in + "MeshMaterialList {\n" + in + " " + std::to_string(mesh.materials.size()) + ";\n" + in + " " +
         std::to_string(mesh.faces.size()) + ";\n";
    items.clear();
    for (const auto& face : mesh.faces)
        items.push_back(std::to_string(face.first));
    x += listed(items, in + " ");
    bool named = false;
    for (const material_t& material : mesh.materials) {
        named = named || !material.name.empty();
        x += in + " Material {\n" + in + "  ";
        for (double c : material.colour)
            x += x_number(c) + ";";
        x += ";\n" + in + "  0.000000;\n" + in + "  0.000000;0.000000;0.000000;;\n" + in +
             "  0.000000;0.000000;0.000000;;\n";
        if (!material.texture.empty())
            x += in + "  TextureFilename { " + quoted(material.texture) + "; }\n";
        x += in + " }\n";
    }
    x += in + "}\n";
    if (named) {
        items.clear();
        for (const material_t& material : mesh.materials)
            items.push_back(quoted(material.name));
        x += in + "MeshMaterialName {\n" + in + " " + std::to_string(mesh.materials.size()) + ";\n" +
             listed(items, in + " ") + in + "}\n";
    }
    if (!mesh.skins.empty()) {
        std::vector<int> per_vertex(mesh.vertices.size(), 0);
        for (const skin_t& skin : mesh.skins)
            for (const auto& weight : skin.weights)
                ++per_vertex[std::size_t(weight.first)];
        int most = 1;
        for (int count : per_vertex)
            most = std::max(most, count);
        x += in + "XSkinMeshHeader { " + std::to_string(most) + "; " + std::to_string(most * 3) + "; " +
             std::to_string(mesh.skins.size()) + "; }\n";
        for (const skin_t& skin : mesh.skins) {
            x += in + "SkinWeights {\n" + in + " " + quoted(skin.bone) + ";\n" + in + " " +
                 std::to_string(skin.weights.size()) + ";\n";
            items.clear();
            for (const auto& weight : skin.weights)
                items.push_back(std::to_string(weight.first));
            x += listed(items, in + " ");
            items.clear();
            for (const auto& weight : skin.weights)
                items.push_back(x_number(weight.second));
            x += listed(items, in + " ");
            matrix_t offset = identity;
            offset[12] = skin.offset[0], offset[13] = skin.offset[1], offset[14] = skin.offset[2];
            x += in + " " + matrix_text(offset) + "\n" + in + "}\n";
        }
    }
    return x + indent + "}\n";
}

std::string frame_text(const frame_t& frame, const std::string& indent)
{
    std::string x = indent + "Frame " + frame.name + " {\n";
    x += indent + " FrameTransformMatrix { " + matrix_text(frame.matrix) + " }\n";
    for (const auto& mesh : frame.meshes)
        x += mesh_text(*mesh, indent + " ");
    for (const frame_t* child : frame.children)
        x += frame_text(*child, indent + " ");
    return x + indent + "}\n";
}

constexpr std::string_view custom_templates = R"(
template ObjectTransform {
 <DC2BED6E-02A4-41C5-98E9-A38269DE0459>
 FLOAT scaleX; FLOAT scaleY; FLOAT scaleZ;
 FLOAT rotateX; FLOAT rotateY; FLOAT rotateZ;
 FLOAT moveX; FLOAT moveY; FLOAT moveZ;
}

template EventKey {
 <2E1B6A10-5C11-4D3A-9E0B-1F6C2B7D8E90>
 DWORD time; DWORD object; DWORD sound;
}

template AnimationEvents {
 <46787183-A277-4CCB-B4FB-FA4ECA5676F6>
 STRING setName;
 DWORD playback;
 DWORD count;
 array EventKey events[count];
}
)";

} // namespace

std::string mesh_model_from_text(std::string_view text, std::string_view path)
{
    reader_t reader(path);
    for_each_source_line(text, path, field_separator::blanks, [&](const source_line_t& line) { reader.read(line); });
    const model_t& model = reader.finish();

    std::string x = "xof 0303txt 0032\n";
    if (model.transform || !model.events.empty())
        x += custom_templates;
    x += "\n";
    if (model.ticks)
        x += "AnimTicksPerSecond { " + std::to_string(*model.ticks) + "; }\n";
    if (model.transform) {
        x += "ObjectTransform { ";
        for (double value : *model.transform)
            x += x_number(value) + "; ";
        x += "}\n";
    }
    for (const frame_t* frame : model.top)
        x += frame_text(*frame, "");
    for (const animation_set_t& set : model.sets) {
        x += "AnimationSet " + set.name + " {\n";
        for (const auto& [frame, types] : set.keys) {
            x += " Animation {\n  { " + frame + " }\n";
            for (const auto& [type, keys] : types) {
                x += "  AnimationKey {\n   " + std::to_string(type) + ";\n   " + std::to_string(keys.size()) + ";\n";
                std::vector<std::string> items;
                for (const key_t& key : keys) {
                    std::string item = std::to_string(key.time) + "; " + std::to_string(key.values.size()) + "; ";
                    for (std::size_t i = 0; i < key.values.size(); ++i)
                        item += x_number(key.values[i]) + (i + 1 == key.values.size() ? ";;" : ", ");
                    items.push_back(item);
                }
                x += listed(items, "   ") + "  }\n";
            }
            x += " }\n";
        }
        x += "}\n";
    }
    for (const auto& [set, table] : model.events) {
        x += "AnimationEvents { " + quoted(set) + "; " + std::to_string(table.first) + "; " +
             std::to_string(table.second.size()) + "; ";
        for (std::size_t i = 0; i < table.second.size(); ++i) {
            const event_t& e = table.second[i];
            x += std::to_string(e.time) + ", " + std::to_string(e.object) + ", " + std::to_string(e.sound) +
                 (i + 1 == table.second.size() ? ";;" : ";,");
        }
        x += " }\n";
    }
    return x;
}

} // namespace orvane::tools

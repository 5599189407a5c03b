#include "collision_fixture.h"

#include <map>
#include <sstream>

namespace orvane::test {

std::string floor_cells_source(const std::vector<std::pair<int, int>>& cells, float size)
{
    std::map<std::pair<int, int>, int> numbers;
    std::ostringstream vertices, faces;
    const auto vertex = [&](int x, int z) {
        const auto [at, made] = numbers.try_emplace({x, z}, int(numbers.size()));
        if (made)
            vertices << "vertex " << x * size << " 0 " << z * size << "\n";
        return at->second;
    };
    for (const auto& [x, z] : cells) {
        const int a = vertex(x, z), b = vertex(x, z + 1), c = vertex(x + 1, z + 1), d = vertex(x + 1, z);
        faces << "face 0 " << a << " " << b << " " << c << "\nface 0 " << a << " " << c << " " << d << "\n";
    }
    return "frame Top\nmesh Ground\nmaterial ground 1 1 1 1\n" + vertices.str() + faces.str();
}

std::string closed_box_source()
{
    std::string source = "frame Top\nmesh Box\nmaterial stone 1 1 1 1\n";
    for (int i = 0; i < 8; ++i)
        source += "vertex " + std::to_string(i & 1) + " " + std::to_string((i >> 1) & 1) + " " +
                  std::to_string((i >> 2) & 1) + "\n";
    const int quads[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& q : quads)
        source += "face 0 " + std::to_string(q[0]) + " " + std::to_string(q[1]) + " " + std::to_string(q[2]) +
                  "\nface 0 " + std::to_string(q[0]) + " " + std::to_string(q[2]) + " " + std::to_string(q[3]) + "\n";
    return source;
}

std::string CollisionTest::write_mesh(const std::string& name, const std::string& source) const
{
    const std::string path = (folder / (name + ".x")).string();
    write_file_bytes(path, tools::mesh_model_from_text(source, name + ".mesh"));
    return path;
}

scene::CCollision* CollisionTest::load(const std::string& name, const std::string& source)
{
    scene::CCollision* collision = nullptr;
    EXPECT_EQ(scene::Collision_Load(&collision, write_mesh(name, source).c_str()), S_OK) << log_text();
    return collision;
}

std::string CollisionTest::log_text() const
{
    return read_file_bytes(log_file_path());
}

} // namespace orvane::test

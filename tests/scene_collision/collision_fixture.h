#pragma once
// Collision meshes written by the data tool from mesh sources into a test folder, the log
// started afresh, and every collision released after each test.
#include "foundation/log/log.h"
#include "meshes/mesh_source.h"
#include "scene/collision/collision.h"
#include "scene/collision/collision_walk.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvane::test {

// Floor squares, each of two triangles wound so that their normals point up: cell (x, z) spans
// (x, z) to (x + size, z + size), vertices shared between cells.
std::string floor_cells_source(const std::vector<std::pair<int, int>>& cells, float size = 1.0f);
// A closed box of twelve triangles.
std::string closed_box_source();

class CollisionTest : public ::testing::Test {
protected:
    void SetUp() override { log_start(); }
    void TearDown() override
    {
        while (!scene::collision_registry().empty())
            scene::collision_registry().back()->Release();
    }

    // The X file of the source in the test folder, its path.
    std::string write_mesh(const std::string& name, const std::string& source) const;
    // Loads the source; fails the test when it does not load.
    scene::CCollision* load(const std::string& name, const std::string& source);
    std::string log_text() const;

    temp_folder folder;
};

} // namespace orvane::test

#pragma once
// Parts-animation projects written by the data tool into a temporary folder, over a null-backend
// device of 640 × 480 with a fresh log; the project caches start and end empty.
#include "articulated_files.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace orvane::test {

class articulated_test : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The project, pack and cell-map files of a .parts source, written into `folder` (made when
    // missing) below the temporary folder.
    void write_parts(std::string_view source, const std::string& folder = "") const;
    // A solid PNG image at a path below the temporary folder.
    void write_image(const std::string& relative, int width, int height) const;
    // The absolute narrow path of a file below the temporary folder.
    std::string file(const std::string& relative) const;
    std::string log_text() const;

    temp_folder folder;
};

} // namespace orvane::test

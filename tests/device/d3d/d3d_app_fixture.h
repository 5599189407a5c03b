#pragma once
#include "device/d3d/app/d3d_app.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace orvane::test {

// The application object with a null-backend device of 640 × 480 (null when it could not be
// made), for fixtures of their own; the second call releases it.
IDirect3DDevice9* start_null_device_app();
void stop_null_device_app();

// The application object with a null-backend device of 640 × 480, a fresh log, and image
// files written into a temporary folder.
class d3d_app_test : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The absolute narrow path of a file in the folder.
    std::string file(const std::string& name) const;
    void write(const std::string& name, const std::vector<std::uint8_t>& bytes) const;
    std::string log_text() const;

    IDirect3DDevice9* device = nullptr;
    temp_folder folder;
};

// A PNG of one colour (given as 0xAARRGGBB) with an alpha channel.
std::vector<std::uint8_t> solid_png(int width, int height, std::uint32_t argb);

} // namespace orvane::test

// Camera keys: a camera set again while it is among the last ones keyed has its key back; any
// difference in the view, the projection or the viewport is another camera.
#include "device/d3d/app/camera_keys.h"

#include "platform/d3dx/d3dx_math.h"

#include <gtest/gtest.h>

namespace orvane::test {
namespace {

D3DXMATRIX translation(float x)
{
    D3DXMATRIX matrix;
    D3DXMatrixTranslation(&matrix, x, 0, 0);
    return matrix;
}

TEST(CameraKeys, TheSameCameraHasItsKeyBackAndEachDifferenceIsAnotherCamera)
{
    d3d::camera_keys_t keys;
    const D3DXMATRIX view = translation(1), projection = translation(2);
    const D3DVIEWPORT9 viewport{0, 0, 640, 480, 0, 1};
    const std::uint64_t first = keys.key_of(view, projection, viewport);
    EXPECT_NE(first, 0u);

    D3DVIEWPORT9 part = viewport;
    part.Width = 320;
    D3DXMATRIX nudged = view;
    nudged._43 = -0.0f; // the same value, other bits: another camera, tested again rather than wrongly kept
    const std::uint64_t others[] = {keys.key_of(translation(3), projection, viewport),
                                    keys.key_of(view, translation(3), viewport), keys.key_of(view, projection, part),
                                    keys.key_of(nudged, projection, viewport)};
    for (const std::uint64_t other : others)
        EXPECT_NE(other, first);
    EXPECT_EQ(keys.key_of(view, projection, viewport), first) << "set again after other cameras";
    EXPECT_EQ(keys.key_of(translation(3), projection, viewport), others[0]);
}

TEST(CameraKeys, ACameraPushedOutByNewerOnesGetsANewKey)
{
    d3d::camera_keys_t keys;
    const D3DXMATRIX projection = translation(0);
    const D3DVIEWPORT9 viewport{0, 0, 640, 480, 0, 1};
    const std::uint64_t first = keys.key_of(translation(-1), projection, viewport);
    for (std::size_t i = 0; i + 1 < d3d::camera_keys_t::kept; ++i)
        keys.key_of(translation(float(i)), projection, viewport);
    EXPECT_EQ(keys.key_of(translation(-1), projection, viewport), first) << "still among the kept";
    for (std::size_t i = 0; i < d3d::camera_keys_t::kept; ++i)
        keys.key_of(translation(float(100 + i)), projection, viewport);
    const std::uint64_t again = keys.key_of(translation(-1), projection, viewport);
    EXPECT_NE(again, first);
    EXPECT_NE(again, 0u);
}

} // namespace
} // namespace orvane::test

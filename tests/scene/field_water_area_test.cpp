// The part of a water view's target that the water reads: the pixels the area covers, and the
// narrowed projection that draws them where the whole target's projection put them.
#include "scene/field/field_water_area.h"

#include <gtest/gtest.h>

namespace orvane::test {
namespace {

TEST(FieldWaterArea, ThePartOfATargetIsItsWholePixelsRoundedOutwards)
{
    struct case_t {
        scene::view_area_t area;
        RECT part;
    };
    const case_t cases[] = {
        {{-1, -1, 1, 1}, {0, 0, 128, 64}},
        {{-0.5f, -0.5f, 0.5f, 0.5f}, {32, 16, 96, 48}},
        {{-0.51f, 0.1f, -0.49f, 0.2f}, {31, 25, 33, 29}},
        {{0.99f, -1, 1, -0.99f}, {127, 63, 128, 64}},
    };
    for (const case_t& c : cases) {
        const RECT part = scene::TargetPart(c.area, 128, 64);
        EXPECT_EQ(part.left, c.part.left) << c.area.left;
        EXPECT_EQ(part.top, c.part.top) << c.area.top;
        EXPECT_EQ(part.right, c.part.right) << c.area.right;
        EXPECT_EQ(part.bottom, c.part.bottom) << c.area.bottom;
    }
}

TEST(FieldWaterArea, TheNarrowedProjectionDrawsOnTheSamePixels)
{
    D3DXMATRIX projection;
    D3DXMatrixPerspectiveFovLH(&projection, 0.8f, 2.0f, 1.0f, 500.0f);
    projection._22 = -projection._22; // as the reflection draws
    const UINT width = 256, height = 128;
    const RECT part{40, 24, 200, 100};
    const D3DXMATRIX narrowed = scene::CroppedProjection(projection, part, width, height);
    const D3DVIEWPORT9 whole{0, 0, width, height, 0, 1};
    const D3DVIEWPORT9 inside{DWORD(part.left), DWORD(part.top), DWORD(part.right - part.left),
                              DWORD(part.bottom - part.top), 0, 1};
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    for (const D3DXVECTOR3 point : {D3DXVECTOR3(0, 0, 10), D3DXVECTOR3(-3, 1, 12), D3DXVECTOR3(2.5f, -1.5f, 30),
                                    D3DXVECTOR3(40, 20, 50)}) {
        D3DXVECTOR3 over_whole, over_part;
        D3DXVec3Project(&over_whole, &point, &whole, &projection, &identity, &identity);
        D3DXVec3Project(&over_part, &point, &inside, &narrowed, &identity, &identity);
        EXPECT_NEAR(over_part.x, over_whole.x, 1e-3f) << point.x;
        EXPECT_NEAR(over_part.y, over_whole.y, 1e-3f) << point.y;
        EXPECT_NEAR(over_part.z, over_whole.z, 1e-5f) << point.z;
    }
}

} // namespace
} // namespace orvane::test

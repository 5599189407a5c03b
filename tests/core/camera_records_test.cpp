#include "core/camera_records.h"
#include "core/field_setting.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace orvane;
using graphic::_FLDPERS;
using graphic::raw_camera_t;

TEST(CameraRecords, DetachCopiesOnlySharedRecords)
{
    std::shared_ptr<raw_camera_t> empty;
    EXPECT_EQ(graphic::detach_camera(empty)[raw_camera_t::distance], 0.0f);
    ASSERT_TRUE(empty);

    std::shared_ptr<raw_camera_t> holder = graphic::default_camera();
    raw_camera_t& own = graphic::detach_camera(holder);
    EXPECT_NE(holder, graphic::default_camera());
    own[raw_camera_t::x] = 5;
    EXPECT_EQ((*graphic::default_camera())[raw_camera_t::x], 0.0f); // the shared default is untouched
    EXPECT_EQ(&graphic::detach_camera(holder), &own);                // a single owner keeps its record

    std::shared_ptr<_FLDPERS> perspective = graphic::default_perspective();
    graphic::detach_fldpers(perspective)[_FLDPERS::fov] = 1.0f;
    EXPECT_FLOAT_EQ((*graphic::default_perspective())[_FLDPERS::fov], 0.7853982f);
}

TEST(CameraRecords, DefaultCameraLooksAtTheOriginFromAboveAndBehind)
{
    const raw_camera_t& camera = *graphic::default_camera();
    EXPECT_NEAR(camera[raw_camera_t::distance], std::sqrt(20000.0f), 1e-3f);
    EXPECT_NEAR(camera[raw_camera_t::pitch], float(M_PI / 4), 1e-6f);
    const D3DVECTOR eye = graphic::camera_eye(camera);
    EXPECT_NEAR(eye.x, 0.0f, 1e-3f);
    EXPECT_NEAR(eye.y, 100.0f, 1e-3f);
    EXPECT_NEAR(eye.z, -100.0f, 1e-3f);
}

TEST(FieldSetting, PerspectiveSmoothing)
{
    core::SFieldSetting setting;
    setting.perspective = _FLDPERS{{1, 1, 1, 1}};
    setting.perspective_smoothing = {1, 9, 9, 9};
    const _FLDPERS target{{2, 11, 1.005f, 1}};
    // One step of 1/60 s with a factor of 9 closes a tenth of the gap; a factor of 1 follows at once.
    EXPECT_TRUE(core::SmoothFieldPerspective(setting, 1.0 / 60, 1.0 / 60, target));
    EXPECT_FLOAT_EQ(setting.perspective[_FLDPERS::fov], 2.0f);
    EXPECT_FLOAT_EQ(setting.perspective[_FLDPERS::aspect], 2.0f);
    EXPECT_TRUE(core::SmoothFieldPerspective(setting, 0.0, 1.0 / 60, target)); // no time: no move
    EXPECT_FLOAT_EQ(setting.perspective[_FLDPERS::aspect], 2.0f);
    EXPECT_FALSE(core::SmoothFieldPerspective(setting, 1.0, 0.0, target)); // a step of 0 snaps
    EXPECT_FLOAT_EQ(setting.perspective[_FLDPERS::aspect], 11.0f);
}

TEST(FieldSetting, AmbientScaledByBrightness)
{
    core::SFieldSetting setting;
    setting.ambient = 0x80402010;
    EXPECT_EQ(core::field_ambient_color(setting), 0x80402010u);
    setting.brightness = 2.0f;
    EXPECT_EQ(core::field_ambient_color(setting), 0x80804020u);
    setting.brightness = 10.0f;
    EXPECT_EQ(core::field_ambient_color(setting), 0x80FFFFA0u); // channels clamp at 255
}

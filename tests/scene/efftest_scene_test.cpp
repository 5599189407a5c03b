// The effect test scene on a real process stack over the null device, with input fed into the
// device record: where the test process lands on the stack, its creation and failures, the long
// frame cap, the overlay switch, the ends of the test, walking, the special animations and the
// walk through walls.
#include "app/cursor/mouse_cursor.h"
#include "device/input/di_application.h"
#include "foundation/files/path_table.h"
#include "foundation/log/log.h"
#include "model_fixture.h"
#include "platform/dinput/dik.h"
#include "platform/dinput/input_devices.h"
#include "platform/win/window.h"
#include "scene/efftest/eff_test_process.h"
#include "scene/objects/object.h"
#include "script/script_variables.h"
#include "sprite_file_builder.h"

#include <filesystem>

namespace orvane::test {
namespace {

using namespace pellis;

// An L of three 5 x 5 squares (the sample's walk surface): walls at x = -5, z = -5, x = 5 for
// z < 0 and z = 5 for x < 0, an outward corner at the origin.
constexpr const char* probe_way = R"(frame Top
mesh Way
material way 1 1 1 1
vertex -5 0 -5
vertex -5 0 0
vertex 0 0 0
vertex 0 0 -5
vertex 5 0 0
vertex 5 0 -5
vertex -5 0 5
vertex 0 0 5
face 0 0 1 2
face 0 0 2 3
face 0 3 2 4
face 0 3 4 5
face 0 1 6 7
face 0 1 7 2
)";

// Writes the dt of every update.
class step_probe_t final : public CObject {
public:
    void Update(double dt) override { steps.push_back(dt); }
    std::vector<double> steps;
};

class EffTestScene : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        scene_objects().clear();
        field_setting() = core::SFieldSetting();
        efftest_special() = {};
        platform::dinput::reset_input_devices();
        ASSERT_EQ(DIApplication::Initialize(), DI_OK);
        input = DIApplication::current();
        platform::win::use_headless_video();
        window = platform::win::create_main_window("efftest", 640, 480, DefWindowProc);
        input->window = window;
        input->devices = DEVICE_KEYBOARD | DEVICE_MOUSE;
        app::mouse_cursor().cursor_mode = 1;
        script::script_variables.clear();

        const std::filesystem::path program(program_folder());
        meshes_ = program / "mesh";
        sprites_ = program / "sprite";
        std::filesystem::create_directories(meshes_);
        std::filesystem::create_directories(sprites_);
        write_file_bytes(meshes_ / "efftest_probe.x",
                         tools::mesh_model_from_text(std::string("frame Top\nmesh Floor\nmaterial f 1 1 1 1\n") +
                                                         quad_lines(0, -5, -5, 5, 5, 0),
                                                     "floor.mesh"));
        write_file_bytes(meshes_ / "efftest_probewayB.x", tools::mesh_model_from_text(probe_way, "way.mesh"));
        sprite_file_builder file;
        file.textures = {{"efftest_walker.png", 0}};
        file.cells.push_back({0, 1, 0, 0, 8, 8, -4, -8});
        for (const char* stem : {"STAND", "RUN", "CAST0", "ATTACK0"})
            for (int view = 0; view < 5; ++view)
                file.animes.push_back({std::string(stem) + "_" + std::to_string(view), "s30p1-1-1-1-1-1-1-1-1"});
        write_file_bytes(sprites_ / "efftest_walker.spr", file.bytes());
        const std::vector<std::uint8_t> png = solid_png(8, 8, 0xFFFFFFFF);
        write_file_bytes(sprites_ / "efftest_walker.png", std::string(png.begin(), png.end()));
    }
    void TearDown() override
    {
        EffTestRelease();
        for (CProcess* process : made_)
            delete process;
        scene_objects().clear();
        for (const char* name : {"efftest_probe.x", "efftest_probewayB.x"})
            std::filesystem::remove(meshes_ / name);
        for (const char* name : {"efftest_walker.spr", "efftest_walker.png"})
            std::filesystem::remove(sprites_ / name);
        DIApplication::Release();
        platform::dinput::reset_input_devices();
        ModelTest::TearDown();
    }

    CProcess* push(const char* name)
    {
        made_.push_back(new CProcess(name));
        return made_.back();
    }
    static std::vector<std::string> stack_names()
    {
        std::vector<std::string> names;
        for (const CProcess* process : CProcess::process_stack())
            names.push_back(process->name);
        return names;
    }
    // The test created under a "Script" process and begun.
    CEffTest& begun()
    {
        push("Script");
        EXPECT_TRUE(EffTestCreate("efftest_probe", "efftest_walker"));
        EXPECT_TRUE(EffTestBegin());
        // The view the field's drawing sets: looking down at the field from the front.
        D3D_SetCamera(D3DXVECTOR3(0, 10, -10), D3DXVECTOR3(0, 0, 0), D3DXVECTOR3(0, 1, 0));
        D3D_SetPerspective(0.78539816f, 640.0f / 480.0f, 1, 100);
        const D3DVIEWPORT9 viewport{0, 0, 640, 480, 0, 1};
        D3D_SetViewport(&viewport);
        return *current_test_process()->scene;
    }
    // The next poll: the state before becomes the previous one.
    void poll()
    {
        input->prevMouse = input->mouse;
        input->prevKeys = input->keys;
        input->prevPadState = input->padState;
        input->mousePresses = 0;
        input->mouse.lX = input->mouse.lY = input->mouse.lZ = 0;
    }
    void update(double dt = 1.0 / 60)
    {
        current_test_process()->Update(dt);
        poll();
    }
    CObject& walker() { return *current_test_process()->scene->character.lock(); }

    DIApplication* input = nullptr;
    HWND window = nullptr;

private:
    std::vector<CProcess*> made_;
    std::filesystem::path meshes_, sprites_;
};

TEST_F(EffTestScene, TheTestLandsBelowTheScriptProcess)
{
    struct case_t {
        std::vector<const char*> before;
        std::vector<std::string> after;
    };
    const case_t cases[] = {
        {{"Title", "Script"}, {"Title", "EffTest", "Script"}},
        {{"Script", "Battle"}, {"Battle", "EffTest", "Script"}},
        {{"Title"}, {"Title", "EffTest"}},
    };
    for (const case_t& c : cases) {
        std::vector<CProcess*> processes;
        for (const char* name : c.before)
            processes.push_back(new CProcess(name));
        EXPECT_TRUE(EffTestCreate("efftest_probe", "efftest_walker"));
        EXPECT_EQ(stack_names(), c.after);
        EffTestRelease();
        for (CProcess* process : processes)
            delete process;
        EXPECT_TRUE(CProcess::process_stack().empty());
    }
}

TEST_F(EffTestScene, CreatingAgainReleasesTheFirstTest)
{
    push("Script");
    ASSERT_TRUE(EffTestCreate("efftest_probe", "efftest_walker"));
    const CEffTestProc* first = current_test_process();
    EXPECT_EQ(walker().id, efftest_character_id);
    EXPECT_EQ(walker().param.directions, 4);
    ASSERT_TRUE(EffTestCreate("efftest_probe", "efftest_walker"));
    EXPECT_NE(current_test_process(), nullptr);
    EXPECT_EQ(stack_names(), (std::vector<std::string>{"EffTest", "Script"}));
    // The field, the character and the camera of the second test only.
    EXPECT_EQ(scene_objects().size(), 3u);
    (void)first;
}

TEST_F(EffTestScene, AMissingFieldOrCharacterAnswersFalseWithItsLine)
{
    EXPECT_FALSE(EffTestCreate("efftest_none", "efftest_walker"));
    EXPECT_NE(log_text().find("error: is not 3d-data. 1 0"), std::string::npos) << log_text();
    EXPECT_FALSE(EffTestCreate("efftest_probe", "efftest_nobody"));
    EXPECT_NE(log_text().find("error: is not 3d-data. 0 1"), std::string::npos) << log_text();
    EffTestRelease();
    EXPECT_FALSE(EffTestBegin()) << "no test alive";
    EXPECT_FALSE(EffTestAddObject("efftest_probe", 0, 0, 0, 1, 1, 1, 0, 0, 0));
}

TEST_F(EffTestScene, ALongFrameWithCtrlIsCappedAtATwelfth)
{
    CEffTest& test = begun();
    auto probe = std::make_shared<step_probe_t>();
    scene_objects().push_back(probe);
    struct case_t {
        double dt;
        bool ctrl;
        double step;
    };
    const case_t cases[] = {{0.05, false, 0.05}, {0.01, true, 0.04}, {0.5, true, 1.0 / 12}, {0.5, false, 1.0 / 12}};
    for (const case_t& c : cases) {
        input->keys[DIK_LCONTROL] = c.ctrl ? 0x80 : 0;
        probe->steps.clear();
        test.Update(c.dt);
        ASSERT_EQ(probe->steps.size(), 1u);
        EXPECT_DOUBLE_EQ(probe->steps[0], c.step) << c.dt << ' ' << c.ctrl;
        poll();
    }
}

TEST_F(EffTestScene, ShiftHTogglesTheOverlayAndHAloneDoesNothing)
{
    CEffTest& test = begun();
    const auto tap_h = [&](bool shift) {
        input->keys[DIK_LSHIFT] = shift ? 0x80 : 0;
        input->keys[DIK_H] = 0x80;
        update();
        input->keys[DIK_H] = 0;
        update();
    };
    tap_h(true);
    EXPECT_TRUE(test.outline_overlay);
    tap_h(true);
    EXPECT_FALSE(test.outline_overlay);
    tap_h(false);
    EXPECT_FALSE(test.outline_overlay);
}

TEST_F(EffTestScene, AStillRightClickEndsTheTestAndADragDoesNot)
{
    begun();
    platform::dinput::set_pointer_position(200, 200);
    input->mouse.rgbButtons[1] = 0x80;
    update();
    platform::dinput::set_pointer_position(203, 200);
    input->mouse.rgbButtons[1] = 0;
    update();
    EXPECT_TRUE(CProcess::IsTop("EffTest")) << "a drag of 3 pixels only turns the camera";
    EXPECT_EQ(script::GetScriptVar("Result"), 0);

    input->mouse.rgbButtons[1] = 0x80;
    update();
    platform::dinput::set_pointer_position(205, 202);
    input->mouse.rgbButtons[1] = 0;
    update();
    EXPECT_TRUE(CProcess::IsTop("Script"));
    EXPECT_EQ(script::GetScriptVar("Result"), 1);
}

TEST_F(EffTestScene, EscapeAndPadButtonOneEndTheTestAtOnce)
{
    for (bool pad : {false, true}) {
        script::script_variables.clear();
        begun();
        if (pad) {
            input->devices |= DEVICE_PAD;
            input->padState.joy.rgbButtons[1] = 0x80;
        } else {
            input->keys[DIK_ESCAPE] = 0x80;
        }
        update();
        EXPECT_TRUE(CProcess::IsTop("Script")) << pad;
        EXPECT_EQ(script::GetScriptVar("Result"), 1) << pad;
        // Held input is ignored once the test is back on top, until it is let go.
        EXPECT_TRUE(current_test_process()->scene->wait_for_release);
        input->keys[DIK_ESCAPE] = 0;
        input->padState.joy.rgbButtons[1] = 0;
        input->devices &= ~DEVICE_PAD;
        update();
        EffTestRelease();
    }
}

TEST_F(EffTestScene, TheLeftButtonWalksTowardThePointerAndTheRightOneStopsIt)
{
    begun();
    const D3DXVECTOR3 start = *walker().GetOffset();
    platform::dinput::set_pointer_position(620, 240); // right of the screen's middle
    input->mouse.rgbButtons[0] = 0x80;
    update(0.05);
    const D3DXVECTOR3 moved = *walker().GetOffset();
    EXPECT_GT(moved.x, start.x + 0.1f);
    input->mouse.rgbButtons[1] = 0x80;
    update(0.05);
    EXPECT_EQ(*walker().GetOffset(), moved) << "both buttons: the camera drags, the walk stops";
}

TEST_F(EffTestScene, ASpecialPlaysOnceLockingTheWalkOrLoopsWithZ)
{
    CEffTest& test = begun();
    input->keys[DIK_LSHIFT] = 0x80;
    input->keys[DIK_1 + 2] = 0x80; // Shift+3: CAST0
    update();
    input->keys[DIK_1 + 2] = 0;
    input->keys[DIK_LSHIFT] = 0;
    const double length = walker().GetAnimationLength("CAST0_1");
    ASSERT_GT(length, 1.0 / 60);
    EXPECT_NEAR(test.action_lock + 1.0 / 60, length, 1e-9) << "its length, counted down by the update";
    EXPECT_EQ(efftest_special().action, 0);
    // Walking keys do nothing while it plays.
    const D3DXVECTOR3 before = *walker().GetOffset();
    input->keys[DIK_RIGHT] = 0x80;
    update(0.05);
    EXPECT_EQ(*walker().GetOffset(), before);
    input->keys[DIK_RIGHT] = 0;
    for (double left = length; left > -0.1; left -= 0.05)
        update(0.05);
    EXPECT_EQ(test.action_lock, 0);

    // With Z it loops and the walk cancels it.
    input->keys[DIK_LSHIFT] = input->keys[DIK_Z] = 0x80;
    input->keys[DIK_1 + 2] = 0x80;
    update();
    input->keys[DIK_LSHIFT] = input->keys[DIK_Z] = input->keys[DIK_1 + 2] = 0;
    EXPECT_EQ(efftest_special().action, 3);
    EXPECT_TRUE(efftest_special().loop);
    EXPECT_EQ(test.action_lock, 0);
    input->keys[DIK_RIGHT] = 0x80;
    update(0.05);
    EXPECT_EQ(efftest_special().action, 0);
    EXPECT_NE(*walker().GetOffset(), before);
}

TEST_F(EffTestScene, CWalksThroughWallsAndTheNextCollidedStepSnapsBack)
{
    begun();
    input->keys[DIK_RIGHT] = 0x80;
    for (int i = 0; i < 20; ++i)
        update(1.0 / 12);
    EXPECT_LT(walker().GetOffset()->x, 5.0f) << "the wall at x = 5 holds";
    input->keys[DIK_C] = 0x80;
    for (int i = 0; i < 5; ++i)
        update(1.0 / 12);
    EXPECT_GT(walker().GetOffset()->x, 6.0f) << "C walks through it";
    EXPECT_TRUE(current_test_process()->scene->reground);
    input->keys[DIK_C] = 0;
    update(1.0 / 12);
    EXPECT_LT(walker().GetOffset()->x, 5.0f) << "back on the ground";
    EXPECT_FALSE(current_test_process()->scene->reground);
}

} // namespace
} // namespace orvane::test

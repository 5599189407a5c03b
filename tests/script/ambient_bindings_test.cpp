// The ambient scene's bindings hand the script's numbers on as the scene takes them: its rate and
// sizes stay fractional, only the kind is cut to an integer, and the camera's seconds come first.
#include "script/ambient_port.h"

#include "call_recorder.h"
#include "script_fixture.h"

#include <string>
#include <vector>

using namespace orvane;

namespace {

class ambient_recorder_t : public script::ambient_port, public test::call_recorder_t {
public:
    ambient_recorder_t() { script::ports::ambient.install(this); }
    ~ambient_recorder_t() override { script::ports::ambient.uninstall(); }

    void SceneSetInfo(int type, float a, float b, double c, const char* texture) override
    {
        record("_SceneSetInfo", type, a, b, c, texture ? texture : "(nil)");
    }
    void SceneSetArea(float a, float b, float c) override { record("_SceneSetArea", a, b, c); }
    void SceneSetCamera(double seconds, double angle_1, double angle_2, double angle_3) override
    {
        record("_SceneSetCamera", seconds, angle_1, angle_2, angle_3);
    }
    void SceneExec(bool flag) override { record("_SceneExec", flag); }

};

class AmbientBindings : public test::ScriptFixture {};

TEST_F(AmbientBindings, RatesAndSizesStayFractional)
{
    ambient_recorder_t scene;
    run("_SceneSetInfo(3.9, 0.5, 1.25, 0.5, 'ball_03')");
    run("_SceneSetInfo(1, 2, 3, 0.125, nil)");
    run("_SceneSetArea(12.5, 4.75, -4.25)");
    run("_SceneSetCamera(2.5, 10.5, -20, 0.25)");
    run("_SceneExec(nil)");
    EXPECT_EQ(scene.calls, (std::vector<std::string>{
                               "_SceneSetInfo 3 0.5 1.25 0.5 ball_03",
                               "_SceneSetInfo 1 2 3 0.125 (nil)",
                               "_SceneSetArea 12.5 4.75 -4.25",
                               "_SceneSetCamera 2.5 10.5 -20 0.25",
                               "_SceneExec 0",
                           }));
}

} // namespace

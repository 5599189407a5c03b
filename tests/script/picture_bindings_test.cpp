// The picture bindings hand the script's numbers on as their operations take them: which
// arguments stay real, which are cut to integers, and the fixed answers of the movie and model
// commands.
#include "script/picture_port.h"

#include "call_recorder.h"
#include "script_fixture.h"

#include <string>
#include <vector>

using namespace orvane;

namespace {

// Every call as text, the numbers written as they arrived.
class picture_recorder_t : public script::picture_port, public test::call_recorder_t {
public:
    picture_recorder_t() { script::ports::picture.install(this); }
    ~picture_recorder_t() override { script::ports::picture.uninstall(); }

    void effect(int kind, double a, double b, int c, int d1, int d2, int d3, const char* layer, double seconds,
                int e) override
    {
        record("_effect", kind, a, b, c, d1, d2, d3, layer, seconds, e);
    }
    void sprite(const char* file, const char* layer, double x, double y, const char* animation, bool flag) override
    {
        record("_sprite", file, layer, x, y, animation, flag);
    }
    void stand(const char* picture, int mode, double a, int b) override { record("_stand", picture, mode, a, b); }
    void capture(const char* layer, const char* source, int priority, float scale, double seconds) override
    {
        record("_capture", layer, source, priority, scale, seconds);
    }
    void l2d_stand(const char* model, int mode, int a, double seconds) override
    {
        record("_l2d_stand", model, mode, a, seconds);
    }
    bool playmovie(const char* movie) override
    {
        record("_playmovie", movie);
        return false;
    }
};

class PictureBindings : public test::ScriptFixture {};

TEST_F(PictureBindings, NumbersReachTheOperationsAsTheyTakeThem)
{
    picture_recorder_t pictures;
    run("_effect(4.9, 0.5, -0.25, 3.9, 300.7, -2.5, 1, 'L', 1.5, -2.9)");
    run("_sprite('bird', 'B', 0.25, 0.75, 'FLY', true)");
    run("_stand('s_a', 2.9, 0.4, -1.7)");
    run("_capture('C', '', 3.9, 0.1, 2.5)");
    run("_l2d_stand('', 1.9, 2.9, 0.35)");
    EXPECT_EQ(pictures.calls, (std::vector<std::string>{
                                  "_effect 4 0.5 -0.25 3 300 -2 1 L 1.5 -2",
                                  "_sprite bird B 0.25 0.75 FLY 1",
                                  "_stand s_a 2 0.4 -1",
                                  "_capture C  3 0.1 2.5",
                                  "_l2d_stand  1 2 0.35",
                              }));
}

TEST_F(PictureBindings, TheMovieAndModelCommandsGiveTheirFixedAnswers)
{
    picture_recorder_t pictures;
    EXPECT_EQ(results("return _playmovie('op')"), "false");
    EXPECT_EQ(results("return _waitmovie()"), "false");
    EXPECT_EQ(results("return _l2d_motion_memo('L', 'idle')"), "");
    EXPECT_EQ(results("return type(_l2d_motion_memo('L', 'idle'))"), "string");
    EXPECT_EQ(results("_stopmovie() _l2d_motion('L', 'm', 1) _l2d_express('L', 'e') _l2d_speed(1, 'L')"
                      " _l2d_lipsync(true, 'L') _l2d_eyes(false, 'L') _l2d_touch('L', 'a', 'b', 'c')"
                      " _l2d_free(1, 'a', 'b', 'c')"),
              "");
    EXPECT_EQ(pictures.calls, std::vector<std::string>{"_playmovie op"});
    EXPECT_EQ(log_text(), "") << "nothing reported as missing";
}

} // namespace

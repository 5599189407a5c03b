#include "effect/scene/ambient_bindings.h"

#include "effect/scene/scene_mgr.h"
#include "effect/scene/scene_settings.h"
#include "script/ambient_port.h"

namespace orvane::effect {

namespace {

class ambient_bindings_t : public script::ambient_port {
public:
    bool SceneIsActive() override { return SceneMgr && SceneMgr->updateEnabled; }
    bool SceneIsVisible() override { return SceneMgr && SceneMgr->drawEnabled; }
    void SceneSetActive(bool active) override
    {
        if (SceneMgr)
            SceneMgr->updateEnabled = active;
    }
    void SceneSetVisible(bool visible) override
    {
        if (SceneMgr)
            SceneMgr->drawEnabled = visible;
    }
    void SceneRelease() override { ::SceneRelease(); }
    void SceneExec(bool flag) override { ::SceneExec(flag); }
    void SceneSetInfo(int type, float a, float b, double c, const char* texture) override
    {
        ::SceneSetInfo(type, texture, a, b, c);
    }
    void SceneSetArea(float a, float b, float c) override { ::SceneSetArea(a, b, c); }
    // The scripts give the seconds first.
    void SceneSetCamera(double seconds, double angle_1, double angle_2, double angle_3) override
    {
        ::SceneSetCamera(float(angle_1), float(angle_2), float(angle_3), seconds);
    }
    void SceneSetFov(double degrees) override { ::SceneSetFov(float(degrees)); }
    bool BeginStaffroll(const char* staff_data, bool flag) override
    {
        if (!staffroll_starter())
            return script::ambient_port::BeginStaffroll(staff_data, flag);
        return staffroll_starter()(staff_data, flag);
    }
};

} // namespace

std::function<bool(const char*, bool)>& staffroll_starter()
{
    static std::function<bool(const char*, bool)> starter;
    return starter;
}

void install_ambient_port()
{
    static ambient_bindings_t port;
    script::ports::ambient.install(&port);
}

} // namespace orvane::effect

#pragma once
// Ambient scene and staff-roll bindings: what the script package calls for them. Until the scenario engine installs its
// own implementation, every member answers "not available" (a neutral value and one log line).
#include "script/binding_port.h"

namespace orvane::script {

class ambient_port {
public:
    virtual ~ambient_port() = default;

    virtual bool SceneIsActive() { return not_available<bool>("_SceneIsActive"); }
    virtual bool SceneIsVisible() { return not_available<bool>("_SceneIsVisible"); }
    virtual void SceneSetActive(bool /*active*/) { return not_available<void>("_SceneSetActive"); }
    virtual void SceneSetVisible(bool /*visible*/) { return not_available<void>("_SceneSetVisible"); }
    virtual void SceneRelease() { return not_available<void>("_SceneRelease"); }
    virtual void SceneExec(bool /*flag*/) { return not_available<void>("_SceneExec"); }
    virtual void SceneSetInfo(int /*type*/, float /*a*/, float /*b*/, double /*c*/, const char* /*texture*/) {
        return not_available<void>("_SceneSetInfo");
    }
    virtual void SceneSetArea(float /*a*/, float /*b*/, float /*c*/) { return not_available<void>("_SceneSetArea"); }
    virtual void SceneSetCamera(double /*seconds*/, double /*angle_1*/, double /*angle_2*/, double /*angle_3*/) {
        return not_available<void>("_SceneSetCamera");
    }
    virtual void SceneSetFov(double /*degrees*/) { return not_available<void>("_SceneSetFov"); }
    virtual bool BeginStaffroll(const char* /*staff_data*/, bool /*flag*/) {
        return not_available<bool>("_BeginStaffroll");
    }
};

namespace ports {
extern port_slot<ambient_port> ambient;
} // namespace ports

} // namespace orvane::script

#include "scene/efftest/efftest_port.h"

#include "scene/efftest/eff_test_process.h"
#include "script/online_port.h"

namespace pellis {
namespace {

// Only the effect test's members; the online ones keep the base's answers.
class efftest_port_t final : public orvane::script::online_port {
public:
    void EFFTEST_SetEnable(bool on) override { EffTestSetEnable(on); }
    void EFFTEST_Release() override { EffTestRelease(); }
    bool EFFTEST_Create(const char* field, const char* character) override { return EffTestCreate(field, character); }
    bool EFFTEST_AddObject(const char* name, float x, float y, float z, float sx, float sy, float sz, float rx,
                           float ry, float rz) override
    {
        return EffTestAddObject(name, x, y, z, sx, sy, sz, rx, ry, rz);
    }
    void EFFTEST_Capture() override
    {
        if (EffTestStep() && capture)
            capture(current_test_process()->name.c_str());
    }
    bool EFFTEST_Begin() override { return EffTestBegin(); }

    std::function<void(const char*)> capture;
};

} // namespace

void install_efftest_port(std::function<void(const char* layer)> capture)
{
    static efftest_port_t port;
    port.capture = std::move(capture);
    orvane::script::ports::online.install(&port);
}

} // namespace pellis

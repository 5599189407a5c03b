#pragma once
// The process that runs a scene on the process stack, named like it; and the scripts' one
// current effect test process.
#include "app/process/process.h"
#include "scene/efftest/eff_test.h"

#include <memory>

namespace pellis {

template <class Scene>
class CGameProc : public CProcess {
public:
    // On the stack below the topmost "Script" process, which goes back on top; `slot` is cleared
    // when the process goes.
    explicit CGameProc(CGameProc** slot);
    ~CGameProc() override;

    int Update(double elapsed) override;
    // The processes below first when the test is on top, then the scene.
    int Draw() override;
    int OnMessage(const void* window, std::uint32_t message, std::uintptr_t wparam, std::intptr_t lparam) override;
    void Idle();

    std::shared_ptr<Scene> scene;

private:
    void draw_processes_below();

    CGameProc** slot_;
};

extern template class CGameProc<CEffTest>;
using CEffTestProc = CGameProc<CEffTest>;

// Moves the topmost process of that name to the top of the stack; false when there is none.
bool BringNamedToTop(const char* name);

// The scripts' current test process (one reference), or null.
CEffTestProc*& current_test_process();

// What the script functions do with the current process.
bool EffTestCreate(const char* field_name, const char* character_name);
void EffTestRelease();
void EffTestSetEnable(bool on);
bool EffTestBegin();
// One update of 0 and one draw of the current process; false without one.
bool EffTestStep();
bool EffTestAddObject(const char* name, float x, float y, float z, float sx, float sy, float sz, float rx, float ry,
                      float rz);

} // namespace pellis

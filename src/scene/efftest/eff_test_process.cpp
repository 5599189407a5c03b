#include "scene/efftest/eff_test_process.h"

#include "platform/win/messages.h"

#include <iterator>

namespace pellis {
namespace {

constexpr const char* script_process = "Script";
constexpr const char* system_menu_process = "SystemMenu";

// Draws a process below the test with the test's own draw flag cleared for the while.
void draw_below(CProcess& process, CProcess& test)
{
    const std::uint8_t own = test.draw_enabled;
    test.draw_enabled = 0;
    process.Draw();
    test.draw_enabled = own;
}

} // namespace

template <class Scene>
CGameProc<Scene>::CGameProc(CGameProc** slot) : CProcess("EffTest"), scene(std::make_shared<Scene>()), slot_(slot)
{
    BringNamedToTop(script_process);
}

template <class Scene>
CGameProc<Scene>::~CGameProc()
{
    if (slot_ && *slot_ == this)
        *slot_ = nullptr;
    scene.reset();
}

template <class Scene>
int CGameProc<Scene>::Update(double elapsed)
{
    if (scene) {
        scene->Prepare();
        scene->Update(elapsed);
    }
    return 1;
}

template <class Scene>
void CGameProc<Scene>::draw_processes_below()
{
    if (!scene || !IsTop(scene->name.c_str()))
        return;
    CProcess* remembered = nullptr;
    CProcess* lowest_script = nullptr;
    // A copy: a process may change the stack while it draws.
    const std::vector<CProcess*> stack = process_stack();
    for (CProcess* process : stack) {
        if (!process->draw_enabled || process == this || process->is_named(system_menu_process))
            continue;
        if (remembered) {
            draw_below(*process, *this);
            draw_below(*remembered, *this);
            return;
        }
        if (!process->is_named(script_process))
            remembered = process;
        else if (!lowest_script)
            lowest_script = process;
    }
    if (remembered)
        draw_below(*remembered, *this);
    else if (lowest_script)
        draw_below(*lowest_script, *this);
}

template <class Scene>
int CGameProc<Scene>::Draw()
{
    draw_processes_below();
    if (scene) {
        scene->Prepare();
        scene->Draw();
    }
    return 1;
}

template <class Scene>
int CGameProc<Scene>::OnMessage(const void* window, std::uint32_t message, std::uintptr_t wparam,
                                std::intptr_t lparam)
{
    if (!scene)
        return 1;
    scene->Prepare();
    if (message == WM_ACTIVATE && (wparam & 0xFFFF) != 0)
        scene->OnActivate();
    return scene->OnMessage(window, message, wparam, lparam);
}

template <class Scene>
void CGameProc<Scene>::Idle()
{
    if (scene)
        scene->Idle();
}

template class CGameProc<CEffTest>;

bool BringNamedToTop(const char* name)
{
    const auto above = CProcess::Find(name);
    if (above == CProcess::process_stack().begin())
        return false;
    CProcess::BringToTop(*std::prev(above));
    return true;
}

CEffTestProc*& current_test_process()
{
    static CEffTestProc* process = nullptr;
    return process;
}

void EffTestRelease()
{
    CEffTestProc*& slot = current_test_process();
    if (CEffTestProc* process = slot) {
        slot = nullptr;
        process->Release();
    }
}

bool EffTestCreate(const char* field_name, const char* character_name)
{
    EffTestRelease();
    CEffTestProc*& slot = current_test_process();
    slot = new CEffTestProc(&slot);
    if (!slot->scene) {
        EffTestRelease();
        return false;
    }
    return slot->scene->Create(field_name, character_name);
}

void EffTestSetEnable(bool on)
{
    if (CEffTestProc* process = current_test_process())
        process->update_enabled = process->draw_enabled = on ? 1 : 0;
}

bool EffTestBegin()
{
    CEffTestProc* process = current_test_process();
    if (!process || !process->scene)
        return false;
    process->scene->Begin();
    process->update_enabled = process->draw_enabled = 1;
    BringNamedToTop(process->scene->name.c_str());
    return true;
}

bool EffTestStep()
{
    CEffTestProc* process = current_test_process();
    if (!process)
        return false;
    process->Update(0);
    process->Draw();
    return true;
}

bool EffTestAddObject(const char* name, float x, float y, float z, float sx, float sy, float sz, float rx, float ry,
                      float rz)
{
    CEffTestProc* process = current_test_process();
    return process && process->scene && process->scene->AddObject(name, x, y, z, sx, sy, sz, rx, ry, rz);
}

} // namespace pellis

#pragma once
// The "Title" process: it draws the title state's items, turns pads and keys into pointer moves
// and clicks between them, and hands every choice to the scripts: "Result" is set and the
// chosen item's script label runs; the title sleeps under the mode that script starts.
#include "app/process/process.h"
#include "front/title/title_input.h"
#include "platform/sys/win_types.h"

namespace orvane::front {

class CTitleProcess : public CProcess {
public:
    CTitleProcess();
    ~CTitleProcess() override;

    int Update(double elapsed) override;
    int Draw() override;
    int OnMessage(const void* window, std::uint32_t message, std::uintptr_t wparam, std::intptr_t lparam) override;

    title_input_t input;

private:
    void on_mouse_move(POINT at);
    void on_left_up(POINT at);
    void on_right_down(POINT at);
    // Runs the pending chosen item's script label; false when none is pending.
    bool run_chosen(double elapsed);
    // Runs "_mecall" for a row chosen in the variant menu; false when none was chosen.
    bool run_me_menu_choice();
};

// The live title process, if any. Its end frees the title state.
CTitleProcess* title_process();
// Starts the title process over the title state (`_ExecTitle`); nothing when one lives.
void exec_title();
void release_title_process();
// The scripts bring the sleeping title back: the pointer is set where it is (so the title sees
// it at once) and the process updates and draws again.
void wake_title_process();
// Draws the title once and keeps the screen as the layer "title" for the next transition.
void capture_title();

} // namespace orvane::front

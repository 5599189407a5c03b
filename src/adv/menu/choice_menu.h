#pragma once
// The scenario's choices: a scenario menu whose rows are the options. Scripts build it one
// option at a time (`_param`) or all at once (`_select`); the answer goes to the script
// variables "Result" (the row, -1 for a cancel) and "Code" (the option's value).
#include "adv/menu/scenario_menu.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvane::adv {

class CSelectMenu : public CMenu {
public:
    struct shortcut_t {
        int row = 0; // negative: the cursor row
        std::uint8_t lastState = 0;
    };
    // By virtual-key code (upper-case letters, digits, number-pad digits); made on first use.
    std::unique_ptr<std::map<std::uint8_t, shortcut_t>> shortcuts;
};

struct choice_state_t {
    CSelectMenu* selectMenu = nullptr; // being built by `_param`
    int defaultRow = -1;
    int selectId = 0;
    bool choiceOpen = false;
    bool choiceCancelable = false;
    std::string cursorLabel; // the script function told of every cursor move
    std::pair<float, float> menuAnchor{0.5f, 0.5f};
    D3DCOLOR menuColor = 0xFFFFFFFF;
    std::map<const CMenu*, std::pair<float, float>> menuAnchors;
};

choice_state_t& choice_state();

// Null when the creation was refused.
CSelectMenu* CreateSelectMenu();
// `_param`: one option with its prefixes; an empty text throws the options built so far away.
void AddChoiceOption(std::string_view text, int value, std::string_view help);
// `_select`: the options (the first may name the cursor function with "$"), shown at once.
void ShowChoice(int default_row, bool cancelable, int select_id, const std::vector<std::string_view>& texts);
// Places the menu over the current message window at its anchor.
void PositionChoiceMenu(CMenu& menu);

} // namespace orvane::adv

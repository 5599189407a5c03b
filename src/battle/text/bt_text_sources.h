#pragma once

namespace orvane::battle {

// Makes the table the source of the game data's display texts and of the script interface's
// name look-up (DAT_ToName) and worn-equipment names (_DAT_GetEquipName). Called once at start-up.
void install_bt_text_sources();

} // namespace orvane::battle

#pragma once
// The developers' words typed into the main window, matched at the end of the typed text.
#include "core/inputter.h"

#include <cstdint>

namespace orvane::battle {

class main_t;

// True when the typed text ends with the word, ASCII case ignored; a match empties the text.
// Without a word the text is emptied and the answer is false.
bool match_typed_word(const char* word);

// The typed-word match that also ends the floor's play: the input of the pass is used up,
// "se001" plays and the latest result takes the kind (3 with the boss-alive flag, 4 with the
// value; 1 and 2 the kind alone).
bool match_result_word(main_t& controller, const inputter::state_t& input, const char* word, std::int32_t kind,
                       std::int32_t value);

} // namespace orvane::battle

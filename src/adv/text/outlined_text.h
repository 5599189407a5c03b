#pragma once
// Text that stays legible over any picture: a soft shadow, a dark outline, then the text.
#include "device/d3d/font/d3dfont.h"

#include <string>

namespace orvane::adv {

// One run at (x, y) at the text alpha (0 ... 255): the shadow two pixels right and down, the
// outline one pixel round, then the text in `colour`. A non-zero `carried` colour takes the
// place of `colour`; afterwards it holds the colour in force at the run's end (after its tags),
// so a colour carries over to the next run.
void DrawOutlinedText(int x, int y, D3DFont* font, D3DCOLOR colour, D3DCOLOR* carried, const std::string& text,
                      int alpha);

} // namespace orvane::adv

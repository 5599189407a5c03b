#pragma once
// A message window's text layers: one render-target texture holding the glyph mask (upper
// half) and the coloured glyphs (lower half), shown through a shadow, a mask and a word plane.
#include "platform/d3d9/d3d9_types.h"

#include <string>

class D3DFont;

namespace orvane::adv {

struct message_slot_t;

// Makes the window's texture and planes when it has none (false, with nothing kept, when they
// cannot be made), then makes the texture the render target set up for glyph drawing.
bool PrepareTextLayers(int window);
// Releases the texture and the three planes.
void ReleaseTextLayers(message_slot_t& slot);
// Height of one half of the window's text texture.
int text_half_height(const message_slot_t& slot);
// The top of the text layers: the higher of the text origin and the name point.
int text_layer_top(const message_slot_t& slot);

// Glyph drawing into the window's texture: the mask in light grey above, the glyph in its
// colour one half lower. The text is drawn as it stands (markup characters are not tags).
void DrawGlyph(int window, int x, int y, D3DFont* font, D3DCOLOR color, const std::string& text);
// Clears the window's texture to opaque black.
void ClearTextTexture(int window);

// The text with the font's markup characters escaped, so it draws and measures literally.
std::string literal_markup(const std::string& text);

} // namespace orvane::adv

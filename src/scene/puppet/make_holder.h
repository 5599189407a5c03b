#pragma once
// The holder of a puppet by the kind letter of its data entry.
#include "scene/puppet/holder.h"

namespace orvane::puppet {

// "S" a sprite holder over the sprite of `name`; "A" and "M" a character and a model holder;
// any other letter, and an asset that does not load, an inert holder that draws nothing.
// Never null.
std::unique_ptr<holder_t> make_holder(char kind, const basic_string_t<char>& name, bool fast_turn,
                                      std::int32_t unique_model, std::int32_t label_scheme, implement_t* node);

} // namespace orvane::puppet

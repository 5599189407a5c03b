#pragma once
// Storage for particles. Effects make and end particles every frame, so the memory of an ended
// particle goes back to a free list of its size and the next particle of that size takes it: once
// an effect has run a few frames, its particles ask nothing of the heap. Built with the address
// sanitizer, every particle takes fresh heap memory so that a use after its end is still caught.
#include <cstddef>

namespace efEffect {

// Memory for one particle object of `size` bytes.
void* take_particle_storage(std::size_t size);
// Ends the use of storage that take_particle_storage gave for the same size; null is ignored.
void give_back_particle_storage(void* storage, std::size_t size);
// False in a build whose storage always comes from the heap (the sanitized one).
bool particle_storage_is_pooled();

} // namespace efEffect

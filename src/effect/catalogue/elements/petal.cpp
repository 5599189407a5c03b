#include "effect/catalogue/elements/petal.h"

namespace efEffect {

bool CPetal::Update(double dt)
{
    const bool going_on = CPrimitive::Update(dt);
    if (age < lifetime)
        path.evaluate(current.position, initial.position, age, lifetime);
    return going_on;
}

} // namespace efEffect

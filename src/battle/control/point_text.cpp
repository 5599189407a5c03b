#include "battle/control/point_text.h"

namespace orvane::battle {

void print_point(std::ostream& out, float x, float y, float z)
{
    out << '(' << x << ',' << y << ',' << z << ')';
}

void print_point(std::ostream& out, float x, float y)
{
    out << '(' << x << ',' << y << ')';
}

void print_point(std::ostream& out, std::int32_t x, std::int32_t y)
{
    out << '(' << x << ',' << y << ')';
}

} // namespace orvane::battle

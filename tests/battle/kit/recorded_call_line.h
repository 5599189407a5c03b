#pragma once
// One recorded call as a line: its name and its arguments as the recording writes them.
#include "battle/presentation/presentation_records.h"
#include "device/sound/voice_entry.h"

#include <sstream>
#include <string>
#include <vector>

namespace orvane::test {

template <typename T>
void write_argument(std::ostringstream& line, const T& argument)
{
    line << ' ' << argument;
}

inline void write_argument(std::ostringstream& line, const std::vector<std::int32_t>& values)
{
    line << " [";
    for (std::size_t i = 0; i < values.size(); ++i)
        line << (i ? " " : "") << values[i];
    line << ']';
}

inline void write_argument(std::ostringstream& line, const std::vector<battle::aura_t>& auras)
{
    line << " [";
    for (std::size_t i = 0; i < auras.size(); ++i)
        line << (i ? " " : "") << auras[i].first << ':' << auras[i].second;
    line << ']';
}

inline void write_argument(std::ostringstream& line, const battle::cell_area_t& area)
{
    line << " (" << area[0] << ',' << area[1] << ',' << area[2] << ',' << area[3] << ')';
}

inline void write_argument(std::ostringstream& line, const std::array<float, 3>& values)
{
    line << " (" << values[0] << ',' << values[1] << ',' << values[2] << ')';
}

inline void write_argument(std::ostringstream& line, const std::array<float, 2>& values)
{
    line << " (" << values[0] << ',' << values[1] << ')';
}

inline void write_argument(std::ostringstream& line, const std::vector<sound::voice_t>& voices)
{
    line << " [";
    for (std::size_t i = 0; i < voices.size(); ++i)
        line << (i ? " " : "") << voices[i].kind << ':' << voices[i].variant << ':' << voices[i].voice;
    line << ']';
}

inline void write_argument(std::ostringstream& line, const battle::voice_params_t& params)
{
    line << " {";
    bool first = true;
    for (const auto& [key, value] : params) {
        line << (first ? "" : " ") << key << '=' << value;
        first = false;
    }
    line << '}';
}

// "{record a b lead duration tail warp}": the step record's three values or "-", the warp's
// serial or "-".
inline void write_argument(std::ostringstream& line, const battle::step_shape_t& shape)
{
    line << " {";
    if (shape.record)
        line << (*shape.record)[0] << ',' << (*shape.record)[1] << ',' << (*shape.record)[2];
    else
        line << '-';
    line << ' ' << shape.length_a << ' ' << shape.length_b << ' ' << shape.lead << ' ' << shape.duration << ' '
         << shape.tail << ' ';
    if (shape.warp)
        line << shape.warp->serial;
    else
        line << '-';
    line << '}';
}

inline void write_argument(std::ostringstream& line, const std::vector<battle::unit_effect_target_t>& targets)
{
    line << " [";
    for (std::size_t i = 0; i < targets.size(); ++i) {
        line << (i ? " " : "") << targets[i].unit;
        write_argument(line, targets[i].box);
    }
    line << ']';
}

inline void write_argument(std::ostringstream& line, const std::vector<std::array<float, 2>>& points)
{
    line << " [";
    for (std::size_t i = 0; i < points.size(); ++i)
        line << (i ? " " : "") << '(' << points[i][0] << ',' << points[i][1] << ')';
    line << ']';
}

// Numbers as the C++ stream writes them: 0.25, 10, 1.5e+06, nan.
template <typename... Args>
std::string call_line(const char* name, const Args&... arguments)
{
    std::ostringstream line;
    line << name;
    (write_argument(line, arguments), ...);
    return line.str();
}

} // namespace orvane::test

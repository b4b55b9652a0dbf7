#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace framework {

// The declared type of a property; it fixes the width of its value in a
// layout record.
enum class PropertyType { Boolean, Int64, FontUnit, Single, Double, String };

using PropertyValue = std::variant<bool, std::int64_t, std::uint8_t, float, double, std::string>;

}  // namespace framework

#pragma once
// The shortest decimal text that reads back as the same float, in fixed notation
// (never an exponent): 1e21 is "1000000000000000000000", 1e-7 is "0.0000001", a whole
// value has no fraction ("3", "-0"), NaN is "NaN" and the infinities "inf" and "-inf".

#include <string>

namespace quarn {

std::string float_text(double value);
std::string float_text(float value);

}  // namespace quarn

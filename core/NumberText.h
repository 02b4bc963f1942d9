#pragma once

#include <string>

namespace core {

// A number joined into a text: a leading blank for zero and above (a minus sign otherwise),
// a full stop as decimal point, no trailing zeros, no zero before the point (0.5 gives " .5"),
// at most `digits` significant digits (7 for single, 15 for double precision), and an
// exponent form "1E+07" where the digits do not reach.
std::string numberText(double value, int digits);
inline std::string singleText(float value) {
    return numberText(value, 7);
}
inline std::string doubleText(double value) {
    return numberText(value, 15);
}

// The same without the leading blank ("plain digits").
std::string plainNumber(double value, int digits = 7);

// Nearest whole number, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
double roundHalfEven(double value);

// Rounded to `places` decimal places, halves to even.
double roundPlaces(double value, int places);

}  // namespace core

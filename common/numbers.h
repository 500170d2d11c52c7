#pragma once
// Whole numbers in this game are rounded half to even wherever a value is read "as a whole
// number"; numbers travel as decimal text in the key files and the catalogue.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// Nearest whole number, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4, -0.5 -> 0).
double RoundHalfEven(double value);

// A decimal number written as text: optional blanks around it, an optional sign, digits with
// an optional fraction. Anything else, or nothing, is not a number.
std::optional<double> ReadNumber(std::string_view text);

// The number rounded half to even when it fits the type; nothing when it is not a number or
// does not fit.
std::optional<int16_t> ReadInt16(std::string_view text);
std::optional<int32_t> ReadInt32(std::string_view text);

// Same, with 0 for text that is not a number or does not fit.
int16_t Int16Or0(std::string_view text);
int32_t Int32Or0(std::string_view text);
double NumberOr0(std::string_view text);

// Saturating conversion of a rounded value to 32 bits.
int32_t ToInt32(double value);

// Exact division of whole numbers, rounded towards minus infinity, towards plus infinity, or
// to the nearest with a half going to the even neighbour. The divisor must be positive. Rules
// that take a decimal share of a stock (5 % of a population) work through these, so that no
// binary fraction tips a result across a whole number.
int64_t FloorDiv(int64_t numerator, int64_t denominator);
int64_t CeilDiv(int64_t numerator, int64_t denominator);
int64_t RoundHalfEvenDiv(int64_t numerator, int64_t denominator);

// The shortest decimal text of a number: "2.5", "-0.75", "300", "162.5".
std::string FormatNumber(double value);

}  // namespace velmora

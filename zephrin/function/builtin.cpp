/*
 * Maps each built-in name to its body through one compile-time table kept sorted by name length. A
 * lookup narrows to the entries whose name has the wanted length with a binary search, then
 * compares those names one by one. Many math bodies are a plain numeric lambda passed to
 * of_number, of_number_pair or number_is, so such a function needs only a lambda and a row.
 */
#include "zephrin/function/builtin.h"

#include "zephrin/function/bits.h"
#include "zephrin/function/choice.h"
#include "zephrin/function/collection.h"
#include "zephrin/function/math.h"
#include "zephrin/function/rounding.h"
#include "zephrin/function/text.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quarn::zephrin {
namespace {

using namespace builtins;

// One table row: the exact name and the plain function pointer that the returned BuiltinFunction
// calls.
struct Entry {
  std::string_view name;
  BuiltinFunction::Body body;
};

// Every built-in, ordered by the length of its name so that a lookup compares only the
// names of the right length.
constexpr std::array<Entry, 49> table{{
    {"if", choose},
    {"min", smallest},
    {"max", largest},
    {"len", length},
    {"shl", shift_left},
    {"shr", shift_right},
    {"ceil", round_up},
    {"floor", round_down},
    {"round", round_nearest},
    {"bitor", bit_or},
    {"typeof", type_of},
    {"bitand", bit_and},
    {"bitxor", bit_xor},
    {"bitnot", bit_not},
    {"contains", contains},
    {"math::ln", of_number<[](double x) { return std::log(x); }>},
    {"str::trim", trim},
    {"str::from", text_of},
    {"math::log", of_number_pair<[](double x, double base) {
       // The logarithm of x to the given base by change of base: for (8, 2), ln 8 / ln 2 gives 3.
       return std::log(x) / std::log(base);
     }>},
    {"math::exp", of_number<[](double x) { return std::exp(x); }>},
    {"math::pow", of_number_pair<[](double base, double power) { return std::pow(base, power); }>},
    {"math::cos", of_number<[](double x) { return std::cos(x); }>},
    {"math::sin", of_number<[](double x) { return std::sin(x); }>},
    {"math::tan", of_number<[](double x) { return std::tan(x); }>},
    {"math::abs", absolute},
    {"math::log2", of_number<[](double x) { return std::log2(x); }>},
    {"math::exp2", of_number<[](double x) { return std::exp2(x); }>},
    {"math::acos", of_number<[](double x) { return std::acos(x); }>},
    {"math::cosh", of_number<[](double x) { return std::cosh(x); }>},
    {"math::asin", of_number<[](double x) { return std::asin(x); }>},
    {"math::sinh", of_number<[](double x) { return std::sinh(x); }>},
    {"math::atan", of_number<[](double x) { return std::atan(x); }>},
    {"math::tanh", of_number<[](double x) { return std::tanh(x); }>},
    {"math::sqrt", of_number<[](double x) { return std::sqrt(x); }>},
    {"math::cbrt", of_number<[](double x) { return std::cbrt(x); }>},
    {"math::log10", of_number<[](double x) { return std::log10(x); }>},
    {"math::acosh", of_number<[](double x) { return std::acosh(x); }>},
    {"math::asinh", of_number<[](double x) { return std::asinh(x); }>},
    {"math::atanh", of_number<inverse_hyperbolic_tangent>},
    {"math::atan2", of_number_pair<[](double y, double x) { return std::atan2(y, x); }>},
    {"math::hypot", of_number_pair<[](double x, double y) { return std::hypot(x, y); }>},
    {"contains_any", contains_any},
    {"math::is_nan", number_is<[](double x) { return std::isnan(x); }>},
    {"str::substring", substring},
    {"math::is_finite", number_is<[](double x) { return std::isfinite(x); }>},
    {"math::is_normal", number_is<[](double x) { return std::isnormal(x); }>},
    {"str::to_lowercase", to_lowercase},
    {"str::to_uppercase", to_uppercase},
    {"math::is_infinite", number_is<[](double x) { return std::isinf(x); }>},
}};

// Compares lengths only, so entries of equal length count as equivalent in any order; this is what
// lets equal_range gather every name of one length.
constexpr bool shorter(const Entry& a, const Entry& b) { return a.name.size() < b.name.size(); }

// Checked at compile time: a row out of length order stops the build. So does an array size larger
// than the rows given, since it leaves empty-named rows at the end.
static_assert(std::is_sorted(table.begin(), table.end(), shorter));

}  // namespace

std::optional<BuiltinFunction> builtin_function(std::string_view name) {
  // Only the name's length matters to shorter, so the probe needs no body.
  const Entry wanted{name, nullptr};
  auto [first, last] = std::equal_range(table.begin(), table.end(), wanted, shorter);
  // For "min" the range holds the five three-letter rows, each compared in full; a name with no
  // row of its length gives an empty range.
  for (auto entry = first; entry != last; ++entry) {
    if (entry->name == name) return BuiltinFunction(entry->body);
  }
  return std::nullopt;
}

}  // namespace quarn::zephrin

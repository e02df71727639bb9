#pragma once
// Names of keys and values as the registry treats them: any valid UTF-8 text
// without NUL characters, compared without regard to case.

#include <string>
#include <string_view>

namespace quarn::registry {

// Whether `name` can name a value: valid UTF-8 holding no NUL character.
bool is_valid_name(std::string_view name);

// The case-folded form of a valid name: two names are the same name when their
// folded forms are equal.
std::string folded_name(std::string_view name);

// Whether two valid names are the same name, compared by the Unicode case folding
// of each character (so "Seconds" and "SECONDS" are one name).
bool same_name(std::string_view a, std::string_view b);

}  // namespace quarn::registry

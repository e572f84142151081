#pragma once
// libplist parses binary property lists recursively: a small file of deeply
// nested arrays (about 1 MB for 140 000 levels) overflows the stack. This
// walk over the object table, with an explicit stack, refuses such files
// before libplist sees them.
#include <cstddef>
#include <string_view>

inline constexpr std::size_t kKTMaximumPropertyListDepth = 32;

// True when `bytes` is not a binary property list (nothing to check), or is
// one whose containers nest at most `maxDepth` deep with every reference
// inside the file. False for a binary list that is malformed or too deep.
bool KTBinaryPropertyListIsSafe(std::string_view bytes,
                                std::size_t maxDepth = kKTMaximumPropertyListDepth);

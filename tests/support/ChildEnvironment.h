#pragma once
// Environment and argument lists for child processes started with
// posix_spawn by the tests.
#include <string>
#include <vector>

// The environment of this process with `overrides` ("NAME=value") put in.
std::vector<std::string> environmentWith(const std::vector<std::string>& overrides);

// The null-terminated pointer array that posix_spawn takes; the strings must
// outlive it.
std::vector<char*> pointers(std::vector<std::string>& strings);

#pragma once
// --check-config FILE: the remote-configuration linter run from the command line.

#include <cstdio>
#include <string>

namespace bouncefold_app {

// Prints a "key: problem" line per problem to `out` (a file that cannot be read: one line to
// `err`) and answers the exit code: 0 clean, 1 problems, 2 unreadable.
int RunConfigCheck(const std::string& path, std::FILE* out = stdout, std::FILE* err = stderr);

}  // namespace bouncefold_app

/*
 * Runs the linter on one configuration file and turns its result into printed lines and an exit
 * code.
 */
#include "config_check.h"

#include "remote/remote_config_lint.h"

namespace bouncefold_app {

int RunConfigCheck(const std::string& path, std::FILE* out, std::FILE* err) {
    const Game::RemoteConfigLintResult lint = Game::LintRemoteConfigFile(path);
    if (!lint.readable) {
        std::fprintf(err, "bouncefold: %s\n", lint.error.c_str());
        return 2;
    }
    for (const Game::RemoteConfigProblem& problem : lint.problems) {
        std::fprintf(out, "%s: %s\n", problem.key.c_str(), problem.problem.c_str());
    }
    // The totals go to err, so that out carries nothing but the problem lines and can be piped or
    // compared.
    std::fprintf(err, "bouncefold: %s: %zu keys, %zu problems\n", path.c_str(), lint.memberCount,
                 lint.problems.size());
    return lint.problems.empty() ? 0 : 1;
}

}  // namespace bouncefold_app

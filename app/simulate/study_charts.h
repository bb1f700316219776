#pragma once
// The study's charts, drawn by gnuplot into SVG files a designer can open in any browser:
//   progress.svg  the level number reached over the levels played (median, quartile band)
//   money.svg     money_total over the levels played (median, quartile band)
//   winrate.svg   the win rate per level number
// one curve per remote-configuration variant. The data and the gnuplot script are kept in
// charts/ beside them, so a chart can be redrawn or restyled by hand.

#include <filesystem>
#include <string>

#include "simulate/study_summary.h"

namespace bouncefold_app::simulate {

enum class ChartsOutcome { Drawn, NoGnuplot, Failed };

// Draws the charts into `folder`; on NoGnuplot or Failed, `message` says why in words.
ChartsOutcome DrawStudyCharts(const StudySummary& summary, const std::filesystem::path& folder, std::string& message);

}  // namespace bouncefold_app::simulate

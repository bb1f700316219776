/*
 * Turns a study summary into three SVG charts by way of gnuplot. The points go into data files
 * first, then one script naming those files is written, and last gnuplot runs on it inside
 * charts/. DataFile names the files for both the writer and the script, which keeps the two in
 * step. The first step that fails ends the work, and what was written before it stays on disk.
 */
#include "simulate/study_charts.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "simulate/child_process.h"

namespace bouncefold_app::simulate {
namespace {

// A variant's name as a chart title: file stems may hold anything, the script gets only
// letters, digits and a few marks (never a quote that could end gnuplot's string).
std::string TitleText(const std::string& name) {
    std::string title;
    for (char c : name) {
        // Tested byte by byte, so a letter of two UTF-8 bytes becomes two question marks.
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == ' ' || c == '-' || c == '_' || c == '.' || c == '+';
        title += plain ? c : '?';
    }
    return title.empty() ? "?" : title;
}

// Named by position, not by variant name, since a name may hold characters unfit for a path or the
// script: variant 0 of "money" is money-1.dat.
std::string DataFile(const std::string& chart, size_t variant) {
    std::string name = chart;
    name += '-';
    name += std::to_string(variant + 1);
    name += ".dat";
    return name;
}

bool WriteData(const std::filesystem::path& folder, const std::string& chart,
               const std::vector<VariantSeries>& series) {
    for (size_t v = 0; v < series.size(); ++v) {
        std::ofstream out(folder / DataFile(chart, v));
        for (const auto& point : series[v].points) {
            // One point per line with spaces between its values, which gnuplot reads as columns 1,
            // 2, 3 and so on.
            for (size_t i = 0; i < point.size(); ++i) out << (i ? " " : "") << point[i];
            out << "\n";
        }
        if (!out) return false;
    }
    return true;
}

// A chart with one median line and quartile band per variant.
void BandChart(std::ostream& script, const std::string& chart, const std::string& title, const std::string& yLabel,
               const std::vector<VariantSeries>& series) {
    script << "set output '../" << chart << ".svg'\nset title '" << title << "'\nset xlabel 'levels played'\n"
           << "set ylabel '" << yLabel << "'\nplot ";
    for (size_t v = 0; v < series.size(); ++v) {
        const std::string file = DataFile(chart, v);
        // Columns are x, first quartile, median, third quartile: 1:2:4 fills the band between the
        // quartiles and 1:3 draws the median over it. Both take colour v + 1, and notitle leaves
        // the variant a single legend entry.
        script << (v ? ", " : "") << "'" << file << "'" << " using 1:2:4 with filledcurves fs transparent solid 0.2 lc " << v + 1
               << " notitle, '" << file << "' using 1:3 with linespoints lw 2 lc " << v + 1 << " title '"
               << TitleText(series[v].variant) << " (median, quartiles)'";
    }
    script << "\n";
}

}  // namespace

ChartsOutcome DrawStudyCharts(const StudySummary& summary, const std::filesystem::path& folder, std::string& message) {
    const auto charts = folder / "charts";
    std::error_code ec;
    std::filesystem::create_directories(charts, ec);
    // A folder that already exists is no error, so a study can be drawn again into the same place.
    if (ec || !WriteData(charts, "progress", summary.progress) || !WriteData(charts, "money", summary.money) ||
        !WriteData(charts, "winrate", summary.winRate)) {
        message = "cannot write the chart data into " + charts.string();
        return ChartsOutcome::Failed;
    }
    std::ostringstream script;
    // With noenhanced, gnuplot prints the underscore in money_total as it is instead of making a
    // subscript.
    script << "set terminal svg size 960,540 dynamic noenhanced background '#ffffff'\nset grid\nset key left top\n";
    BandChart(script, "progress", "Progress: level reached", "level", summary.progress);
    BandChart(script, "money", "Money over levels", "money_total", summary.money);
    // The fixed yrange stays in force for later plots in the script, so this chart comes after the
    // two that scale themselves.
    script << "set output '../winrate.svg'\nset title 'Win rate per level'\nset xlabel 'level'\n"
           << "set ylabel 'win rate'\nset yrange [0:1.05]\nplot ";
    for (size_t v = 0; v < summary.winRate.size(); ++v) {
        script << (v ? ", " : "") << "'" << DataFile("winrate", v) << "' using 1:2 with linespoints lw 2 lc " << v + 1
               << " title '" << TitleText(summary.winRate[v].variant) << "'";
    }
    script << "\n";
    {
        // The inner scope closes the stream, so the whole script is on disk before gnuplot reads
        // it.
        std::ofstream out(charts / "charts.gp");
        out << script.str();
        if (!out) {
            message = "cannot write " + (charts / "charts.gp").string();
            return ChartsOutcome::Failed;
        }
    }
    // gnuplot runs in charts/, so the script names its files plainly whatever the folder is called.
    std::string error;
    const pid_t pid = StartProcess("gnuplot", {"charts.gp"}, charts / "gnuplot.log", true, error, charts);
    if (pid < 0) {
        // The match is on the exact text StartProcess leaves in `error`; any other text is quoted
        // in the message. Both cases answer NoGnuplot.
        message = error == "not found" ? "gnuplot is not installed (Debian: gnuplot-nox); the charts are skipped"
                                       : "gnuplot could not start (" + error + "); the charts are skipped";
        return ChartsOutcome::NoGnuplot;
    }
    // The script draws progress, money and win rate in turn, so a failure midway can leave the
    // earlier charts in place.
    if (const int code = WaitForProcess(pid); code != 0) {
        message = "gnuplot failed (exit " + std::to_string(code) + ", see " + (charts / "gnuplot.log").string() +
                  "); the charts may be missing";
        return ChartsOutcome::Failed;
    }
    return ChartsOutcome::Drawn;
}

}  // namespace bouncefold_app::simulate

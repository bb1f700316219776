/*
 * Condenses a study's report lines into per-level, per-progress and per-player tables and the
 * curves for the charts. Rows are first grouped by variant; Levels, Progress and Players then
 * regroup each variant's rows by their own key and fill a CSV and a markdown table together.
 * Levels and Progress also append curves to the caller's StudySummary, which is not cleared here,
 * so it should arrive empty. Files are written only once all tables are built.
 */
#include "simulate/study_summary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace bouncefold_app::simulate {
namespace {

// Each name serves twice: as the end of the source column ("upgrades.Income") and as part of the
// summary's headers.
const char* const kUpgrades[] = {"Income", "Level", "Shield", "Power"};
// Pairs of the column given to CellValue and the prefix of the output headers. "won" is no plain
// column: CellValue derives it from "result".
const char* const kPerPlayer[][2] = {
    {"ads.interstitials", "interstitials"},     {"ads.rewarded_offered", "rewarded_offered"},
    {"ads.rewarded_finished", "rewarded_finished"}, {"ads.rewards_granted", "rewards_granted"},
    {"offers_shown", "offers_shown"},           {"offers_accepted", "offers_accepted"},
    {"money_spent", "money_spent"},             {"won", "levels_won"}};

// The number in a cell, or 0 unless the whole text is one finite number: "12" gives 12, while
// "12x", "nan" and an empty cell give 0. Such zeros still count in the means and quartiles.
double Value(const std::string& text) {
    if (text.empty()) return 0.0;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return end && *end == '\0' && std::isfinite(value) ? value : 0.0;
}

std::string Fixed(double value, int decimals = 2) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

double Mean(const std::vector<double>& values) {
    double sum = 0;
    for (double v : values) sum += v;
    return values.empty() ? 0.0 : sum / static_cast<double>(values.size());
}

// A CSV and the markdown table beside it, written row by row.
struct TwoTables {
    std::ostringstream csv, md;
    void Header(const std::vector<std::string>& columns) {
        for (size_t i = 0; i < columns.size(); ++i) {
            csv << (i ? "," : "") << columns[i];
            md << "| " << columns[i] << " ";
        }
        csv << "\n";
        md << "|\n";
        // Markdown needs this rule under the header, with one mark per column, to show the lines
        // as a table.
        for (size_t i = 0; i < columns.size(); ++i) md << "|---";
        md << "|\n";
    }
    // Cells go out by position and their number is not checked against Header, so a new column
    // must be added at the same place in both.
    void Row(const std::vector<std::string>& cells) {
        for (size_t i = 0; i < cells.size(); ++i) {
            // Variant names are file stems: a comma or quote is quoted as in the players' table.
            csv << (i ? "," : "") << CsvField(cells[i]);
            md << "| " << cells[i] << " ";
        }
        csv << "\n";
        md << "|\n";
    }
};

// The row numbers index the ReportTable they were grouped from and mean nothing for another table.
struct VariantRows {
    std::string name;
    std::vector<size_t> rows;
};

std::vector<VariantRows> ByVariant(const ReportTable& table) {
    std::vector<VariantRows> variants;
    std::map<std::string, size_t> index;
    for (size_t row = 0; row < table.rows(); ++row) {
        const std::string& name = table.Cell(row, "variant");
        // emplace leaves a known name alone, so the map keeps each variant's place in the vector
        // and variants stay in order of first appearance: rows a, b, a give a {0, 2} and b {1}.
        auto [at, added] = index.emplace(name, variants.size());
        if (added) variants.push_back({name, {}});
        variants[at->second].rows.push_back(row);
    }
    return variants;
}

// A line without a mode counts as main. Only Levels filters by this; Progress and Players take
// lines of every mode.
bool IsMainLine(const ReportTable& table, size_t row) {
    const std::string& mode = table.Cell(row, "mode");
    return mode.empty() || mode == "main";
}

// Reads a measure as a number, whether it is stored as one or not: "won" is 1 or 0, so that sums
// count wins, and "offers_shown" is a list of names joined by '|'.
double CellValue(const ReportTable& table, size_t row, const std::string& column) {
    if (column == "won") return table.Cell(row, "result") == "win" ? 1.0 : 0.0;
    if (column == "offers_shown") {
        const std::string& names = table.Cell(row, column);
        // Names are one more than the bars between them: "a|b|c" has two bars and counts 3. An
        // empty cell must be caught first, or it would count as 1.
        return names.empty() ? 0.0 : static_cast<double>(std::count(names.begin(), names.end(), '|') + 1);
    }
    return Value(table.Cell(row, column));
}

// Appends first quartile, median and third quartile, the order in which the headers list them.
void QuartileCells(std::vector<double> values, std::vector<std::string>& cells) {
    cells.push_back(Fixed(Quantile(values, 0.25)));
    cells.push_back(Fixed(Quantile(values, 0.5)));
    cells.push_back(Fixed(Quantile(values, 0.75)));
}

void Levels(const ReportTable& table, const std::vector<VariantRows>& variants, TwoTables& out,
            StudySummary& summary) {
    std::vector<std::string> header{"variant", "level", "lines", "win_rate", "money_total_q1", "money_total_median",
                                    "money_total_q3"};
    for (const char* upgrade : kUpgrades) {
        for (const char* part : {"_q1", "_median", "_q3"}) header.push_back(std::string("upgrades.") + upgrade + part);
    }
    out.Header(header);
    for (const VariantRows& variant : variants) {
        std::map<long long, std::vector<size_t>> levels;
        for (size_t row : variant.rows) {
            // The level is rounded to a whole number for the key, and the map keeps levels
            // ascending for both table and curve. A line with no readable level falls under level
            // 0.
            if (IsMainLine(table, row)) levels[std::llround(Value(table.Cell(row, "level")))].push_back(row);
        }
        VariantSeries rate{variant.name, {}};
        for (const auto& [level, rows] : levels) {
            double wins = 0;
            std::vector<double> money;
            for (size_t row : rows) {
                wins += CellValue(table, row, "won");
                money.push_back(CellValue(table, row, "money_total"));
            }
            // A level exists here only because some row was put under it, so the divisor is at
            // least 1. Three wins in four lines give 0.750.
            const double winRate = wins / static_cast<double>(rows.size());
            std::vector<std::string> cells{variant.name, std::to_string(level), std::to_string(rows.size()),
                                           Fixed(winRate, 3)};
            QuartileCells(money, cells);
            for (const char* upgrade : kUpgrades) {
                std::vector<double> levelsOf;
                for (size_t row : rows) levelsOf.push_back(CellValue(table, row, std::string("upgrades.") + upgrade));
                QuartileCells(levelsOf, cells);
            }
            out.Row(cells);
            rate.points.push_back({static_cast<double>(level), winRate});
        }
        // Added even when the variant has no main-mode line, so a variant has the same position,
        // and thus the same colour, in all three charts.
        summary.winRate.push_back(std::move(rate));
    }
}

void Progress(const ReportTable& table, const std::vector<VariantRows>& variants, TwoTables& out,
              StudySummary& summary) {
    out.Header({"variant", "played", "players", "level_q1", "level_median", "level_q3", "money_total_q1",
                "money_total_median", "money_total_q3"});
    for (const VariantRows& variant : variants) {
        std::map<long long, std::vector<size_t>> played;
        // Grouped by the "line" column, not by level number, so players who repeat or skip levels
        // are still compared after equally many levels played.
        for (size_t row : variant.rows) played[std::llround(Value(table.Cell(row, "line")))].push_back(row);
        VariantSeries progress{variant.name, {}}, money{variant.name, {}};
        for (const auto& [line, rows] : played) {
            std::vector<double> levels, totals;
            for (size_t row : rows) {
                levels.push_back(CellValue(table, row, "level"));
                totals.push_back(CellValue(table, row, "money_total"));
            }
            // The row count stands as the number of players, which holds as long as a player has
            // one row per line number. It shrinks where players stopped early, so later quartiles
            // rest on fewer of them.
            std::vector<std::string> cells{variant.name, std::to_string(line), std::to_string(rows.size())};
            QuartileCells(levels, cells);
            QuartileCells(totals, cells);
            out.Row(cells);
            const double x = static_cast<double>(line);
            // x, q1, median, q3 is the column order the band charts read. The points keep full
            // values; only the table cells are rounded.
            progress.points.push_back({x, Quantile(levels, 0.25), Quantile(levels, 0.5), Quantile(levels, 0.75)});
            money.points.push_back({x, Quantile(totals, 0.25), Quantile(totals, 0.5), Quantile(totals, 0.75)});
        }
        summary.progress.push_back(std::move(progress));
        summary.money.push_back(std::move(money));
    }
}

void Players(const ReportTable& table, const std::vector<VariantRows>& variants, TwoTables& out) {
    std::vector<std::string> header{"variant", "players", "levels_played_mean"};
    for (const auto& measure : kPerPlayer) {
        header.push_back(std::string(measure[1]) + "_mean");
        header.push_back(std::string(measure[1]) + "_median");
    }
    out.Header(header);
    for (const VariantRows& variant : variants) {
        std::map<long long, std::vector<size_t>> players;
        for (size_t row : variant.rows) players[std::llround(Value(table.Cell(row, "player")))].push_back(row);
        std::vector<double> played;
        // A player's row count is the number of levels played.
        for (const auto& [player, rows] : players) played.push_back(static_cast<double>(rows.size()));
        std::vector<std::string> cells{variant.name, std::to_string(players.size()), Fixed(Mean(played))};
        for (const auto& measure : kPerPlayer) {
            std::vector<double> sums;
            // Sums per player come first, then mean and median over the players, so heavy players
            // do not weigh more in the median. A player with none of a measure adds a 0: sums 0, 0
            // and 6 give mean 2.00 and median 0.00.
            for (const auto& [player, rows] : players) {
                double sum = 0;
                for (size_t row : rows) sum += CellValue(table, row, measure[0]);
                sums.push_back(sum);
            }
            cells.push_back(Fixed(Mean(sums)));
            cells.push_back(Fixed(Quantile(sums, 0.5)));
        }
        out.Row(cells);
    }
}

bool WriteText(const std::filesystem::path& file, const std::string& text, std::string& error) {
    // Binary mode keeps line ends the same on every platform.
    std::ofstream out(file, std::ios::binary);
    out << text;
    // Closing before the test flushes the buffer, so a write that fails only then, as on a full
    // disk, is still reported.
    out.close();
    if (!out) error = "cannot write " + file.string();
    return static_cast<bool>(out);
}

}  // namespace

// Takes a copy because it sorts; callers keep their order. For 10, 20, 40, 80 and q = 0.25 the
// rank is 0.75, giving 10 + (20 - 10) * 0.75 = 17.5.
double Quantile(std::vector<double> values, double q) {
    // Without this, size() - 1 would wrap around for an empty list.
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const double rank = q * static_cast<double>(values.size() - 1);
    const size_t below = static_cast<size_t>(std::floor(rank));
    // At q = 1 `below` is already the last index, so `above` is held there and no read goes past
    // the end.
    const size_t above = std::min(values.size() - 1, below + 1);
    return values[below] + (values[above] - values[below]) * (rank - static_cast<double>(below));
}

bool WriteStudySummary(const ReportTable& table, const std::filesystem::path& folder, StudySummary& summary,
                       std::string& error) {
    const auto variants = ByVariant(table);
    TwoTables levels, progress, players;
    Levels(table, variants, levels, summary);
    Progress(table, variants, progress, summary);
    Players(table, variants, players);
    const std::string markdown = "# Simulation summary\n\n## Per player\n\n" + players.md.str() +
                                 "\n## Per level\n\n" + levels.md.str() + "\n## Per level played\n\n" +
                                 progress.md.str();
    // && stops at the first file that fails, so `error` names that one; files written earlier
    // stay, and `summary` is filled either way.
    return WriteText(folder / "summary_levels.csv", levels.csv.str(), error) &&
           WriteText(folder / "summary_progress.csv", progress.csv.str(), error) &&
           WriteText(folder / "summary_players.csv", players.csv.str(), error) &&
           WriteText(folder / "summary.md", markdown, error);
}

}  // namespace bouncefold_app::simulate

#pragma once
// ReportTable: the simulator's table of report lines, one row per played level, written and
// read as CSV (RFC 4180: a field with a comma, quote or line break is quoted, quotes doubled).
// A report line's nested members are flattened into columns named "upgrades.Level",
// "ads.interstitials"; lists are joined with '|'; null is the empty field.

#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace bouncefold_app::simulate {

using Cells = std::vector<std::pair<std::string, std::string>>;  // column name, text; in order

// `text` as a CSV field: quoted (quotes doubled) when it holds a comma, quote or line break.
std::string CsvField(const std::string& text);

// The cells of one report line (a JSON object), in the line's member order.
Cells FlattenReportLine(const nlohmann::ordered_json& line);

class ReportTable {
public:
    // Appends a row; a column the table lacks is added after the others (earlier rows leave
    // it empty).
    void Add(const Cells& cells);
    const std::vector<std::string>& columns() const { return _columns; }
    size_t rows() const { return _rows.size(); }
    // The text in `row` under `column` ("" when the table or the row lacks it).
    const std::string& Cell(size_t row, const std::string& column) const;
    // Sorts the rows by variant (in the order the variants first appear), player, then line:
    // slices of a study merged come out in the order of the whole run.
    void SortByPlayer();
    // Appends every row of `other` (columns matched by name).
    void Append(const ReportTable& other);

    void WriteCsv(std::ostream& out) const;
    // Replaces the table with the CSV in `in`; false (with `error`) for a malformed file.
    bool ReadCsv(std::istream& in, std::string& error);

private:
    int ColumnIndex(const std::string& column) const;
    int AddColumn(const std::string& column);

    std::vector<std::string> _columns;
    std::vector<std::vector<std::string>> _rows;
};

}  // namespace bouncefold_app::simulate

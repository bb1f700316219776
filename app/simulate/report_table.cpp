/*
 * Turns JSON report lines into rows of text and moves them between memory and CSV.
 * FlattenReportLine makes name and text pairs, and Add places them by column name, widening the
 * table as new names turn up. Rows may therefore be shorter than the column list, and the code
 * that reads them treats a missing cell as empty text. ReadCsv and WriteCsv share the quoting
 * rules held in ReadRecord and CsvField, so a written table can be read back.
 */
#include "simulate/report_table.h"

#include <algorithm>
#include <istream>
#include <map>
#include <ostream>

#include <nlohmann/json.hpp>

namespace bouncefold_app::simulate {
namespace {

// Strings come out without JSON quotes, while numbers and booleans use their JSON spelling. Lists
// recurse, so [[1,2],3] becomes "1|2|3"; an object inside a list stays JSON text.
std::string TextOf(const nlohmann::ordered_json& value) {
    if (value.is_null()) return "";
    if (value.is_string()) return value.get<std::string>();
    if (value.is_array()) {
        std::string joined;
        for (size_t i = 0; i < value.size(); ++i) joined += (i ? "|" : "") + TextOf(value[i]);
        return joined;
    }
    return value.dump();
}

// The prefix grows by one name and a dot per level: {"ads":{"shown":2}} gives the cell "ads.shown"
// with "2". An empty nested object adds no cell.
void Flatten(const std::string& prefix, const nlohmann::ordered_json& object, Cells& cells) {
    for (const auto& [name, value] : object.items()) {
        if (value.is_object()) {
            Flatten(prefix + name + ".", value, cells);
        } else {
            cells.emplace_back(prefix + name, TextOf(value));
        }
    }
}

// One CSV record from `in` into `fields`; false at the end of the input. `error` set for an
// unclosed quote.
bool ReadRecord(std::istream& in, std::vector<std::string>& fields, std::string& error) {
    fields.clear();
    // Checked before anything is read, so the line break that ends the last record does not
    // produce an extra empty one.
    if (in.peek() == std::char_traits<char>::eof()) return false;
    std::string field;
    bool quoted = false;
    for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get()) {
        if (quoted) {
            // Two quotes inside a quoted field stand for one, and the second must be consumed here
            // or it would close the field: "a""b" reads as a"b.
            if (c == '"' && in.peek() == '"') {
                field += '"';
                in.get();
            } else if (c == '"') {
                quoted = false;
            } else {
                field += static_cast<char>(c);
            }
        } else if (c == '"' && field.empty()) {
            quoted = true;
        } else if (c == ',') {
            fields.push_back(std::move(field));
            field.clear();
        } else if (c == '\n') {
            // Reached only outside quotes; a line break within a quoted field is kept as text.
            break;
        } else if (c != '\r') {
            field += static_cast<char>(c);
        }
    }
    // `error` is set here but never cleared, so callers must pass it in empty to tell a good
    // record from a bad one.
    if (quoted) error = "a quoted field is not closed";
    fields.push_back(std::move(field));
    return true;
}

// Text that does not start with a number, or overflows, counts as 0, so sorting never throws.
long long Number(const std::string& text) {
    try {
        return std::stoll(text);
    } catch (...) {
        return 0;
    }
}

}  // namespace

std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

Cells FlattenReportLine(const nlohmann::ordered_json& line) {
    Cells cells;
    if (line.is_object()) Flatten("", line, cells);
    return cells;
}

int ReportTable::ColumnIndex(const std::string& column) const {
    const auto found = std::find(_columns.begin(), _columns.end(), column);
    return found == _columns.end() ? -1 : static_cast<int>(found - _columns.begin());
}

int ReportTable::AddColumn(const std::string& column) {
    const int index = ColumnIndex(column);
    if (index >= 0) return index;
    _columns.push_back(column);
    return static_cast<int>(_columns.size()) - 1;
}

void ReportTable::Add(const Cells& cells) {
    // Starts at the current width, so columns these cells do not name stay empty. A name given
    // twice keeps the later text.
    std::vector<std::string> row(_columns.size());
    for (const auto& [column, text] : cells) {
        const size_t index = static_cast<size_t>(AddColumn(column));
        if (row.size() <= index) row.resize(index + 1);
        row[index] = text;
    }
    _rows.push_back(std::move(row));
}

const std::string& ReportTable::Cell(size_t row, const std::string& column) const {
    // A static, because the result is a reference and must outlive the call.
    static const std::string kEmpty;
    const int index = ColumnIndex(column);
    if (index < 0 || row >= _rows.size() || static_cast<size_t>(index) >= _rows[row].size()) return kEmpty;
    return _rows[row][static_cast<size_t>(index)];
}

void ReportTable::SortByPlayer() {
    const int variant = ColumnIndex("variant"), player = ColumnIndex("player"), line = ColumnIndex("line");
    const auto at = [](const std::vector<std::string>& row, int index) -> std::string {
        return index >= 0 && static_cast<size_t>(index) < row.size() ? row[static_cast<size_t>(index)] : "";
    };
    std::map<std::string, size_t> variantOrder;
    // emplace ignores a variant already present, so each gets the rank of its first appearance:
    // rows b, a, b give b = 0 and a = 1.
    for (const auto& row : _rows) variantOrder.emplace(at(row, variant), variantOrder.size());
    std::stable_sort(_rows.begin(), _rows.end(), [&](const auto& a, const auto& b) {
        const auto key = [&](const auto& row) {
            // Player and line are compared as numbers; as text, player 10 would come before player
            // 9.
            return std::make_tuple(variantOrder[at(row, variant)], Number(at(row, player)), Number(at(row, line)));
        };
        return key(a) < key(b);
    });
}

void ReportTable::Append(const ReportTable& other) {
    for (size_t row = 0; row < other._rows.size(); ++row) {
        Cells cells;
        // Going through named cells lets the two tables hold their columns in different orders.
        // Columns come over with the rows, so a table without rows adds nothing.
        for (size_t c = 0; c < other._columns.size() && c < other._rows[row].size(); ++c) {
            cells.emplace_back(other._columns[c], other._rows[row][c]);
        }
        Add(cells);
    }
}

void ReportTable::WriteCsv(std::ostream& out) const {
    for (size_t c = 0; c < _columns.size(); ++c) out << (c ? "," : "") << CsvField(_columns[c]);
    out << "\n";
    for (const auto& row : _rows) {
        // Short rows are padded to the header's width, which ReadCsv insists on.
        for (size_t c = 0; c < _columns.size(); ++c) out << (c ? "," : "") << CsvField(c < row.size() ? row[c] : "");
        out << "\n";
    }
}

bool ReportTable::ReadCsv(std::istream& in, std::string& error) {
    _columns.clear();
    _rows.clear();
    std::vector<std::string> fields;
    if (!ReadRecord(in, fields, error) || !error.empty()) {
        if (error.empty()) error = "the file is empty (no header line)";
        return false;
    }
    _columns = fields;
    // The header was record 1, so data records count from 2. A failure leaves the rows read so far
    // in the table.
    for (int record = 2; ReadRecord(in, fields, error); ++record) {
        if (!error.empty() || fields.size() != _columns.size()) {
            error = "line " + std::to_string(record) + ": " +
                    (error.empty() ? std::to_string(fields.size()) + " fields under " +
                                         std::to_string(_columns.size()) + " columns"
                                   : error);
            return false;
        }
        _rows.push_back(fields);
    }
    return true;
}

}  // namespace bouncefold_app::simulate

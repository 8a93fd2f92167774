/*
 * Keeps a sheet's rows within the caps of sheet_reading.h, caps the text of a cell, spells column
 * letters and words the note for a picture linked from outside the workbook. Rows appends each row
 * it is given, in sheet order, to the Table it was built on, and counts bytes_ across all calls.
 * HideColumns must come before the Add calls, since each Add checks the hidden columns. Finish
 * must come after the last Add, as it writes the note on hidden rows.
 */
#include "sheet_reading.h"

#include <algorithm>

#include "translate.h"
#include "utf8_text.h"

namespace verakel::sheets {

void Append(QString& text, QStringView more) {
    // The cap is counted in QString's UTF-16 units: with 10 units left under it, only the first 10
    // units of more are added, and once text reaches the cap nothing is added.
    constexpr auto kMost = static_cast<qsizetype>(kMostTextBytes);
    if (text.size() < kMost) {
        text += more.left(kMost - text.size());
    }
}

std::string LinkedPictureNote(const std::string& target) {
    return Fill(Tr("Converter",
                   "its picture is a link to %1, outside the workbook: left out (insert the "
                   "picture itself, not a link)"),
                {target});
}

std::string ColumnName(std::size_t column) {
    std::string letters;
    // Bijective base 26: column 0 gives n = 1, so "A"; column 26 gives n = 27, so 'A' and then n =
    // 1, 'A', which makes "AA".
    for (std::size_t n = column + 1; n > 0; n = (n - 1) / 26) {
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    }
    return letters;
}

void Rows::Add(TableRow row, long long repeats, bool hidden) {
    const bool content =
        !row.formulas.empty() || std::any_of(row.cells.begin(), row.cells.end(),
                                             [](const std::string& cell) { return !cell.empty(); });
    if (hidden) {
        // Only hidden rows with content are named, and at most 1000 of their line numbers are
        // kept.
        if (content && hiddenRows_.size() < 1000) {
            hiddenRows_.push_back(row.line);
        }
        return;
    }
    // Hidden columns are kept: one may hold the right answers.
    for (const std::size_t column : hiddenColumns_) {
        if (column < row.cells.size() &&
            (!row.cells[column].empty() || row.formulas.count(column) > 0)) {
            table_.hidden.insert(column);
        }
    }
    // Trailing empty cells go, unless a formula stands in them, so that rows end where their
    // content does.
    while (!row.cells.empty() && row.cells.back().empty() &&
           row.formulas.count(row.cells.size() - 1) == 0) {
        row.cells.pop_back();
    }
    if (row.cells.empty() && row.broken.empty() && row.formulas.empty() && !row.pictureData) {
        return;
    }
    // The texts count against the table's cap; a pasted picture has caps
    // of its own.
    std::size_t size = 0;
    for (const std::string& cell : row.cells) {
        size += cell.size();
    }
    for (long long i = 0; i < repeats; ++i) {
        // Once either cap is reached, this repeat and all later ones are only counted: with
        // repeats 5 stopping at i = 2, 3 is added to moreRows. The count is held at 1,000,000,000
        // so it fits an int.
        if (table_.rows.size() >= kMostRows || bytes_ + size > kMostTableBytes) {
            table_.moreRows =
                static_cast<int>(std::min<long long>(table_.moreRows + repeats - i, 1'000'000'000));
            return;
        }
        bytes_ += size;
        TableRow copy = row;
        copy.line = row.line + static_cast<int>(i);
        table_.rows.push_back(std::move(copy));
    }
}

void Rows::Finish() {
    if (!hiddenRows_.empty()) {
        std::vector<std::string> names;
        for (const int row : hiddenRows_) {
            names.push_back(std::to_string(row));
        }
        table_.notes.push_back(Fill(Tr("Converter", "hidden in the sheet, left out: row(s) %1",
                                       nullptr, Count(names.size())),
                                    {ListInWords(names)}));
    }
}

}  // namespace verakel::sheets

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "spreadsheet.h"

namespace verakel::table_header {

// The header of a table of questions: the names of its columns, in one row
// or two, in the languages teachers write them in.

enum class Role { None, Question, Choice, Answer, Picture, Other };

struct ColumnRole {
    Role role = Role::None;
    int choice = -1;  // with Choice: 0 to 3
};

// What a column's name says it holds.
ColumnRole RoleOfName(std::string_view cell);

// Where each part of a question stands in a row.
struct Columns {
    std::size_t question = 0;
    std::array<std::size_t, 4> choices = {1, 2, 3, 4};
    std::optional<std::size_t> answer = 5;
    std::optional<std::size_t> picture = 6;
    bool named = false;                // by a header row
    std::vector<std::size_t> unnamed;  // columns without a name, not taken
    std::vector<std::size_t> others;   // columns named for no part of a question
    std::vector<std::string> names;    // the header's cells, by column
};

// The columns a header row names; nothing when it is no header.
std::optional<Columns> ColumnsNamed(const std::vector<std::string>& cells);

// The header: the first row, or one after a title or a note, that names
// the columns; or two rows that name them together.
struct Header {
    Columns columns;
    std::size_t first = 0;  // its place among the rows
    std::size_t rows = 0;   // 1 or 2
};
std::optional<Header> FindHeader(const std::vector<const TableRow*>& rows);

// Whether the first column holds running numbers (1, 2, 3 ...) before
// rows of questions, as a sheet without a header often has.
bool LeadingNumbers(const std::vector<const TableRow*>& rows);

}  // namespace verakel::table_header

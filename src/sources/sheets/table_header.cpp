#include "table_header.h"

#include <algorithm>
#include <cstdlib>

#include "answer_rule.h"
#include "report_words.h"
#include "teacher_words.h"

namespace verakel::table_header {

namespace {

// A title, a note or a second header row may come before the header.
constexpr std::size_t kRowsBeforeHeader = 10;

// Two header rows as one: a name below stands for its column, else the
// name above (over columns merged into one, or over one alone).
std::vector<std::string> HeaderOfTwoRows(const TableRow& above, const TableRow& below) {
    std::vector<std::string> cells(std::max(above.cells.size(), below.cells.size()));
    for (std::size_t c = 0; c < cells.size(); ++c) {
        const std::string lower = c < below.cells.size() ? Trimmed(below.cells[c]) : "";
        cells[c] = !lower.empty() ? lower : c < above.cells.size() ? above.cells[c] : "";
    }
    return cells;
}

}  // namespace

ColumnRole RoleOfName(std::string_view cell) {
    const std::string key = FoldedName(cell);
    if (key.empty()) {
        return {Trimmed(cell).empty() ? Role::None : Role::Other, -1};  // "#", "No."
    }
    if (IsTeacherWord(TeacherWord::Question, key)) {
        return {Role::Question, -1};
    }
    if (NamesTheAnswer(key)) {
        return {Role::Answer, -1};
    }
    if (IsTeacherWord(TeacherWord::Picture, key)) {
        return {Role::Picture, -1};
    }
    // A choice: a prefix, then its letter or number ("Antwort B", "Option 2", "C").
    const char last = key.back();
    const int place = last >= 'a' && last <= 'd'   ? last - 'a'
                      : last >= '1' && last <= '4' ? last - '1'
                                                   : -1;
    const std::string_view prefix = std::string_view(key).substr(0, key.size() - 1);
    if (place >= 0 && (prefix.empty() || IsTeacherWord(TeacherWord::Choice, prefix))) {
        return {Role::Choice, place};
    }
    return {Role::Other, -1};
}

// The columns a header row names; nothing when it is no header.
std::optional<Columns> ColumnsNamed(const std::vector<std::string>& cells) {
    std::vector<ColumnRole> roles;
    for (const std::string& cell : cells) {
        roles.push_back(RoleOfName(cell));
    }
    const auto has = [&roles](Role role) {
        return std::count_if(roles.begin(), roles.end(),
                             [role](const ColumnRole& r) { return r.role == role; });
    };
    const auto question = std::find_if(
        roles.begin(), roles.end(), [](const ColumnRole& r) { return r.role == Role::Question; });
    if (question == roles.end() || (has(Role::Choice) < 2 && has(Role::Answer) == 0)) {
        return std::nullopt;
    }
    Columns columns;
    columns.named = true;
    columns.names = cells;
    columns.question = static_cast<std::size_t>(question - roles.begin());
    columns.answer.reset();
    columns.picture.reset();
    std::array<bool, 4> found{};
    for (std::size_t i = 0; i < roles.size(); ++i) {
        const ColumnRole& role = roles[i];
        const auto choice = static_cast<std::size_t>(std::max(role.choice, 0));
        if (i == columns.question) {
            continue;
        }
        if (role.role == Role::Choice && !found[choice]) {
            columns.choices[choice] = i;
            found[choice] = true;
        } else if (role.role == Role::Answer && !columns.answer) {
            columns.answer = i;
        } else if (role.role == Role::Picture && !columns.picture) {
            columns.picture = i;
        } else if (role.role == Role::None && i > columns.question) {
            columns.unnamed.push_back(i);
        } else if (role.role != Role::None) {
            columns.others.push_back(i);
        }
    }
    // Choices without a name of their own: the unnamed columns after the
    // question, in order.
    for (std::size_t c = 0; c < 4; ++c) {
        if (!found[c]) {
            if (columns.unnamed.empty()) {
                return std::nullopt;  // not a question table after all
            }
            columns.choices[c] = columns.unnamed.front();
            columns.unnamed.erase(columns.unnamed.begin());
        }
    }
    return columns;
}

std::optional<Header> FindHeader(const std::vector<const TableRow*>& rows) {
    for (std::size_t i = 0; i < rows.size() && i < kRowsBeforeHeader; ++i) {
        if (std::optional<Columns> named = ColumnsNamed(rows[i]->cells)) {
            return Header{std::move(*named), i, 1};
        }
    }
    for (std::size_t i = 0; i < rows.size() && i < kRowsBeforeHeader; ++i) {
        if (i + 1 < rows.size()) {
            if (std::optional<Columns> named =
                    ColumnsNamed(HeaderOfTwoRows(*rows[i], *rows[i + 1]))) {
                return Header{std::move(*named), i, 2};
            }
        }
    }
    return std::nullopt;
}

// Whether the first column holds running numbers (1, 2, 3 ...) before
// rows of questions, as a sheet without a header often has.
bool LeadingNumbers(const std::vector<const TableRow*>& rows) {
    std::size_t numbered = 0;
    long previous = 0;
    for (const TableRow* row : rows) {
        if (row->cells.size() < 7) {
            continue;
        }
        const std::string first = Trimmed(row->cells.front());
        char* end = nullptr;
        const long number = std::strtol(first.c_str(), &end, 10);
        if (first.empty() || *end != '\0' || number <= previous) {
            return false;
        }
        previous = number;
        ++numbered;
    }
    return numbered >= 2;
}

}  // namespace verakel::table_header

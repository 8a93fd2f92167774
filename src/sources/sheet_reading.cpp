/*
 * Shared pieces for reading zipped spreadsheets. Archive opens a zip held in memory and unpacks
 * parts and pictures within size and count caps. Path and column-name helpers sit beside it. Rows
 * gathers one sheet's rows. A reader reads XML parts with Archive::Read, adds each row with
 * Rows::Add and calls Rows::Finish at each sheet's end, which turns hidden rows and hidden columns
 * that held content into notes. Failures come back as text in a failure or why string.
 */
#include "sheet_reading.h"

#include <algorithm>

#include "translate.h"
#include "utf8_text.h"

namespace verakel::sheets {

void Append(QString& text, QStringView more) {
    // The cap counts QString code units. Text is appended only up to it, and once it is full
    // nothing more is added.
    constexpr auto kMost = static_cast<qsizetype>(kMostTextBytes);
    if (text.size() < kMost) {
        text += more.left(kMost - text.size());
    }
}

std::string XmlFailure(const std::string& part, const QXmlStreamReader& reader) {
    // The message names the part and the reader's line, and says none of the spreadsheet is taken.
    return Fill(Tr("Converter",
                   "%1, line %2: the spreadsheet is cut off or broken (%3), so none "
                   "of it is taken"),
                {part, std::to_string(reader.lineNumber()), Utf8(reader.errorString())});
}

Archive::Archive(std::string_view bytes) {
    zip_error_t error;
    zip_error_init(&error);
    // With 0 as the last argument the source does not free the buffer, so the zip reads the
    // caller's bytes in place and they must outlive the Archive. If opening fails, the source is
    // freed here; on success the archive owns it.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (source != nullptr) {
        archive_ = zip_open_from_source(source, ZIP_RDONLY, &error);
        if (archive_ == nullptr) {
            zip_source_free(source);
        }
    }
    zip_error_fini(&error);
}

Archive::~Archive() {
    if (archive_ != nullptr) {
        // zip_discard closes the archive without writing anything back.
        zip_discard(archive_);
    }
}

bool Archive::Has(const std::string& name) const {
    return zip_name_locate(archive_, name.c_str(), 0) >= 0;
}

// An absent part, or one whose size is unknown, gives nullopt with failure left untouched, so
// callers can tell a missing part from a damaged one. A part above kMostPartBytes, or one that
// would take the running total past kMostUnpacked, is refused before it is unpacked.
std::optional<QByteArray> Archive::Read(const std::string& name, std::string& failure) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive_, name.c_str(), 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) {
        return std::nullopt;
    }
    if (stat.size > kMostPartBytes || unpacked_ + stat.size > kMostUnpacked) {
        failure = Fill(Tr("Converter",
                          "%1 unpacks to more than %2 MB, far more than any quiz "
                          "needs, so none of it is taken"),
                       {name, std::to_string(kMostPartBytes >> 20)});
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen(archive_, name.c_str(), 0);
    if (file == nullptr) {
        failure =
            Fill(Tr("Converter", "%1 cannot be unpacked (%2)"), {name, zip_strerror(archive_)});
        return std::nullopt;
    }
    QByteArray bytes(static_cast<qsizetype>(stat.size), '\0');
    const zip_int64_t read = zip_fread(file, bytes.data(), stat.size);
    zip_fclose(file);
    // A short read counts as damage, and the running total grows only after a full read.
    if (read != static_cast<zip_int64_t>(stat.size)) {
        failure = Fill(Tr("Converter", "%1 cannot be unpacked: the archive is damaged"), {name});
        return std::nullopt;
    }
    unpacked_ += stat.size;
    return bytes;
}

// Checks in order whether the picture exists, whether the picture count is under kMostPictures,
// its size, and the running total of picture bytes. The first check that fails sets why and gives
// null. Messages name only the last piece of the path, and both counters grow only after a full
// read.
PictureBytes Archive::ReadPicture(const std::string& name, std::string& why) {
    const std::string picture = name.substr(name.rfind('/') + 1);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive_, name.c_str(), 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) {
        why = Fill(Tr("Converter",
                      "its picture %1 is missing from the workbook, which is damaged: insert "
                      "the picture again"),
                   {picture});
        return nullptr;
    }
    if (pictures_ >= kMostPictures) {
        why = Fill(
            Tr("Converter", "its picture %1 is left out: the workbook holds more than %2 pictures"),
            {picture, std::to_string(kMostPictures)});
        return nullptr;
    }
    if (stat.size > kMostPartBytes) {
        why = Fill(Tr("Converter",
                      "its picture %1 is larger than %2 MB, far more than the game shows: "
                      "left out (make it smaller and insert it again)"),
                   {picture, std::to_string(kMostPartBytes >> 20)});
        return nullptr;
    }
    if (pictureBytes_ + stat.size > kMostPicturesBytes) {
        why = Fill(Tr("Converter",
                      "its picture %1 is left out: the workbook's pictures add up to more "
                      "than %2 MB (make them smaller)"),
                   {picture, std::to_string(kMostPicturesBytes >> 20)});
        return nullptr;
    }
    std::string bytes(static_cast<std::size_t>(stat.size), '\0');
    zip_file_t* file = zip_fopen(archive_, name.c_str(), 0);
    const zip_int64_t read = file == nullptr ? -1 : zip_fread(file, bytes.data(), stat.size);
    if (file != nullptr) {
        zip_fclose(file);
    }
    if (read != static_cast<zip_int64_t>(stat.size)) {
        why = Fill(Tr("Converter", "its picture %1 cannot be unpacked: the workbook is damaged"),
                   {picture});
        return nullptr;
    }
    ++pictures_;
    pictureBytes_ += stat.size;
    return SharedBytes(std::move(bytes));
}

std::string LinkedPictureNote(const std::string& target) {
    return Fill(Tr("Converter",
                   "its picture is a link to %1, outside the workbook: left out (insert the "
                   "picture itself, not a link)"),
                {target});
}

// A target starting with '/' is taken from the archive's root. Any other target is joined to
// from's folder, with "." dropped and ".." removing the previous piece but never climbing above
// the root. From "xl/drawings/drawing1.xml", the target "../media/image1.png" gives
// "xl/media/image1.png".
std::string ResolvedPart(const std::string& from, const QString& target) {
    if (target.startsWith(u'/')) {
        return Utf8(target.mid(1));
    }
    std::vector<std::string> parts;
    const std::string folder = from.substr(0, from.rfind('/') + 1);
    for (const QString& piece : (Q(folder) + target).split(u'/', Qt::SkipEmptyParts)) {
        if (piece == u"..") {
            if (!parts.empty()) {
                parts.pop_back();
            }
        } else if (piece != u".") {
            parts.push_back(Utf8(piece));
        }
    }
    std::string path;
    for (const std::string& part : parts) {
        path += (path.empty() ? "" : "/") + part;
    }
    return path;
}

std::string ColumnName(std::size_t column) {
    std::string letters;
    // Counts in base 26 with no zero digit: 0 gives A, 25 gives Z and 26 gives AA. For 26, n is
    // 27, so the first letter is 'A' and n becomes 1; that gives another 'A', then n becomes 0.
    for (std::size_t n = column + 1; n > 0; n = (n - 1) / 26) {
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    }
    return letters;
}

namespace {

// The cells by their place, with a column taken out: those after it move
// one to the left.
void WithoutColumn(std::map<std::size_t, std::string>& cells, std::size_t column) {
    std::map<std::size_t, std::string> kept;
    for (auto& [at, reference] : cells) {
        if (at != column) {
            // Taking column 1 out of places {0, 1, 3} leaves {0, 2}.
            kept[at > column ? at - 1 : at] = std::move(reference);
        }
    }
    cells = std::move(kept);
}

}  // namespace

// A hidden row is never kept. Its line is noted when it had content, up to 1000 lines. Hidden
// columns are cut out from the highest down, so each erase leaves the places still to cut
// unchanged: with hidden {1, 3}, "a b c d e" becomes "a b c e", then "a c e". The row is then
// trimmed, and copied repeats times with consecutive lines.
void Rows::Add(TableRow row, long long repeats, bool hidden) {
    const bool content =
        !row.formulas.empty() || std::any_of(row.cells.begin(), row.cells.end(),
                                             [](const std::string& cell) { return !cell.empty(); });
    if (hidden) {
        if (content && hiddenRows_.size() < 1000) {
            hiddenRows_.push_back(row.line);
        }
        return;
    }
    for (auto column = hiddenColumns_.rbegin(); column != hiddenColumns_.rend(); ++column) {
        if (*column >= row.cells.size()) {
            continue;
        }
        // A hidden column is named in the notes only when it held text or an uncomputed formula in
        // some shown row.
        if (!row.cells[*column].empty() || row.formulas.count(*column) > 0) {
            hiddenColumnsUsed_.insert(*column);
        }
        row.cells.erase(row.cells.begin() + static_cast<std::ptrdiff_t>(*column));
        WithoutColumn(row.errors, *column);
        WithoutColumn(row.formulas, *column);
    }
    // Trailing empty cells are trimmed unless they carry a formula note, which keeps that note's
    // column in range.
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
        // When the row cap or the byte cap is reached, the repeats not taken are added to moreRows
        // and the row stops. With 2 rows of room and 5 repeats, 2 are added and moreRows grows by
        // 3.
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

// Count picks the singular or plural wording from the number of names.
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
    if (!hiddenColumnsUsed_.empty()) {
        std::vector<std::string> names;
        for (const std::size_t column : hiddenColumnsUsed_) {
            names.push_back(ColumnName(column));
        }
        table_.notes.push_back(Fill(Tr("Converter", "hidden in the sheet, left out: column(s) %1",
                                       nullptr, Count(names.size())),
                                    {ListInWords(names)}));
    }
}

}  // namespace verakel::sheets

/*
 * Tells what a file is from its bytes alone, through a ReadAt callback that fetches byte ranges,
 * so one decision serves a file on disk (KindOfFile) and bytes in memory (KindOfBytes). KindOf
 * reads the first 4096 bytes and tries the tests in a fixed order: a zip, an OLE2 compound file,
 * gzipped Gnumeric and then a table of fixed signatures, an XML or HTML root element, and last a
 * count of NUL bytes that splits binary from text. The first test that answers decides. A zip is
 * judged by its first member's stored "mimetype" and the names in its central directory, and an
 * OLE2 file by the stream names in its directory. KindName and NoReaderFor turn the result into
 * translated phrases for the teacher.
 */
#include "file_kind.h"

#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "ascii_case.h"
#include "quiz_file.h"
#include "translate.h"

namespace verakel {

namespace {

// Whether gzip's bytes unpack to a Gnumeric workbook: its first kilobytes
// name Gnumeric's XML.
bool IsGnumeric(std::string_view gzip) {
    // The 16 added to MAX_WBITS makes zlib expect a gzip header and trailer; if zlib cannot be set
    // up, the bytes are taken as not Gnumeric.
    z_stream stream{};
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) {
        return false;
    }
    std::string head(4096, '\0');
    // zlib's input pointer is not const, though inflate only reads through it; the input is capped
    // at 1 MiB so that its length fits the uInt count.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gzip.data()));
    stream.avail_in = static_cast<uInt>(std::min<std::size_t>(gzip.size(), 1u << 20));
    stream.next_out = reinterpret_cast<Bytef*>(head.data());
    stream.avail_out = static_cast<uInt>(head.size());
    // One inflate call fills at most the 4096 bytes of head; its return is not checked, so a
    // stream that stops early still leaves whatever it produced.
    inflate(&stream, Z_NO_FLUSH);
    // Keeps only what was written: 900 unpacked bytes leave avail_out at 3196, so head shrinks to
    // 900.
    head.resize(head.size() - stream.avail_out);
    inflateEnd(&stream);
    return head.find("gnumeric") != std::string::npos;
}

// The bytes every test starts from; RootElement, Binary and the signature table see only these.
constexpr std::size_t kHead = 4096;
// A zip's end record lies in its last 64 KB and 22 bytes.
constexpr std::size_t kTail = 65536 + 22;
// A central directory claimed larger than 4 MiB is not read, and the zip is then judged without
// member names.
constexpr std::size_t kMostDirectoryBytes = std::size_t{4} << 20;
// An OLE2 file's directory may lie anywhere in it: files to this size are
// searched whole, larger ones at both ends.
constexpr std::uint64_t kMostOleSearched = std::uint64_t{64} << 20;
// How much of each end of a large OLE2 file is searched: its first and its last 16 MiB.
constexpr std::size_t kOleEnd = std::size_t{16} << 20;

// Little-endian 16-bit value at at; 0 when the two bytes run past the end, so a truncated header
// reads as zeros instead of out of range.
std::uint32_t U16(std::string_view s, std::size_t at) {
    return at + 2 > s.size()
               ? 0
               : static_cast<std::uint32_t>(static_cast<unsigned char>(s[at])) |
                     static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 1])) << 8;
}

// Little-endian 32-bit value built from two U16 halves; a half that lies past the end counts as 0.
std::uint32_t U32(std::string_view s, std::size_t at) {
    return U16(s, at) | (U16(s, at + 2) << 16);
}

// False when s is too short for prefix at that offset, so substr is never called out of range.
bool StartsWith(std::string_view s, std::string_view prefix, std::size_t at = 0) {
    return s.size() >= at + prefix.size() && s.substr(at, prefix.size()) == prefix;
}

// The member names of a zip archive, from its central directory.
std::vector<std::string> ZipNames(const ReadAt& read, std::uint64_t size) {
    // Reads from 65558 bytes before the end, or from 0 in a smaller file: a 100000-byte zip is
    // read from 34442. rfind takes the last end-record signature in that window.
    const std::uint64_t tailStart = size > kTail ? size - kTail : 0;
    const std::string tail = read(tailStart, kTail);
    const std::size_t end = tail.rfind("PK\x05\x06");
    std::vector<std::string> names;
    if (end == std::string::npos) {
        return names;
    }
    // Offsets 12 and 16 of the end record hold the central directory's size and its offset from
    // the start of the file.
    const std::uint32_t directorySize = U32(tail, end + 12);
    const std::uint32_t directoryAt = U32(tail, end + 16);
    if (directorySize > kMostDirectoryBytes) {
        return names;
    }
    const std::string directory = read(directoryAt, directorySize);
    // Walks the 46-byte entry headers while each one starts with the central directory signature;
    // a directory shorter than claimed, or other bytes, ends the walk with the names read so far.
    for (std::size_t at = 0; StartsWith(directory, "PK\x01\x02", at);) {
        const std::uint32_t nameLength = U16(directory, at + 28);
        // The name's length is at 28 of the header and the name follows the 46 bytes; min keeps
        // substr in range when the directory is cut short.
        names.push_back(directory.substr(std::min(at + 46, directory.size()), nameLength));
        // The next entry follows the name, the extra field (its length at 30) and the comment (its
        // length at 32): with a 20-byte name and neither of the others, at advances by 66.
        at += 46 + nameLength + U16(directory, at + 30) + U16(directory, at + 32);
    }
    return names;
}

// The text of a zip's first member when it is an uncompressed "mimetype".
std::string Mimetype(std::string_view head) {
    // This read comes before the size check, but U16 gives 0 past the end, so a head shorter than
    // 28 bytes just reads 0 here.
    const std::uint32_t nameLength = U16(head, 26);
    // Requires a local header at 0, compression method 0 (stored, at 8) and the name "mimetype" at
    // 30; the size test comes first so substr(30) stays in range.
    if (head.size() < 30 || !StartsWith(head, "PK\x03\x04") || U16(head, 8) != 0 ||
        head.substr(30, nameLength) != "mimetype") {
        return {};
    }
    // The data follows the 30-byte header, the name and the extra field (its length at 28): a name
    // of 8 and no extra field put it at 38.
    const std::size_t data = 30 + nameLength + U16(head, 28);
    // At most 100 bytes of the stored size at 18 are taken, and substr shortens that to what head
    // holds.
    return std::string(
        head.substr(std::min(data, head.size()), std::min<std::uint32_t>(U32(head, 18), 100)));
}

FileKindFound KindOfZip(std::string_view head, const std::vector<std::string>& names) {
    const std::string mimetype = Mimetype(head);
    constexpr std::string_view kOpenDocument = "application/vnd.oasis.opendocument.";
    // StartsAsQuizFile decides before anything else, so such a zip is never taken for an
    // OpenDocument or Office file.
    if (StartsAsQuizFile(head)) {
        return {FileKind::QuizFile, {}};
    }
    // A stored OpenDocument mimetype decides the kind directly; an OpenDocument type other than
    // these three falls through to the member names.
    if (StartsWith(mimetype, kOpenDocument)) {
        const std::string_view type = std::string_view(mimetype).substr(kOpenDocument.size());
        if (StartsWith(type, "spreadsheet")) {
            return {FileKind::Ods, {}};
        }
        if (StartsWith(type, "text")) {
            return {FileKind::Odt, {}};
        }
        if (StartsWith(type, "presentation")) {
            return {FileKind::Odp, {}};
        }
    }
    // The names go into a set for exact lookups, while any tests the list itself with a predicate.
    const std::set<std::string> members(names.begin(), names.end());
    const auto any = [&names](auto test) { return std::any_of(names.begin(), names.end(), test); };
    if (members.count("word/document.xml") > 0) {
        return {FileKind::Docx, {}};
    }
    if (members.count("xl/workbook.xml") > 0 ||
        any([](const std::string& n) { return StartsWith(n, "xl/worksheets/"); })) {
        return {FileKind::Xlsx, {}};
    }
    if (members.count("ppt/presentation.xml") > 0) {
        return {FileKind::Pptx, {}};
    }
    // A content.xml without a recognised mimetype is taken as a spreadsheet.
    if (members.count("content.xml") > 0) {
        return {FileKind::Ods, {}};
    }
    // A zip made by hand of a quiz folder: its data.txt at the root or in
    // one folder there.
    if (any([](const std::string& n) {
            // Only the part after the first slash is compared: "quiz/DATA.TXT" matches, while
            // "a/b/data.txt" leaves "b/data.txt" and does not.
            const std::size_t slash = n.find('/');
            const std::string_view file = slash == std::string::npos
                                              ? std::string_view(n)
                                              : std::string_view(n).substr(slash + 1);
            return EqualIgnoringAsciiCase(file, "data.txt");
        })) {
        return {FileKind::QuizFile, {}};
    }
    return {FileKind::OtherZip, {}};
}

// The names of the streams in an OLE2 compound file's directory: entries
// of 128 bytes, each on a 128-byte boundary of the file.
std::set<std::string> OleStreams(std::string_view bytes, std::uint64_t offset) {
    std::set<std::string> streams;
    // Starts at the first position whose file offset is a multiple of 128: offset 0 starts at 0
    // and offset 100 at 28, so entries found in a window at the end of a large file stay aligned.
    for (std::size_t at = static_cast<std::size_t>((128 - offset % 128) % 128);
         at + 128 <= bytes.size(); at += 128) {
        // An entry's name length, in bytes with its two-byte terminator, is at 64 and its type at
        // 66; only types 1 and 2 with an even length from 4 to 64 are taken, which passes over
        // most bytes that are no directory entry.
        const std::uint32_t length = U16(bytes, at + 64);
        const auto type = static_cast<unsigned char>(bytes[at + 66]);
        if (length < 4 || length > 64 || length % 2 != 0 || (type != 1 && type != 2)) {
            continue;
        }
        std::string name;
        bool ascii = true;
        // Reads the UTF-16 units before the terminator, one byte each: "Book" has length 10,
        // giving i = 0, 2, 4, 6 and its terminator at 8.
        for (std::uint32_t i = 0; i + 2 < length; i += 2) {
            const std::uint32_t c = U16(bytes, at + i);
            ascii = ascii && c >= 0x20 && c < 0x7F;
            name += static_cast<char>(c);
        }
        // A name is kept only when every unit is printable ASCII and the terminator is zero, so
        // stray bytes that pass the length test rarely form a name.
        if (ascii && U16(bytes, at + length - 2) == 0) {
            streams.insert(name);
        }
    }
    return streams;
}

FileKindFound KindOfOle(const ReadAt& read, std::uint64_t size) {
    std::set<std::string> streams;
    // A file of up to 64 MiB is read whole; a larger one is read at its first and last 16 MiB, and
    // the end window passes its own file offset so that alignment stays right.
    if (size <= kMostOleSearched) {
        streams = OleStreams(read(0, static_cast<std::size_t>(size)), 0);
    } else {
        streams = OleStreams(read(0, kOleEnd), 0);
        const std::set<std::string> end = OleStreams(read(size - kOleEnd, kOleEnd), size - kOleEnd);
        streams.insert(end.begin(), end.end());
    }
    // EncryptedPackage is tested first, so a file that has it is Encrypted whatever other streams
    // it lists; then come Word, Excel (Workbook or Book) and PowerPoint.
    if (streams.count("EncryptedPackage") > 0) {
        return {FileKind::Encrypted, {}};
    }
    if (streams.count("WordDocument") > 0) {
        return {FileKind::Doc, {}};
    }
    if (streams.count("Workbook") > 0 || streams.count("Book") > 0) {
        return {FileKind::Xls, {}};
    }
    if (streams.count("PowerPoint Document") > 0) {
        return {FileKind::Ppt, {}};
    }
    return {FileKind::OtherOle, {}};
}

// The root element of an XML or HTML text, after a declaration, comments
// and a doctype; nothing when the text is no markup.
std::optional<std::string> RootElement(std::string_view text) {
    // Skips a leading UTF-8 byte-order mark.
    std::size_t at = StartsWith(text, "\xEF\xBB\xBF") ? 3 : 0;
    while (at < text.size()) {
        // Only blanks may come before markup: any other first character, or nothing but blanks,
        // means the text is not markup.
        at = text.find_first_not_of(" \t\r\n", at);
        if (at == std::string_view::npos || text[at] != '<') {
            return std::nullopt;
        }
        // "<!" also covers "<!--", so the close string chosen below tells a comment from a
        // doctype.
        if (StartsWith(text, "<?", at) || StartsWith(text, "<!--", at) ||
            StartsWith(text, "<!", at)) {
            // An HTML doctype decides at once, compared without letter case; any other doctype or
            // declaration is skipped to its close.
            const bool doctype = EqualIgnoringAsciiCase(text.substr(at, 14), "<!DOCTYPE html");
            if (doctype) {
                return std::string("html");
            }
            const std::string_view close = StartsWith(text, "<?", at)     ? "?>"
                                           : StartsWith(text, "<!--", at) ? "-->"
                                                                          : ">";
            const std::size_t end = text.find(close, at);
            if (end == std::string_view::npos) {
                return std::nullopt;
            }
            at = end + close.size();
            continue;
        }
        // The root's name runs to a blank, "/" or ">"; when none of these follows within the text,
        // as for a tag cut off by the 4096-byte head, the name is empty and no root is given.
        const std::size_t end = text.find_first_of(" \t\r\n/>", at + 1);
        std::string name(text.substr(at + 1, end == std::string_view::npos ? 0 : end - at - 1));
        // A namespace prefix is dropped: "w:document" gives "document".
        if (const std::size_t colon = name.find(':'); colon != std::string::npos) {
            name.erase(0, colon + 1);
        }
        return name.empty() ? std::nullopt : std::optional(name);
    }
    return std::nullopt;
}

std::optional<FileKindFound> KindOfSignature(std::string_view head, std::uint64_t size) {
    struct Signature {
        std::string_view bytes;
        std::size_t at;
        FileKind kind;
        const char* detail;
    };
    // Checked in order, and the first match wins; at is the offset of the bytes, such as the WebP
    // tag after an 8-byte header and the HEIC brands after a 4-byte box size. The TIFF entries
    // pass an explicit length because a string_view made from a literal with an embedded NUL would
    // end at that NUL.
    static const Signature kSignatures[] = {
        {"\x89PNG\r\n\x1A\n", 0, FileKind::Picture, "PNG"},
        {"\xFF\xD8\xFF", 0, FileKind::Picture, "JPEG"},
        {"GIF87a", 0, FileKind::Picture, "GIF"},
        {"GIF89a", 0, FileKind::Picture, "GIF"},
        {"WEBP", 8, FileKind::Picture, "WebP"},
        {std::string_view("II*\0", 4), 0, FileKind::Picture, "TIFF"},
        {std::string_view("MM\0*", 4), 0, FileKind::Picture, "TIFF"},
        {"ftypheic", 4, FileKind::Picture, "HEIC"},
        {"ftypheix", 4, FileKind::Picture, "HEIC"},
        {"ftypmif1", 4, FileKind::Picture, "HEIC"},
        {"\x1F\x8B\x08", 0, FileKind::Archive, "gzip"},
        {"7z\xBC\xAF\x27\x1C", 0, FileKind::Archive, "7-Zip"},
        {"Rar!\x1A\x07", 0, FileKind::Archive, "RAR"},
        {"{\\rtf", 0, FileKind::Rtf, ""},
    };
    // Tested before the table, which takes every gzip as an Archive; only a gzip whose unpacked
    // start names Gnumeric is a Gnumeric workbook.
    if (StartsWith(head, "\x1F\x8B\x08") && IsGnumeric(head)) {
        return FileKindFound{FileKind::Gnumeric, {}};
    }
    for (const Signature& signature : kSignatures) {
        if (StartsWith(head, signature.bytes, signature.at)) {
            return FileKindFound{signature.kind, signature.detail};
        }
    }
    // A bitmap's header holds its size and four reserved zero bytes.
    if (StartsWith(head, "BM") && U32(head, 2) == size && U32(head, 6) == 0) {
        // A 1000-byte file that starts with "BM" matches only when its header says 1000 and the
        // reserved bytes are 0, so a text that merely begins with "BM" is not taken.
        return FileKindFound{FileKind::Picture, "BMP"};
    }
    // "%PDF-" may sit anywhere in the first 1024 bytes, not only at the start.
    if (head.substr(0, 1024).find("%PDF-") != std::string_view::npos) {
        return FileKindFound{FileKind::Pdf, {}};
    }
    return std::nullopt;
}

// Bytes no text holds: NUL where UTF-16 would not put it.
bool Binary(std::string_view head) {
    // A UTF-16 byte-order mark, in either byte order, means text however many NULs follow.
    if (StartsWith(head, "\xFF\xFE") || StartsWith(head, "\xFE\xFF")) {
        return false;
    }
    // Binary when there is some NUL and the count is under a third or over two thirds of the head:
    // 10 NULs in 4096 bytes is binary, 2048 (Latin text in UTF-16) is text, and none at all is
    // text.
    std::size_t zeros = 0;
    for (const char c : head) {
        zeros += c == '\0' ? 1 : 0;
    }
    // UTF-16 without its mark has a zero in every other byte of Latin text.
    return zeros > 0 && (zeros * 3 < head.size() || zeros * 3 > head.size() * 2);
}

}  // namespace

FileKindFound KindOf(const ReadAt& read, std::uint64_t size) {
    // Every test below starts from this head; only the zip and OLE2 paths read more through read.
    const std::string head = read(0, kHead);
    // A local file header at 0, or an end record at 0 as an empty zip has, both lead to the zip
    // tests.
    if (StartsWith(head, "PK\x03\x04") || StartsWith(head, "PK\x05\x06")) {
        return KindOfZip(head, ZipNames(read, size));
    }
    if (StartsWith(head, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) {
        return KindOfOle(read, size);
    }
    if (std::optional<FileKindFound> found = KindOfSignature(head, size)) {
        return *found;
    }
    if (const std::optional<std::string> root = RootElement(head)) {
        // The Moodle root is matched with its letter case, the HTML root without it; any other
        // root is OtherXml, with its name as detail.
        if (*root == "quiz") {
            return {FileKind::MoodleXml, {}};
        }
        if (EqualIgnoringAsciiCase(*root, "html")) {
            return {FileKind::Html, {}};
        }
        return {FileKind::OtherXml, *root};
    }
    // With no signature and no markup, the NUL count alone splits binary from text.
    return {Binary(head) ? FileKind::OtherBinary : FileKind::Text, {}};
}

FileKindFound KindOfBytes(std::string_view bytes) {
    // Serves ranges from memory: an offset past the end gives an empty string, and substr shortens
    // a range that runs past the end. The lambda holds a view of bytes and is used only during
    // this call.
    return KindOf(
        [bytes](std::uint64_t offset, std::size_t length) {
            return offset >= bytes.size() ? std::string()
                                          : std::string(bytes.substr(offset, length));
        },
        bytes.size());
}

FileKindFound KindOfFile(const std::string& path) {
    std::error_code error;
    // The error_code form keeps a missing path or denied access from throwing; such a path, like a
    // folder, gets the default Text result.
    if (!std::filesystem::is_regular_file(path, error)) {
        return {};  // a folder, a device or a pipe: its reader names it
    }
    std::ifstream file(path, std::ios::binary);
    // Seeking to the end gives the size; a file that fails to open leaves the stream failed, so
    // size is -1 and the result is Text.
    file.seekg(0, std::ios::end);
    const std::streamoff size = file ? static_cast<std::streamoff>(file.tellg()) : -1;
    if (size < 0) {
        return {};
    }
    return KindOf(
        [&file](std::uint64_t offset, std::size_t length) {
            std::string bytes(length, '\0');
            // Clears the eof and fail flags left by an earlier short read at the end, which would
            // otherwise make this seek and read do nothing.
            file.clear();
            file.seekg(static_cast<std::streamoff>(offset));
            file.read(bytes.data(), static_cast<std::streamsize>(length));
            // gcount is what was actually read, so a range past the end returns fewer bytes, as
            // ReadAt allows.
            bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(file.gcount(), 0)));
            return bytes;
        },
        static_cast<std::uint64_t>(size));
}

std::string KindName(const FileKindFound& found) {
    // Each kind has its translated phrase; detail fills the %1 of OtherXml, Picture and Archive.
    switch (found.kind) {
        case FileKind::Text:
            return Tr("FileKinds", "a text file");
        case FileKind::QuizFile:
            return Tr("FileKinds", "a quiz file");
        case FileKind::Xlsx:
            return Tr("FileKinds", "an Excel workbook (.xlsx)");
        case FileKind::Ods:
            return Tr("FileKinds", "an OpenDocument spreadsheet (.ods)");
        case FileKind::Xls:
            return Tr("FileKinds", "an Excel 97-2003 workbook (.xls)");
        case FileKind::MoodleXml:
            return Tr("FileKinds", "a Moodle XML quiz");
        case FileKind::Docx:
            return Tr("FileKinds", "a Word document (.docx)");
        case FileKind::Odt:
            return Tr("FileKinds", "an OpenDocument text (.odt)");
        case FileKind::Doc:
            return Tr("FileKinds", "a Word 97-2003 document (.doc)");
        case FileKind::Pptx:
            return Tr("FileKinds", "a PowerPoint presentation (.pptx)");
        case FileKind::Odp:
            return Tr("FileKinds", "an OpenDocument presentation (.odp)");
        case FileKind::Ppt:
            return Tr("FileKinds", "a PowerPoint 97-2003 presentation (.ppt)");
        case FileKind::Pdf:
            return Tr("FileKinds", "a PDF document");
        case FileKind::Rtf:
            return Tr("FileKinds", "a rich text document (.rtf)");
        case FileKind::Html:
            return Tr("FileKinds", "a web page (HTML)");
        case FileKind::OtherXml:
            return Fill(Tr("FileKinds", "an XML file of another kind (its root element is <%1>)"),
                        {found.detail});
        case FileKind::Gnumeric:
            return Tr("FileKinds", "a Gnumeric workbook (.gnumeric)");
        case FileKind::Encrypted:
            return Tr("FileKinds", "an Office file protected with a password");
        case FileKind::OtherZip:
            return Tr("FileKinds", "a zip archive");
        case FileKind::OtherOle:
            return Tr("FileKinds", "an Office file of another kind");
        case FileKind::Picture:
            return Fill(Tr("FileKinds", "a picture (%1)"), {found.detail});
        case FileKind::Archive:
            return Fill(Tr("FileKinds", "a compressed archive (%1)"), {found.detail});
        case FileKind::OtherBinary:
            // OtherBinary, and any value outside the enum, leave the switch for the phrase below.
            break;
    }
    return Tr("FileKinds", "a file of another program, not text");
}

std::string NoReaderFor(const FileKindFound& found) {
    // The kind's phrase fills the %1 of each sentence, so the sentences name kinds just as
    // KindName does.
    const std::string kind = KindName(found);
    switch (found.kind) {
        case FileKind::Doc:
            return Fill(Tr("FileKinds",
                           "it is %1, which the converter does not read: open it in the word "
                           "processor, save it as a Word document (.docx) or an OpenDocument "
                           "text (.odt), and convert that"),
                        {kind});
        case FileKind::Docx:
        case FileKind::Odt:
        case FileKind::Rtf:
        case FileKind::Pdf:
        case FileKind::Html:
            return Fill(Tr("FileKinds",
                           "it is %1, which the converter does not read: put the questions in a "
                           "spreadsheet, one question a row (question, choices A to D, right "
                           "answer), and convert that"),
                        {kind});
        case FileKind::Pptx:
        case FileKind::Odp:
        case FileKind::Ppt:
            return Fill(Tr("FileKinds",
                           "it is %1, not a quiz: put the questions in a spreadsheet, one "
                           "question a row, and convert that"),
                        {kind});
        case FileKind::Encrypted:
            return Fill(Tr("FileKinds",
                           "it is %1: open it with its password in its program, save it "
                           "without one, and convert that copy"),
                        {kind});
        case FileKind::Gnumeric:
            return Fill(Tr("FileKinds",
                           "it is %1, which the converter does not read: open it in Gnumeric, "
                           "save it as an Excel workbook (.xlsx) or an OpenDocument spreadsheet "
                           "(.ods), and convert that"),
                        {kind});
        case FileKind::OtherXml:
            return Fill(Tr("FileKinds",
                           "it is %1, not a Moodle XML quiz (whose root element is <quiz>): "
                           "export the questions from Moodle as Moodle XML"),
                        {kind});
        // Every kind not listed here, readable ones included, gets the list of what the converter
        // reads.
        default:
            return Fill(Tr("FileKinds",
                           "it is %1, not a quiz: the converter reads spreadsheets (.xlsx, .ods, "
                           ".xls, .csv), Moodle XML, GIFT and Aiken files, and written tests "
                           "(.docx, .odt, .pdf, .txt, .md)"),
                        {kind});
    }
}

}  // namespace verakel

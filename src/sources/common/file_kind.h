#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace verakel {

// What a file is, told by its bytes as a file manager tells it (magic at
// an offset, a zip's member names and "mimetype", an OLE2 file's stream
// names, an XML file's root element), whatever its name says. Decided
// first, so that each file goes to the one reader for its kind, and a
// file no reader takes is named for what it is, never read as a table.
enum class FileKind {
    Text,         // no other kind's signature: a text quiz, told by its name and content
    QuizFile,     // a quiz file, or a zip of a quiz folder
    Xlsx,         // Excel workbook
    Ods,          // OpenDocument spreadsheet
    Xls,          // Excel 97-2003 workbook
    MoodleXml,    // XML whose root is <quiz>
    Docx,         // Word document
    Odt,          // OpenDocument text
    Doc,          // Word 97-2003 document
    Pptx,         // PowerPoint presentation
    Odp,          // OpenDocument presentation
    Ppt,          // PowerPoint 97-2003 presentation
    Pdf,          //
    Rtf,          //
    Html,         //
    OtherXml,     // XML of another root element (detail: its name)
    Gnumeric,     // a Gnumeric workbook (gzip of its XML)
    Encrypted,    // an Office file protected with a password
    OtherZip,     // a zip archive of something else
    OtherOle,     // another compound file of Microsoft Office
    Picture,      // PNG, JPEG, GIF, WebP, BMP, TIFF, HEIC (detail: which)
    Archive,      // gzip, 7-Zip, RAR (detail: which)
    OtherBinary,  // bytes that are no text
};

struct FileKindFound {
    FileKind kind = FileKind::Text;
    std::string detail;  // the root element, the picture's or archive's format
};

// Reads length bytes at offset (fewer at the end of the file); what the
// decision below reads of a file, at most a few megabytes of it.
using ReadAt = std::function<std::string(std::uint64_t offset, std::size_t length)>;

FileKindFound KindOf(const ReadAt& read, std::uint64_t size);
FileKindFound KindOfBytes(std::string_view bytes);
// A file's kind by its path; Text for a file that cannot be read (its
// reader names why).
FileKindFound KindOfFile(const std::string& path);

// The kind as a teacher names it: "a Word document (.docx)".
std::string KindName(const FileKindFound& found);

// Why a file of a kind no reader takes is not read, and what to do: one
// sentence, in the teacher's language.
std::string NoReaderFor(const FileKindFound& found);

}  // namespace verakel

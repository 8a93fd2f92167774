// Files as programs other than the big office suites write them, made by
// hand here: every file named for what its bytes are, text in the encoding
// a Mac or an old program chose, and workbooks written by generators that
// leave out what the format lets them leave out.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>

#include "file_kind.h"
#include "import_export.h"
#include "quiz_formats.h"
#include "spreadsheet.h"
#include "table_source.h"
#include "temp_dir.h"
#include "zip_maker.h"

namespace verakel {
namespace {

using testing::TempDir;
using testing::Zip;

// Reads the whole file as raw bytes, with no newline translation.
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// True when any line contains part as a substring, so a test can match a fragment of a report line
// without its exact wording.
bool Has(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&part](const std::string& line) {
        return line.find(part) != std::string::npos;
    });
}

// An OLE2 compound file with a directory of the streams named: what tells
// a Word document from an Excel workbook.
std::string Ole(const std::vector<std::string>& streams) {
    // The eight-byte compound file signature, then zeros up to 512 bytes, so the header sector is
    // complete and the directory begins right after it.
    std::string bytes("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    bytes.resize(512, '\0');
    std::vector<std::string> names = {"Root Entry"};
    names.insert(names.end(), streams.begin(), streams.end());
    // Each directory entry is 128 bytes. The name is in UTF-16LE, each ASCII character in the low
    // byte. Its length in bytes, terminator included, sits at offset 64, and its type at offset
    // 66: 5 for the root, 2 for a stream. "Book" gives 2 × (4 + 1) = 10.
    for (const std::string& name : names) {
        std::string entry(128, '\0');
        for (std::size_t i = 0; i < name.size(); ++i) {
            entry[2 * i] = name[i];
        }
        entry[64] = static_cast<char>(2 * (name.size() + 1));
        entry[66] = name == "Root Entry" ? 5 : 2;
        bytes += entry;
    }
    // Pads to three 512-byte sectors. The rows here write at most three entries, 512 + 3 × 128 =
    // 896 bytes, so this only adds zeros.
    bytes.resize(1536, '\0');
    return bytes;
}

// A workbook of one sheet, its parts as a generator writes them.
void Workbook(const std::string& path, const std::string& sheetRows,
              const std::function<void(Zip&)>& more = {}) {
    // The package relationships point to the workbook, and the workbook's relationship s1 points
    // to the one sheet. The sheet names a drawing d1 whose relationship exists only if more adds
    // it.
    Zip zip(path);
    zip.Add("[Content_Types].xml", "<Types/>")
        .Add("_rels/.rels",
             "<Relationships><Relationship Id=\"r1\" Type=\"http://schemas.openxmlformats.org/"
             "officeDocument/2006/relationships/officeDocument\" Target=\"/xl/workbook.xml\"/>"
             "</Relationships>")
        .Add("xl/workbook.xml",
             "<workbook xmlns:r=\"urn:r\"><sheets><sheet name=\"Quiz\" r:id=\"s1\"/></sheets>"
             "</workbook>")
        .Add("xl/_rels/workbook.xml.rels",
             "<Relationships><Relationship Id=\"s1\" Type=\"http://schemas.openxmlformats.org/"
             "officeDocument/2006/relationships/worksheet\" Target=\"/xl/worksheets/sheet1.xml\"/>"
             "</Relationships>")
        .Add("xl/worksheets/sheet1.xml", "<worksheet xmlns:r=\"urn:r\"><sheetData>" + sheetRows +
                                             "</sheetData><drawing r:id=\"d1\"/></worksheet>");
    // more lets a row add parts, such as the drawing and its pictures, before the archive is
    // closed.
    if (more) {
        more(zip);
    }
    zip.Close();
}

// A cell that already starts with "<c" is kept as written, so a test can give a formula or a
// reference; any other text becomes an inline-string cell. attributes goes into the row tag as is:
// ' r="3"' gives <row r="3">.
std::string Row(const std::vector<std::string>& cells, const std::string& attributes = "") {
    std::string row = "<row" + attributes + ">";
    for (const std::string& cell : cells) {
        row +=
            cell.rfind("<c", 0) == 0 ? cell : "<c t=\"inlineStr\"><is><t>" + cell + "</t></is></c>";
    }
    return row + "</row>";
}

// Every file is named for what its bytes are, whatever its name says.
TEST(SourceKinds, AFileIsKnownByItsBytes) {
    // Every row is written to quiz.csv, so the name always says CSV and only the bytes can give
    // the expected kind.
    TempDir folder;
    // The common OpenDocument mimetype prefix; the text row appends "text" to it.
    const std::string mimetype = "application/vnd.oasis.opendocument.";
    const struct {
        const char* name;
        std::function<void(const std::string&)> make;
        FileKind kind;
        const char* detail;
    } rows[] = {
        {"a Word document",
         [](auto p) {
             Zip(p).Add("[Content_Types].xml", "x").Add("word/document.xml", "x").Close();
         },
         FileKind::Docx, ""},
        {"an OpenDocument text",
         [&](auto p) {
             // Store writes the member uncompressed, the way OpenDocument puts its mimetype first.
             Zip(p).Store("mimetype", mimetype + "text").Add("content.xml", "x").Close();
         },
         FileKind::Odt, ""},
        {"an OpenDocument spreadsheet without its mimetype",
         [](auto p) { Zip(p).Add("content.xml", "x").Close(); }, FileKind::Ods, ""},
        {"a workbook with only a sheet",
         [](auto p) { Zip(p).Add("xl/worksheets/sheet1.xml", "x").Close(); }, FileKind::Xlsx, ""},
        {"a presentation", [](auto p) { Zip(p).Add("ppt/presentation.xml", "x").Close(); },
         FileKind::Pptx, ""},
        {"a quiz file renamed",
         [](auto p) {
             // The quiz mimetype marks a quiz file whatever its name. The next row has no mimetype
             // and must be known by a folder holding DATA.TXT and 101.gif, in any letter case.
             Zip(p).Store("mimetype", "application/x-verakel-quiz").Add("data.txt", "x").Close();
         },
         FileKind::QuizFile, ""},
        {"a zip of a quiz folder",
         [](auto p) { Zip(p).Add("Quiz/DATA.TXT", "x").Add("Quiz/101.gif", "x").Close(); },
         FileKind::QuizFile, ""},
        {"a zip's first bytes and no more", [](auto p) { std::ofstream(p) << "PK\x03\x04\x02"; },
         FileKind::OtherZip, ""},
        {"a zip of something else", [](auto p) { Zip(p).Add("notes/holiday.jpg", "x").Close(); },
         FileKind::OtherZip, ""},
        {"a Word 97 document",
         [](auto p) {
             // Only the stream names differ between the OLE rows: WordDocument for a Word 97
             // document, Workbook or Book for an Excel workbook, and EncryptionInfo with
             // EncryptedPackage for one under a password.
             std::ofstream(p) << Ole({"WordDocument", "1Table"});
         },
         FileKind::Doc, ""},
        {"an Excel 97 workbook", [](auto p) { std::ofstream(p) << Ole({"Workbook"}); },
         FileKind::Xls, ""},
        {"an Excel 5 workbook", [](auto p) { std::ofstream(p) << Ole({"Book"}); }, FileKind::Xls,
         ""},
        {"a workbook with a password",
         [](auto p) {
             std::ofstream(p) << Ole({"EncryptionInfo", "EncryptedPackage"});
         },
         FileKind::Encrypted, ""},
        {"a PDF", [](auto p) { std::ofstream(p) << "%PDF-1.7\n%\xE2\xE3\n1 0 obj"; }, FileKind::Pdf,
         ""},
        {"rich text", [](auto p) { std::ofstream(p) << "{\\rtf1\\ansi Frage 1"; }, FileKind::Rtf,
         ""},
        {"a photo", [](auto p) { std::ofstream(p) << "\xFF\xD8\xFF\xE0\x00\x10JFIF"; },
         FileKind::Picture, "JPEG"},
        {"Moodle XML",
         [](auto p) {
             // A UTF-8 byte-order mark, the XML declaration and a comment all come before the root
             // element, which still decides the kind.
             std::ofstream(p) << "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- x -->\n<quiz>";
         },
         FileKind::MoodleXml, ""},
        {"another XML",
         [](auto p) { std::ofstream(p) << "<?xml version=\"1.0\"?><w:wordDocument>"; },
         FileKind::OtherXml, "wordDocument"},
        {"a web page", [](auto p) { std::ofstream(p) << "<!DOCTYPE html><html>"; }, FileKind::Html,
         ""},
        {"CSV", [](auto p) { std::ofstream(p) << "Question,A,B,C,D,Answer\r\nBMW?,a,b,c,d,a\r\n"; },
         FileKind::Text, ""},
        {"UTF-16 text",
         [](auto p) { std::ofstream(p) << std::string("\xFF\xFEQ\0u\0e\0s\0t\0", 12); },
         FileKind::Text, ""},
        {"other bytes",
         [](auto p) {
             // Control bytes and a NUL match neither text nor any signature.
             std::ofstream(p) << std::string("\x01\x02\x03\0\x05\x06\x07\x08\x09\x10\x11\x12", 12);
         },
         FileKind::OtherBinary, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string path = folder.File("quiz.csv");
        row.make(path);
        // detail carries what is known beyond the kind: the picture format, or the root element of
        // an XML that is not read. For every other row it is empty.
        const FileKindFound found = KindOfFile(path);
        EXPECT_EQ(found.kind, row.kind);
        EXPECT_EQ(found.detail, row.detail);
        // The same decision must come from bytes already in memory, so reading from a path adds
        // nothing to it.
        EXPECT_EQ(KindOfBytes(Read(path)).kind, row.kind);
    }
}

// The converter names a file no reader takes for what it is, and never
// reads it as a table; one its name misnames is read as what it is.
TEST(SourceKinds, TheConverterNamesWhatItCannotRead) {
    // Each row writes quiz.csv and converts it into out with the template folder. Status 2 means
    // the file is refused with its kind named; the Moodle XML is read despite its name, with
    // status 0.
    TempDir folder;
    const struct {
        const char* name;
        std::function<void(const std::string&)> make;
        int status;
        const char* says;
    } rows[] = {
        {"a Word document",
         [](auto p) { Zip(p).Add("word/document.xml", "<w:document/>").Close(); }, 2,
         "Word document (.docx)"},
        {"a Word 97 document", [](auto p) { std::ofstream(p) << Ole({"WordDocument"}); }, 2,
         "Word 97-2003 document"},
        {"a PDF", [](auto p) { std::ofstream(p) << "%PDF-1.4\n"; }, 2, "PDF"},
        {"an XML of another program",
         [](auto p) { std::ofstream(p) << "<questions><q/></questions>"; }, 2, "<questions>"},
        {"Moodle XML named .csv",
         [](auto p) {
             std::ofstream(p)
                 << "<quiz><question type=\"multichoice\"><questiontext><text>Q?</text>"
                    "</questiontext><answer fraction=\"100\"><text>a</text></answer>"
                    "<answer fraction=\"0\"><text>b</text></answer><answer "
                    "fraction=\"0\"><text>c</text></answer><answer fraction=\"0\">"
                    "<text>d</text></answer></question></quiz>";
         },
         0, "but it is a Moodle XML quiz"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string source = folder.File("quiz.csv");
        row.make(source);
        // The previous row's output is removed first, so each conversion starts with no out
        // folder.
        std::filesystem::remove_all(folder.File("out"));
        ImportOptions options;
        options.templateFolder = VERAKEL_TEMPLATE;
        const ConvertReport report = ImportQuiz(source, folder.File("out"), options);
        EXPECT_EQ(report.status, row.status);
        EXPECT_TRUE(Has(report.lines, row.says)) << row.says;
        // No row may be read as a table, whatever its .csv name suggests.
        EXPECT_FALSE(Has(report.lines, "read as a table"));
    }
}

// Text is read as what it holds: a brace or the word "ANSWER:" somewhere
// makes no GIFT or Aiken file, nor HTML in Markdown an XML file.
TEST(SourceKinds, TextIsReadAsTheFormatItHolds) {
    TempDir folder;
    // The brace in the first question must not make the text GIFT.
    const std::string test = "1. Which set is {a}?\na) x\nb) y *\nc) z\nd) w\n";
    const struct {
        const char* name;
        std::string text;
        const char* says;
    } rows[] = {
        {"test.txt", test, "read as a written test"},
        {"test.txt", "Write ANSWER: in capitals.\n" + test, "read as a written test"},
        {"web.txt", "1. What prints if (x) { y = 1; }?\na) 1\nb) 2 *\nc) 3\nd) 4\n",
         "read as a written test"},
        {"test.md", "<ol><li>\n\n" + test + "\n</li></ol>\n", "read as a written test in Markdown"},
        {"gift.txt", "::Q:: 2 + 2? {=4 ~3 ~5 ~6}\n", "read as GIFT"},
        {"aiken.txt", "2 + 2?\nA. 4\nB. 3\nC. 5\nD. 6\nANSWER: A\n", "read as Aiken"},
    };
    // Each row has its own file name, so .md selects Markdown. The GIFT and Aiken rows show that
    // the real forms of those formats are still recognized.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string source = folder.File(row.name);
        std::ofstream(source, std::ios::binary) << row.text;
        std::filesystem::remove_all(folder.File("out"));
        ImportOptions options;
        options.templateFolder = VERAKEL_TEMPLATE;
        const ConvertReport report = ImportQuiz(source, folder.File("out"), options);
        // Every row converts without error.
        EXPECT_EQ(report.status, 0);
        EXPECT_TRUE(Has(report.lines, row.says)) << row.says;
    }
}

// Text of one byte a letter is read in the encoding whose letters make
// words, and the report names it.
TEST(SourceKinds, EightBitTextIsReadAsItsProgramWroteIt) {
    // Each row uses one byte per letter. The bytes that differ between Mac Roman, Windows-1252 and
    // ISO-8859-15 decide which one ReadDelimited names in layout.
    const struct {
        const char* name;
        std::string bytes;
        const char* encoding;
        const char* word;  // as UTF-8
    } rows[] = {
        {"a Mac's CSV in German",
         "Frage;A;B;C;D;L\x9Asung\r\nGr\x9A\xA7"
         "e?;a;b;c;d;a\r\n",
         "Mac Roman",
         "Gr\xC3\xB6\xC3\x9F"
         "e?"},
        {"a Mac's CSV in French with its quotes",
         "Question,A,B,C,D,R\x8Eponse\r\n\xD2\x8El\x8Fve\xD3 ?,a,b,c,d,a\r\n", "Mac Roman",
         "\xE2\x80\x9C\xC3\xA9l\xC3\xA8ve\xE2\x80\x9D ?"},
        {"Windows in German",
         "Frage;A;B;C;D;L\xF6sung\r\nGr\xF6\xDF"
         "e?;a;b;c;d;a\r\n",
         "Windows-1252",
         "Gr\xC3\xB6\xC3\x9F"
         "e?"},
        {"Windows in English with its quotes and apostrophes",
         "Question,A,B,C,D,Answer\r\n\x93"
         "Don\x92"
         "t\x94"
         " means?,a,b,c,d,a\r\n",
         "Windows-1252",
         "\xE2\x80\x9C"
         "Don\xE2\x80\x99t\xE2\x80\x9D means?"},
        {"Windows in Spanish", "Pregunta;A;B;C;D;Respuesta\r\n\xBFQu\xE9 a\xF1o?;a;b;c;d;a\r\n",
         "Windows-1252", "\xC2\xBFQu\xC3\xA9 a\xC3\xB1o?"},
        {"ISO-8859-15 with its euro", "Question;A;B;C;D;Answer\r\nPrix?;5 \xA4;b;c;d;a\r\n",
         "ISO-8859-15", "5 \xE2\x82\xAC"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Table table = ReadDelimited(row.bytes);
        EXPECT_NE(table.layout.find(row.encoding), std::string::npos) << table.layout;
        // The header and at least one data row must be there before rows[1] is read.
        ASSERT_GE(table.rows.size(), 2u);
        // Decoded in the wrong encoding, the word would come out as other characters, so finding
        // it in the first data row confirms the guess.
        EXPECT_TRUE(Has(table.rows[1].cells, row.word)) << table.rows[1].cells[0];
    }
}

// Workbooks as generators write them: what the format lets them leave out,
// and what a reader must not take from outside.
TEST(SourceKinds, AWorkbookReadsAsTheFormatAllows) {
    // These rows and cells carry no r attribute, which the format allows, so the reader must
    // number them by position.
    TempDir folder;
    const std::string header = Row({"Question", "A", "B", "C", "D", "Answer"});
    // The answer column holds the letter B, and the admitted record gives the text of that choice,
    // "b".
    const std::string q1 = Row({"Q1?", "a", "b", "c", "d", "B"});
    // Two pictures are anchored to rows: i1 is embedded in the workbook's media, and i2 is linked
    // by r:link to a file outside it.
    const std::string drawing =
        "<xdr:wsDr xmlns:xdr=\"urn:xdr\" xmlns:a=\"urn:a\" "
        "xmlns:r=\"urn:r\"><xdr:oneCellAnchor><xdr:from><xdr:row>1</xdr:row></xdr:from><xdr:pic>"
        "<a:blip r:embed=\"i1\"/></xdr:pic></xdr:oneCellAnchor><xdr:oneCellAnchor><xdr:from>"
        "<xdr:row>2</xdr:row></xdr:from><xdr:pic><a:blip r:link=\"i2\"/></xdr:pic>"
        "</xdr:oneCellAnchor></xdr:wsDr>";
    // Adds the sheet's relationship to the drawing, the drawing with its relationships, and a 65
    // MiB (65 << 20 bytes) picture stored uncompressed, just over the 64 MB limit the expected
    // message names.
    const auto pictures = [&](Zip& zip) {
        zip.Add("xl/worksheets/_rels/sheet1.xml.rels",
                "<Relationships><Relationship Id=\"d1\" Type=\"x/drawing\" "
                "Target=\"../drawings/drawing1.xml\"/></Relationships>")
            .Add("xl/drawings/drawing1.xml", drawing)
            .Add("xl/drawings/_rels/drawing1.xml.rels",
                 "<Relationships><Relationship Id=\"i1\" Type=\"x/image\" "
                 "Target=\"../media/huge.png\"/><Relationship Id=\"i2\" Type=\"x/image\" "
                 "TargetMode=\"External\" Target=\"file:///home/teacher/photo.jpg\"/>"
                 "</Relationships>")
            .Store("xl/media/huge.png", std::string(std::size_t{65} << 20, 'p'));
    };
    // Each row lists the admitted questions, as question -> correct answer, and the fragments
    // expected among notes and skips.
    const struct {
        const char* name;
        std::string rows;
        std::function<void(Zip&)> more;
        std::vector<std::string> questions;
        std::vector<std::string> said;  // in skips and notes
    } rows[] = {
        {"rows and cells without their references", header + q1, {}, {"Q1? -> b"}, {}},
        {"formulas no program calculated",
         header + q1 +
             Row({"<c r=\"A3\"><f>CONCAT(\"Q\",2)</f></c>", "a", "b", "c", "d", "A"}, " r=\"3\"") +
             Row({"Q3?", "a", "b", "c", "d", "<c r=\"F4\"><f>B4</f></c>"}, " r=\"4\""),
         {},
         {"Q1? -> b"},
         {"cell A3 holds a formula with no computed value", "cell F4 holds"}},
        {"a picture too large and one linked from outside",
         header + Row({"Q1?", "a", "b", "c", "d", "B"}, " r=\"2\"") +
             Row({"Q2?", "a", "b", "c", "d", "C"}, " r=\"3\""),
         pictures,
         {"Q1? -> b", "Q2? -> c"},
         {"huge.png is larger than 64 MB", "photo.jpg, outside the workbook"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string path = folder.File("quiz.xlsx");
        Workbook(path, row.rows, row.more);
        // The reader takes the workbook's bytes, not its path. It must report no error even when a
        // picture is too large or lies outside.
        const SheetResult sheet = ReadSpreadsheet(Read(path));
        ASSERT_EQ(sheet.error, "");
        const SourceQuiz read = QuestionsOfTable(sheet.table);
        // Admit splits what was read into admitted questions, skipped ones with a reason, and
        // notes. The formula rows at A3 and F4 show up there, leaving only Q1 admitted.
        const Admission admitted = Admit(read);
        std::vector<std::string> questions;
        for (const AdmittedQuestion& q : admitted.questions) {
            questions.push_back(q.record.Question + " -> " + q.record.CorrectAnswer);
        }
        EXPECT_EQ(questions, row.questions);
        std::vector<std::string> said = admitted.notes;
        for (const Skipped& skip : admitted.skipped) {
            said.push_back(skip.why);
        }
        // Only the listed fragments are checked, so other notes may appear as well.
        for (const std::string& part : row.said) {
            EXPECT_TRUE(Has(said, part)) << part;
        }
    }
}

}  // namespace

// One table of formats: every format read is named in the converter's and
// the maker's manual, and the media types the software centre is told
// are those of the table, and no more.
TEST(QuizFormats, TheManualsAndTheSoftwareCentreNameTheTablesFormats) {
    // Reads a file from the source tree's packaging folder. VERAKEL_SOURCE_DIR must be a string
    // literal for the concatenation. A missing file reads as empty, so its checks fail rather than
    // throw.
    const auto text = [](const std::string& file) {
        std::ifstream in(std::string(VERAKEL_SOURCE_DIR "/packaging/") + file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string convert = text("verakel-convert.1");
    const std::string maker = text("verakel-maker.1");
    const std::string metainfo = text("net.tolvane.VerakelMaker.metainfo.xml");
    // The quiz file's own media type is advertised, though it is not in the table.
    std::set<std::string> named = {"application/x-verakel-quiz"};
    for (const QuizFormat& format : kQuizFormats) {
        SCOPED_TRACE(std::string(format.extension));
        // The lookup by file name must return this very entry, which fails if an earlier entry
        // claims the same extension.
        EXPECT_EQ(QuizFormatOf("Quiz" + std::string(format.extension)), &format);
        if (format.read) {
            EXPECT_NE(convert.find(format.extension), std::string::npos);
        }
        // The maker's manual need not name Moodle XML, .gift or .aiken, though the converter's
        // manual must.
        if (format.read && format.kind != FileKind::MoodleXml && format.extension != ".gift" &&
            format.extension != ".aiken") {
            EXPECT_NE(maker.find(format.extension), std::string::npos);
        }
        if (!format.mediaType.empty()) {
            named.insert(std::string(format.mediaType));
        }
    }
    std::set<std::string> told;
    // Captures the text inside each mediatype element of the metainfo.
    const std::regex mediaType("<mediatype>([^<]+)</mediatype>");
    for (std::sregex_iterator it(metainfo.begin(), metainfo.end(), mediaType), end; it != end;
         ++it) {
        told.insert((*it)[1]);
    }
    // The sets must be equal: every type in the table is advertised, and nothing else is.
    EXPECT_EQ(told, named);
}

}  // namespace verakel

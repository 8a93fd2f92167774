/*
 * Builds the bytes of a minimal .docx in memory for reader tests. Each paragraph's markup is
 * turned into Word runs by DocxRuns, which escapes text through XmlEscaped and wraps it with
 * DocxRun. MakeDocx groups the paragraphs into a body, opening one table for each block of
 * consecutive row paragraphs, and points list paragraphs at the three numbering definitions from
 * DocxNumbering. The body is zipped with the numbering part through Zip in a throwaway folder,
 * then read back as bytes.
 */
#pragma once

// A Word document (.docx) made by hand, as Word stores one: paragraphs of
// runs with their looks, automatic numbering, line breaks and check-box
// fields; only the parts the reader needs.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "temp_dir.h"
#include "zip_maker.h"

namespace verakel::testing {

// One paragraph, written in a small markup: **bold**, //italic//,
// __underline__, {{RRGGBB:text}} in a colour, "\n" for a line break, [ ]
// and [x] for a check-box field; "|a|b|" a table's row of cells (rows in a
// row make one table). list: "" for none, "a" for an automatic lettered
// list, "1" for a numbered one, "•" for bullets; level its level.
struct DocxParagraph {
    // The list kind and level are only read by MakeDocx when the paragraph is not a table row, so
    // they have no effect on "|a|b|" markup.
    DocxParagraph(std::string markup, std::string listKind = {}, int listLevel = 0)
        : text(std::move(markup)), list(std::move(listKind)), level(listLevel) {}
    std::string text;
    std::string list;
    int level = 0;
};

// Only &, < and > are replaced, which is enough for text placed inside w:t elements.
inline std::string XmlEscaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// xml:space="preserve" keeps leading and trailing blanks in a run, so "a " followed by a bold "b"
// keeps its space when read back.
inline std::string DocxRun(const std::string& text, const std::string& looks) {
    return "<w:r><w:rPr>" + looks + "</w:rPr><w:t xml:space=\"preserve\">" + XmlEscaped(text) +
           "</w:t></w:r>";
}

// The runs of one paragraph's markup.
inline std::string DocxRuns(const std::string& markup) {
    // looks holds the run properties now in force as concatenated tags, and text holds the
    // characters waiting for a run with those looks.
    std::string xml;
    std::string looks;
    std::string text;
    // Emits the pending text as one run before the looks change, so each run carries a single set
    // of properties; empty text makes no run.
    const auto flush = [&] {
        if (!text.empty()) {
            xml += DocxRun(text, looks);
            text.clear();
        }
    };
    // Adds the tag if absent and cuts it out if present. Example: "a **b** c" gives a plain "a ",
    // a bold "b" and a plain " c".
    const auto toggle = [&](const std::string& look) {
        flush();
        const std::size_t at = looks.find(look);
        if (at == std::string::npos) {
            looks += look;
        } else {
            looks.erase(at, look.size());
        }
    };
    for (std::size_t i = 0; i < markup.size(); ++i) {
        const std::string rest = markup.substr(i);
        if (rest.rfind("**", 0) == 0) {
            toggle("<w:b/>");
            // Skips the second character of the two-character marker; the loop's own increment
            // then moves past it.
            ++i;
        } else if (rest.rfind("//", 0) == 0) {
            toggle("<w:i/>");
            ++i;
        } else if (rest.rfind("__", 0) == 0) {
            toggle("<w:u w:val=\"single\"/>");
            ++i;
        } else if (rest.rfind("{{", 0) == 0 && rest.size() > 9 && rest[8] == ':') {
            flush();
            const std::size_t end = rest.find("}}");
            xml += DocxRun(rest.substr(9, end - 9),
                           looks + "<w:color w:val=\"" + rest.substr(2, 6) + "\"/>");
            i += end + 1;
        } else if (markup[i] == '\n') {
            flush();
            xml += "<w:r><w:br/></w:r>";
        } else if (rest.rfind("[ ]", 0) == 0 || rest.rfind("[x]", 0) == 0) {
            flush();
            xml += std::string("<w:r><w:fldChar w:fldCharType=\"begin\"><w:ffData><w:checkBox>") +
                   (rest[1] == 'x' ? "<w:default w:val=\"1\"/>" : "<w:default w:val=\"0\"/>") +
                   "</w:checkBox></w:ffData></w:fldChar></w:r><w:r><w:instrText> FORMCHECKBOX "
                   "</w:instrText></w:r><w:r><w:fldChar w:fldCharType=\"end\"/></w:r>";
            // Together with the loop's increment, this skips all three characters of "[ ]" or
            // "[x]".
            i += 2;
        } else {
            text += markup[i];
        }
    }
    flush();
    return xml;
}

// Defines abstract numbering 1 as lowercase letters, 2 as decimals and 3 as bullets, each with
// levels 0 and 1. The w:num ids 1 to 3 are the ones MakeDocx writes for "a", "1" and anything
// else.
inline std::string DocxNumbering() {
    const auto level = [](const char* format, const char* text) {
        return std::string("<w:lvl w:ilvl=\"0\"><w:start w:val=\"1\"/><w:numFmt w:val=\"") +
               format + "\"/><w:lvlText w:val=\"" + text +
               "\"/></w:lvl><w:lvl w:ilvl=\"1\"><w:start "
               "w:val=\"1\"/><w:numFmt w:val=\"" +
               format + "\"/><w:lvlText w:val=\"" + text + "\"/></w:lvl>";
    };
    return "<?xml version=\"1.0\"?><w:numbering "
           "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
           "<w:abstractNum w:abstractNumId=\"1\">" +
           level("lowerLetter", "%1)") + "</w:abstractNum><w:abstractNum w:abstractNumId=\"2\">" +
           level("decimal", "%1.") + "</w:abstractNum><w:abstractNum w:abstractNumId=\"3\">" +
           level("bullet", "•") +
           "</w:abstractNum><w:num w:numId=\"1\"><w:abstractNumId w:val=\"1\"/></w:num>"
           "<w:num w:numId=\"2\"><w:abstractNumId w:val=\"2\"/></w:num>"
           "<w:num w:numId=\"3\"><w:abstractNumId w:val=\"3\"/></w:num></w:numbering>";
}

// The bytes of a .docx holding the paragraphs.
inline std::string MakeDocx(const std::vector<DocxParagraph>& paragraphs) {
    std::string body;
    bool inTable = false;
    for (const DocxParagraph& paragraph : paragraphs) {
        // A lone "|" counts as text, not as a row. A change between row and non-row paragraphs
        // opens or closes the table, so consecutive rows share one w:tbl.
        const bool row = paragraph.text.size() > 1 && paragraph.text.front() == '|';
        if (row != inTable) {
            body += row ? "<w:tbl>" : "</w:tbl>";
            inTable = row;
        }
        if (row) {
            body += "<w:tr>";
            std::size_t from = 1;
            // Each cell is the text between two pipes. "|a|b|" gives cells "a" and "b"; text after
            // the last pipe is dropped.
            for (std::size_t to; (to = paragraph.text.find('|', from)) != std::string::npos;
                 from = to + 1) {
                body += "<w:tc><w:p>" + DocxRuns(paragraph.text.substr(from, to - from)) +
                        "</w:p></w:tc>";
            }
            body += "</w:tr>";
            continue;
        }
        body += "<w:p>";
        if (!paragraph.list.empty()) {
            // Any list kind other than "a" or "1" maps to the bullet numbering, id 3.
            const char* id = paragraph.list == "a" ? "1" : paragraph.list == "1" ? "2" : "3";
            body += "<w:pPr><w:numPr><w:ilvl w:val=\"" + std::to_string(paragraph.level) +
                    "\"/><w:numId w:val=\"" + id + "\"/></w:numPr></w:pPr>";
        }
        body += DocxRuns(paragraph.text) + "</w:p>";
    }
    // A document ending in a table row still gets its table closed.
    if (inTable) {
        body += "</w:tbl>";
    }
    const std::string document =
        "<?xml version=\"1.0\"?><w:document "
        "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>" +
        body + "</w:body></w:document>";
    // The archive is written to a temporary folder and read back whole before TempDir removes the
    // folder at the end of this function.
    TempDir folder;
    const std::string path = folder.Path() + "/test.docx";
    Zip zip(path);
    zip.Add("word/document.xml", document).Add("word/numbering.xml", DocxNumbering()).Close();
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace verakel::testing

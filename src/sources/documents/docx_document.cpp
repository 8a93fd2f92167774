/*
 * Reads a Word .docx, given as the bytes of its zip, into a Document of blocks. ReadDocx requires
 * word/document.xml and then loads numbering, styles and relations into a Parts table; each of
 * those three parts is optional. BodyReader walks the body XML in one pass. It keeps per-paragraph
 * state (list id, level, the paragraph's run look, the heading flag), resets it at each w:p, and
 * hands each finished paragraph, table edge and picture to DocumentBlocks. List labels are counted
 * as paragraphs are met, so the numbers follow document order.
 */
#include <QXmlStreamReader>
#include <algorithm>
#include <array>
#include <map>

#include "document_blocks.h"
#include "document_readers.h"
#include "list_numbers.h"
#include "translate.h"
#include "zip_archive.h"

namespace verakel {

namespace {

// A toggle is on when its w:val is absent or empty, or is anything but "0", "false", "off" or
// "none". So <w:b/> means bold, and <w:b w:val="0"/> turns bold off.
bool On(const QXmlStreamReader& xml) {
    const QStringView value = xml.attributes().value(QLatin1String("w:val"));
    return value.isEmpty() || !(value == QLatin1String("0") || value == QLatin1String("false") ||
                                value == QLatin1String("off") || value == QLatin1String("none"));
}

// A colour as Word writes it ("FF0000", "auto").
int ColourOf(QStringView value) {
    // "auto" fails to parse as hex and gives kAutomaticColour, as does any value not exactly six
    // digits long; "FF0000" gives 0xFF0000.
    bool ok = false;
    const int colour = value.toInt(&ok, 16);
    return ok && value.size() == 6 ? colour : kAutomaticColour;
}

bool Typewriter(QStringView font) {
    static const char* const kFonts[] = {"courier",        "consolas", "mono",
                                         "lucida console", "menlo",    "monaco"};
    // The match is on fragments of the lower-cased name, so "Courier New" counts through
    // "courier". An empty font name matches nothing.
    const QString name = font.toString().toLower();
    return std::any_of(std::begin(kFonts), std::end(kFonts),
                       [&name](const char* each) { return name.contains(QLatin1String(each)); });
}

// Reads one formatting element of w:rPr into a run's style.
void ReadRunProperty(const QXmlStreamReader& xml, DocumentRun& style) {
    const QStringView name = xml.qualifiedName();
    const QXmlStreamAttributes attributes = xml.attributes();
    if (name == QLatin1String("w:b")) {
        style.bold = On(xml);
    } else if (name == QLatin1String("w:i")) {
        style.italic = On(xml);
    } else if (name == QLatin1String("w:u")) {
        style.underline = On(xml);
    } else if (name == QLatin1String("w:strike") || name == QLatin1String("w:dstrike")) {
        style.strike = On(xml);
    } else if (name == QLatin1String("w:highlight")) {
        style.highlight = On(xml);
    } else if (name == QLatin1String("w:shd")) {
        // Shading counts as a highlight only when its fill is set and is neither auto nor white.
        // compare() returns non-zero when the strings differ, so both tests must differ. A w:shd
        // met after w:highlight in the same rPr overrides it, and the reverse also holds.
        const QStringView fill = attributes.value(QLatin1String("w:fill"));
        style.highlight = !fill.isEmpty() &&
                          fill.compare(QLatin1String("auto"), Qt::CaseInsensitive) &&
                          fill.compare(QLatin1String("FFFFFF"), Qt::CaseInsensitive);
    } else if (name == QLatin1String("w:color")) {
        style.colour = ColourOf(attributes.value(QLatin1String("w:val")));
    } else if (name == QLatin1String("w:rFonts")) {
        // An rFonts that names no typewriter face in either attribute clears code, even if an
        // earlier style set it.
        style.code = Typewriter(attributes.value(QLatin1String("w:ascii"))) ||
                     Typewriter(attributes.value(QLatin1String("w:hAnsi")));
    }
}

// The defaults stand whenever numbering.xml leaves out numFmt, lvlText or start: decimal, "%1.",
// counting from 1.
struct Level {
    QString format = QStringLiteral("decimal");
    QString text = QStringLiteral("%1.");
    int start = 1;
};

struct Style {
    QString basedOn;
    DocumentRun run;
    // Marks that the style carried a w:rPr. Lookups stop at the nearest style that has one and
    // take its whole run, without merging ancestors.
    bool runSet = false;
    QString numId;
    int level = 0;
    bool heading = false;  // it sets an outline level: a heading's style
};

// Styles based on styles: followed this deep at most, so that styles
// based on each other in a circle end.
constexpr int kMostStyleDepth = 20;

// What document.xml refers to: styles, numbering, pictures by relation.
struct Parts {
    // Nine levels, w:ilvl 0 to 8; any other level is ignored when reading and when labelling.
    std::map<QString, std::array<Level, 9>> lists;  // by w:numId
    std::map<QString, Style> styles;
    std::map<QString, std::string> relations;  // id -> part
};

// Abstract definitions are gathered by abstractNumId. Each w:num copies its abstract by value when
// its w:abstractNumId child is met, so an abstract that is defined only later is seen as all
// defaults.
void ReadNumbering(const QByteArray& bytes, Parts& parts) {
    std::map<QString, std::array<Level, 9>> abstract;
    QXmlStreamReader xml(bytes);
    QString abstractId;
    QString numId;
    // Holds the level of the last w:lvl met; it stays -1 until the first one, which keeps level
    // properties from being written before any w:lvl.
    int level = -1;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const QStringView name = xml.qualifiedName();
        const QString value = xml.attributes().value(QLatin1String("w:val")).toString();
        if (name == QLatin1String("w:abstractNum")) {
            abstractId = xml.attributes().value(QLatin1String("w:abstractNumId")).toString();
        } else if (name == QLatin1String("w:lvl")) {
            level = xml.attributes().value(QLatin1String("w:ilvl")).toInt();
        } else if (level >= 0 && level < 9 && name == QLatin1String("w:numFmt")) {
            abstract[abstractId][static_cast<std::size_t>(level)].format = value;
        } else if (level >= 0 && level < 9 && name == QLatin1String("w:lvlText")) {
            abstract[abstractId][static_cast<std::size_t>(level)].text = value;
        } else if (level >= 0 && level < 9 && name == QLatin1String("w:start")) {
            abstract[abstractId][static_cast<std::size_t>(level)].start = value.toInt();
        } else if (name == QLatin1String("w:num")) {
            numId = xml.attributes().value(QLatin1String("w:numId")).toString();
        } else if (name == QLatin1String("w:abstractNumId")) {
            parts.lists[numId] = abstract[value];
        }
    }
}

// Each w:style selects the entry for its styleId, and the elements after it fill that entry.
// Elements before the first w:style are skipped because style is still null. A repeated styleId
// refills the same entry. numId, ilvl and outlineLvl are taken wherever they appear within the
// style.
void ReadStyles(const QByteArray& bytes, Parts& parts) {
    QXmlStreamReader xml(bytes);
    xml.setNamespaceProcessing(false);
    Style* style = nullptr;
    bool inRun = false;
    while (!xml.atEnd()) {
        xml.readNext();
        const QStringView name = xml.qualifiedName();
        // The end of w:rPr is checked before the start-element filter, so inRun closes; only the
        // children of a style's rPr reach ReadRunProperty.
        if (xml.isEndElement() && name == QLatin1String("w:rPr")) {
            inRun = false;
        }
        if (!xml.isStartElement()) {
            continue;
        }
        const QString value = xml.attributes().value(QLatin1String("w:val")).toString();
        if (name == QLatin1String("w:style")) {
            style = &parts.styles[xml.attributes().value(QLatin1String("w:styleId")).toString()];
        } else if (style == nullptr) {
            continue;
        } else if (name == QLatin1String("w:basedOn")) {
            style->basedOn = value;
        } else if (name == QLatin1String("w:numId")) {
            style->numId = value;
        } else if (name == QLatin1String("w:ilvl")) {
            style->level = value.toInt();
        } else if (name == QLatin1String("w:outlineLvl")) {
            style->heading = true;
        } else if (name == QLatin1String("w:rPrChange") || name == QLatin1String("w:pPrChange")) {
            // Without the skip, the old formatting inside a tracked change would overwrite the
            // current formatting.
            xml.skipCurrentElement();  // formatting as it was before a tracked change
        } else if (name == QLatin1String("w:rPr")) {
            inRun = true;
            style->runSet = true;
        } else if (inRun) {
            ReadRunProperty(xml, style->run);
        }
    }
}

// Maps each relationship Id to its target, resolved by ResolvedPart relative to word/document.xml;
// Picture looks pictures up here.
void ReadRelations(const QByteArray& bytes, Parts& parts) {
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            xml.name() == QLatin1String("Relationship")) {
            parts.relations[xml.attributes().value(QLatin1String("Id")).toString()] = ResolvedPart(
                "word/document.xml", xml.attributes().value(QLatin1String("Target")).toString());
        }
    }
}

// A tick or a box Word sets in a symbol font (Wingdings), as text.
std::string Symbol(QStringView code) {
    // Only the low byte counts, so a symbol code "F0FC" gives 0xFC, the tick. Unknown codes give
    // an empty string.
    const int value = code.toInt(nullptr, 16) & 0xFF;
    switch (value) {
        case 0xFC:
            return "✓";
        case 0xFE:
            return "☒";
        case 0xA8:
        case 0x6F:
            return "☐";
        default:
            return {};
    }
}

// Reads word/document.xml into blocks.
class BodyReader {
  public:
    BodyReader(ZipArchive& archive, const Parts& parts, Document& document)
        : parts_(parts), blocks_(archive, document) {}

    // Text is taken only from characters inside w:t. Returns Broken's failure text if the XML is
    // malformed, otherwise an empty string.
    std::string Read(const QByteArray& bytes) {
        QXmlStreamReader xml(bytes);
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && (xml.qualifiedName() == QLatin1String("w:rPrChange") ||
                                         xml.qualifiedName() == QLatin1String("w:pPrChange"))) {
                xml.skipCurrentElement();  // formatting before a tracked change
            } else if (xml.isStartElement()) {
                Start(xml);
            } else if (xml.isEndElement()) {
                End(xml.qualifiedName());
            } else if (xml.isCharacters() && inText_) {
                AddRun(block_, xml.text().toString().toStdString(), run_);
            }
        }
        return xml.hasError() ? blocks_.Broken("word/document.xml", xml) : std::string();
    }

  private:
    // The order of the branches matters. While inProperties_ is set, every element except w:rStyle
    // goes to ReadRunProperty. Each w:r starts from the look of the paragraph's style, so direct
    // run formatting lays itself over that.
    void Start(const QXmlStreamReader& xml) {
        const QStringView name = xml.qualifiedName();
        const QString value = xml.attributes().value(QLatin1String("w:val")).toString();
        if (name == QLatin1String("w:tbl")) {
            blocks_.StartTable();
        } else if (name == QLatin1String("w:tr")) {
            blocks_.StartRow();
        } else if (name == QLatin1String("w:tc")) {
            blocks_.StartCell();
        } else if (name == QLatin1String("w:p")) {
            block_ = DocumentBlock{};
            numId_.clear();
            level_ = 0;
            paragraphRun_ = DocumentRun{};
            heading_ = false;
        } else if (name == QLatin1String("w:pStyle")) {
            ParagraphStyle(value);
        } else if (name == QLatin1String("w:numId")) {
            numId_ = value;
        } else if (name == QLatin1String("w:ilvl")) {
            level_ = value.toInt();
        } else if (name == QLatin1String("w:r")) {
            run_ = paragraphRun_;
        } else if (name == QLatin1String("w:rPr")) {
            inProperties_ = true;
        } else if (inProperties_ && name == QLatin1String("w:rStyle")) {
            // Follows basedOn at most kMostStyleDepth steps, so two styles based on each other end
            // after 20 steps. The first style that has a run replaces run_ whole.
            int depth = 0;
            for (QString at = value; !at.isEmpty() && depth < kMostStyleDepth; ++depth) {
                const auto style = parts_.styles.find(at);
                if (style == parts_.styles.end()) {
                    break;
                }
                if (style->second.runSet) {
                    run_ = style->second.run;
                    break;
                }
                at = style->second.basedOn;
            }
        } else if (inProperties_) {
            ReadRunProperty(xml, run_);
        } else if (name == QLatin1String("w:t")) {
            inText_ = true;
        } else if (name == QLatin1String("w:tab")) {
            AddRun(block_, "\t", run_);
        } else if (name == QLatin1String("w:br") || name == QLatin1String("w:cr")) {
            AddRun(block_, "\n", run_);
        } else if (name == QLatin1String("w:checkBox")) {
            // Starts each box unchecked. w:default and w:checked both set it, so whichever comes
            // later wins.
            checkBox_ = false;
            inCheckBox_ = true;
        } else if (inCheckBox_ &&
                   (name == QLatin1String("w:default") || name == QLatin1String("w:checked"))) {
            checkBox_ = On(xml);
        } else if (name == QLatin1String("w:sym")) {
            AddRun(block_, Symbol(xml.attributes().value(QLatin1String("w:char"))), run_);
        } else if (name == QLatin1String("a:blip") || name == QLatin1String("v:imagedata")) {
            // DrawingML pictures name their relation in r:embed, and VML pictures name it in r:id.
            Picture(xml.attributes()
                        .value(name == QLatin1String("a:blip") ? QLatin1String("r:embed")
                                                               : QLatin1String("r:id"))
                        .toString());
        }
    }

    void End(QStringView name) {
        if (name == QLatin1String("w:checkBox")) {
            // A check box field, as a box the recogniser reads.
            inCheckBox_ = false;
            // The box goes in with a plain run, not the current run's look, followed by a space.
            AddRun(block_, checkBox_ ? "☒ " : "☐ ", DocumentRun{});
        } else if (name == QLatin1String("w:t")) {
            inText_ = false;
        } else if (name == QLatin1String("w:rPr")) {
            inProperties_ = false;
        } else if (name == QLatin1String("w:tbl")) {
            blocks_.EndTable();
        } else if (name == QLatin1String("w:p")) {
            Finish();
        }
    }

    // Walks the basedOn chain. A style's list is taken only if the paragraph has no numId yet, so
    // the nearest listed style wins, and a w:numId met later in the paragraph overrides it. The
    // paragraph is a heading if any style in the chain sets an outline level. The run look comes
    // from the nearest style that has one.
    void ParagraphStyle(const QString& id) {
        bool runFound = false;
        int depth = 0;
        for (QString at = id; !at.isEmpty() && depth < kMostStyleDepth; ++depth) {
            const auto style = parts_.styles.find(at);
            if (style == parts_.styles.end()) {
                break;
            }
            if (numId_.isEmpty() && !style->second.numId.isEmpty()) {
                numId_ = style->second.numId;
                level_ = style->second.level;
            }
            heading_ = heading_ || style->second.heading;
            if (style->second.runSet && !runFound) {
                paragraphRun_ = style->second.run;
                runFound = true;
            }
            at = style->second.basedOn;
        }
    }

    void Picture(const QString& relation) {
        if (const auto part = parts_.relations.find(relation); part != parts_.relations.end()) {
            blocks_.AddPicture(block_, part->second);
        }
    }

    void Finish() {
        const auto list = parts_.lists.find(numId_);
        // A numId of "0" switches numbering off. An unknown id or a level outside 0 to 8 also
        // leaves the block unlisted.
        if (!numId_.isEmpty() && numId_ != QLatin1String("0") && list != parts_.lists.end() &&
            level_ >= 0 && level_ < 9) {
            block_.listLevel = level_;
            block_.list = list->first.toStdString();
            block_.label = Label(list->first, list->second).toStdString();
        }
        block_.heading = heading_;
        blocks_.Keep(block_);
    }

    // Counters are kept per numId. With start 1 and "%1.", the first items give "1." and then
    // "2.". Going down to level 1 starts that level at its start value. Returning to level 0
    // zeroes the deeper counters, so the next sub-list restarts. "%1.%2" with counts 2 and 3 gives
    // "2.3".
    QString Label(const QString& id, const std::array<Level, 9>& levels) {
        std::array<int, 9>& counts = counters_[id];
        const auto at = static_cast<std::size_t>(level_);
        counts[at] = counts[at] == 0 ? levels[at].start : counts[at] + 1;
        std::fill(counts.begin() + static_cast<long>(at) + 1, counts.end(), 0);
        if (levels[at].format == QLatin1String("bullet") ||
            levels[at].format == QLatin1String("none")) {
            return QStringLiteral("•");
        }
        QString label = levels[at].text;
        for (std::size_t l = 0; l <= at; ++l) {
            // "%%1".arg(l + 1) builds the placeholder "%1", "%2", and so on for each level up to
            // this one.
            label.replace(QStringLiteral("%%1").arg(l + 1),
                          ListNumber(counts[l], levels[l].format));
        }
        return label;
    }

    const Parts& parts_;
    DocumentBlocks blocks_;
    DocumentBlock block_;
    DocumentRun run_;
    DocumentRun paragraphRun_;
    QString numId_;
    int level_ = 0;
    bool inText_ = false;
    bool inProperties_ = false;
    bool heading_ = false;
    bool inCheckBox_ = false;
    bool checkBox_ = false;
    std::map<QString, std::array<int, 9>> counters_;
};

}  // namespace

Document ReadDocx(std::string_view bytes) {
    Document document;
    // The failure string is shared by every archive read, so the last optional part that fails
    // sets it.
    ZipArchive archive(bytes, ArchiveKind::Document);
    std::string failure;
    const std::optional<QByteArray> body =
        archive.IsOpen() ? archive.Read("word/document.xml", failure) : std::nullopt;
    if (!body) {
        document.failure = failure.empty() ? Tr("Documents",
                                                "it is not a Word document that can be read: it "
                                                "is damaged or of another kind")
                                           : failure;
        return document;
    }
    Parts parts;
    if (const auto numbering = archive.Read("word/numbering.xml", failure)) {
        ReadNumbering(*numbering, parts);
    }
    if (const auto styles = archive.Read("word/styles.xml", failure)) {
        ReadStyles(*styles, parts);
    }
    if (const auto relations = archive.Read("word/_rels/document.xml.rels", failure)) {
        ReadRelations(*relations, parts);
    }
    // Places in this document are counted by paragraph.
    document.places = PlaceKind::Paragraph;
    document.failure = BodyReader(archive, parts, document).Read(*body);
    if (!document.failure.empty()) {
        document.blocks.clear();  // a damaged body: nothing of it is taken
    }
    // Failures from reading numbering, styles or relations are only noted when the body itself was
    // read; the document is still read without those parts.
    if (document.failure.empty() && !failure.empty()) {
        document.notes.push_back(failure);
    }
    return document;
}

}  // namespace verakel

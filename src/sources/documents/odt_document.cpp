/*
 * Reads an OpenDocument text held in a zip archive into a Document of blocks. ReadOdt requires
 * content.xml to open. It reads the styles of styles.xml and then those of content.xml into one
 * set of maps. OdtBody then streams content.xml's body: it keeps a stack of run formats for nested
 * spans, a count of nested paragraphs, the list styles open and per-list counters. Each finished
 * paragraph goes to DocumentBlocks with its list level and shown label. A parse error empties the
 * blocks and returns the failure instead.
 */
#include <QXmlStreamReader>
#include <array>
#include <map>

#include "document_blocks.h"
#include "document_readers.h"
#include "list_numbers.h"
#include "translate.h"
#include "zip_archive.h"

namespace verakel {

namespace {

// The looks a style may set, each on its own.
enum Set {
    kSetBold,
    kSetItalic,
    kSetUnderline,
    kSetStrike,
    kSetHighlight,
    kSetColour,
    kSetCode,
    // Stays last: its value sizes the arrays that these entries index.
    kSetCount
};

struct OdtStyle {
    QString parent;
    DocumentRun run;
    // A look a style leaves unset is inherited, while one it sets to false is not; this flag tells
    // the two apart.
    std::array<bool, kSetCount> set{};  // which looks it sets
    QString listStyle;
};

// Styles based on styles: followed this deep at most.
constexpr int kMostStyleDepth = 20;

struct ListLevel {
    QString format;  // "1", "a", "A", "i", "I"; empty for bullets
    // Written around the number: prefix "(" and suffix ")" with format "a" show the second item as
    // "(b)".
    QString prefix;
    QString suffix;
};

struct OdtStyles {
    std::map<QString, OdtStyle> styles;
    // A list style's name mapped to its ten levels, indexed by text:level minus one.
    std::map<QString, std::array<ListLevel, 10>> lists;

    // A style's run formatting, its parents' filling what it leaves unset.
    DocumentRun RunOf(const QString& name, DocumentRun base = {}) const {
        // Walks from the named style up through its parents. Each look comes from the nearest
        // style that sets it, and done stops a parent from overriding it. Looks no style sets keep
        // base's value, which for a span is the enclosing run. The depth cap ends a chain of
        // parents that loops back on itself.
        std::array<bool, kSetCount> done{};
        int depth = 0;
        for (QString at = name; !at.isEmpty() && depth < kMostStyleDepth; ++depth) {
            const auto style = styles.find(at);
            if (style == styles.end()) {
                break;
            }
            const OdtStyle& s = style->second;
            // Copies one DocumentRun member, chosen by pointer to member, when this style sets it
            // and no nearer style already did.
            const auto take = [&](Set which, auto member) {
                if (s.set[which] && !done[which]) {
                    base.*member = s.run.*member;
                    done[which] = true;
                }
            };
            take(kSetBold, &DocumentRun::bold);
            take(kSetItalic, &DocumentRun::italic);
            take(kSetUnderline, &DocumentRun::underline);
            take(kSetStrike, &DocumentRun::strike);
            take(kSetHighlight, &DocumentRun::highlight);
            take(kSetColour, &DocumentRun::colour);
            take(kSetCode, &DocumentRun::code);
            at = s.parent;
        }
        return base;
    }
};

bool Typewriter(QStringView font) {
    // Matched by substring after lower-casing, so any monospaced family name containing these
    // words marks its text as code.
    const QString name = font.toString().toLower();
    return name.contains(QLatin1String("mono")) || name.contains(QLatin1String("courier")) ||
           name.contains(QLatin1String("consolas")) || name.contains(QLatin1String("typewriter"));
}

// Reads a text-properties element into a style.
void ReadTextProperties(const QXmlStreamAttributes& a, OdtStyle& style) {
    const auto has = [&a](const char* name) { return a.hasAttribute(QLatin1String(name)); };
    const auto value = [&a](const char* name) { return a.value(QLatin1String(name)); };
    if (has("fo:font-weight")) {
        // Bold for "bold" or a numeric weight of 600 or more ("700"); "normal" reads as 0 and is
        // not bold.
        style.run.bold = value("fo:font-weight") == QLatin1String("bold") ||
                         value("fo:font-weight").toInt() >= 600;
        style.set[kSetBold] = true;
    }
    if (has("fo:font-style")) {
        style.run.italic = value("fo:font-style") == QLatin1String("italic") ||
                           value("fo:font-style") == QLatin1String("oblique");
        style.set[kSetItalic] = true;
    }
    // Both attribute spellings are checked; when both are present, the later one decides.
    for (const char* underline : {"style:text-underline-style", "style:text-underline-type"}) {
        if (has(underline)) {
            style.run.underline = value(underline) != QLatin1String("none");
            style.set[kSetUnderline] = true;
        }
    }
    for (const char* strike : {"style:text-line-through-style", "style:text-line-through-type"}) {
        if (has(strike)) {
            style.run.strike = value(strike) != QLatin1String("none");
            style.set[kSetStrike] = true;
        }
    }
    if (has("fo:background-color")) {
        const QStringView ground = value("fo:background-color");
        // compare is nonzero when the colours differ, so a white background, in either case, is
        // not a highlight.
        style.run.highlight = ground != QLatin1String("transparent") &&
                              ground.compare(QLatin1String("#ffffff"), Qt::CaseInsensitive);
        style.set[kSetHighlight] = true;
    }
    if (has("fo:color")) {
        bool ok = false;
        // "#ff0000" loses its '#' and reads as hexadecimal 0xff0000; a value that does not parse
        // becomes kAutomaticColour.
        const int colour = value("fo:color").mid(1).toInt(&ok, 16);
        style.run.colour = ok ? colour : kAutomaticColour;
        style.set[kSetColour] = true;
    }
    if (has("style:font-name")) {
        style.run.code = Typewriter(value("style:font-name"));
        style.set[kSetCode] = true;
    }
}

// Reads the styles of content.xml or styles.xml.
void ReadStyles(const QByteArray& bytes, OdtStyles& into) {
    QXmlStreamReader xml(bytes);
    // Text properties apply to the last style:style opened, and list levels to the last
    // text:list-style. Pointers into a std::map stay valid as further entries are inserted.
    OdtStyle* style = nullptr;
    std::array<ListLevel, 10>* list = nullptr;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const QStringView name = xml.qualifiedName();
        const QXmlStreamAttributes a = xml.attributes();
        if (name == QLatin1String("style:style")) {
            // A name already read from styles.xml gets the same entry back: its parent and list
            // style are replaced, and the looks content.xml sets are laid over it.
            style = &into.styles[a.value(QLatin1String("style:name")).toString()];
            style->parent = a.value(QLatin1String("style:parent-style-name")).toString();
            style->listStyle = a.value(QLatin1String("style:list-style-name")).toString();
        } else if (name == QLatin1String("style:text-properties") && style != nullptr) {
            ReadTextProperties(a, *style);
        } else if (name == QLatin1String("text:list-style")) {
            list = &into.lists[a.value(QLatin1String("style:name")).toString()];
        } else if (list != nullptr && (name == QLatin1String("text:list-level-style-number") ||
                                       name == QLatin1String("text:list-level-style-bullet"))) {
            // text:level counts from 1; a missing level reads as 0, becomes -1 and is ignored.
            const int level = a.value(QLatin1String("text:level")).toInt() - 1;
            if (level >= 0 && level < 10) {
                ListLevel& each = (*list)[static_cast<std::size_t>(level)];
                each.format = a.value(QLatin1String("style:num-format")).toString();
                each.prefix = a.value(QLatin1String("style:num-prefix")).toString();
                each.suffix = a.value(QLatin1String("style:num-suffix")).toString();
            }
        }
    }
}

// Reads content.xml's body into blocks.
class OdtBody {
  public:
    OdtBody(ZipArchive& archive, const OdtStyles& styles, Document& document)
        : styles_(styles), blocks_(archive, document) {}

    std::string Read(const QByteArray& bytes) {
        // Returns an empty string on success, else the message from DocumentBlocks::Broken. Text
        // is kept only inside a paragraph, formatted with the innermost span's run.
        QXmlStreamReader xml(bytes);
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() &&
                xml.qualifiedName() == QLatin1String("text:tracked-changes")) {
                // Skipping the whole element keeps deleted text out of the blocks.
                xml.skipCurrentElement();  // what was deleted, kept for the changes' record
            } else if (xml.isStartElement()) {
                Start(xml);
            } else if (xml.isEndElement()) {
                End(xml.qualifiedName());
            } else if (xml.isCharacters() && inParagraph_ > 0) {
                AddRun(block_, xml.text().toString().toStdString(), spans_.back());
            }
        }
        return xml.hasError() ? blocks_.Broken("content.xml", xml) : std::string();
    }

  private:
    void Start(const QXmlStreamReader& xml) {
        const QStringView name = xml.qualifiedName();
        const QXmlStreamAttributes a = xml.attributes();
        const QString style = a.value(QLatin1String("text:style-name")).toString();
        if (name == QLatin1String("text:p") || name == QLatin1String("text:h")) {
            // Only the outermost paragraph opens a block; a paragraph nested inside one adds its
            // text to the outer block. The run stack restarts from the paragraph style.
            if (inParagraph_++ == 0) {
                block_ = DocumentBlock{};
                block_.heading = name == QLatin1String("text:h");
                spans_ = {styles_.RunOf(style)};
            }
        } else if (name == QLatin1String("text:span") && inParagraph_ > 0) {
            // A span's looks start from the enclosing run, so unset looks are inherited.
            spans_.push_back(styles_.RunOf(style, spans_.back()));
        } else if (name == QLatin1String("text:s") && inParagraph_ > 0) {
            // Stands for c spaces: a missing c reads as 0 and is raised to 1, and large counts are
            // capped at 100.
            const int count = std::clamp(a.value(QLatin1String("text:c")).toInt(), 1, 100);
            AddRun(block_, std::string(static_cast<std::size_t>(count), ' '), spans_.back());
        } else if (name == QLatin1String("text:tab") && inParagraph_ > 0) {
            AddRun(block_, "\t", spans_.back());
        } else if (name == QLatin1String("text:line-break") && inParagraph_ > 0) {
            AddRun(block_, "\n", spans_.back());
        } else if (name == QLatin1String("text:list")) {
            StartList(a, style);
        } else if (name == QLatin1String("text:list-item")) {
            ListItem();
        } else if (name == QLatin1String("table:table")) {
            blocks_.StartTable();
        } else if (name == QLatin1String("table:table-row")) {
            blocks_.StartRow();
        } else if (name == QLatin1String("table:table-cell")) {
            blocks_.StartCell();
        } else if (name == QLatin1String("draw:image")) {
            Picture(a.value(QLatin1String("xlink:href")).toString());
        }
    }

    void End(QStringView name) {
        // The paragraph's own run stays at the bottom, so spans_.back() always has a run to give.
        if (name == QLatin1String("text:span") && spans_.size() > 1) {
            spans_.pop_back();
        } else if ((name == QLatin1String("text:p") || name == QLatin1String("text:h")) &&
                   inParagraph_ > 0 && --inParagraph_ == 0) {
            Finish();
        } else if (name == QLatin1String("text:list") && listDepth_ > 0) {
            // listDepth_ counts every open list but lists_ holds only the first 16. A list is
            // popped only when the one closing was pushed: at depth 18, closing gives 18 != 16, so
            // nothing is popped.
            if (static_cast<std::size_t>(listDepth_--) == lists_.size()) {
                lists_.pop_back();
            }
        } else if (name == QLatin1String("table:table")) {
            blocks_.EndTable();
        }
    }

    void StartList(const QXmlStreamAttributes& a, const QString& style) {
        // A nested list with no style of its own takes the style of the list around it.
        const QString name = style.isEmpty() && !lists_.empty() ? lists_.back() : style;
        const bool continues =
            a.value(QLatin1String("text:continue-numbering")) == QLatin1String("true") ||
            a.hasAttribute(QLatin1String("text:continue-list"));
        // Only an outermost list restarts its counters, and not when it continues earlier
        // numbering; nested lists count inside their outermost list's counters.
        if (lists_.empty() && !continues) {
            counters_[name] = {};
        }
        // Lists nested deeper than any test's are counted, not kept.
        constexpr int kMostNesting = 16;
        if (listDepth_++ < kMostNesting) {
            lists_.push_back(name);
        }
    }

    void ListItem() {
        // The counters hold ten levels, so an item nested deeper gets no label.
        if (lists_.empty() || lists_.size() > 10) {
            return;
        }
        const std::size_t level = lists_.size() - 1;
        // Counts are kept per outermost list style, by nesting level. Deeper levels are zeroed
        // after each count, so after items 1, 1.a and 1.b, item 2 starts its next sub-list at "a"
        // again.
        std::array<int, 10>& counts = counters_[lists_.front()];
        ++counts[level];
        std::fill(counts.begin() + static_cast<long>(level) + 1, counts.end(), 0);
        pendingLevel_ = static_cast<int>(level);
        const auto list = styles_.lists.find(lists_.back());
        const ListLevel format = list != styles_.lists.end() ? list->second[level] : ListLevel{};
        // With format "1" and suffix ".", the third item shows "3."; a level with no number format
        // shows a bullet.
        pendingLabel_ =
            format.format.isEmpty()
                ? QStringLiteral("•")
                : format.prefix + ListNumber(counts[level], format.format) + format.suffix;
    }

    void Picture(const QString& href) {
        // Only pictures stored in the archive are kept; links that name a scheme with "://" are
        // skipped.
        if (!href.isEmpty() && !href.contains(QLatin1String("://"))) {
            blocks_.AddPicture(block_, href.toStdString());
        }
    }

    void Finish() {
        // The label set by a list item applies to the first paragraph finished after it.
        if (pendingLevel_ >= 0) {
            block_.listLevel = pendingLevel_;
            block_.list = lists_.empty() ? std::string() : lists_.front().toStdString();
            block_.label = pendingLabel_.toStdString();
            pendingLevel_ = -1;  // the item's further paragraphs are its text
        }
        blocks_.Keep(block_);
    }

    const OdtStyles& styles_;
    DocumentBlocks blocks_;
    DocumentBlock block_;
    std::vector<DocumentRun> spans_;
    int inParagraph_ = 0;
    std::vector<QString> lists_;  // the list styles of the lists open, outermost first
    int listDepth_ = 0;           // how deep the lists open nest
    // Counters per outermost list style name, one count for each nesting level.
    std::map<QString, std::array<int, 10>> counters_;
    int pendingLevel_ = -1;
    QString pendingLabel_;
};

}  // namespace

Document ReadOdt(std::string_view bytes) {
    Document document;
    ZipArchive archive(bytes, ArchiveKind::Document);
    std::string failure;
    const std::optional<QByteArray> content =
        archive.IsOpen() ? archive.Read("content.xml", failure) : std::nullopt;
    if (!content) {
        // The archive's own failure message is kept when there is one; otherwise a general message
        // is used.
        document.failure = failure.empty() ? Tr("Documents",
                                                "it is not an OpenDocument text that can be read: "
                                                "it is damaged or of another kind")
                                           : failure;
        return document;
    }
    OdtStyles styles;
    // styles.xml may be missing. When present it is read first, so content.xml's styles of the
    // same name are read over it.
    if (const auto shared = archive.Read("styles.xml", failure)) {
        ReadStyles(*shared, styles);
    }
    ReadStyles(*content, styles);
    document.places = PlaceKind::Paragraph;
    document.failure = OdtBody(archive, styles, document).Read(*content);
    if (!document.failure.empty()) {
        // A body that failed to parse yields no blocks, only its failure message.
        document.blocks.clear();  // a damaged body: nothing of it is taken
    }
    return document;
}

}  // namespace verakel

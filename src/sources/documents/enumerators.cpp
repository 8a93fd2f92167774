#include "enumerators.h"

#include <array>

namespace verakel {

namespace {

// The alphabets that letter choices, in their order.
constexpr std::u16string_view kLatin = u"abcdefghijklmnopqrstuvwxyz";
// Russian tests skip ё, й, ъ, ы and ь, as Russian enumeration does.
constexpr std::u16string_view kCyrillic = u"абвгдежзиклмнопрстуфхцчшщэюя";
constexpr std::u16string_view kGreek = u"αβγδεζηθικλμνξοπρστυφχψω";
constexpr std::u16string_view kGeorgian = u"აბგდევზთიკლმნოპჟრსტუფქღყშჩცძწჭხჯჰ";

struct SignGlyph {
    std::u16string_view glyph;
    Sign sign;
};

// Signs written before a label or a choice, longest first where one
// begins another.
constexpr std::array<SignGlyph, 45> kSigns = {{
    {u"[x]", Sign::Checked}, {u"[X]", Sign::Checked}, {u"[✓]", Sign::Checked},
    {u"[✔]", Sign::Checked}, {u"[*]", Sign::Checked}, {u"(x)", Sign::Checked},
    {u"(X)", Sign::Checked}, {u"[ ]", Sign::Box},     {u"( )", Sign::Box},
    {u"[]", Sign::Box},      {u"☒", Sign::Checked},   {u"☑", Sign::Checked},
    {u"⊠", Sign::Checked},   {u"▣", Sign::Checked},   {u"☐", Sign::Box},
    {u"□", Sign::Box},       {u"▢", Sign::Box},       {u"❏", Sign::Box},
    {u"❑", Sign::Box},       {u"◻", Sign::Box},       {u"⬜", Sign::Box},
    {u"✅", Sign::Tick},      {u"✓", Sign::Tick},      {u"✔", Sign::Tick},
    {u"*", Sign::Star},      {u"★", Sign::Star},      {u"•", Sign::Bullet},
    {u"●", Sign::Bullet},    {u"○", Sign::Bullet},    {u"◦", Sign::Bullet},
    {u"▪", Sign::Bullet},    {u"▫", Sign::Bullet},    {u"■", Sign::Bullet},
    {u"➢", Sign::Bullet},    {u"➤", Sign::Bullet},    {u"►", Sign::Bullet},
    {u"▶", Sign::Bullet},    {u"‣", Sign::Bullet},    {u"⁃", Sign::Bullet},
    {u"·", Sign::Bullet},    {u"∙", Sign::Bullet},    {u"-", Sign::Bullet},
    {u"–", Sign::Bullet},    {u"+", Sign::Bullet},    {u"#", Sign::Bullet},
}};

bool IsBlank(QChar c) {
    return c.isSpace() || c == QChar(0x00A0) || c == QChar(0x200B);
}

qsizetype SkipBlanks(QStringView text, qsizetype at) {
    while (at < text.size() && IsBlank(text.at(at))) {
        ++at;
    }
    return at;
}

// A symbol font's private glyph (Word's bullets as a PDF or a paste keeps
// them) is a bullet.
bool IsPrivateBullet(QChar c) {
    return c.unicode() >= 0xF000 && c.unicode() <= 0xF0FF;
}

// The sign at a place, if one is there: its length, and what it says.
qsizetype SignAt(QStringView text, qsizetype at, Sign& sign, QString& glyph) {
    if (at < text.size() && IsPrivateBullet(text.at(at))) {
        sign = Sign::Bullet;
        glyph = text.mid(at, 1).toString();
        return 1;
    }
    for (const SignGlyph& each : kSigns) {
        const QStringView g(each.glyph.data(), static_cast<qsizetype>(each.glyph.size()));
        if (text.mid(at).startsWith(g)) {
            sign = each.sign;
            glyph = g.toString();
            return g.size();
        }
    }
    return 0;
}

int IndexIn(std::u16string_view alphabet, QChar c) {
    const std::size_t at = alphabet.find(static_cast<char16_t>(c.unicode()));
    return at == std::u16string_view::npos ? 0 : static_cast<int>(at) + 1;
}

// The family and place of a single letter; Family::None when it is none.
Family LetterFamily(QChar c, int& value) {
    const QChar lower = c.toLower();
    if ((value = IndexIn(kLatin, lower)) > 0) {
        return Family::Latin;
    }
    if ((value = IndexIn(kCyrillic, lower)) > 0) {
        return Family::Cyrillic;
    }
    if ((value = IndexIn(kGreek, lower)) > 0) {
        return Family::Greek;
    }
    if ((value = IndexIn(kGeorgian, c)) > 0) {
        return Family::Georgian;
    }
    return Family::None;
}

bool IsDelimiter(QChar c) {
    return c == u'.' || c == u')' || c == u':' || c == u'-' || c == u'–' || c == u'—' ||
           c == u';' || c == u'/' || c == u'：';
}

// The delimiter after an enumerator, from at: up to two marks ("13-.",
// "16- ."), as the style's text. Empty when there is none.
QString Delimiter(QStringView text, qsizetype& at) {
    QString style;
    // "Question 1 :" and "4 - ", as French and many others space them.
    if (const qsizetype mark = SkipBlanks(text, at);
        mark > at && mark + 1 < text.size() &&
        (IsBlank(text.at(mark + 1)) || text.at(mark + 1).isLetter()) &&
        (text.at(mark) == u':' || text.at(mark) == u'-' || text.at(mark) == u'–' ||
         text.at(mark) == u'：')) {
        at = mark;
    }
    if (at < text.size() && IsDelimiter(text.at(at))) {
        style += text.at(at++);
        const qsizetype next = SkipBlanks(text, at);
        if (next < text.size() && (text.at(next) == u'.' || text.at(next) == u'-') &&
            (next + 1 >= text.size() || IsBlank(text.at(next + 1)))) {
            style += text.at(next);
            at = next + 1;
        }
    }
    if (style == u"–" || style == u"—") {
        style = QStringLiteral("-");
    }
    return style;
}

// The enumerator at, if any: digits, a roman numeral or one letter. Sets
// the label's family, case, value and roman value; returns its end.
qsizetype Enumerator(QStringView text, qsizetype at, Label& label) {
    qsizetype end = at;
    while (end < text.size() && end - at < 5 && text.at(end).isDigit() &&
           text.at(end).unicode() < 128) {
        ++end;
    }
    if (end > at && end - at <= 4) {
        label.family = Family::Number;
        label.value = text.mid(at, end - at).toInt();
        return end;
    }
    if (end > at) {
        return at;  // a long number is a number, not a label
    }
    while (end < text.size() && text.at(end).isLetter()) {
        ++end;
    }
    if (end == at) {
        return at;
    }
    const QStringView letters = text.mid(at, end - at);
    const bool upper = letters.at(0).isUpper();
    if (letters.size() == 1) {
        label.family = LetterFamily(letters.at(0), label.value);
        label.upper = upper;
        label.romanValue = RomanValue(letters);
        return label.family == Family::None ? at : end;
    }
    if (letters.size() <= 6 && (letters.toString().toLower() == letters.toString() ||
                                letters.toString().toUpper() == letters.toString())) {
        if (const int roman = RomanValue(letters); roman > 0) {
            label.family = Family::Roman;
            label.upper = upper;
            label.value = roman;
            label.romanValue = roman;
            return end;
        }
    }
    return at;
}

// A word and a number ("Frage 3", "Q3", "Q.3", "Question n° 3") from at;
// its end, or at when there is none.
qsizetype WordAndNumber(QStringView text, qsizetype at, Label& label) {
    qsizetype end = at;
    while (end < text.size() && text.at(end).isLetter() && end - at <= 15) {
        ++end;
    }
    if (end == at || end - at > 15) {
        return at;
    }
    const QString word = text.mid(at, end - at).toString().toLower();
    qsizetype number = end;
    if (number < text.size() && text.at(number) == u'.') {
        ++number;
    }
    number = SkipBlanks(text, number);
    for (const QStringView sign : {QStringView(u"n°"), QStringView(u"nº"), QStringView(u"no."),
                                   QStringView(u"№"), QStringView(u"#")}) {
        if (text.mid(number).startsWith(sign, Qt::CaseInsensitive)) {
            number = SkipBlanks(text, number + sign.size());
            break;
        }
    }
    Label numbered;
    const qsizetype after = Enumerator(text, number, numbered);
    if (after == number || numbered.family != Family::Number) {
        return at;
    }
    // One letter and a number apart from it ("A 1990") is a lettered
    // choice's text; "Q1" and "Q.3" number a question.
    if (end - at == 1 && number > end + (text.at(end) == u'.' ? 1 : 0)) {
        return at;
    }
    label.family = Family::Number;
    label.value = numbered.value;
    label.word = word;
    return after;
}

// Whether the text may go on at this place after a label: a blank, the
// end, or (after a number's mark) a letter at once ("1.Choose").
bool MayFollow(QStringView text, qsizetype at, const Label& label) {
    if (label.style.startsWith(u';') || label.style.startsWith(u'/')) {
        // "12; Quelle…" numbers a line, "20;" ends a statement of code.
        return SkipBlanks(text, at) < text.size() && at < text.size() && IsBlank(text.at(at));
    }
    if (at >= text.size() || IsBlank(text.at(at))) {
        return true;
    }
    const bool closed = !label.style.isEmpty() && label.style != u" ";
    const QChar next = text.at(at);
    if (label.family == Family::Number && closed) {
        return !next.isDigit() && next != u'.' && next != u',';
    }
    // A letter's mark needs a blank after it ("e.g." is no label), but
    // for a closing bracket ("a)Paris") or a capital after a capital's
    // mark ("A.If").
    if (closed && label.upper && label.family != Family::Roman && next.isUpper()) {
        return true;
    }
    return closed && (label.style.endsWith(u')') || label.style == u"[]") && !next.isSpace() &&
           next != u'.' && next != u',' && next != u';' && next != u')' && next != u'(';
}

// The enumerator in brackets at, "(b)" or "[3]".
bool Enclosed(QStringView text, qsizetype& at, Label& label) {
    if (at >= text.size()) {
        return false;
    }
    const QChar open = text.at(at);
    if (open != u'(' && open != u'[') {
        return false;
    }
    const qsizetype inside = at + 1;
    const qsizetype end = Enumerator(text, inside, label);
    const QChar close = open == u'(' ? u')' : u']';
    if (end == inside || end >= text.size() || text.at(end) != close) {
        label = Label{};
        return false;
    }
    label.style = open == u'(' ? QStringLiteral("()") : QStringLiteral("[]");
    at = end + 1;
    if (at < text.size() && (text.at(at) == u'.' || text.at(at) == u':')) {
        ++at;
    }
    return true;
}

// Reads the enumerated label at, if any, into label; returns whether it
// found one.
bool EnumeratedLabel(QStringView text, qsizetype at, Label& label) {
    Label found;
    qsizetype end = at;
    if (Enclosed(text, end, found)) {
        if (!MayFollow(text, end, found)) {
            return false;
        }
        found.end = end;
        found.before = label.before;
        found.glyph = label.glyph;
        label = found;
        return true;
    }
    end = WordAndNumber(text, at, found);
    if (end == at) {
        found = Label{};
        end = Enumerator(text, at, found);
    }
    if (end == at) {
        return false;
    }
    // "1.2" numbers a heading: an outline, read as one label.
    while (found.family == Family::Number && end + 1 < text.size() && text.at(end) == u'.' &&
           text.at(end + 1).isDigit()) {
        Label part;
        const qsizetype next = Enumerator(text, end + 1, part);
        if (next == end + 1) {
            break;
        }
        found.outline = true;
        found.value = part.value;
        end = next;
    }
    found.style = Delimiter(text, end);
    if (found.style.isEmpty()) {
        found.style = QStringLiteral(" ");
        if (end < text.size() && !IsBlank(text.at(end))) {
            return false;
        }
    }
    if (!MayFollow(text, end, found)) {
        return false;
    }
    found.tight = found.family != Family::Number && end < text.size() && !IsBlank(text.at(end));
    found.end = end;
    found.before = label.before;
    found.glyph = label.glyph;
    label = found;
    return true;
}

}  // namespace

int RomanValue(QStringView letters) {
    static constexpr std::array<const char16_t*, 21> kNumerals = {
        u"",   u"i",   u"ii",   u"iii", u"iv", u"v",   u"vi",   u"vii",   u"viii", u"ix", u"x",
        u"xi", u"xii", u"xiii", u"xiv", u"xv", u"xvi", u"xvii", u"xviii", u"xix",  u"xx"};
    const QString lower = letters.toString().toLower();
    for (std::size_t i = 1; i < kNumerals.size(); ++i) {
        if (lower == QString::fromUtf16(kNumerals[i])) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

QString LetterOf(Family family, int value, bool upper) {
    std::u16string_view alphabet;
    switch (family) {
        case Family::Latin:
            alphabet = kLatin;
            break;
        case Family::Cyrillic:
            alphabet = kCyrillic;
            break;
        case Family::Greek:
            alphabet = kGreek;
            break;
        case Family::Georgian:
            alphabet = kGeorgian;
            break;
        default:
            return {};
    }
    if (value < 1 || static_cast<std::size_t>(value) > alphabet.size()) {
        return {};
    }
    const QString letter = QString(QChar(alphabet[static_cast<std::size_t>(value - 1)]));
    return upper ? letter.toUpper() : letter;
}

Label ParseLabel(QStringView text) {
    Label label;
    qsizetype at = SkipBlanks(text, 0);
    // A sign before the label: a bullet, a box, a tick, a star.
    Sign sign = Sign::None;
    QString glyph;
    if (const qsizetype length = SignAt(text, at, sign, glyph); length > 0) {
        const qsizetype after = at + length;
        const bool blank = after >= text.size() || IsBlank(text.at(after));
        Label next;
        next.before = sign;
        next.glyph = glyph;
        // A sign stands before a blank, or at once before a label ("*б)"),
        // or, for a heading's "#", before its text.
        // A number or letter alone after a sign is the item's text ("☐ 7").
        if (EnumeratedLabel(text, SkipBlanks(text, after), next) && next.style != u" " &&
            (blank || sign == Sign::Star || sign == Sign::Checked || sign == Sign::Box)) {
            label = next;
        } else if (blank || glyph == u"#" || sign == Sign::Checked || sign == Sign::Box ||
                   sign == Sign::Tick || IsPrivateBullet(glyph.at(0))) {
            label.family = Family::Bullet;
            // A box is a box, ticked or not: one style for a list's boxes.
            label.style = sign == Sign::Box || sign == Sign::Checked ? QStringLiteral("☐") : glyph;
            label.before = sign;
            label.glyph = glyph;
            label.end = after;
        } else {
            label.end = at;
            return label;
        }
    } else if (!EnumeratedLabel(text, at, label)) {
        label.end = at;
        return label;
    }
    // A box or tick after the label ("a) [x] Paris"), or a star at once
    // before the choice's word ("b) *Paris"), but for a star that opens
    // an emphasis ("*Faust* is the one").
    qsizetype end = SkipBlanks(text, label.end);
    Sign later = Sign::None;
    QString laterGlyph;
    if (const qsizetype length = SignAt(text, end, later, laterGlyph);
        length > 0 && label.IsEnumerated() &&
        (later == Sign::Box || later == Sign::Checked || later == Sign::Tick ||
         later == Sign::Star)) {
        const bool blank = end + length >= text.size() || IsBlank(text.at(end + length));
        const bool starredWord = later == Sign::Star && !blank &&
                                 text.mid(end + length).indexOf(u'*') < 0 &&
                                 text.at(end + length).isLetterOrNumber();
        if (blank || starredWord) {
            label.after = later;
            end += length;
        }
    }
    label.end = SkipBlanks(text, end);
    return label;
}

Sign TrailingSign(QStringView text, qsizetype& start) {
    qsizetype end = text.size();
    while (end > 0 && IsBlank(text.at(end - 1))) {
        --end;
    }
    struct Trailing {
        std::u16string_view glyph;
        Sign sign;
    };
    static constexpr std::array<Trailing, 12> kTrailing = {{{u"✅", Sign::Tick},
                                                            {u"✓", Sign::Tick},
                                                            {u"✔", Sign::Tick},
                                                            {u"☑", Sign::Checked},
                                                            {u"☒", Sign::Checked},
                                                            {u"<--", Sign::Tick},
                                                            {u"<-", Sign::Tick},
                                                            {u"←", Sign::Tick},
                                                            {u"⇐", Sign::Tick},
                                                            {u"(*)", Sign::Star},
                                                            {u"*", Sign::Star},
                                                            {u"!", Sign::Star}}};
    for (const Trailing& each : kTrailing) {
        const QStringView glyph(each.glyph.data(), static_cast<qsizetype>(each.glyph.size()));
        if (!text.left(end).endsWith(glyph)) {
            continue;
        }
        qsizetype from = end - glyph.size();
        // A "!" that closes a word is the word's ("Hello!"); after a blank
        // it is a sign. A star at a word's end is one ("Paris*"), unless
        // another star opened an emphasis ("*Faust*").
        const bool joined = from > 0 && !IsBlank(text.at(from - 1));
        if (glyph == u"!" && joined) {
            return Sign::None;
        }
        if (glyph == u"*" && joined &&
            (text.left(from).contains(u'*') || !text.at(from - 1).isLetterOrNumber())) {
            return Sign::None;  // "*Faust*", or a program's "/*"
        }
        while (from > 0 && IsBlank(text.at(from - 1))) {
            --from;
        }
        start = from;
        return each.sign;
    }
    return Sign::None;
}

}  // namespace verakel

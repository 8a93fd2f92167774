/*
 * Turns OpenDocument data styles into format codes of the kind FormatNumber reads, and uses them
 * to render ODS cell values. OdsNumberStyles::Read is offered start elements one at a time. Cell
 * styles of the table-cell family are recorded as links to a parent and a data style, and each
 * data-style element is read to its end by ReadDataStyle, which joins the code piece PartCode
 * makes from each child. CodeOf later follows a cell style up its parents to the first data style
 * link. OdsCellText chooses by the cell's value type: truth words from the locale, numbers through
 * FormatNumber or GeneralNumber, and ISO dates and durations turned into serial days first. The
 * stored text is used when a value is missing or unreadable.
 */
#include "ods_number_styles.h"

#include <QDate>
#include <QRegularExpression>
#include <cmath>

#include "utf8_text.h"

namespace verakel::sheets {

namespace {

// Looks the attribute up by its qualified name, prefix included. An absent attribute gives an
// empty string.
QString AttributeOf(const QXmlStreamReader& reader, const char* name) {
    return reader.attributes().value(QLatin1String(name)).toString();
}

bool Long(const QXmlStreamReader& reader) {
    return AttributeOf(reader, "number:style") == u"long";
}

// A literal text in a format code.
std::string Quoted(const QString& text) {
    // Empty text gives an empty piece rather than a pair of quotes.
    if (text.isEmpty()) {
        return {};
    }
    QString escaped = text;
    escaped.replace(u'"', QStringLiteral("\\\""));
    return Utf8(QStringLiteral("\"") + escaped + QStringLiteral("\""));
}

// A number's digits: its integer part (grouped or not) and its decimals.
std::string DigitsCode(const QXmlStreamReader& reader) {
    // A missing or unreadable attribute gives 0 through toInt, and the clamp keeps every count
    // within 0 to 30.
    const int decimals = std::clamp(AttributeOf(reader, "number:decimal-places").toInt(), 0, 30);
    const QString fewest = AttributeOf(reader, "number:min-decimal-places");
    // Decimals past the required ones become # and show only when non-zero: decimal-places 3 with
    // min-decimal-places 1 gives ".0##".
    const int required = fewest.isEmpty() ? decimals : std::clamp(fewest.toInt(), 0, decimals);
    const QString integers = AttributeOf(reader, "number:min-integer-digits");
    // With no min-integer-digits there is one required integer digit. An explicit 0 gives "#", so
    // zero shows no leading digit.
    const int digits = integers.isEmpty() ? 1 : std::clamp(integers.toInt(), 0, 30);
    // With grouping, one integer digit and two decimal places, the code comes out as "#,##0.00".
    std::string code = AttributeOf(reader, "number:grouping") == u"true" ? "#,##" : "";
    code += digits == 0 ? "#" : std::string(static_cast<std::size_t>(digits), '0');
    if (code.size() > 4 && code.rfind("#,##", 0) == 0) {
        code = "#,##" + code.substr(4);
    }
    if (decimals > 0) {
        code += "." + std::string(static_cast<std::size_t>(required), '0') +
                std::string(static_cast<std::size_t>(decimals - required), '#');
    }
    return code;
}

// One part of a data style as a format code's part.
std::string PartCode(QXmlStreamReader& reader, bool percentage) {
    // Every branch consumes its element, by skipping it or reading its text, so the caller's
    // readNextStartElement loop goes on at the next sibling.
    const QStringView name = reader.name();
    if (name == u"number") {
        const std::string digits = DigitsCode(reader);
        reader.skipCurrentElement();
        return digits;
    }
    if (name == u"scientific-number") {
        const std::string digits = DigitsCode(reader);
        // A missing exponent digit count reads as 0 and is clamped to 1, giving a code like
        // "0.00E+0".
        const int exponent =
            std::clamp(AttributeOf(reader, "number:min-exponent-digits").toInt(), 1, 4);
        reader.skipCurrentElement();
        return digits + "E+" + std::string(static_cast<std::size_t>(exponent), '0');
    }
    if (name == u"fraction") {
        const QString denominator = AttributeOf(reader, "number:denominator-value");
        const int places =
            std::clamp(AttributeOf(reader, "number:min-denominator-digits").toInt(), 1, 4);
        reader.skipCurrentElement();
        return "# " + std::string(static_cast<std::size_t>(places), '?') + "/" +
               (denominator.isEmpty() ? std::string(static_cast<std::size_t>(places), '?')
                                      : Utf8(denominator));
    }
    // Each listed element maps to a short or a long code. Minutes and seconds are always two
    // digits either way.
    const struct {
        const char16_t* element;
        const char* shortCode;
        const char* longCode;
    } kDateParts[] = {
        {u"day", "d", "dd"},   {u"year", "yy", "yyyy"},  {u"day-of-week", "ddd", "dddd"},
        {u"hours", "h", "hh"}, {u"minutes", "mm", "mm"}, {u"seconds", "ss", "ss"}};
    for (const auto& part : kDateParts) {
        if (name == QStringView(part.element)) {
            const bool isLong = Long(reader);
            reader.skipCurrentElement();
            return isLong ? part.longCode : part.shortCode;
        }
    }
    if (name == u"month") {
        const bool textual = AttributeOf(reader, "number:textual") == u"true";
        const bool isLong = Long(reader);
        reader.skipCurrentElement();
        // A textual month shows as a name ("mmm" or "mmmm"); otherwise it shows as a number ("m"
        // or "mm").
        return textual ? (isLong ? "mmmm" : "mmm") : (isLong ? "mm" : "m");
    }
    if (name == u"am-pm") {
        reader.skipCurrentElement();
        return "AM/PM";
    }
    // Text and currency symbols are quoted so that letters in them, such as d or y, are not read
    // as date tokens.
    if (name == u"text" || name == u"currency-symbol") {
        const QString text = reader.readElementText();
        // A percentage style's "%" scales its number, as a code's does.
        if (percentage && text.trimmed() == u"%") {
            // Left unquoted, the % becomes a Percent token, which multiplies the value by 100 when
            // it is shown.
            return Utf8(text);
        }
        return Quoted(text);
    }
    // Unknown elements are consumed and add nothing to the code.
    reader.skipCurrentElement();
    return {};
}

// The serial day of an ISO date ("1989-11-09" or "1989-11-09T10:15:00"),
// counted from the last day but one of 1899, as spreadsheet programs do.
std::optional<double> SerialDay(const QString& text) {
    // The year has at least four digits and may be negative. The time is optional. Nothing after
    // the seconds is checked, because the pattern has no end anchor.
    static const QRegularExpression kIso(QStringLiteral(
        R"(^(-?\d{4,})-(\d{2})-(\d{2})(?:T(\d{2}):(\d{2})(?::(\d{2}(?:\.\d+)?))?)?)"));
    const QRegularExpressionMatch found = kIso.match(text);
    if (!found.hasMatch()) {
        return std::nullopt;
    }
    const QDate date(found.captured(1).toInt(), found.captured(2).toInt(),
                     found.captured(3).toInt());
    // A date that matches the pattern but does not exist, such as 2023-02-30, gives nothing.
    if (!date.isValid()) {
        return std::nullopt;
    }
    // Missing hour and minute captures are empty strings, which convert to 0.
    const double seconds = found.captured(4).toInt() * 3600.0 + found.captured(5).toInt() * 60.0 +
                           found.captured(6).toDouble();
    // 1900-01-01 is two days after 1899-12-30, so it becomes 2, and "1900-01-01T12:00" becomes
    // 2.5. Dates before the base day come out negative.
    return static_cast<double>(QDate(1899, 12, 30).daysTo(date)) + seconds / 86400.0;
}

// A duration ("PT09H35M00S", "PT36H") as a fraction of a day.
std::optional<double> DayFraction(const QString& text) {
    static const QRegularExpression kDuration(
        QStringLiteral(R"(^-?P(?:(\d+)D)?T?(?:(\d+)H)?(?:(\d+)M)?(?:(\d+(?:\.\d+)?)S)?$)"));
    const QRegularExpressionMatch found = kDuration.match(text);
    if (!found.hasMatch()) {
        return std::nullopt;
    }
    // "PT36H" is 129600 seconds, which is 1.5 days. A leading minus sign negates the whole
    // duration.
    const double seconds = found.captured(1).toDouble() * 86400 +
                           found.captured(2).toDouble() * 3600 + found.captured(3).toDouble() * 60 +
                           found.captured(4).toDouble();
    return (text.startsWith(u'-') ? -seconds : seconds) / 86400.0;
}

}  // namespace

void OdsNumberStyles::Read(QXmlStreamReader& reader) {
    const QStringView name = reader.name();
    // A cell style with the same name as an earlier one replaces the earlier entry.
    if (name == u"style" && AttributeOf(reader, "style:family") == u"table-cell") {
        cellStyles_[AttributeOf(reader, "style:name")] = {
            AttributeOf(reader, "style:parent-style-name"),
            AttributeOf(reader, "style:data-style-name")};
    } else if (name.endsWith(u"-style") && reader.namespaceUri().endsWith(u"datastyle:1.0")) {
        ReadDataStyle(reader);
    }
}

void OdsNumberStyles::ReadDataStyle(QXmlStreamReader& reader) {
    const QString style = AttributeOf(reader, "style:name");
    const QStringView kind = reader.name();
    const bool percentage = kind == u"percentage-style";
    // When truncate-on-overflow is false, hour pieces become [h] or [hh], so 36 hours show as 36
    // and do not wrap round.
    const bool elapsed = AttributeOf(reader, "number:truncate-on-overflow") == u"false";
    std::string code;
    if (kind == u"boolean-style") {
        // BOOLEAN and @ are markers that OdsCellText treats as having no code.
        code = "BOOLEAN";
        reader.skipCurrentElement();
    } else if (kind == u"text-style") {
        code = "@";
        reader.skipCurrentElement();
    } else {
        // Reads child elements until the style's end tag, which leaves the reader on that end tag.
        while (reader.readNextStartElement()) {
            if (reader.name() == u"map" || reader.name() == u"text-properties") {
                reader.skipCurrentElement();  // the style for negatives, a colour
                continue;
            }
            std::string part = PartCode(reader, percentage);
            if (elapsed && (part == "h" || part == "hh")) {
                part = "[" + part + "]";
            }
            code += part;
        }
    }
    constexpr std::size_t kMostStyles = 10'000;
    // Once 10000 codes are held, further data styles are dropped, redefinitions included, as are
    // codes of 256 characters or more. CodeOf then finds no code for them.
    if (codes_.size() < kMostStyles && code.size() < 256) {
        codes_[style] = code;
    }
}

std::optional<std::string> OdsNumberStyles::CodeOf(const QString& cellStyle) const {
    QString at = cellStyle;
    // Goes up at most 20 parents, so a chain of parents that loops back on itself still ends.
    for (int depth = 0; depth < 20 && !at.isEmpty(); ++depth) {
        const auto style = cellStyles_.find(at);
        if (style == cellStyles_.end()) {
            break;
        }
        if (!style->second.dataStyle.isEmpty()) {
            const auto code = codes_.find(style->second.dataStyle);
            if (code != codes_.end()) {
                return code->second;
            }
            // A style naming a data style that is unknown ends the search; its parents are not
            // tried.
            break;
        }
        at = style->second.parent;
    }
    return std::nullopt;
}

std::string OdsCellText(const QXmlStreamAttributes& cell, const std::optional<std::string>& code,
                        const NumberLocale& locale, const std::string& shown) {
    const QStringView type = cell.value(QLatin1String("office:value-type"));
    // A BOOLEAN or @ code counts as no code at all, so the default rendering for the value type is
    // used.
    const std::string format = code && *code != "BOOLEAN" && *code != "@" ? *code : std::string();
    if (type == u"boolean") {
        const QStringView value = cell.value(QLatin1String("office:boolean-value"));
        // Only "true" or "1" gives the true word; any other value, absence included, gives the
        // false word.
        return value == u"true" || value == u"1" ? locale.trueWord : locale.falseWord;
    }
    if (type == u"float" || type == u"percentage" || type == u"currency") {
        bool number = false;
        const double value = cell.value(QLatin1String("office:value")).toDouble(&number);
        if (!number) {
            // A number cell whose value cannot be parsed keeps the text the file stored.
            return shown;
        }
        return format.empty() ? GeneralNumber(value, locale) + (type == u"percentage" ? "%" : "")
                              : FormatNumber(value, format, locale);
    }
    if (type == u"date") {
        const std::optional<double> day =
            SerialDay(cell.value(QLatin1String("office:date-value")).toString());
        if (!day) {
            return shown;
        }
        // A serial day with a fractional part also shows its time. For example, 2.5 with no code
        // uses the short date followed by " hh:mm".
        const bool timed = *day != std::floor(*day);
        return FormatNumber(
            *day, format.empty() ? locale.shortDate + (timed ? " hh:mm" : "") : format, locale);
    }
    if (type == u"time") {
        const std::optional<double> fraction =
            DayFraction(cell.value(QLatin1String("office:time-value")).toString());
        // A time with no code shows as hours, minutes and seconds.
        return fraction ? FormatNumber(*fraction, format.empty() ? "hh:mm:ss" : format, locale)
                        : shown;
    }
    // String cells and other value types keep the stored text.
    return shown;
}

}  // namespace verakel::sheets

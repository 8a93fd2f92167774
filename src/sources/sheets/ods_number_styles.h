#pragma once

// How an OpenDocument spreadsheet shows its numbers: its data styles
// (number, percentage, currency, date, time and truth value styles) as
// the number format codes FormatNumber reads, found from a cell's style.
// A cell's number, date or truth value is then shown from its value, as
// the spreadsheet program shows it on this desktop, not from the text the
// writing program stored (Gnumeric stores English text whatever the
// desktop).
#include <QString>
#include <QXmlStreamReader>
#include <map>
#include <optional>
#include <string>

#include "number_format.h"

namespace verakel::sheets {

class OdsNumberStyles {
  public:
    // Takes in the element the reader stands on, if it is a data style or
    // a cell style (reading a data style to its end).
    void Read(QXmlStreamReader& reader);

    // The code of the data style a cell style shows numbers with (through
    // its parents); nothing when it has none.
    std::optional<std::string> CodeOf(const QString& cellStyle) const;

  private:
    void ReadDataStyle(QXmlStreamReader& reader);

    struct CellStyle {
        QString parent;
        QString dataStyle;
    };
    std::map<QString, CellStyle> cellStyles_;
    std::map<QString, std::string> codes_;  // by data style
};

// A cell's text as the sheet shows it: from its value and the code of its
// style when it holds a number, a date, a time or a truth value; shown
// (what the file stored) otherwise.
std::string OdsCellText(const QXmlStreamAttributes& cell, const std::optional<std::string>& code,
                        const NumberLocale& locale, const std::string& shown);

}  // namespace verakel::sheets

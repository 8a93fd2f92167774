#pragma once

#include <QString>
#include <QStringView>

namespace verakel {

// The one grammar of the labels that number or letter a line of a written
// test ("1.", "12)", "(b)", "[C]", "а)", "iv.", "Frage 3:", "Q3 -"), and
// the signs written before or after them (bullets, boxes, ticks, stars).
// Nothing in it needs a word of any language: a word before a number is
// any one word.

enum class Family {
    None,      // no label: the line's text begins at once
    Number,    // 1, 2, 3 (or a word and a number: "Frage 3")
    Latin,     // a, b, c
    Cyrillic,  // а, б, в
    Greek,     // α, β, γ
    Georgian,  // ა, ბ, გ
    Roman,     // i, ii, iii
    Bullet,    // a bullet, box or dash, with no letter or number
};

// What a sign before or after a label says.
enum class Sign {
    None,
    Bullet,   // •, -, ▪, ➢ ...: only a bullet
    Box,      // ☐, □, [ ], ( ): a box left empty
    Checked,  // ☒, ☑, [x], (x), ■: a box ticked or crossed
    Tick,     // ✓, ✔, ✅
    Star,     // *
};

struct Label {
    Family family = Family::None;
    bool upper = false;  // a capital letter or roman numeral
    int value = 0;       // its place in its sequence, from 1
    // A letter that reads as a roman numeral too ("i", "v", "x"): its
    // value as one; 0 when it does not.
    int romanValue = 0;
    // How it is written around its letter or number: ".", ")", "()",
    // "[]", ":", "-", " " (only a blank after it), or the bullet's glyph.
    QString style;
    QString word;  // the word before a number, lower-cased ("frage"); empty when none
    // A number with more parts ("1.2"), as a heading is numbered.
    bool outline = false;
    Sign before = Sign::None;  // the sign written before the label, if any
    QString glyph;             // that sign as written
    Sign after = Sign::None;   // a box or tick written after the label ("a) [x]")
    // A letter's mark with its text at once after it ("A.If"): a label
    // only among siblings.
    bool tight = false;
    qsizetype end = 0;  // where the text after the label (and its signs) begins

    bool IsEnumerated() const { return family != Family::None && family != Family::Bullet; }
};

// The label at the start of a text (blanks before it aside); a Label of
// Family::None, whose end is where the text begins, when it has none. A
// letter or number with no mark after it but a blank ("A Paris", "1
// What") is read as a label of style " ": whether it is one is for the
// document's repetition to tell.
Label ParseLabel(QStringView text);

// A sign written at the end of a text ("Paris *", "Paris ✅", "Paris <-",
// "Paris (correct)" is not one: words are not signs); Sign::None when it
// has none. Sets start to where the sign (and the blanks before it)
// begins.
Sign TrailingSign(QStringView text, qsizetype& start);

// The value of a roman numeral written in letters of one case ("xiv":
// 14); 0 when it is none.
int RomanValue(QStringView letters);

// The letters of a family, in order, for the place given (1-based):
// "c" for Latin 3. Empty past the alphabet.
QString LetterOf(Family family, int value, bool upper);

}  // namespace verakel

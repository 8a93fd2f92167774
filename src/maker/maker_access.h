#pragma once

#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QPalette>

// What the maker does so that a screen reader names each control and
// hears each change, and so that every text reads against its ground.

namespace verakel {

// The right answer's editor. Read by a screen reader by its name (the
// column's), with the choice it holds as its value; a plain combo box is
// named by its value on Linux.
class AnswerBox : public QComboBox {
    Q_OBJECT

  public:
    using QComboBox::QComboBox;
};

// A line that tells news as it comes, read out by a screen reader as an
// alert (the new findings after a change).
class NewsLine : public QLabel {
    Q_OBJECT

  public:
    explicit NewsLine(QWidget* parent = nullptr);
    // Shows the headline and has it read out with its detail; an empty
    // headline hides the line.
    void Tell(const QString& headline, const QString& detail = {});
};

// Teaches Qt's accessibility the maker's own kinds of control: the answer
// box, the news line and the bar about changes on disk (alerts). Once is
// enough; more calls do nothing.
void InstallMakerAccessibles();

// Has a shown control read out as an alert.
void AnnounceAsAlert(QWidget* widget);

// The contrast of two colours as the Web Content Accessibility Guidelines
// measure it: 1 (none) to 21 (black on white).
double Contrast(const QColor& one, const QColor& other);

// The least text contrast the maker's own colours keep (WCAG AA).
inline constexpr double kLeastContrast = 4.5;

// `colour` moved towards black or white, whichever lies farther from
// `against`, until the two reach kLeastContrast; unchanged when they do.
QColor ReadableAgainst(QColor colour, const QColor& against);

// The palette with its selection darkened or lightened until its text
// reads on it, in every colour group.
QPalette WithReadableSelection(QPalette palette);

// A text colour for what is done with (a mended finding): between text
// and ground, yet readable on the ground.
QColor MutedText(const QPalette& palette);

}  // namespace verakel

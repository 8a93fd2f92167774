/*
 * Builds the game's fixed-size window from the design table, hands the six buttons' clicks to the
 * quiz flow, and serves as the flow's outlets for texts, colours, the NEXT button, pictures and
 * sound cues. Every flow handler runs through Run, which turns any exception that escapes it into
 * one fatal report and from then on refuses every call. Around each press, the counter and answer
 * box texts are compared before and after, and what changed is set as the accessible description
 * of the control that has the focus, for a screen reader. SlotNamed ties each design name to its
 * typed member of Form1Controls.
 */
#include "form1.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <array>
#include <cstdio>
#include <variant>

#include "appearance.h"
#include "colour_button.h"
#include "control_table.h"
#include "design_text_box.h"
#include "picture_panel.h"

namespace verakel {

namespace {

// Lets std::visit take one lambda per alternative of ControlSlot; the deduction guide below lets
// the lambdas' types be inferred.
template <typename... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};
template <typename... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;

// For example, a caption "Q&A" becomes "Q&&A", which the button draws as "Q&A" with no underline.
ColourButton* MakeButton(const ControlSpec& design, const QPalette& base, QWidget* parent) {
    // "&" would make an access key: captions have none.
    return new ColourButton(QString::fromUtf8(design.text).replace('&', "&&"),
                            ToQColor(design.background, base), ToQColor(design.foreground, base),
                            parent);
}

}  // namespace

// flow_ gets *this as its outlets while every control pointer is still null, because BuildControls
// runs last; the flow's construction must not write to the window.
Form1::Form1(QuizFolder folder, CueFunction playCue, QWidget* parent)
    : QWidget(parent), flow_(std::move(folder), *this), playCue_(std::move(playCue)) {
    // The default fatal handler reports the error and ends the event loop with status 1;
    // SetFatalHandler can replace it.
    fatal_ = [](const QuizError& error) {
        ReportFatalError(error);
        QCoreApplication::exit(1);
    };
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(kWindowTitle));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // The design's twips are converted to pixels, and the fixed size keeps every control where the
    // design put it.
    setFixedSize(ToPixels(kClientWidthTwips), ToPixels(kClientHeightTwips));
    // GIF, as the pictures are, named as such: told to guess, Qt would load
    // every image plugin to ask each whether it reads the file.
    QIcon icon;
    for (const char* size : {"16", "32"}) {
        QImageReader reader(QStringLiteral(":/verakel/icon-%1.gif").arg(QLatin1String(size)),
                            "gif");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    setWindowIcon(icon);
    // The designed palette with the design's window colour; auto-fill paints it so that no desktop
    // background shows through.
    QPalette palette = DesignedPalette();
    palette.setColor(QPalette::Window, ToQColor(kWindowBackground, palette));
    setPalette(palette);
    setAutoFillBackground(true);
    BuildControls();
}

// A control's design name and the member that holds it, spelled once.
#define CONTROL_SLOT(member) \
    std::pair<std::string_view, ControlSlot>(#member, &Form1Controls::member)

// A linear search over twenty names; an unknown name throws std::out_of_range, which BuildControls
// lets escape from the constructor.
ControlSlot SlotNamed(std::string_view name) {
    static const std::pair<std::string_view, ControlSlot> kSlots[] = {
        CONTROL_SLOT(Picture1), CONTROL_SLOT(Command1), CONTROL_SLOT(Command2),
        CONTROL_SLOT(Command3), CONTROL_SLOT(Command4), CONTROL_SLOT(Command5),
        CONTROL_SLOT(Command6), CONTROL_SLOT(Text1),    CONTROL_SLOT(Text2),
        CONTROL_SLOT(Text3),    CONTROL_SLOT(Text4),    CONTROL_SLOT(Text5),
        CONTROL_SLOT(Text6),    CONTROL_SLOT(Text7),    CONTROL_SLOT(Text8),
        CONTROL_SLOT(Text9),    CONTROL_SLOT(Text10),   CONTROL_SLOT(Text11),
        CONTROL_SLOT(Text12),   CONTROL_SLOT(Text13),
    };
    for (const auto& [slotName, slot] : kSlots) {
        if (slotName == name) {
            return slot;
        }
    }
    throw std::out_of_range("no control of the window is named " + std::string(name));
}

#undef CONTROL_SLOT

namespace {

// The design table and the window agree on each control's kind.
void Expect(const ControlSpec& design, ControlKind kind) {
    // A mismatch means the table and Form1Controls disagree in the program itself, hence
    // logic_error rather than QuizError.
    if (design.kind != kind) {
        throw std::logic_error(std::string(design.name) + " is of another kind in the window");
    }
}

}  // namespace

// One widget per row of kControls, in table order, which is also the tab order among the widgets
// that take the focus.
void Form1::BuildControls() {
    const QPalette base = DesignedPalette();
    QWidget* previous = nullptr;
    for (const ControlSpec& design : kControls) {
        // Each kind of control from its row, kept in its typed slot.
        QWidget* widget =
            std::visit(Overloaded{
                           [&](PicturePanel* Form1Controls::*slot) -> QWidget* {
                               Expect(design, ControlKind::Picture);
                               auto* panel = new PicturePanel(this);
                               SetColours(panel, ToQColor(design.background, base),
                                          ToQColor(design.foreground, base));
                               return controls_.*slot = panel;
                           },
                           [&](ColourButton* Form1Controls::*slot) -> QWidget* {
                               Expect(design, ControlKind::Button);
                               return controls_.*slot = MakeButton(design, base, this);
                           },
                           [&](DesignTextBox* Form1Controls::*slot) -> QWidget* {
                               Expect(design, ControlKind::TextBox);
                               return controls_.*slot = new DesignTextBox(design, base, this);
                           },
                       },
                       SlotNamed(design.name));
        widget->setObjectName(QString::fromUtf8(design.name));
        widget->setAccessibleName(QString::fromUtf8(design.accessibleName));
        widget->setFont(FontFor(design.font));
        widget->setGeometry(ToPixels(design.left), ToPixels(design.top), ToPixels(design.width),
                            ToPixels(design.height));
        // previous is the last widget that takes the focus, so widgets with NoFocus are skipped in
        // the tab chain without breaking it.
        if (previous != nullptr && widget->focusPolicy() != Qt::NoFocus) {
            setTabOrder(previous, widget);
        }
        if (widget->focusPolicy() != Qt::NoFocus) {
            previous = widget;
        }
    }
    // The four answer buttons, NEXT and RESTART, each with its flow handler; all of them go
    // through Press.
    const std::pair<ColourButton*, void (QuizFlow::*)()> wiring[] = {
        {controls_.Command1, &QuizFlow::Command1_Click},
        {controls_.Command2, &QuizFlow::Command2_Click},
        {controls_.Command3, &QuizFlow::Command3_Click},
        {controls_.Command4, &QuizFlow::Command4_Click},
        {controls_.Command5, &QuizFlow::Command5_Click},
        {controls_.Command6, &QuizFlow::Command6_Click},
    };
    for (const auto& [button, handler] : wiring) {
        // The init-capture copies the member pointer, because a structured binding cannot be
        // captured by name before C++20.
        connect(button, &QPushButton::clicked, this, [this, handler = handler] { Press(handler); });
    }
}

bool Form1::Load() {
    return Run(&QuizFlow::Form_Load);
}

bool Form1::Run(void (QuizFlow::*handler)()) {
    if (failed_) {
        return false;  // the game has ended; nothing more runs
    }
    try {
        (flow_.*handler)();
    } catch (...) {
        // Set before the fatal handler runs, so a call of Run made meanwhile, for example from the
        // message box's event loop, returns false at once.
        failed_ = true;
        fatal_(QuizError::From(std::current_exception()));
        return false;
    }
    return true;
}

// The texts are read before the handler runs so that Announce can compare them; nothing is
// announced after a failure.
void Form1::Press(void (QuizFlow::*handler)()) {
    const QString counter = controls_.Text4->text();
    const QString result = controls_.Text2->text();
    if (Run(handler)) {
        Announce(counter, result);
    }
}

QString Form1::WhatChanged(const QString& counterBefore, const QString& resultBefore) const {
    QStringList parts;
    const QString result = controls_.Text2->text();
    // A changed counter means a new question or a restart, so everything a player reads anew is
    // told; otherwise, only a new result that is not the placeholder is told, with the score.
    if (controls_.Text4->text() != counterBefore) {
        // Another question, or the start again: all a player reads anew.
        parts << controls_.Text4->text() << controls_.Text1->text();
        for (const auto& [box, button] : AnswerButtons()) {
            // Only choices that show text are told; each button's accessible name already joins
            // the letter and the text (see SetText).
            if (!Box(box)->text().isEmpty()) {
                parts << button->accessibleName();
            }
        }
        parts << controls_.Text3->text();
    } else if (result != resultBefore && result != QLatin1String(kAnswerPlaceholder.data())) {
        parts << result << controls_.Text3->text();
    }
    // Empty boxes would make empty sentences, so they are dropped before joining.
    parts.removeAll(QString());
    // One sentence after another, without a stop after one that has its own.
    QString news;
    // For example, "Question 3 of 10" and "What is 2+2?" join as "Question 3 of 10. What is 2+2?";
    // after "Right!" only a space is added.
    for (const QString& part : parts) {
        if (!news.isEmpty()) {
            news += QStringLiteral(".?!:\u2026").contains(news.back()) ? QStringLiteral(" ")
                                                                       : QStringLiteral(". ");
        }
        news += part;
    }
    return news;
}

// A screen reader reads out the description of the control that has the
// focus as it changes: what a press changed is told there, where the
// player is, as the eye sees it in the boxes around.
void Form1::Announce(const QString& counterBefore, const QString& resultBefore) {
    const QString news = WhatChanged(counterBefore, resultBefore);
    if (news.isEmpty()) {
        return;
    }
    // The news goes on the focused control when it lies inside this window, and on the window
    // itself otherwise.
    QWidget* focus = QApplication::focusWidget();
    QWidget* teller = focus != nullptr && isAncestorOf(focus) ? focus : this;
    // The previous teller is cleared so that old news does not stay on a control the focus has
    // left.
    if (teller_ != nullptr && teller_ != teller) {
        teller_->setAccessibleDescription(QString());
    }
    teller_ = teller;
    teller->setAccessibleDescription(news);
    // Sent even when the news reads as the last did (two wrong answers
    // alike): it is news again.
    QAccessibleEvent event(teller, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void Form1::CentreOnScreen() {
    // Falls back to the primary screen while the window has none; with no screen at all, the
    // window stays where it is.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    // Computed here: QRect::center() rounds one pixel off.
    const QRect area = screen->availableGeometry();
    // For example, an available area at x 0 and 1920 wide, with a window 600 wide, puts the left
    // edge at 660.
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

// Maps the eight listed boxes; any other value falls through to Text1.
DesignTextBox* Form1::Box(TextBox box) const {
    switch (box) {
        case TextBox::Text1:
            return controls_.Text1;
        case TextBox::Text2:
            return controls_.Text2;
        case TextBox::Text3:
            return controls_.Text3;
        case TextBox::Text4:
            return controls_.Text4;
        case TextBox::Text10:
            return controls_.Text10;
        case TextBox::Text11:
            return controls_.Text11;
        case TextBox::Text12:
            return controls_.Text12;
        case TextBox::Text13:
            return controls_.Text13;
    }
    return controls_.Text1;
}

// A fixed pairing: Text10 with Command1, and so on through Text13 with Command4.
std::array<std::pair<TextBox, ColourButton*>, 4> Form1::AnswerButtons() const {
    return {{{TextBox::Text10, controls_.Command1},
             {TextBox::Text11, controls_.Command2},
             {TextBox::Text12, controls_.Command3},
             {TextBox::Text13, controls_.Command4}}};
}

void Form1::SetText(TextBox box, const std::string& text) {
    DesignTextBox* shown = Box(box);
    // The length is passed explicitly, so the whole std::string is converted, embedded NULs
    // included.
    shown->SetWholeText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    // Each answer button is named with its choice, as the eye reads the
    // letter and the box beside it together.
    for (const auto& [choice, button] : AnswerButtons()) {
        if (choice == box) {
            const QString letter = button->text();
            // Uses the text as shown, after any cut by SetWholeText: a button captioned "A" with
            // the choice "Paris" is named "A: Paris".
            button->setAccessibleName(shown->text().isEmpty()
                                          ? letter
                                          : QStringLiteral("%1: %2").arg(letter, shown->text()));
        }
    }
}

void Form1::SetAnswerBoxStyle(const AnswerBoxStyle& style) {
    const QPalette base = DesignedPalette();
    // Only the answer box Text2 takes the style's colours, in all three colour groups.
    SetColours(controls_.Text2, ToQColor(style.background, base), ToQColor(style.text, base));
}

void Form1::SetNextEnabled(bool enabled) {
    ColourButton* next = controls_.Command5;
    // This matters only when NEXT has the focus, since disabling a widget makes Qt move the focus
    // away from it.
    if (!enabled && next->hasFocus()) {
        // Qt would hand the focus on as if by Tab, which selects the whole
        // text of the box it lands in; hand it on plainly instead.
        QWidget* following = next->nextInFocusChain();
        // Walks the focus chain to the first widget that takes the focus; if none does, the walk
        // stops back at NEXT itself.
        while (following != next && following->focusPolicy() == Qt::NoFocus) {
            following = following->nextInFocusChain();
        }
        following->setFocus(Qt::OtherFocusReason);
    }
    // NEXT is disabled only after the focus has moved, so Qt has no focus of its own to hand on.
    next->setEnabled(enabled);
}

void Form1::ShowPicture(const std::string& path) {
    controls_.Picture1->Show(flow_.Folder(), path);
    controls_.Picture1->setAccessibleName(PictureName(path));
}

// The picture named for what it is; the panel shows no file name.
QString Form1::PictureName(const std::string& path) const {
    // Each path is compared with the folder's paths of the three fixed pictures; any other path
    // counts as the current question's own picture.
    const QuizFolder& folder = flow_.Folder();
    const int question = flow_.State().CurrentQuestion;
    if (path == folder.PathOf(kWelcomePicture)) {
        return QStringLiteral("Welcome picture");
    }
    if (path == folder.PathOf(kEndPicture)) {
        return QStringLiteral("Closing picture");
    }
    if (path == folder.PathOf(kNoPicture)) {
        return QStringLiteral("Question %1 has no picture of its own").arg(question);
    }
    return QStringLiteral("Picture of question %1").arg(question);
}

void Form1::PlayCue(std::string_view name) {
    // An empty CueFunction means no sound, so cues are dropped silently.
    if (playCue_) {
        playCue_(name);
    }
}

// The error goes to standard error and is flushed first, so it is out before the modal box blocks
// until OK is pressed.
void ReportFatalError(const QuizError& error) {
    const QString text =
        QStringLiteral("Error %1: %2").arg(error.Number()).arg(QString::fromUtf8(error.what()));
    std::fprintf(stderr, "%s: %s\n", kWindowTitle, text.toUtf8().constData());
    std::fflush(stderr);
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kWindowTitle), text, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("FatalError"));
    box.setInformativeText(QStringLiteral(
        "verakel-check, run on the quiz folder, lists every problem in it with its line."));
    box.exec();
}

}  // namespace verakel

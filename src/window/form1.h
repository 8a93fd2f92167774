#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "outlets.h"
#include "quiz_error.h"
#include "quiz_flow.h"
#include "quiz_folder.h"

#include "colour_button.h"
#include "control_table.h"
#include "design_text_box.h"
#include "form1_controls.h"
#include "picture_panel.h"

namespace verakel {

// The game's one window. It is built from the control table, shows what the
// quiz flow writes into it and hands every button press to the flow.
class Form1 : public QWidget, public Outlets {
  public:
    using CueFunction = std::function<void(std::string_view)>;
    using FatalHandler = std::function<void(const QuizError&)>;

    Form1(QuizFolder folder, CueFunction playCue, QWidget* parent = nullptr);

    // Runs Form_Load. Returns false when it failed; the failure has then been
    // reported through the fatal handler.
    bool Load();
    // Replaces the default report of a fatal error (message box, standard
    // error, then the event loop ends with status 1).
    void SetFatalHandler(FatalHandler handler) { fatal_ = std::move(handler); }
    bool Failed() const { return failed_; }

    // Places the window in the middle of its screen's available area.
    void CentreOnScreen();

    // The controls, typed, under their design names.
    const Form1Controls& Controls() const { return controls_; }
    // The text box the flow writes into as `box`.
    DesignTextBox* Box(TextBox box) const;

    // Outlets of the flow.
    void SetText(TextBox box, const std::string& text) override;
    void SetAnswerBoxStyle(const AnswerBoxStyle& style) override;
    void SetNextEnabled(bool enabled) override;
    void ShowPicture(const std::string& path) override;
    void PlayCue(std::string_view name) override;

  private:
    void BuildControls();
    // Calls one handler of the flow; a QuizError escaping it is fatal.
    // Returns false when it failed or the game had ended before.
    bool Run(void (QuizFlow::*handler)());
    // Runs a button's handler and tells what it changed.
    void Press(void (QuizFlow::*handler)());
    // Tells a screen reader what a press changed: the result and the score
    // after an answer; the counter, question, choices and score after NEXT
    // or RESTART.
    void Announce(const QString& counterBefore, const QString& resultBefore);
    QString WhatChanged(const QString& counterBefore, const QString& resultBefore) const;
    QString PictureName(const std::string& path) const;
    // The boxes of choices A to D and the buttons that pick them.
    std::array<std::pair<TextBox, ColourButton*>, 4> AnswerButtons() const;

    QuizFlow flow_;
    CueFunction playCue_;
    FatalHandler fatal_;
    Form1Controls controls_;
    bool failed_ = false;
    QWidget* teller_ = nullptr;  // the control whose description last told news
};

// The default report of a fatal error: a message box titled with the
// window's title giving the code and message, and the same on standard error.
void ReportFatalError(const QuizError& error);

}  // namespace verakel

// The window as a player sees it: places, fonts and colours read back from
// the built widgets and their pixels, and whole games played with the mouse.
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "form1.h"
#include "picture_panel.h"

using verakel::Form1;

namespace {

const QString kTestData = QStringLiteral(VERAKEL_SOURCE_DIR "/tests/media/data/");

// A quiz folder in a temporary directory with a Form1 built over it, recording every cue name the
// form plays and every fatal error number it reports. The form is declared last, so it is
// destroyed before the directory it reads is deleted. Its callbacks capture this, so a Quiz must
// stay where it was built.
struct Quiz {
    QTemporaryDir dir;
    // Cue names in the order the form passed them to its sound outlet; tests compare whole lists,
    // so order and repeats both count.
    QStringList cues;
    bool cueFails = false;  // the sound outlet throws something unexpected
    // Number() of each QuizError given to the fatal handler; an empty vector means no fatal error
    // occurred.
    std::vector<int> fatal;
    std::unique_ptr<Form1> form;

    // Writes the bank as data.txt and copies in the pictures the form looks up by these names,
    // before the form is built over the folder. Only 101.gif and 102.gif exist as question
    // pictures, so tests that remove or replace one of them see the form's handling of a missing
    // or unreadable picture.
    explicit Quiz(const QByteArray& bank) {
        Write("data.txt", bank);
        Copy("quadrants-8x6.gif", "beg.gif");
        Copy("animated-10x10.gif", "not.gif");
        Copy("large-300x200.gif", "end.gif");
        Copy("quadrants-8x6.gif", "101.gif");
        Copy("quadrants-8x6.gif", "102.gif");
        // cueFails is read on each cue, so a test can set it after Load and make the next sound
        // fail.
        form = std::make_unique<Form1>(
            verakel::QuizFolder(QFile::encodeName(dir.path()).toStdString()),
            [this](std::string_view name) {
                // A plain std::logic_error rather than a QuizError, so fatalErrorStopsTheGame sees
                // how the form reports a fault that is not one of its own errors.
                if (cueFails) {
                    throw std::logic_error("a fault of the program's own");
                }
                cues << QString::fromUtf8(name.data(), name.size());
            });
        form->SetFatalHandler(
            [this](const verakel::QuizError& error) { fatal.push_back(error.Number()); });
    }
    // Overwrites any existing file, which restartRereadsTheBank relies on. A failed QVERIFY
    // returns only from this helper; the test is already marked failed but goes on running.
    void Write(const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // QFile::copy never overwrites an existing file, so the target is removed first; this lets a
    // test replace a picture the constructor already copied.
    void Copy(const QString& from, const QString& to) {
        QFile::remove(dir.filePath(to));
        QVERIFY(QFile::copy(kTestData + from, dir.filePath(to)));
    }
    // Controls by design name, as a test names them; the program itself
    // reaches them through Form1::Controls().
    QLineEdit* Box(const char* name) const { return form->findChild<QLineEdit*>(name); }
    // findChild returns nullptr for an unknown name, so a misspelt name in Text or Click
    // dereferences null instead of failing a check.
    QPushButton* Button(const char* name) const { return form->findChild<QPushButton*>(name); }
    QString Text(const char* box) const { return Box(box)->text(); }
    void Click(const char* button) const { QTest::mouseClick(Button(button), Qt::LeftButton); }
};

// Each record holds a question, four choices and the correct answer, which repeats one choice's
// text. The third record is written in single-byte Latin-1 (\xE9 is é), and the tests expect its
// text shown as é. Its answer equals choice D, so Command4 is its correct button.
const QByteArray kThreeQuestions =
    "\"First?\",\"a1\",\"b1\",\"c1\",\"d1\",\"a1\"\n"
    "\"Second?\",\"a2\",\"b2\",\"c2\",\"d2\",\"b2\"\n"
    "\"Caf\xE9?\",\"a3\",\"b3\",\"c3\",\"Th\xE9\",\"Th\xE9\"\n";

// QColor built from a QRgb is opaque, so the grab's alpha never affects comparisons against named
// colours.
QColor Pixel(const QImage& image, int x, int y) {
    return QColor(image.pixel(x, y));
}

}  // namespace

class Form1Test : public QObject {
    Q_OBJECT

  private slots:
    // Set once for every test; the text colours in the layout rows are those of the Fusion
    // palette.
    void initTestCase() { QApplication::setStyle(QStringLiteral("Fusion")); }

    void layout_data();
    void layout();
    void windowItself();
    void openingScreen();
    void wholeGame();
    void restartRereadsTheBank();
    void missingAndUnreadableQuestionPictures();
    void enterAndEscapePressNothing();
    void aTextCutOffShowsWholeAsItsTooltip();
    void fatalErrorStopsTheGame();
    void noDesktopPaletteChangesTheLook();
    void aScreenReaderFollowsThePlay();
};

// The design values, written out here independently of the window's table:
// place and size in pixels, font pixel size and weight, background colour.
void Form1Test::layout_data() {
    // One row per control, named by its object name; sample is an offset from the control's own
    // top-left, and layout() adds the control's origin to it.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QPoint>("sample");  // a background point inside the control
    QTest::addColumn<QString>("text");   // a text box's text colour; empty for buttons
    const QString sans = QStringLiteral("DejaVu Sans");
    const QString condensed = QStringLiteral("Roboto Condensed");
    // text defaults to empty, which tells layout() to skip the text colour and room checks, as for
    // buttons.
    auto row = [&](const char* name, QRect r, int px, bool bold, const QString& family,
                   const char* colour, QPoint at, const char* text = "") {
        QTest::newRow(name) << QString::fromLatin1(name) << r << px << bold << family
                            << QColor(colour) << at << QString::fromLatin1(text);
    };
    const char* windowText = "#000000";        // the palette's text colour under Fusion
    const char* windowBackground = "#ffffff";  // the palette's base colour under Fusion
    // Each button is sampled 4 pixels in from its top-left corner.
    row("Command1", {8, 288, 81, 25}, 11, true, sans, "#ffffff", {4, 4});
    row("Command2", {104, 288, 81, 25}, 11, true, sans, "#ffc0c0", {4, 4});
    row("Command3", {200, 288, 81, 25}, 11, true, sans, "#ff8080", {4, 4});
    row("Command4", {296, 288, 81, 25}, 11, true, sans, "#ff0000", {4, 4});
    row("Text1", {8, 200, 369, 25}, 13, false, sans, "#00ffff", {360, 12}, "#c000c0");
    row("Text2", {8, 232, 273, 25}, 13, false, sans, "#ffff00", {264, 12}, windowText);
    row("Command5", {288, 232, 89, 25}, 11, true, sans, "#00ff00", {4, 4});
    row("Text3", {256, 8, 121, 25}, 13, true, sans, "#ffc080", {5, 12}, windowText);
    row("Text4", {256, 136, 121, 25}, 13, true, condensed, "#ff00ff", {5, 12}, windowBackground);
    row("Text5", {256, 40, 17, 25}, 16, true, sans, "#0000ff", {1, 1}, "#ffffff");
    row("Text8", {256, 112, 17, 25}, 16, true, sans, "#0000ff", {1, 1}, "#ffffff");
    row("Text9", {8, 264, 369, 18}, 16, true, sans, "#0000ff", {2, 1}, "#ffffff");
    row("Command6", {264, 168, 105, 25}, 11, true, sans, "#ffff00", {4, 4});
    row("Text10", {272, 33, 105, 24}, 13, false, sans, "#ffffff", {98, 12}, "#004000");
    row("Text11", {272, 56, 105, 24}, 13, false, sans, "#ffc0c0", {98, 12}, "#004000");
    row("Text12", {272, 80, 105, 24}, 13, false, sans, "#ff8080", {98, 12}, "#00ff00");
    row("Text13", {272, 104, 105, 24}, 13, false, sans, "#ff0000", {98, 12}, "#00ff00");
}

// Builds a fresh quiz for each row and waits until the window is exposed, so grab() renders the
// laid-out window rather than an unshown one.
void Form1Test::layout() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(QString, family);
    QFETCH(QColor, background);
    QFETCH(QPoint, sample);
    QFETCH(QString, text);

    Quiz quiz(kThreeQuestions);
    QVERIFY(quiz.form->Load());
    quiz.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(quiz.form.get()));
    QWidget* control = quiz.form->findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(control->font().pixelSize(), pixelSize);
    QCOMPARE(control->font().bold(), bold);
    // QFontInfo reports the family actually matched, so a design font that is not installed fails
    // here instead of being replaced silently.
    QCOMPARE(QFontInfo(control->font()).family(), family);
    const QImage pixels = quiz.form->grab().toImage();
    // Example for Text1: origin (8, 200) plus sample (360, 12) reads the window pixel at (368,
    // 212).
    QCOMPARE(Pixel(pixels, geometry.x() + sample.x(), geometry.y() + sample.y()), background);
    if (!text.isEmpty()) {
        QCOMPARE(control->palette().color(QPalette::Text), QColor(text));
        // The measure the tools use, from the design alone, agrees with the
        // room the style gives the box's text.
        const auto* box = dynamic_cast<const verakel::DesignTextBox*>(control);
        QVERIFY(box != nullptr);
        QCOMPARE(box->Measure().Room(), box->TextRoom());
    }
}

// The window is never shown here; grab() still renders it, and the size checks need no screen.
void Form1Test::windowItself() {
    Quiz quiz(kThreeQuestions);
    Form1& form = *quiz.form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Verakel Game - Tolvane"));
    QCOMPARE(form.size(), QSize(384, 320));
    QCOMPARE(form.minimumSize(), form.maximumSize());
    // A blue pixel 2 pixels in from the window's corner.
    QCOMPARE(Pixel(form.grab().toImage(), 2, 2), QColor("#0000ff"));
    QVERIFY(form.windowIcon().availableSizes().contains(QSize(16, 16)));
    QVERIFY(form.windowIcon().availableSizes().contains(QSize(32, 32)));
    form.CentreOnScreen();
    const QRect screen = form.screen()->availableGeometry();
    // Integer division as in the check: on an available width of 1920 the window's left edge must
    // be (1920 − 384) / 2 = 768 pixels in.
    QCOMPARE(form.x() - screen.x(), (screen.width() - 384) / 2);
    QCOMPARE(form.y() - screen.y(), (screen.height() - 320) / 2);
    // Neither flag may be set on these buttons, so no button becomes a default that Return or
    // Enter would press; enterAndEscapePressNothing checks the keys themselves.
    for (const char* name : {"Command1", "Command5", "Command6"}) {
        QVERIFY(!form.findChild<QPushButton*>(name)->isDefault());
        QVERIFY(!form.findChild<QPushButton*>(name)->autoDefault());
    }
    const QStringList accessible = {
        "Picture",  "A",        "B",        "C",        "D",
        "Question", "Answer",   "NEXT",     "Score",    "Question number",
        "Letter A", "Letter B", "Letter C", "Letter D", "Banner",
        "RESTART",  "Choice A", "Choice B", "Choice C", "Choice D"};
    QStringList names;
    // Only direct children are searched, so every name must belong to a control placed straight on
    // the window.
    for (QWidget* child : form.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        names << child->accessibleName();
    }
    for (const QString& name : accessible) {
        QVERIFY2(names.contains(name), qPrintable(name));
    }
    // Tab order follows the design: A, B, C, D, question, answer, NEXT ...
    QWidget* expected[] = {
        form.findChild<QWidget*>("Command1"), form.findChild<QWidget*>("Command2"),
        form.findChild<QWidget*>("Command3"), form.findChild<QWidget*>("Command4"),
        form.findChild<QWidget*>("Text1"),    form.findChild<QWidget*>("Text2"),
        form.findChild<QWidget*>("Command5"), form.findChild<QWidget*>("Text3")};
    // Compares each neighbouring pair: eight widgets give seven links in the focus chain.
    for (std::size_t i = 0; i + 1 < std::size(expected); ++i) {
        QCOMPARE(expected[i]->nextInFocusChain(), expected[i + 1]);
    }
}

// The translator is installed only while the window is built, and removed before Load; the English
// texts checked afterwards show that nothing built into the window took the German translation.
void Form1Test::openingScreen() {
    // The window's designed texts are the same on a German desktop.
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(VERAKEL_TRANSLATIONS "/verakel_de.qm")));
    QCoreApplication::installTranslator(&german);
    Quiz quiz(kThreeQuestions);
    QCoreApplication::removeTranslator(&german);
    QVERIFY(quiz.form->Load());
    QCOMPARE(quiz.Text("Text3"), QStringLiteral("Score = 100"));
    // Before any question is asked the counter shows 0 over the three records in the bank.
    QCOMPARE(quiz.Text("Text4"), QStringLiteral("Question 0 / 3"));
    QCOMPARE(quiz.Text("Text1"), QStringLiteral("Question..."));
    QCOMPARE(quiz.Text("Text2"), QStringLiteral("Answer..."));
    // The four choice boxes stay empty until the first question is shown.
    for (const char* box : {"Text10", "Text11", "Text12", "Text13"}) {
        QCOMPARE(quiz.Text(box), QString());
    }
    QCOMPARE(quiz.Text("Text9"), QStringLiteral("---------- Make Your Selection ----------"));
    // Loading the bank plays no sound.
    QVERIFY(quiz.cues.isEmpty());
    // The welcome picture sits at the panel's top-left corner.
    const QImage panel = quiz.form->Controls().Picture1->grab().toImage();
    QCOMPARE(Pixel(panel, 0, 0), QColor("#ff0000"));
}

// Plays all three questions with the mouse, checking refusals, texts, colours, cues and the
// restart along the way.
void Form1Test::wholeGame() {
    Quiz quiz(kThreeQuestions);
    QVERIFY(quiz.form->Load());
    quiz.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(quiz.form.get()));

    // An answer button pressed before any question changes nothing.
    quiz.Click("Command1");  // no question yet: refused
    QCOMPARE(quiz.Text("Text2"), QStringLiteral("Answer..."));
    quiz.Click("Command5");
    quiz.Click("Command5");  // not answered yet: refused
    // Only the first NEXT was accepted, so a single LASER cue was played.
    QCOMPARE(quiz.cues, QStringList{"LASER.WAV"});
    QCOMPARE(quiz.Text("Text4"), QStringLiteral("Question 1 / 3"));
    QCOMPARE(quiz.Text("Text1"), QStringLiteral("First?"));
    QCOMPARE(quiz.Text("Text13"), QStringLiteral("d1"));

    quiz.Click("Command1");
    QCOMPARE(quiz.Text("Text2"), QStringLiteral("Correct! The answer is a1."));
    QImage pixels = quiz.form->grab().toImage();
    // Text2's origin (8, 232) plus its layout sample point (264, 12): the answer box's background
    // turns green on a right answer.
    QCOMPARE(Pixel(pixels, 8 + 264, 232 + 12), QColor("#00ff00"));

    quiz.Click("Command5");
    quiz.Click("Command4");
    QCOMPARE(quiz.Text("Text2"), QStringLiteral("Wrong! The answer is b2."));
    // Both this value and the 50 in aScreenReaderFollowsThePlay fit a score taking each wrong
    // answer off the whole bank: 100 × (3 − 1) / 3 rounds to 67.
    QCOMPARE(quiz.Text("Text3"), QStringLiteral("Score = 67"));
    pixels = quiz.form->grab().toImage();
    QCOMPARE(Pixel(pixels, 8 + 264, 232 + 12), QColor("#ff0000"));
    // On a wrong answer the answer box turns red and its text white.
    QCOMPARE(quiz.Box("Text2")->palette().color(QPalette::Text), QColor("#ffffff"));

    // Counts pixels with a lightness below 60 inside NEXT, 4 pixels in from each edge so the frame
    // is left out: an enabled caption gives many, a greyed one none.
    auto darkPixels = [&quiz] {
        const QImage next = quiz.Button("Command5")->grab().toImage();
        int dark = 0;
        for (int y = 4; y < next.height() - 4; ++y) {
            for (int x = 4; x < next.width() - 4; ++x) {
                dark += QColor(next.pixel(x, y)).lightness() < 60 ? 1 : 0;
            }
        }
        return dark;
    };
    QVERIFY(darkPixels() > 20);  // a black caption
    // NEXT holds the focus when it is disabled, so the check that follows sees where the focus
    // goes next.
    quiz.Button("Command5")->setFocus();
    quiz.Click("Command5");  // the last question: NEXT greys out at once
    QCOMPARE(quiz.Text("Text1"), QString::fromUtf8("Caf\xC3\xA9?"));
    QVERIFY(!quiz.Button("Command5")->isEnabled());
    QCOMPARE(darkPixels(), 0);
    // Its focus moves on without selecting the text it lands in.
    if (auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
        QVERIFY2(!box->hasSelectedText(), qPrintable(box->objectName()));
    }
    // A disabled button takes no click: the LASER count stays at the three accepted presses of
    // NEXT.
    quiz.Click("Command5");
    QCOMPARE(quiz.cues.count(QStringLiteral("LASER.WAV")), 3);

    quiz.Click("Command4");
    QCOMPARE(quiz.Text("Text2"), QString::fromUtf8("Correct! The answer is Th\xC3\xA9."));
    // The end picture (yellow, cut off at the panel's edges) replaces the question's.
    const QImage panel = quiz.form->Controls().Picture1->grab().toImage();
    // The panel keeps its own size of 241 × 185 pixels whatever the size of the picture it shows.
    QCOMPARE(panel.size(), QSize(241, 185));
    QCOMPARE(Pixel(panel, 0, 0), QColor("#ffff00"));
    QCOMPARE(Pixel(panel, 240, 184), QColor("#ffff00"));
    // Each accepted NEXT plays LASER, a right answer CHIMES and a wrong one EXPLODE, in that
    // order.
    QCOMPARE(quiz.cues, (QStringList{"LASER.WAV", "CHIMES.WAV", "LASER.WAV", "EXPLODE.WAV",
                                     "LASER.WAV", "CHIMES.WAV"}));

    // RESTART re-enables NEXT, resets the score and choices, plays HORN1 and returns the answer
    // box to its design yellow.
    quiz.Click("Command6");
    QVERIFY(quiz.Button("Command5")->isEnabled());
    QCOMPARE(quiz.Text("Text3"), QStringLiteral("Score = 100"));
    QCOMPARE(quiz.Text("Text10"), QString());
    QCOMPARE(quiz.cues.last(), QStringLiteral("HORN1.WAV"));
    pixels = quiz.form->grab().toImage();
    QCOMPARE(Pixel(pixels, 8 + 264, 232 + 12), QColor("#ffff00"));
    QVERIFY(quiz.fatal.empty());
}

// The bank is rewritten after play has begun; RESTART must read the new file, written with a CRLF
// line end, rather than keep the three questions already loaded.
void Form1Test::restartRereadsTheBank() {
    Quiz quiz(kThreeQuestions);
    QVERIFY(quiz.form->Load());
    quiz.Click("Command5");
    quiz.Write("data.txt", "\"Only?\",\"x\",\"y\",\"z\",\"w\",\"x\"\r\n");
    quiz.Click("Command6");
    QCOMPARE(quiz.Text("Text4"), QStringLiteral("Question 0 / 1"));
    quiz.Click("Command5");
    QCOMPARE(quiz.Text("Text1"), QStringLiteral("Only?"));
    // With a single question its first NEXT is also the last, so NEXT greys out at once.
    QVERIFY(!quiz.Button("Command5")->isEnabled());
}

// 101.gif is removed and 102.gif replaced by a file that cannot be decoded, before Load.
void Form1Test::missingAndUnreadableQuestionPictures() {
    Quiz quiz(kThreeQuestions);
    QFile::remove(quiz.dir.filePath("101.gif"));
    quiz.Copy("header-only.gif", "102.gif");
    QVERIFY(quiz.form->Load());
    quiz.Click("Command5");
    // With 101.gif missing, question 1 shows not.gif, whose top-left pixel is cyan.
    QCOMPARE(Pixel(quiz.form->Controls().Picture1->grab().toImage(), 0, 0),
             QColor("#00ffff"));  // not.gif
    QCOMPARE(quiz.Text("Text10"), QStringLiteral("a1"));
    // The question is answered first because NEXT refuses an unanswered question.
    quiz.Click("Command1");
    quiz.Click("Command5");
    // 102.gif cannot be read: the previous picture stays, the choices still show.
    QCOMPARE(Pixel(quiz.form->Controls().Picture1->grab().toImage(), 0, 0), QColor("#00ffff"));
    QCOMPARE(quiz.Text("Text11"), QStringLiteral("b2"));
    QVERIFY(quiz.fatal.empty());
}

// Return, Enter, Escape and typing in each of four boxes must play no cue, leave Text1's text
// unchanged and not close the window.
void Form1Test::enterAndEscapePressNothing() {
    Quiz quiz(kThreeQuestions);
    QVERIFY(quiz.form->Load());
    quiz.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(quiz.form.get()));
    for (const char* box : {"Text1", "Text2", "Text3", "Text10"}) {
        QLineEdit* edit = quiz.Box(box);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Enter);
        QTest::keyClick(edit, Qt::Key_Escape);
        QTest::keyClicks(edit, "typed");
    }
    QVERIFY(quiz.cues.isEmpty());
    QCOMPARE(quiz.Text("Text1"), QStringLiteral("Question..."));
    QVERIFY(quiz.form->isVisible());
}

// The tooltip appears only on a box whose text does not fit: the long choice in Text10 gets one,
// "Mole" in Text11 does not, and RESTART clears it.
void Form1Test::aTextCutOffShowsWholeAsItsTooltip() {
    Quiz quiz("\"Q?\",\"The duck-billed platypus\",\"Mole\",\"c\",\"d\",\"Mole\"\n");
    QVERIFY(quiz.form->Load());
    quiz.Click("Command5");
    QLineEdit* longChoice = quiz.Box("Text10");
    QCOMPARE(longChoice->toolTip(), QStringLiteral("The duck-billed platypus"));
    QVERIFY(quiz.Box("Text11")->toolTip().isEmpty());
    QCOMPARE(longChoice->text(),
             QStringLiteral("The duck-billed platypus"));  // the box keeps it all
    quiz.Click("Command6");
    QVERIFY(longChoice->toolTip().isEmpty());

    // A text of any length reaches the box and its tooltip as its first
    // thousand characters and an ellipsis.
    Quiz huge("\"" + QByteArray(5000, 'q') + "\",\"a\",\"b\",\"c\",\"d\",\"a\"\n");
    QVERIFY(huge.form->Load());
    huge.Click("Command5");
    const QString cut = QString(1000, u'q') + QChar(0x2026);
    QCOMPARE(huge.Box("Text1")->text(), cut);
    QCOMPARE(huge.Box("Text1")->toolTip(), cut);
}

// beg.gif is removed after Load, so the RESTART that follows fails with the expected number 53.
void Form1Test::fatalErrorStopsTheGame() {
    Quiz quiz(kThreeQuestions);
    QVERIFY(quiz.form->Load());
    QFile::remove(quiz.dir.filePath("beg.gif"));
    quiz.Click("Command6");
    QCOMPARE(quiz.fatal, std::vector<int>{53});
    quiz.Click("Command5");  // nothing runs after a fatal error
    // HORN1 was played before the failure, and the refused NEXT played nothing after it.
    QCOMPARE(quiz.cues, QStringList{"HORN1.WAV"});

    Quiz noBank(kThreeQuestions);
    QFile::remove(noBank.dir.filePath("data.txt"));
    // A missing data.txt makes Load return false and also reaches the fatal handler, with the same
    // number as the missing picture.
    QVERIFY(!noBank.form->Load());
    QCOMPARE(noBank.fatal, std::vector<int>{53});

    // Any other exception ends the game the same way, as error 51.
    Quiz fault(kThreeQuestions);
    QVERIFY(fault.form->Load());
    // Set after Load, so the first cue played, NEXT's LASER, throws.
    fault.cueFails = true;
    fault.Click("Command5");
    QCOMPARE(fault.fatal, std::vector<int>{51});
}

// A grab taken under the normal palette after a wrong answer, so the red answer box is part of the
// image compared.
void Form1Test::noDesktopPaletteChangesTheLook() {
    Quiz quiz(kThreeQuestions);
    QVERIFY(quiz.form->Load());
    quiz.Click("Command5");
    quiz.Click("Command4");  // the red answer box too
    const QImage designed = quiz.form->grab().toImage();

    // White on black, as a high-contrast desktop sets it, then a coloured one.
    const QPalette before = QApplication::palette();
    // Two desktop palettes are tried. For each, every text role gets the ink colour and every
    // other role the ground colour.
    for (const auto& [ground, ink] : {std::pair{"#000000", "#ffffff"}, {"#3a0050", "#ffe000"}}) {
        QPalette desktop;
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto r = static_cast<QPalette::ColorRole>(role);
            const bool text = r == QPalette::WindowText || r == QPalette::Text ||
                              r == QPalette::ButtonText || r == QPalette::BrightText ||
                              r == QPalette::HighlightedText;
            desktop.setColor(r, QColor(text ? ink : ground));
        }
        QApplication::setPalette(desktop);
        // The window built before the change and a window built under the new palette must both
        // match the designed grab pixel for pixel.
        QCOMPARE(quiz.form->grab().toImage(), designed);
        Quiz built(kThreeQuestions);  // built under that palette
        QVERIFY(built.form->Load());
        built.Click("Command5");
        built.Click("Command4");
        QCOMPARE(built.form->grab().toImage(), designed);
    }
    // Puts back the palette saved before the loop, so later tests see the one they started with.
    QApplication::setPalette(before);
}

namespace {

// What a screen reader reads of a control: its name, or its description.
QString Read(QWidget* widget, QAccessible::Text part = QAccessible::Name) {
    // Reads the text through the accessibility interface Qt gives the widget; the default part is
    // its name.
    return QAccessible::queryAccessibleInterface(widget)->text(part);
}

}  // namespace

void Form1Test::aScreenReaderFollowsThePlay() {
    Quiz quiz(
        "\"First?\",\"a1\",\"b1\",\"c1\",\"d1\",\"a1\"\n"
        "\"Second?\",\"a2\",\"b2\",\"c2\",\"d2\",\"b2\"\n");
    QFile::remove(quiz.dir.filePath("102.gif"));
    QVERIFY(quiz.form->Load());
    quiz.form->show();
    // Waits for an active window, not just an exposed one, because the key clicks go to the
    // focused widget.
    QVERIFY(QTest::qWaitForWindowActive(quiz.form.get()));
    QWidget* picture = quiz.form->Controls().Picture1;
    QCOMPARE(Read(picture), QStringLiteral("Welcome picture"));
    // Played from the keyboard: what changed is told where the focus is.
    auto press = [&quiz](const char* button) {
        quiz.Button(button)->setFocus();
        QTest::keyClick(quiz.Button(button), Qt::Key_Space);
        // Returns the description of whatever holds the focus after the press, which need not be
        // the button that was pressed.
        return Read(QApplication::focusWidget(), QAccessible::Description);
    };
    QString heard = press("Command5");
    // Once a question is shown, each answer button's name carries its choice text.
    QCOMPARE(Read(quiz.Button("Command1")), QStringLiteral("A: a1"));
    QCOMPARE(Read(quiz.Button("Command4")), QStringLiteral("D: d1"));
    QCOMPARE(Read(picture), QStringLiteral("Picture of question 1"));
    for (const char* part : {"Question 1 / 2", "First?", "A: a1", "D: d1", "Score = 100"}) {
        QVERIFY2(heard.contains(QLatin1String(part)), part);
    }
    // The question is read before its choices.
    QVERIFY(heard.indexOf("First?") < heard.indexOf("A: a1"));

    // B is wrong for question 1, whose answer is a1: one wrong in two questions gives a score of
    // 50.
    heard = press("Command2");
    QVERIFY(heard.startsWith("Wrong! The answer is a1"));
    QVERIFY(heard.endsWith("Score = 50"));
    // After the answer NEXT carries no description of its own.
    QCOMPARE(Read(quiz.Button("Command5"), QAccessible::Description), QString());

    press("Command5");
    QCOMPARE(Read(picture), QStringLiteral("Question 2 has no picture of its own"));
    // B is right for question 2, the last one, so the closing picture replaces the question's.
    heard = press("Command2");
    QCOMPARE(Read(picture), QStringLiteral("Closing picture"));
    QVERIFY(heard.startsWith("Correct! The answer is b2"));

    // RESTART gives the buttons back their bare letters and reads a short summary of the reset
    // window.
    heard = press("Command6");
    QCOMPARE(Read(quiz.Button("Command1")), QStringLiteral("A"));
    QCOMPARE(heard, QStringLiteral("Question 0 / 2. Question... Score = 100"));
}

QTEST_MAIN(Form1Test)
#include "form1_test.moc"

// The quiz maker's window, driven offscreen as a teacher would use it: the
// grid, its edits and mends, the preview and the start page; what it leaves
// on disk read back by the game's own readers.
#include "maker_fixture.h"

#include <QBuffer>
#include <QLabel>
#include <QMessageBox>

#include "translate.h"

using namespace maker_testing;  // NOLINT: the fixture's helpers read as the test's own
using verakel::FindingKind;
using verakel::MakerWindow;
using verakel::QuestionModel;

// Each private slot is one test, run in order on this one object, so scratch_ and said_ carry from
// test to test.
class MakerTest : public MakerFixture {
    Q_OBJECT

  private slots:
    void initTestCase() {
        // One style for every test, whatever the platform's default is.
        QApplication::setStyle(QStringLiteral("Fusion"));
        QStandardPaths::setTestModeEnabled(true);  // recent quizzes in a settings file of its own
    }

    void aNewQuizTypedAndSavedIsWhatTheGameReads() {
        auto maker = Maker();
        const QString folder = scratch_.filePath(QStringLiteral("new quiz"));
        QVERIFY(maker->NewQuiz(folder));
        QuestionModel* model = maker->Model();
        model->Remove({0, 1});  // the template's own two questions
        // The last column is the index of the right choice among the four, counted from 0: "1" in
        // the first row picks "Apple", "3" in the third picks "Dee".
        const char* typed[3][6] = {{"Which is a fruit?", "Carrot", "Apple", "Leek", "Kale", "1"},
                                   {"2 + 2 =", "3", "4", "5", "22", "1"},
                                   {"Who said \"hi\"?", "Ann", "Bob", "Cid", "Dee", "3"}};
        for (int row = 0; row < 3; ++row) {
            model->Insert(row);
            // Question and the four choices are five columns in a row, so Question + column
            // reaches ChoiceD at column 4.
            for (int column = 0; column < 5; ++column) {
                Type(*maker, row, QuestionModel::Question + column,
                     QString::fromUtf8(typed[row][column]));
            }
            Type(*maker, row, QuestionModel::Answer, QString::fromLatin1(typed[row][5]).toInt());
        }
        // A photo far larger than the panel.
        QImage photo(1200, 900, QImage::Format_RGB32);
        photo.fill(QColor(200, 60, 30));
        const QString jpeg = scratch_.filePath(QStringLiteral("photo.jpg"));
        QVERIFY(photo.save(jpeg, "JPG"));
        QVERIFY(maker->SetPictureFromFile(0, jpeg));
        // The picture goes to question 1 before the save, so the save writes it too.
        QVERIFY(maker->Save());
        // The game reads the answer as the right choice's text, and the straight quotes around hi
        // come back as typographic ones.
        const std::vector<verakel::QuestionRecord> expected = {
            {"Which is a fruit?", "Carrot", "Apple", "Leek", "Kale", "Apple"},
            {"2 + 2 =", "3", "4", "5", "22", "4"},
            {"Who said \xE2\x80\x9Chi\xE2\x80\x9D?", "Ann", "Bob", "Cid", "Dee", "Dee"}};
        QVERIFY(GameReads(folder) == expected);
        // Question 1's picture is 101.gif, the file number being 100 plus the question number.
        const QImage gif = verakel::ReadPicture(Local(folder + "/101.gif"));
        QCOMPARE(gif.size(), QSize(241, 180));  // 1200 x 900 scaled to fit, its shape kept
        QFile raw(folder + QStringLiteral("/101.gif"));
        QVERIFY(raw.open(QIODevice::ReadOnly));
        // The first bytes carry the GIF signature, so the photo was converted, not copied under a
        // new name.
        QVERIFY(raw.read(4) == "GIF8");
        // Only question 1 was given a picture, so no file is written for question 2.
        QVERIFY(!QFile::exists(folder + QStringLiteral("/102.gif")));
        // Status 0 is what the mend tests below also reach once nothing is left at fault.
        QCOMPARE(verakel::CheckQuizFolder(verakel::QuizFolder(Local(folder))).Status(), 0);
        // The straight quotes were mended on save, and the teacher told,
        // once: the grid holds what the file holds, and the next save has
        // nothing to say.
        QVERIFY(said_.join(u' ').contains(QStringLiteral("mended")));
        QVERIFY(maker->Model()
                    ->index(2, QuestionModel::Question)
                    .data()
                    .toString()
                    .contains(QStringLiteral("\u201Chi\u201D")));
        // Cleared so that only what the second save says is checked.
        said_.clear();
        // A further edit, so the second save has something to write.
        Type(*maker, 0, QuestionModel::ChoiceD, QStringLiteral("Cabbage"));
        QVERIFY(maker->Save());
        QVERIFY(!said_.join(u' ').contains(QStringLiteral("mended")));
    }

    void undoingEveryChangeGivesTheSameFilesBack() {
        auto maker = Maker();
        const QString folder = Quiz(QStringLiteral("undo"));
        // Question 1 starts with a picture, so the changes below move and replace an existing
        // picture.
        QFile::copy(QStringLiteral(VERAKEL_TEMPLATE "/end.gif"),
                    folder + QStringLiteral("/101.gif"));
        QVERIFY(maker->OpenQuiz(folder));
        // Saved once before the fingerprint, so the baseline is the maker's own output and the
        // final comparison is between two saves.
        QVERIFY(maker->Save());
        const QMap<QString, QByteArray> before = Fingerprint(folder);
        QuestionModel* model = maker->Model();
        const QString jpeg = scratch_.filePath(QStringLiteral("tile.png"));
        // A 30 x 20 picture; its suffix makes QImage write it as PNG.
        QImage(30, 20, QImage::Format_RGB32).save(jpeg);
        // One action for each kind of change the undo stack must take back: text, answer, insert,
        // duplicate, move, paste, picture, removal and a replaced fixed file.
        const std::function<void()> actions[] = {
            [&] { Type(*maker, 0, QuestionModel::Question, QStringLiteral("Changed?")); },
            [&] { Type(*maker, 1, QuestionModel::Answer, 3); },
            [&] { model->Insert(1); },
            [&] { model->Duplicate(0); },
            [&] { model->Move(0, 2); },
            [&] { model->Paste(1, QStringLiteral("Pasted?\ta\tb\tc\td\tB\n")); },
            [&] { QVERIFY(maker->SetPictureFromFile(1, jpeg)); },
            [&] { model->Remove({0}); },
            [&] { QVERIFY(maker->ReplaceFixedFile("end.gif", jpeg)); },
        };
        // A save after each action puts every step on disk, so undo must also restore files that
        // were rewritten in between.
        for (const auto& action : actions) {
            action();
            QVERIFY(maker->Save());
        }
        QVERIFY(Fingerprint(folder) != before);
        // Undone until nothing is left, so every action above, and any step it made, is taken
        // back.
        while (maker->Undo().canUndo()) {
            maker->Undo().undo();
        }
        QVERIFY(maker->Save());
        QMap<QString, QByteArray> after = Fingerprint(folder);
        // The backup is left out on both sides; only the quiz's own files must match byte for
        // byte.
        after.remove(QStringLiteral("data.txt.bak"));
        QMap<QString, QByteArray> expected = before;
        expected.remove(QStringLiteral("data.txt.bak"));
        // Keys first, so a file left over or missing is reported by name before the whole
        // comparison.
        QCOMPARE(after.keys(), expected.keys());
        QVERIFY(after == expected);
    }

    void aQuestionMovedFromTwoToFourTakesItsPicture() {
        auto maker = Maker();
        // Four questions, with pictures 101 to 104 copied from the template.
        const QString folder = Quiz(QStringLiteral("move"),
                                    "Q1,a,b,c,d,a\r\nQ2,a,b,c,d,a\r\n"
                                    "Q3,a,b,c,d,a\r\nQ4,a,b,c,d,a\r\n");
        const QString pictures[] = {QStringLiteral("beg.gif"), QStringLiteral("end.gif"),
                                    QStringLiteral("not.gif"), QStringLiteral("beg.gif")};
        for (int n = 0; n < 4; ++n) {
            QFile::copy(QStringLiteral(VERAKEL_TEMPLATE "/") + pictures[n],
                        folder + QStringLiteral("/%1.gif").arg(101 + n));
        }
        const QMap<QString, QByteArray> before = Fingerprint(folder);
        QVERIFY(maker->OpenQuiz(folder));
        // Row 1 (Q2) moves to row 3, so the order becomes Q1, Q3, Q4, Q2 and each picture must
        // follow its question: 102 becomes 104, 103 becomes 102, 104 becomes 103.
        maker->Model()->Move(1, 3);
        QVERIFY(maker->Save());
        const QMap<QString, QByteArray> after = Fingerprint(folder);
        QCOMPARE(after[QStringLiteral("104.gif")], before[QStringLiteral("102.gif")]);
        QCOMPARE(after[QStringLiteral("102.gif")], before[QStringLiteral("103.gif")]);
        QCOMPARE(after[QStringLiteral("103.gif")], before[QStringLiteral("104.gif")]);
        // Element 3 is the fourth question, where Q2 now stands.
        QCOMPARE(GameReads(folder)[3].Question, std::string("Q2"));
    }

    void eachTeachersMistakeIsOfferedItsMend_data() {
        QTest::addColumn<QByteArray>("bank");
        // The kind is held as an int, the form in which the row gives it and the findings' kinds
        // are compared.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("extra");  // a file put beside the quiz
        // Two plain questions appended to most rows, so the mistake sits among correct ones.
        const QByteArray quiz = "Q2,x,y,z,w,x\r\nQ3,x,y,z,w,x\r\n";
        QTest::newRow("a header row") << "Question,A,B,C,D,Answer\r\nQ1,x,y,z,w,x\r\n" + quiz
                                      << int(FindingKind::HeaderRow) << QString();
        // B, C and D are letters for the choices, not the text of any choice.
        QTest::newRow("answers as letters")
            << QByteArray("Q1,x,y,z,w,B\r\nQ2,x,y,z,w,C\r\nQ3,x,y,z,w,D\r\n")
            << int(FindingKind::AnswerAsLetter) << QString();
        // In the second row 4 is no choice's text; in the third, 2 is both a choice's text and a
        // position.
        QTest::newRow("answers as numbers")
            << QByteArray("Q1,10,20,30,40,2\r\nQ2,5,6,7,8,4\r\nQ3,3,4,2,8,2\r\n")
            << int(FindingKind::AnswerAsNumber) << QString();
        // "paris" differs from the choice "Paris" in case only.
        QTest::newRow("an answer in another letter case")
            << "Q1,Paris,Rome,Oslo,Bern,paris\r\n" + quiz << int(FindingKind::AnswerSlip)
            << QString();
        // A single row with every field wrapped in typographic quotes.
        QTest::newRow("typographic quotes")
            << QByteArray(
                   "\xE2\x80\x9CQ1\xE2\x80\x9D,\xE2\x80\x9Cx\xE2\x80\x9D,\xE2\x80\x9Cy\xE2\x80\x9D,"
                   "\xE2\x80\x9Cz\xE2\x80\x9D,\xE2\x80\x9Cw\xE2\x80\x9D,"
                   "\xE2\x80\x9Cx\xE2\x80\x9D\r\n")
            << int(FindingKind::TypographicQuotes) << QString();
        // A JPEG named for question 1 lies beside the quiz instead of a GIF.
        QTest::newRow("a phone photo")
            << "Q1,x,y,z,w,x\r\n" + quiz << int(FindingKind::PictureNotGif)
            << QStringLiteral("101.jpg");
    }

    void eachTeachersMistakeIsOfferedItsMend() {
        QFETCH(QByteArray, bank);
        QFETCH(int, kind);
        QFETCH(QString, extra);
        auto maker = Maker();
        // The data tag names the folder, so each row gets a quiz of its own in the shared scratch
        // folder.
        const QString folder = Quiz(QString::fromLatin1(QTest::currentDataTag()), bank);
        if (!extra.isEmpty()) {
            // A large photo, written as JPEG whatever its name says.
            QImage(2000, 1500, QImage::Format_RGB32).save(folder + u'/' + extra, "JPG");
        }
        QVERIFY(maker->OpenQuiz(folder));
        // Status 1 is what opening each of these quizzes must report before any mend.
        QVERIFY(maker->Report().Status() == 1);
        bool mended = false;
        // Every finding of the row's kind is mended; findings of other kinds are left.
        for (std::size_t i = 0; i < maker->Report().findings.size(); ++i) {
            if (int(maker->Report().findings[i].kind) == kind) {
                QVERIFY(maker->Mend(i));
                mended = true;
            }
        }
        QVERIFY(mended);
        QVERIFY(maker->Save());
        // After the save no finding may remain at Fault or above; the message of one that does is
        // printed.
        for (const verakel::QuizFinding& finding : maker->Report().findings) {
            QVERIFY2(finding.severity < verakel::Severity::Fault, finding.message.c_str());
        }
        QCOMPARE(maker->Report().Status(), 0);
    }

    void theGridSaysWhatTheCheckerFindsAsTheTeacherTypes() {
        auto maker = Maker();
        QVERIFY(maker->OpenQuiz(Quiz(QStringLiteral("typing"))));
        QVERIFY(maker->Model()->FindingsOf(0).empty());
        // A text long enough to be flagged TooLong for row 0.
        Type(*maker, 0, QuestionModel::ChoiceB, QStringLiteral("The duck-billed platypus"));
        QVERIFY(!maker->Model()->FindingsOf(0).empty());
        QCOMPARE(maker->Model()->FindingsOf(0).front().kind, FindingKind::TooLong);
        // And the preview holds it as the game does: the whole text in its box,
        // which shows its start, and the whole text on hover.
        QCOMPARE(maker->Preview().Box(verakel::TextBox::Text11)->text(),
                 QStringLiteral("The duck-billed platypus"));
        QVERIFY(!maker->Preview().Box(verakel::TextBox::Text11)->toolTip().isEmpty());
    }

    // Whatever the teacher is still typing or picking in a cell is part of
    // every command that reads the quiz.
    void everyWayOutTakesTheEditInProgress_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("onDisk");
        // The commands that do not save are followed by an explicit save in the test.
        QTest::addColumn<bool>("saves");  // the command saves by itself
        const int text = QuestionModel::Question;
        const int answer = QuestionModel::Answer;
        QTest::newRow("save") << "save" << text << "Typed, not entered"
                              << QByteArray("Typed, not entered") << true;
        // Picking item 3 in the answer box gives "Bern"; on disk the row ends with the last choice
        // and then the answer, both quoted.
        QTest::newRow("save a picked answer")
            << "save" << answer << "3" << QByteArray("\"Bern\",\"Bern\"") << true;
        QTest::newRow("play") << "play" << text << "Played as typed"
                              << QByteArray("Played as typed") << true;
        QTest::newRow("add a question")
            << "add" << text << "Then added" << QByteArray("Then added") << false;
        QTest::newRow("duplicate")
            << "duplicate" << text << "Then doubled" << QByteArray("Then doubled") << false;
        QTest::newRow("move down")
            << "moveDown" << text << "Then moved" << QByteArray("Then moved") << false;
        QTest::newRow("quit, saving")
            << "quit" << text << "Then closed" << QByteArray("Then closed") << true;
        // Item 2 is "Oslo", so the row ends with the choice "Bern" and then the answer "Oslo".
        QTest::newRow("quit after picking an answer")
            << "quit" << answer << "2" << QByteArray("\"Bern\",\"Oslo\"") << true;
    }

    void everyWayOutTakesTheEditInProgress() {
        QFETCH(QString, command);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QByteArray, onDisk);
        QFETCH(bool, saves);
        auto maker = Maker();
        // Quitting with unsaved edits asks; 0 is taken as the first option.
        maker->ask = [](const QString&, const QStringList&) { return 0; };  // "Save"
        const QString folder = Quiz(QStringLiteral("edit in progress ") + QTest::currentDataTag(),
                                    "Capital of Italy?,Paris,Rome,Oslo,Bern,Rome\r\n");
        QVERIFY(maker->OpenQuiz(folder));
        maker->show();
        // The editor stays open with the text typed or the item picked; Enter is never pressed.
        StartEditing(*maker, 0, column, typed);
        // The command runs while the edit is still in progress.
        maker->Command(command)->trigger();
        // A command that does not save must not have written the edit itself; the explicit save
        // then must carry it.
        if (!saves) {
            QVERIFY(!Contents(folder + QStringLiteral("/data.txt")).contains(onDisk));
            QVERIFY(maker->Save());
        }
        // On failure the file's contents are shown.
        QVERIFY2(Contents(folder + QStringLiteral("/data.txt")).contains(onDisk),
                 Contents(folder + QStringLiteral("/data.txt")).constData());
    }

    // A text split at a comma inside typographic quotes cannot be mended in
    // the grid: the mend says so and changes nothing.
    void aMendThatCannotMendSaysSoAndChangesNothing() {
        auto maker = Maker();
        // The comma inside the typographic quotes is not protected, so the first line reads as six
        // fields: the two halves of the text, then a, b, c and d.
        QVERIFY(maker->OpenQuiz(Quiz(QStringLiteral("split"),
                                     "\xE2\x80\x9CParis, France\xE2\x80\x9D,a,b,c,d\r\n"
                                     "Q2,a,b,c,d,a\r\n")));
        // The whole state is kept to compare after the failed mends.
        const verakel::QuizState before = maker->Document()->State();
        bool offered = false;
        for (std::size_t i = 0; i < maker->Report().findings.size(); ++i) {
            if (maker->Report().findings[i].kind == FindingKind::TypographicQuotes) {
                offered = true;
                // Cleared per finding, so each refusal must say so itself.
                said_.clear();
                QVERIFY(!maker->Mend(i));
                QVERIFY(said_.join(u' ').contains(QStringLiteral("cannot be mended")));
            }
        }
        QVERIFY(offered);
        QVERIFY(maker->Document()->State() == before);
        // A mend that does nothing leaves no step to undo.
        QCOMPARE(maker->Undo().count(), 0);
    }

    // A failure in a command is said, naming the file, and the maker goes on.
    void aCommandThatFailsIsSaidAndTheMakerGoesOn() {
        const QString folder = Quiz(QStringLiteral("failing command"), "Q1,x,y,z,w,x\r\n");
        // A JPEG for question 1, which the maker offers to mend into a GIF.
        const QString photo = folder + QStringLiteral("/101.jpg");
        QImage(30, 20, QImage::Format_RGB32).save(photo, "JPG");
        auto maker = Maker();
        QVERIFY(maker->OpenQuiz(folder));
        maker->Report();  // the findings listed
        // The photo to mend into a GIF turns into a folder meanwhile.
        QVERIFY(QFile::remove(photo));
        QVERIFY(QDir().mkdir(photo));
        // The findings list is found by its object name.
        auto* findings = maker->findChild<QListWidget*>(QStringLiteral("Findings"));
        for (int row = 0; row < findings->count(); ++row) {
            // Each row whose UserRole + 1 data is true becomes current, the last one staying so.
            if (findings->item(row)->data(Qt::UserRole + 1).toBool()) {
                findings->setCurrentRow(row);
            }
        }
        QPushButton* mend = nullptr;
        // The button labelled "&Mend" is searched for; the last one found is kept.
        for (QPushButton* button : maker->findChildren<QPushButton*>()) {
            mend = button->text() == QStringLiteral("&Mend") ? button : mend;
        }
        QVERIFY(mend != nullptr && mend->isEnabled());
        said_.clear();
        mend->click();
        // The message names the file that could not be mended.
        QVERIFY(said_.join(u' ').contains(photo));
        // The failed mend leaves the document unmodified.
        QVERIFY(!maker->Document()->Modified());
    }

    // A question far longer than the game shows is kept to what it shows.
    void aLongTextIsKeptToWhatTheGameShows() {
        // 2 << 20 is 2,097,152 bytes of 'x' as the question's text.
        const QByteArray longText(2 << 20, 'x');
        auto maker = Maker();
        said_.clear();
        QVERIFY(maker->OpenQuiz(Quiz(QStringLiteral("long"), longText + ",a,b,c,d,a\r\n")));
        // The text is cut to kMostShownCharacters on opening.
        QCOMPARE(maker->Document()->State().questions[0].text.size(),
                 verakel::QuestionBank::kMostShownCharacters);
        // The message must name 1000.
        QVERIFY(said_.join(u' ').contains(QStringLiteral("1000")));
    }

    // The preview is the game's own flow on the quiz being edited: its
    // counter, and its fallback for a missing picture and one it cannot read.
    void thePreviewShowsWhatTheGameShows() {
        const QString folder =
            Quiz(QStringLiteral("preview"), "Q1,a,b,c,d,a\r\nQ2,a,b,c,d,a\r\nQ3,a,b,c,d,a\r\n");
        QImage red(40, 30, QImage::Format_RGB32);
        red.fill(Qt::red);
        // If GIF cannot be written, the template's end.gif is copied instead; first is read from
        // whichever file is there.
        QVERIFY(red.save(folder + QStringLiteral("/101.gif"), "GIF") ||
                QFile::copy(QStringLiteral(VERAKEL_TEMPLATE "/end.gif"),
                            folder + QStringLiteral("/101.gif")));
        // A folder named as question 3's picture: it exists but cannot be read.
        QDir(folder).mkdir(QStringLiteral("103.gif"));  // cannot be read
        auto maker = Maker();
        QVERIFY(maker->OpenQuiz(folder));
        // Samples the preview's picture at (5, 5), compared with the same point of the file
        // expected.
        auto pixel = [&maker] {
            return maker->Preview().Controls().Picture1->grab().toImage().pixel(5, 5);
        };
        auto pictureAt = [](const QString& file) {
            return QImage(file).convertToFormat(QImage::Format_RGB32).pixel(5, 5);
        };
        const QRgb first = pictureAt(folder + QStringLiteral("/101.gif"));
        maker->SelectRow(0);
        QCOMPARE(pixel(), first);
        // Row 1 has no 102.gif, so the preview falls back to the template's not.gif.
        maker->SelectRow(1);
        // The counter reads as the game's own line for question 2 of 3.
        QCOMPARE(maker->Preview().Box(verakel::TextBox::Text4)->text(),
                 QString::fromStdString(verakel::CounterLine(2, 3)));
        QCOMPARE(pixel(), pictureAt(folder + QStringLiteral("/not.gif")));
        // One it cannot read leaves the picture before it: the welcome.
        maker->SelectRow(2);
        QCOMPARE(pixel(), pictureAt(folder + QStringLiteral("/beg.gif")));
    }

    // Pasted rows are read by the one rule of answers; one whose answer
    // names no choice keeps it, with no choice right, and is named.
    void aPastedAnswerIsNeverGuessed_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("right");
        QTest::addColumn<bool>("named");  // as an answer that matches no choice
        // No choice is "Pariss", so the answer keeps no right choice (-1) and is named.
        QTest::newRow("a misspelt answer")
            << "France?\tParis\tLyon\tNice\tMetz\tPariss" << -1 << true;
        QTest::newRow("no answer column") << "France?\tParis\tLyon\tNice\tMetz" << -1 << true;
        // "c)" is a key for choice C, index 2.
        QTest::newRow("a key") << "France?\tParis\tLyon\tNice\tMetz\tc)" << 2 << false;
        // The key D is found inside the sentence, index 3.
        QTest::newRow("a key in a sentence")
            << "France?\tParis\tLyon\tNice\tMetz\trichtig ist D" << 3 << false;
        // "lyon" matches "Lyon" whatever the case, index 1.
        QTest::newRow("the text in another case")
            << "France?\tParis\tLyon\tNice\tMetz\tlyon" << 1 << false;
    }

    void aPastedAnswerIsNeverGuessed() {
        QFETCH(QString, row);
        QFETCH(int, right);
        QFETCH(bool, named);
        auto maker = Maker();
        const QString folder =
            Quiz(QStringLiteral("paste ") + QString::fromUtf8(QTest::currentDataTag()));
        QVERIFY(maker->OpenQuiz(folder));
        // The row ends with a newline; Paste reports one row pasted.
        QCOMPARE(maker->Model()->Paste(0, row + u'\n'), 1);
        // In the edit role the answer is the right choice's index from 0, or -1 when none is
        // right.
        QCOMPARE(maker->Model()->index(0, QuestionModel::Answer).data(Qt::EditRole).toInt(), right);
        const auto namesIt = [](const std::vector<verakel::QuizFinding>& findings) {
            return std::any_of(findings.begin(), findings.end(), [](const auto& f) {
                return f.kind == FindingKind::AnswerMatchesNone;
            });
        };
        QCOMPARE(namesIt(maker->Model()->FindingsOf(0)), named);
        // Saved, then checked from disk: the checker must name the answer just as the grid did.
        QVERIFY(maker->Save());
        QCOMPARE(namesIt(verakel::CheckQuizFolder(verakel::QuizFolder(Local(folder))).findings),
                 named);
    }

    // A picture is judged as it is chosen: one cut short or tiny is asked
    // about first, one that cannot be read refused.
    void aPictureIsJudgedAtTheDoor_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("refused");
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        // A 300 x 200 picture encoded as JPEG into memory.
        QImage(300, 200, QImage::Format_RGB32).save(&buffer, "JPG");
        QByteArray dot;
        QBuffer dotBuffer(&dot);
        dotBuffer.open(QIODevice::WriteOnly);
        QImage(1, 1, QImage::Format_RGB32).save(&dotBuffer, "PNG");
        QTest::newRow("a photo") << jpeg << false << false;
        // Half the bytes: a file cut short, to be asked about.
        QTest::newRow("a photo cut short") << jpeg.left(jpeg.size() / 2) << true << false;
        QTest::newRow("a picture of one pixel") << dot << true << false;
        // Opens with the GIF signature but is not a picture, so it is refused.
        QTest::newRow("not a picture") << QByteArray("GIF89a, or so it says") << false << true;
    }

    void aPictureIsJudgedAtTheDoor() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, asked);
        QFETCH(bool, refused);
        auto maker = Maker();
        QVERIFY(maker->OpenQuiz(Quiz(QStringLiteral("door ") + QTest::currentDataTag())));
        const QString file = scratch_.filePath(QStringLiteral("chosen.jpg"));
        Write(file, bytes);
        bool wasAsked = false;
        // The stub records that the maker asked and answers 1, taken as cancel.
        maker->ask = [&wasAsked](const QString&, const QStringList&) {
            wasAsked = true;
            return 1;  // cancel
        };
        said_.clear();
        const bool taken = maker->SetPictureFromFile(0, file);
        QCOMPARE(wasAsked, asked);
        // The picture is taken only when the maker neither asked nor refused; a refusal shows as a
        // message told.
        QCOMPARE(taken, !asked && !refused);
        QCOMPARE(!said_.isEmpty(), refused);
        // Question 1 holds a picture exactly when one was taken.
        QCOMPARE(maker->Document()->State().questions[0].picture.Empty(), !taken);
        if (asked) {
            // In the real box, Enter keeps the picture out.
            maker->ask = nullptr;
            maker->tell = nullptr;
            QTimer enter;
            connect(&enter, &QTimer::timeout, [] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    QTest::keyClick(box, Qt::Key_Return);
                }
            });
            enter.start(20);
            // Return must choose the option that keeps the picture out.
            QVERIFY(!maker->SetPictureFromFile(0, file));
        }
    }

    // A quiz holds 500 questions: at 500 the grid adds none and says so.
    void theGridHoldsNoMoreThanAQuizCan() {
        QByteArray bank;
        // 499 questions: one short of the 500 a quiz holds.
        for (int n = 1; n <= 499; ++n) {
            bank += "Q" + QByteArray::number(n) + ",a,b,c,d,a\r\n";
        }
        auto maker = Maker();
        QVERIFY(maker->OpenQuiz(Quiz(QStringLiteral("full"), bank)));
        QVERIFY(maker->Command(QStringLiteral("add"))->isEnabled());
        int leftOut = 0;
        // Two rows pasted at 499: only one fits, the other counted in leftOut.
        QCOMPARE(maker->Model()->Paste(0,
                                       QStringLiteral("P1\ta\tb\tc\td\ta\n"
                                                      "P2\ta\tb\tc\td\ta\n"),
                                       &leftOut),
                 1);
        QCOMPARE(leftOut, 1);
        QCOMPARE(maker->Model()->rowCount(), 500);
        QVERIFY(!maker->Command(QStringLiteral("add"))->isEnabled());
        QVERIFY(!maker->Command(QStringLiteral("duplicate"))->isEnabled());
        // At 500 a duplicate adds no row.
        maker->Model()->Duplicate(0);
        QCOMPARE(maker->Model()->rowCount(), 500);
        // One undo brings the count below 500, so adding is enabled again.
        maker->Undo().undo();
        QVERIFY(maker->Command(QStringLiteral("add"))->isEnabled());
    }

    // With no quiz open, the ways in; a quiz once opened comes back among
    // the recent ones, with its questions counted.
    void theStartPageOffersTheWaysIn() {
        {
            // Enter, as soon as it shows, begins a new quiz.
            verakel::StartPage page;
            // Counts how often NewQuiz is emitted.
            QSignalSpy began(&page, &verakel::StartPage::NewQuiz);
            page.show();
            QVERIFY(QTest::qWaitForWindowActive(&page));
            // Return goes to whatever has focus once the page shows; it must begin a new quiz
            // exactly once.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(began.count(), 1);
        }
        auto maker = Maker();
        auto* pages = maker->findChild<QStackedWidget*>();
        auto* start = maker->findChild<verakel::StartPage*>();
        // Page 0 is the start page, page 1 the quiz being edited.
        QCOMPARE(pages->currentIndex(), 0);
        QVERIFY(start->isVisibleTo(pages->currentWidget()));
        const QString folder = Quiz(QStringLiteral("recent"));
        QVERIFY(maker->OpenQuiz(folder));
        QCOMPARE(pages->currentIndex(), 1);
        // Closing the quiz goes back to the start page, where the folder is first among the recent
        // quizzes.
        maker->Command(QStringLiteral("close"))->trigger();
        QCOMPARE(pages->currentIndex(), 0);
        QVERIFY(start->Recent()->count() >= 1);
        QCOMPARE(start->Recent()->item(0)->data(Qt::UserRole).toString(), folder);
        // The template's two questions are counted.
        QVERIFY(start->Recent()->item(0)->text().contains(QStringLiteral("2 question")));
        // Activating the recent item opens the quiz again.
        emit start->Recent()->itemActivated(start->Recent()->item(0));
        QCOMPARE(pages->currentIndex(), 1);
        QVERIFY(!start->Recent()->item(0)->text().contains(QStringLiteral("never saved")));
        // A quiz a crash left edits for is marked.
        {
            // This maker keeps its edit aside and is destroyed at the end of the block without
            // saving, as a crash would leave it.
            auto crashed = Maker();
            QVERIFY(crashed->OpenQuiz(folder));
            Type(*crashed, 0, QuestionModel::Question, QStringLiteral("Typed, never saved"));
            crashed->WriteRecoveryNow();
        }
        auto next = Maker();
        // A new maker fills its recent list as it starts, and must mark the quiz left with unsaved
        // edits.
        const auto* recent = next->findChild<verakel::StartPage*>()->Recent();
        QVERIFY(recent->item(0)->text().contains(QStringLiteral("never saved")));
    }

    // Every mend that is certain at once, as one step.
    void mendAllMendsEverythingItCanAsOneStep() {
        auto maker = Maker();
        // A header row and answers as letters: two kinds of mistake, both mended by MendAll.
        QVERIFY(maker->OpenQuiz(Quiz(QStringLiteral("mend all"),
                                     "Question,A,B,C,D,Answer\r\nQ1,x,y,z,w,B\r\n"
                                     "Q2,x,y,z,w,C\r\nQ3,x,y,z,w,D\r\n")));
        QCOMPARE(maker->Report().Status(), 1);
        said_.clear();
        QVERIFY(maker->MendAll());
        // All the mends make a single undo step.
        QCOMPARE(maker->Undo().count(), 1);
        // The maker then tells the teacher to write the right answer.
        QVERIFY(said_.join(u' ').contains(QStringLiteral("write the right answer")));
        QVERIFY(maker->Save());
        QCOMPARE(maker->Report().Status(), 0);
        // Once everything is mended and saved, MendAll has nothing to do and returns false.
        QVERIFY(!maker->MendAll());  // nothing left to mend
    }
};

QTEST_MAIN(MakerTest)
#include "maker_test.moc"

// The quiz maker's window, driven offscreen as a teacher would use it: the
// grid, its edits and mends, the preview, the keyboard, the screen and the
// language; what it leaves on disk read back by the game's own readers.
#include "maker_fixture.h"

#include <QMessageBox>
#include "translate.h"

#include <QBuffer>
#include <QLabel>
#include <QScrollBar>

using namespace maker_testing;  // NOLINT: the fixture's helpers read as the test's own
using verakel::FindingKind;
using verakel::MakerWindow;
using verakel::QuestionModel;

class MakerTest : public MakerFixture {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QApplication::setStyle(QStringLiteral("Fusion"));
        QStandardPaths::setTestModeEnabled(true);  // recent quizzes in a settings file of its own
    }

    void aNewQuizTypedAndSavedIsWhatTheGameReads() {
        auto maker = Maker();
        const QString folder = scratch_.filePath(QStringLiteral("new quiz"));
        QVERIFY(maker->NewQuiz(folder));
        QuestionModel* model = maker->Model();
        model->Remove({0, 1});  // the template's own two questions
        const char* typed[3][6] = {{"Which is a fruit?", "Carrot", "Apple", "Leek", "Kale", "1"},
                                   {"2 + 2 =", "3", "4", "5", "22", "1"},
                                   {"Who said \"hi\"?", "Ann", "Bob", "Cid", "Dee", "3"}};
        for (int row = 0; row < 3; ++row) {
            model->Insert(row);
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
        QVERIFY(maker->Save());
        const std::vector<verakel::QuestionRecord> expected = {
            {"Which is a fruit?", "Carrot", "Apple", "Leek", "Kale", "Apple"},
            {"2 + 2 =", "3", "4", "5", "22", "4"},
            {"Who said \xE2\x80\x9Chi\xE2\x80\x9D?", "Ann", "Bob", "Cid", "Dee", "Dee"}};
        QVERIFY(GameReads(folder) == expected);
        const QImage gif = verakel::ReadPicture(Local(folder + "/101.gif"));
        QCOMPARE(gif.size(), QSize(241, 180));  // 1200 x 900 scaled to fit, its shape kept
        QFile raw(folder + QStringLiteral("/101.gif"));
        QVERIFY(raw.open(QIODevice::ReadOnly));
        QVERIFY(raw.read(4) == "GIF8");
        QVERIFY(!QFile::exists(folder + QStringLiteral("/102.gif")));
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
        said_.clear();
        Type(*maker, 0, QuestionModel::ChoiceD, QStringLiteral("Cabbage"));
        QVERIFY(maker->Save());
        QVERIFY(!said_.join(u' ').contains(QStringLiteral("mended")));
    }

    void undoingEveryChangeGivesTheSameFilesBack() {
        auto maker = Maker();
        const QString folder = Quiz(QStringLiteral("undo"));
        QFile::copy(QStringLiteral(VERAKEL_TEMPLATE "/end.gif"),
                    folder + QStringLiteral("/101.gif"));
        QVERIFY(maker->OpenQuiz(folder));
        QVERIFY(maker->Save());
        const QMap<QString, QByteArray> before = Fingerprint(folder);
        QuestionModel* model = maker->Model();
        const QString jpeg = scratch_.filePath(QStringLiteral("tile.png"));
        QImage(30, 20, QImage::Format_RGB32).save(jpeg);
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
        for (const auto& action : actions) {
            action();
            QVERIFY(maker->Save());
        }
        QVERIFY(Fingerprint(folder) != before);
        while (maker->Undo().canUndo()) {
            maker->Undo().undo();
        }
        QVERIFY(maker->Save());
        QMap<QString, QByteArray> after = Fingerprint(folder);
        after.remove(QStringLiteral("data.txt.bak"));
        QMap<QString, QByteArray> expected = before;
        expected.remove(QStringLiteral("data.txt.bak"));
        QCOMPARE(after.keys(), expected.keys());
        QVERIFY(after == expected);
    }

    void aQuestionMovedFromTwoToFourTakesItsPicture() {
        auto maker = Maker();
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
        maker->Model()->Move(1, 3);
        QVERIFY(maker->Save());
        const QMap<QString, QByteArray> after = Fingerprint(folder);
        QCOMPARE(after[QStringLiteral("104.gif")], before[QStringLiteral("102.gif")]);
        QCOMPARE(after[QStringLiteral("102.gif")], before[QStringLiteral("103.gif")]);
        QCOMPARE(after[QStringLiteral("103.gif")], before[QStringLiteral("104.gif")]);
        QCOMPARE(GameReads(folder)[3].Question, std::string("Q2"));
    }

    void eachTeachersMistakeIsOfferedItsMend_data() {
        QTest::addColumn<QByteArray>("bank");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("extra");  // a file put beside the quiz
        const QByteArray quiz = "Q2,x,y,z,w,x\r\nQ3,x,y,z,w,x\r\n";
        QTest::newRow("a header row") << "Question,A,B,C,D,Answer\r\nQ1,x,y,z,w,x\r\n" + quiz
                                      << int(FindingKind::HeaderRow) << QString();
        QTest::newRow("answers as letters")
            << QByteArray("Q1,x,y,z,w,B\r\nQ2,x,y,z,w,C\r\nQ3,x,y,z,w,D\r\n")
            << int(FindingKind::AnswerAsLetter) << QString();
        QTest::newRow("answers as numbers")
            << QByteArray("Q1,10,20,30,40,2\r\nQ2,5,6,7,8,4\r\nQ3,3,4,2,8,2\r\n")
            << int(FindingKind::AnswerAsNumber) << QString();
        QTest::newRow("an answer in another letter case")
            << "Q1,Paris,Rome,Oslo,Bern,paris\r\n" + quiz << int(FindingKind::AnswerSlip)
            << QString();
        QTest::newRow("typographic quotes")
            << QByteArray(
                   "\xE2\x80\x9CQ1\xE2\x80\x9D,\xE2\x80\x9Cx\xE2\x80\x9D,\xE2\x80\x9Cy\xE2\x80\x9D,"
                   "\xE2\x80\x9Cz\xE2\x80\x9D,\xE2\x80\x9Cw\xE2\x80\x9D,"
                   "\xE2\x80\x9Cx\xE2\x80\x9D\r\n")
            << int(FindingKind::TypographicQuotes) << QString();
        QTest::newRow("a phone photo")
            << "Q1,x,y,z,w,x\r\n" + quiz << int(FindingKind::PictureNotGif)
            << QStringLiteral("101.jpg");
    }

    void eachTeachersMistakeIsOfferedItsMend() {
        QFETCH(QByteArray, bank);
        QFETCH(int, kind);
        QFETCH(QString, extra);
        auto maker = Maker();
        const QString folder = Quiz(QString::fromLatin1(QTest::currentDataTag()), bank);
        if (!extra.isEmpty()) {
            QImage(2000, 1500, QImage::Format_RGB32).save(folder + u'/' + extra, "JPG");
        }
        QVERIFY(maker->OpenQuiz(folder));
        QVERIFY(maker->Report().Status() == 1);
        bool mended = false;
        for (std::size_t i = 0; i < maker->Report().findings.size(); ++i) {
            if (int(maker->Report().findings[i].kind) == kind) {
                QVERIFY(maker->Mend(i));
                mended = true;
            }
        }
        QVERIFY(mended);
        QVERIFY(maker->Save());
        for (const verakel::QuizFinding& finding : maker->Report().findings) {
            QVERIFY2(finding.severity < verakel::Severity::Fault, finding.message.c_str());
        }
        QCOMPARE(maker->Report().Status(), 0);
    }

    void theGridSaysWhatTheCheckerFindsAsTheTeacherTypes() {
        auto maker = Maker();
        QVERIFY(maker->OpenQuiz(Quiz(QStringLiteral("typing"))));
        QVERIFY(maker->Model()->FindingsOf(0).empty());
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
        const int text = QuestionModel::Question;
        const int answer = QuestionModel::Answer;
        QTest::newRow("save") << "save" << text << "Typed, not entered"
                              << QByteArray("Typed, not entered");
        QTest::newRow("save a picked answer")
            << "save" << answer << "3" << QByteArray("\"Bern\",\"Bern\"");
        QTest::newRow("play") << "play" << text << "Played as typed"
                              << QByteArray("Played as typed");
        QTest::newRow("add a question")
            << "add" << text << "Then added" << QByteArray("Then added");
        QTest::newRow("duplicate")
            << "duplicate" << text << "Then doubled" << QByteArray("Then doubled");
        QTest::newRow("move down")
            << "moveDown" << text << "Then moved" << QByteArray("Then moved");
        QTest::newRow("quit, saving")
            << "quit" << text << "Then closed" << QByteArray("Then closed");
        QTest::newRow("quit after picking an answer")
            << "quit" << answer << "2" << QByteArray("\"Bern\",\"Oslo\"");
    }

    void everyWayOutTakesTheEditInProgress() {
        QFETCH(QString, command);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QByteArray, onDisk);
        auto maker = Maker();
        maker->ask = [](const QString&, const QStringList&) { return 0; };  // "Save"
        const QString folder = Quiz(QStringLiteral("edit in progress ") + QTest::currentDataTag(),
                                    "Capital of Italy?,Paris,Rome,Oslo,Bern,Rome\r\n");
        QVERIFY(maker->OpenQuiz(folder));
        maker->show();
        StartEditing(*maker, 0, column, typed);
        maker->Command(command)->trigger();
        if (!Contents(folder + QStringLiteral("/data.txt")).contains(onDisk)) {
            QVERIFY(maker->Save());
        }
        QVERIFY2(Contents(folder + QStringLiteral("/data.txt")).contains(onDisk),
                 Contents(folder + QStringLiteral("/data.txt")).constData());
    }

    // A text split at a comma inside typographic quotes cannot be mended in
    // the grid: the mend says so and changes nothing.
    void aMendThatCannotMendSaysSoAndChangesNothing() {
        auto maker = Maker();
        QVERIFY(maker->OpenQuiz(Quiz(QStringLiteral("split"),
                                     "\xE2\x80\x9CParis, France\xE2\x80\x9D,a,b,c,d\r\n"
                                     "Q2,a,b,c,d,a\r\n")));
        const verakel::QuizState before = maker->Document()->State();
        bool offered = false;
        for (std::size_t i = 0; i < maker->Report().findings.size(); ++i) {
            if (maker->Report().findings[i].kind == FindingKind::TypographicQuotes) {
                offered = true;
                said_.clear();
                QVERIFY(!maker->Mend(i));
                QVERIFY(said_.join(u' ').contains(QStringLiteral("cannot be mended")));
            }
        }
        QVERIFY(offered);
        QVERIFY(maker->Document()->State() == before);
        QCOMPARE(maker->Undo().count(), 0);
    }

    // A failure in a command is said, naming the file, and the maker goes on.
    void aCommandThatFailsIsSaidAndTheMakerGoesOn() {
        const QString folder = Quiz(QStringLiteral("failing command"), "Q1,x,y,z,w,x\r\n");
        const QString photo = folder + QStringLiteral("/101.jpg");
        QImage(30, 20, QImage::Format_RGB32).save(photo, "JPG");
        auto maker = Maker();
        QVERIFY(maker->OpenQuiz(folder));
        maker->Report();  // the findings listed
        // The photo to mend into a GIF turns into a folder meanwhile.
        QVERIFY(QFile::remove(photo));
        QVERIFY(QDir().mkdir(photo));
        auto* findings = maker->findChild<QListWidget*>(QStringLiteral("Findings"));
        for (int row = 0; row < findings->count(); ++row) {
            if (findings->item(row)->data(Qt::UserRole + 1).toBool()) {
                findings->setCurrentRow(row);
            }
        }
        QPushButton* mend = nullptr;
        for (QPushButton* button : maker->findChildren<QPushButton*>()) {
            mend = button->text() == QStringLiteral("&Mend") ? button : mend;
        }
        QVERIFY(mend != nullptr && mend->isEnabled());
        said_.clear();
        mend->click();
        QVERIFY(said_.join(u' ').contains(photo));
        QVERIFY(!maker->Document()->Modified());
    }

    // A question far longer than the game shows is kept to what it shows.
    void aLongTextIsKeptToWhatTheGameShows() {
        const QByteArray longText(2 << 20, 'x');
        auto maker = Maker();
        said_.clear();
        QVERIFY(maker->OpenQuiz(Quiz(QStringLiteral("long"), longText + ",a,b,c,d,a\r\n")));
        QCOMPARE(maker->Document()->State().questions[0].text.size(),
                 verakel::QuestionBank::kMostShownCharacters);
        QVERIFY(said_.join(u' ').contains(QStringLiteral("1000")));
    }

    // The preview is the game's own flow on the quiz being edited: its
    // counter, and its fallback for a missing picture and one it cannot read.
    void thePreviewShowsWhatTheGameShows() {
        const QString folder =
            Quiz(QStringLiteral("preview"), "Q1,a,b,c,d,a\r\nQ2,a,b,c,d,a\r\nQ3,a,b,c,d,a\r\n");
        QImage red(40, 30, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(folder + QStringLiteral("/101.gif"), "GIF") ||
                QFile::copy(QStringLiteral(VERAKEL_TEMPLATE "/end.gif"),
                            folder + QStringLiteral("/101.gif")));
        QDir(folder).mkdir(QStringLiteral("103.gif"));  // cannot be read
        auto maker = Maker();
        QVERIFY(maker->OpenQuiz(folder));
        auto pixel = [&maker] {
            return maker->Preview().Controls().Picture1->grab().toImage().pixel(5, 5);
        };
        auto pictureAt = [](const QString& file) {
            return QImage(file).convertToFormat(QImage::Format_RGB32).pixel(5, 5);
        };
        const QRgb first = pictureAt(folder + QStringLiteral("/101.gif"));
        maker->SelectRow(0);
        QCOMPARE(pixel(), first);
        maker->SelectRow(1);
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
        QTest::newRow("a misspelt answer")
            << "France?\tParis\tLyon\tNice\tMetz\tPariss" << -1 << true;
        QTest::newRow("no answer column") << "France?\tParis\tLyon\tNice\tMetz" << -1 << true;
        QTest::newRow("a key") << "France?\tParis\tLyon\tNice\tMetz\tc)" << 2 << false;
        QTest::newRow("a key in a sentence")
            << "France?\tParis\tLyon\tNice\tMetz\trichtig ist D" << 3 << false;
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
        QCOMPARE(maker->Model()->Paste(0, row + u'\n'), 1);
        QCOMPARE(maker->Model()->index(0, QuestionModel::Answer).data(Qt::EditRole).toInt(), right);
        const auto namesIt = [](const std::vector<verakel::QuizFinding>& findings) {
            return std::any_of(findings.begin(), findings.end(), [](const auto& f) {
                return f.kind == FindingKind::AnswerMatchesNone;
            });
        };
        QCOMPARE(namesIt(maker->Model()->FindingsOf(0)), named);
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
        QImage(300, 200, QImage::Format_RGB32).save(&buffer, "JPG");
        QByteArray dot;
        QBuffer dotBuffer(&dot);
        dotBuffer.open(QIODevice::WriteOnly);
        QImage(1, 1, QImage::Format_RGB32).save(&dotBuffer, "PNG");
        QTest::newRow("a photo") << jpeg << false << false;
        QTest::newRow("a photo cut short") << jpeg.left(jpeg.size() / 2) << true << false;
        QTest::newRow("a picture of one pixel") << dot << true << false;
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
        maker->ask = [&wasAsked](const QString&, const QStringList&) {
            wasAsked = true;
            return 1;  // cancel
        };
        said_.clear();
        const bool taken = maker->SetPictureFromFile(0, file);
        QCOMPARE(wasAsked, asked);
        QCOMPARE(taken, !asked && !refused);
        QCOMPARE(!said_.isEmpty(), refused);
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
            QVERIFY(!maker->SetPictureFromFile(0, file));
        }
    }

    // A quiz holds 500 questions: at 500 the grid adds none and says so.
    void theGridHoldsNoMoreThanAQuizCan() {
        QByteArray bank;
        for (int n = 1; n <= 499; ++n) {
            bank += "Q" + QByteArray::number(n) + ",a,b,c,d,a\r\n";
        }
        auto maker = Maker();
        QVERIFY(maker->OpenQuiz(Quiz(QStringLiteral("full"), bank)));
        QVERIFY(maker->Command(QStringLiteral("add"))->isEnabled());
        int leftOut = 0;
        QCOMPARE(maker->Model()->Paste(0,
                                       QStringLiteral("P1\ta\tb\tc\td\ta\n"
                                                      "P2\ta\tb\tc\td\ta\n"),
                                       &leftOut),
                 1);
        QCOMPARE(leftOut, 1);
        QCOMPARE(maker->Model()->rowCount(), 500);
        QVERIFY(!maker->Command(QStringLiteral("add"))->isEnabled());
        QVERIFY(!maker->Command(QStringLiteral("duplicate"))->isEnabled());
        maker->Model()->Duplicate(0);
        QCOMPARE(maker->Model()->rowCount(), 500);
        maker->Undo().undo();
        QVERIFY(maker->Command(QStringLiteral("add"))->isEnabled());
    }

    // With no quiz open, the ways in; a quiz once opened comes back among
    // the recent ones, with its questions counted.
    void theStartPageOffersTheWaysIn() {
        {
            // Enter, as soon as it shows, begins a new quiz.
            verakel::StartPage page;
            QSignalSpy began(&page, &verakel::StartPage::NewQuiz);
            page.show();
            QVERIFY(QTest::qWaitForWindowActive(&page));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(began.count(), 1);
        }
        auto maker = Maker();
        auto* pages = maker->findChild<QStackedWidget*>();
        auto* start = maker->findChild<verakel::StartPage*>();
        QCOMPARE(pages->currentIndex(), 0);
        QVERIFY(start->isVisibleTo(pages->currentWidget()));
        const QString folder = Quiz(QStringLiteral("recent"));
        QVERIFY(maker->OpenQuiz(folder));
        QCOMPARE(pages->currentIndex(), 1);
        maker->Command(QStringLiteral("close"))->trigger();
        QCOMPARE(pages->currentIndex(), 0);
        QVERIFY(start->Recent()->count() >= 1);
        QCOMPARE(start->Recent()->item(0)->data(Qt::UserRole).toString(), folder);
        QVERIFY(start->Recent()->item(0)->text().contains(QStringLiteral("2 question")));
        emit start->Recent()->itemActivated(start->Recent()->item(0));
        QCOMPARE(pages->currentIndex(), 1);
        QVERIFY(!start->Recent()->item(0)->text().contains(QStringLiteral("never saved")));
        // A quiz a crash left edits for is marked.
        {
            auto crashed = Maker();
            QVERIFY(crashed->OpenQuiz(folder));
            Type(*crashed, 0, QuestionModel::Question, QStringLiteral("Typed, never saved"));
            crashed->WriteRecoveryNow();
        }
        auto next = Maker();
        const auto* recent = next->findChild<verakel::StartPage*>()->Recent();
        QVERIFY(recent->item(0)->text().contains(QStringLiteral("never saved")));
    }

    // The keyboard: a new question's text takes the typing, Delete empties
    // a cell, one key picks the right answer, and Tab leaves the grid.
    void theGridWorksFromTheKeyboard() {
        auto maker = Maker();
        QVERIFY(maker->OpenQuiz(Quiz(QStringLiteral("keys"), "Q1,Paris,Rome,Oslo,Bern,Rome\r\n")));
        maker->show();
        verakel::QuestionTable* table = maker->Table();
        table->setFocus();
        maker->Command(QStringLiteral("add"))->trigger();
        QVERIFY(table->Editing());
        QCOMPARE(table->currentIndex().row(), 1);
        QCOMPARE(table->currentIndex().column(), int(QuestionModel::Question));
        QTest::keyClicks(table->indexWidget(table->currentIndex()),
                         QStringLiteral("Typed at once"));
        table->setCurrentIndex(maker->Model()->index(0, QuestionModel::ChoiceD));
        QCOMPARE(maker->Model()->rowCount(), 2);
        QCOMPARE(maker->Document()->State().questions[1].text, std::string("Typed at once"));
        QTest::keyClick(table, Qt::Key_Delete);
        QCOMPARE(maker->Document()->State().questions[0].choices[3], std::string());
        QCOMPARE(maker->Model()->rowCount(), 2);  // the cell, not the question
        table->setCurrentIndex(maker->Model()->index(0, QuestionModel::Answer));
        QTest::keyClick(table, Qt::Key_3);
        QCOMPARE(maker->Document()->State().questions[0].right, 2);
        QTest::keyClick(table, Qt::Key_A);
        QCOMPARE(maker->Document()->State().questions[0].right, 0);
        QTest::keyClick(table, Qt::Key_Tab);
        QVERIFY(!table->hasFocus());
        for (QAction* command : maker->findChildren<QAction*>()) {
            if (!command->text().isEmpty() && !command->isSeparator() &&
                command->objectName() != QStringLiteral("undo") &&
                command->objectName() != QStringLiteral("redo") && command->menu() == nullptr &&
                !command->objectName().isEmpty()) {
                QVERIFY2(command->text().contains(u'&'), qPrintable(command->text()));
            }
        }
    }

    // Every mend that is certain at once, as one step.
    void mendAllMendsEverythingItCanAsOneStep() {
        auto maker = Maker();
        QVERIFY(maker->OpenQuiz(Quiz(QStringLiteral("mend all"),
                                     "Question,A,B,C,D,Answer\r\nQ1,x,y,z,w,B\r\n"
                                     "Q2,x,y,z,w,C\r\nQ3,x,y,z,w,D\r\n")));
        QCOMPARE(maker->Report().Status(), 1);
        said_.clear();
        QVERIFY(maker->MendAll());
        QCOMPARE(maker->Undo().count(), 1);
        QVERIFY(said_.join(u' ').contains(QStringLiteral("write the right answer")));
        QVERIFY(maker->Save());
        QCOMPARE(maker->Report().Status(), 0);
        QVERIFY(!maker->MendAll());  // nothing left to mend
    }

    // On a 1366 x 768 laptop every column is in view, and at twice the
    // scale (683 x 384 logical) the window still fits: the preview and the
    // findings scroll.
    void theMakerFitsTheScreensTeachersHave() {
        auto maker = Maker();
        QVERIFY(maker->OpenQuiz(Quiz(QStringLiteral("screens"))));
        maker->show();
        maker->resize(1366, 700);
        QApplication::processEvents();
        QTableView* table = maker->Table();
        int width = 0;
        for (int column = 0; column < maker->Model()->columnCount(); ++column) {
            width += table->columnWidth(column);
        }
        QVERIFY2(width <= table->viewport()->width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(width).arg(table->viewport()->width())));
        QVERIFY(maker->minimumSizeHint().width() <= 683);
        // At half a laptop's screen every column can still be reached: the
        // grid scrolls sideways, and its last column ends in reach.
        maker->resize(683, 700);
        QApplication::processEvents();
        int wide = 0;
        for (int column = 0; column < maker->Model()->columnCount(); ++column) {
            wide += table->columnWidth(column);
            QVERIFY(table->columnWidth(column) >= 24);
        }
        QTRY_VERIFY2(wide <= table->viewport()->width() + table->horizontalScrollBar()->maximum(),
                     qPrintable(QStringLiteral("%1 > %2 + %3 (header %4, bar %5)")
                                    .arg(wide)
                                    .arg(table->viewport()->width())
                                    .arg(table->horizontalScrollBar()->maximum())
                                    .arg(table->horizontalHeader()->length())
                                    .arg(table->horizontalScrollBar()->isVisible())));
        // A bar about many files changed names a few and counts the rest.
        verakel::DiskWatch& bar = maker->DiskChanges();
        bar.changed = [] {
            std::vector<std::string> names;
            for (int n = 101; n <= 600; ++n) {
                names.push_back(std::to_string(n) + ".gif");
            }
            return names;
        };
        bar.Look();
        const QString said = bar.findChild<QLabel*>()->text();
        QVERIFY(said.contains(QStringLiteral("496 more")));
        QVERIFY(said.size() < 300);
        QVERIFY2(maker->minimumSizeHint().height() <= 384,
                 qPrintable(QStringLiteral("%1 x %2, table %3, side %4")
                                .arg(maker->minimumSizeHint().width())
                                .arg(maker->minimumSizeHint().height())
                                .arg(maker->Table()->minimumSizeHint().height())
                                .arg(maker->findChild<QWidget*>(QStringLiteral("SidePanel"))
                                         ->minimumSizeHint()
                                         .height())));
    }

    // A German desktop gets German menus and commands, and the grid's
    // headings, longer words than in English, whole on a laptop's screen.
    void theMakerSpeaksTheTeachersLanguage() {
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(VERAKEL_TRANSLATIONS "/verakel_de.qm")));
        QCoreApplication::installTranslator(&german);
        auto maker = Maker();
        QVERIFY(maker->OpenQuiz(Quiz(QStringLiteral("deutsch"))));
        maker->show();
        maker->resize(1366, 700);
        QApplication::processEvents();
        QTableView* table = maker->Table();
        for (int column = 0; column < maker->Model()->columnCount(); ++column) {
            const QString heading =
                maker->Model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
            QVERIFY2(table->horizontalHeader()->fontMetrics().horizontalAdvance(heading) <
                         table->columnWidth(column),
                     qPrintable(heading));
        }
        // A new quiz's example questions come in the teacher's language,
        // which the rules' texts take through the application's translator.
        verakel::InstallTranslator([](const char* context, const char* source,
                                      const char* disambiguation, int n) {
            const QString text = QCoreApplication::translate(context, source, disambiguation, n);
            return text == QString::fromUtf8(source) ? std::string() : text.toStdString();
        });
        auto fresh = Maker();
        QVERIFY(fresh->NewQuiz(scratch_.filePath(QStringLiteral("neu"))));
        QCOMPARE(fresh->Model()->index(1, QuestionModel::Question).data().toString(),
                 QStringLiteral("Welche davon ist eine Frucht?"));
        QCOMPARE(GameReads(scratch_.filePath(QStringLiteral("neu")))[1].CorrectAnswer,
                 std::string("Apfel"));
        verakel::InstallTranslator(nullptr);
        QCoreApplication::removeTranslator(&german);
        QStringList menus;
        for (const QAction* menu : maker->menuBar()->actions()) {
            menus << menu->text();
        }
        QCOMPARE(menus, (QStringList{QStringLiteral("&Quiz"), QStringLiteral("&Bearbeiten"),
                                     QStringLiteral("Bil&der und Kl\u00e4nge"),
                                     QStringLiteral("&Ansicht")}));
        QCOMPARE(maker->Command(QStringLiteral("save"))->text(), QStringLiteral("&Speichern"));
        QCOMPARE(maker->Command(QStringLiteral("share"))->text(),
                 QStringLiteral("Mit Sch\u00fclern &teilen\u2026"));
    }

    // In every language, each menu's commands have access keys of their
    // own, and so have the menus on the bar.
    void noTwoCommandsOfAMenuShareAnAccessKey_data() {
        QTest::addColumn<QString>("language");
        for (const char* language : {"en", "de", "fr", "es"}) {
            QTest::newRow(language) << QString::fromLatin1(language);
        }
    }

    void noTwoCommandsOfAMenuShareAnAccessKey() {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(VERAKEL_TRANSLATIONS "/verakel_") + language +
                                QStringLiteral(".qm")));
        QCoreApplication::installTranslator(&translator);
        auto maker = Maker();
        QCoreApplication::removeTranslator(&translator);
        const auto key = [](const QString& text) {
            const qsizetype at =
                QString(text).replace(QStringLiteral("&&"), QString()).indexOf(u'&');
            return at >= 0
                       ? QString(text).replace(QStringLiteral("&&"), QString()).at(at + 1).toLower()
                       : QChar();
        };
        const auto unique = [&key](const QList<QAction*>& actions) {
            QMap<QChar, QStringList> keys;
            for (const QAction* action : actions) {
                if (!action->isSeparator()) {
                    keys[key(action->text())] << action->text();
                }
            }
            QStringList clashes;
            for (auto it = keys.begin(); it != keys.end(); ++it) {
                if (it.key().isNull() || it.value().size() > 1) {
                    clashes << it.value().join(QStringLiteral(" / "));
                }
            }
            return clashes.join(QStringLiteral("; "));
        };
        QStringList clashes = {unique(maker->menuBar()->actions())};
        for (const QAction* menu : maker->menuBar()->actions()) {
            clashes << unique(menu->menu()->actions());
        }
        clashes.removeAll(QString());
        QCOMPARE(clashes.join(QStringLiteral(" | ")), QString());
    }
};

QTEST_MAIN(MakerTest)
#include "maker_test.moc"

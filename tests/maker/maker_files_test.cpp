// The quiz maker and the files it keeps: quizzes changed by another maker,
// sharing, quiz files, pictures it cannot open, interrupted and failed
// saves.
#include "maker_fixture.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <QTreeWidget>
#include <chrono>
#include <filesystem>

#include "import_review.h"
#include "quiz_recovery.h"

using namespace maker_testing;  // NOLINT: the fixture's helpers read as the test's own
using verakel::FindingKind;
using verakel::MakerWindow;
using verakel::QuestionModel;

class MakerFilesTest : public MakerFixture {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QApplication::setStyle(QStringLiteral("Fusion"));
        QStandardPaths::setTestModeEnabled(true);  // recent quizzes in a settings file of its own
    }

    // Two makers on one quiz, or a colleague on a shared drive: the later
    // save never throws the other's work away.
    void aQuizChangedByAnotherMakerIsNeverOverwritten_data() {
        QTest::addColumn<int>("choice");   // take in, save a copy, cancel
        QTest::addColumn<bool>("packed");  // a quiz file, not a folder
        QTest::newRow("take the changes in") << 0 << false;
        QTest::newRow("leave it") << 2 << false;
        QTest::newRow("quiz file: take the changes in") << 0 << true;
        QTest::newRow("quiz file: leave it") << 2 << true;
    }

    void aQuizChangedByAnotherMakerIsNeverOverwritten() {
        QFETCH(int, choice);
        QFETCH(bool, packed);
        const QString made = Quiz(QStringLiteral("two makers %1 %2").arg(choice).arg(packed),
                                  "Q1,a,b,c,d,a\r\nQ2,a,b,c,d,a\r\n");
        const QString place = packed ? made + QStringLiteral(".verakel") : made;
        if (packed) {
            verakel::PackQuizFile(Local(made), Local(place));
        }
        // The quiz on disk as a folder to look into.
        std::unique_ptr<verakel::UnpackedQuiz> disk;
        QString folder = place;
        const auto look = [&] {
            if (packed) {
                disk = std::make_unique<verakel::UnpackedQuiz>(Local(place));
                folder = QFile::decodeName(disk->Folder().c_str());
            }
        };
        auto mine = Maker();
        auto theirs = Maker();
        QVERIFY(mine->OpenQuiz(place));
        QVERIFY(theirs->OpenQuiz(place));
        mine->show();
        // Theirs adds a third question with a picture, and saves first.
        theirs->Model()->Insert(2);
        Type(*theirs, 2, QuestionModel::Question, QStringLiteral("Theirs"));
        const QString png = scratch_.filePath(QStringLiteral("theirs.png"));
        QImage(20, 20, QImage::Format_RGB32).save(png);
        QVERIFY(theirs->SetPictureFromFile(2, png));
        QVERIFY(theirs->Save());
        look();
        const QByteArray theirBank = Contents(folder + QStringLiteral("/data.txt"));
        // Mine is told as soon as it happens.
        QTRY_VERIFY(!mine->DiskChanges().isHidden());
        Type(*mine, 0, QuestionModel::Question, QStringLiteral("Mine"));
        QStringList asked;
        mine->ask = [&asked, choice](const QString&, const QStringList& answers) {
            asked = answers;
            return choice;
        };
        const bool saved = mine->Save();
        QCOMPARE(asked.size(), 3);
        look();
        QVERIFY(QFile::exists(folder + QStringLiteral("/103.gif")));
        if (choice == 0) {
            QVERIFY(saved);
            const auto records = GameReads(folder);
            QCOMPARE(records.size(), std::size_t(3));
            QCOMPARE(records[0].Question, std::string("Mine"));
            QCOMPARE(records[2].Question, std::string("Theirs"));
            // The changes taken in are one step, which can be undone.
            QCOMPARE(mine->Undo().undoText(), QStringLiteral("take in the changes made on disk"));
            // The next save asks nothing.
            asked.clear();
            Type(*mine, 1, QuestionModel::Question, QStringLiteral("Mine again"));
            QVERIFY(mine->Save());
            QVERIFY(asked.isEmpty());
        } else {
            QVERIFY(!saved);
            QCOMPARE(Contents(folder + QStringLiteral("/data.txt")), theirBank);
            QVERIFY(mine->Document()->Modified());
        }
    }

    // Sharing checks the quiz as it stands, unsaved edits and all: errors
    // stop it, faults ask first.
    void aQuizIsSharedOnlyAsTheTeacherDecides_data() {
        QTest::addColumn<QByteArray>("bank");
        QTest::addColumn<int>("answer");  // to "share it all the same?"
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("shared");
        QTest::newRow("plays as meant") << QByteArray("Q1,a,b,c,d,a\r\n") << -1 << false << true;
        QTest::newRow("a fault, shared all the same")
            << QByteArray("Q1,a,b,c,d,e\r\n") << 0 << true << true;
        QTest::newRow("a fault, not shared")
            << QByteArray("Q1,a,b,c,d,e\r\n") << 1 << true << false;
        QTest::newRow("an error") << QByteArray("\r\n") << 0 << false << false;
    }

    void aQuizIsSharedOnlyAsTheTeacherDecides() {
        QFETCH(QByteArray, bank);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, shared);
        const QString folder = Quiz(QStringLiteral("share %1").arg(QTest::currentDataTag()), bank);
        const QMap<QString, QByteArray> before = Fingerprint(folder);
        auto maker = Maker();
        QVERIFY(maker->OpenQuiz(folder));
        bool wasAsked = false;
        maker->ask = [&](const QString&, const QStringList&) {
            wasAsked = true;
            return answer;
        };
        if (maker->Model()->rowCount() > 0) {
            StartEditing(*maker, 0, QuestionModel::Question, QStringLiteral("Typed, unsaved"));
        }
        const QString file = folder + QStringLiteral(" for pupils");  // the extension is added
        QCOMPARE(maker->ShareWithPupils(file), shared);
        QCOMPARE(wasAsked, asked);
        QCOMPARE(QFile::exists(file + QStringLiteral(".verakel")), shared);
        QVERIFY(Fingerprint(folder) == before);  // the folder is not saved by sharing
        if (shared) {
            const QByteArray bytes = Contents(file + QStringLiteral(".verakel"));
            QCOMPARE(bytes.mid(30, 8), QByteArray("mimetype"));  // the type first, stored
            QCOMPARE(bytes.mid(38, 26), QByteArray("application/x-verakel-quiz"));
            const verakel::QuizAt pupils(Local(file + QStringLiteral(".verakel")));
            const auto records = GameReads(pupils.Folder());
            QCOMPARE(records.size(), std::size_t(1));
            QCOMPARE(records[0].Question, std::string("Typed, unsaved"));
        }
    }

    // A quiz file opens, saves back into itself whole with the one before
    // kept, and leaves no unpacked files behind.
    void aQuizFileIsEditedInPlaceAndLeavesNothingBehind() {
        const auto unpacked = [] {
            const QString mine =
                QStringLiteral("verakel-quiz-%1-").arg(QCoreApplication::applicationPid());
            return QDir(QDir::tempPath()).entryList({mine + u'*'}, QDir::Dirs).size();
        };
        const QString folder = Quiz(QStringLiteral("packed"), "Q1,a,b,c,d,a\r\nQ2,a,b,c,d,a\r\n");
        const QString file = folder + QStringLiteral(".verakel");
        verakel::PackQuizFile(Local(folder), Local(file));
        Write(file + QStringLiteral(".saving"), "left by a save cut short");
        const QByteArray first = Contents(file);
        const qsizetype before = unpacked();
        {
            auto maker = Maker();
            said_.clear();
            QVERIFY(maker->OpenQuiz(file));
            QVERIFY(said_.join(u' ').contains(QStringLiteral("interrupted")));
            QCOMPARE(maker->windowTitle().section(u' ', 0, 0), QStringLiteral("packed.verakel"));
            Type(*maker, 1, QuestionModel::Question, QStringLiteral("Edited"));
            QVERIFY(maker->Save());
            QCOMPARE(Contents(file + QStringLiteral(".bak")), first);
            QVERIFY(!QFile::exists(file + QStringLiteral(".saving")));
            const verakel::QuizAt saved(Local(file));
            QCOMPARE(GameReads(saved.Folder())[1].Question, std::string("Edited"));
            QVERIFY(!maker->Document()->Modified());
        }
        QCOMPARE(unpacked(), before);
    }

    // A picture the maker cannot open is named and kept as it is: moved
    // with its question, never deleted.
    void aPictureThatCannotBeOpenedIsKeptAsItIs() {
        const QString folder =
            Quiz(QStringLiteral("unreadable"), "Q1,a,b,c,d,a\r\nQ2,a,b,c,d,a\r\nQ3,a,b,c,d,a\r\n");
        QVERIFY(QFile::link(QStringLiteral("/media/share-not-mounted/eiffel.gif"),
                            folder + QStringLiteral("/102.gif")));
        QDir(folder).mkdir(QStringLiteral("103.gif"));  // not a file at all
        auto maker = Maker();
        QVERIFY(maker->OpenQuiz(folder));
        int named = 0;
        for (const verakel::QuizFinding& finding : maker->Report().findings) {
            named += finding.message.find("is kept as it is") != std::string::npos;
        }
        QCOMPARE(named, 2);
        maker->Model()->Move(1, 0);  // question 2 with its link becomes question 1
        maker->Model()->Remove({2});
        QVERIFY(maker->Save());
        QCOMPARE(QFile::symLinkTarget(folder + QStringLiteral("/101.gif")),
                 QStringLiteral("/media/share-not-mounted/eiffel.gif"));
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/102.gif")) ||
                !QFileInfo(folder + QStringLiteral("/102.gif")).isSymLink());
    }

    // What an interrupted save left is cleared away on the next open, and
    // the teacher is told.
    void leftoversOfAnInterruptedSaveAreClearedAndSaid() {
        const QString folder = Quiz(QStringLiteral("interrupted"));
        const QString saving = scratch_.filePath(QStringLiteral(".interrupted.verakel-saving"));
        QDir().mkpath(saving);
        Write(saving + QStringLiteral("/data.txt"), "half a save");
        Write(folder + QStringLiteral("/101.gif.saving"), "left by an older maker");
        const QMap<QString, QByteArray> before = Fingerprint(folder);
        auto maker = Maker();
        said_.clear();
        QVERIFY(maker->OpenQuiz(folder));
        QVERIFY(said_.join(u' ').contains(QStringLiteral("interrupted")));
        QVERIFY(!QFileInfo::exists(saving));
        QMap<QString, QByteArray> after = Fingerprint(folder);
        QMap<QString, QByteArray> expected = before;
        expected.remove(QStringLiteral("101.gif.saving"));
        QVERIFY(after == expected);
    }

    // A maker killed while packing a quiz file left its work beside the
    // file: the next open names it and clears it away.
    void anUnfinishedPackBesideAQuizFileIsClearedAndSaid() {
        const QString made = Quiz(QStringLiteral("packed and left"));
        const QString file = made + QStringLiteral(".verakel");
        verakel::PackQuizFile(Local(made), Local(file));
        const QStringList left = {file + QStringLiteral(".saving"),
                                  file + QStringLiteral(".saving.Ab12Cd")};
        for (const QString& name : left) {
            Write(name, "half a zip");
            std::filesystem::last_write_time(
                Local(name),
                std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5));
        }
        auto maker = Maker();
        said_.clear();
        QVERIFY(maker->OpenQuiz(file));
        QVERIFY(said_.join(u' ').contains(QStringLiteral("interrupted")));
        for (const QString& name : left) {
            QVERIFY(!QFileInfo::exists(name));
        }
    }

    // A save on a drive that takes two steps (FAT), interrupted between
    // them: no folder, its new version whole beside it. Opening finishes
    // the save.
    void aSaveInterruptedBetweenItsTwoStepsIsFinishedOnOpen() {
        const QString folder = Quiz(QStringLiteral("on a stick"), "New?,a,b,c,d,a\r\n");
        const QString saving = scratch_.filePath(QStringLiteral(".on a stick.verakel-saving"));
        Write(folder + QStringLiteral("/.verakel-saved"), "");
        QVERIFY(QDir().rename(folder, saving));
        auto maker = Maker();
        said_.clear();
        QVERIFY(maker->OpenQuiz(folder + QStringLiteral("/data.txt")));
        QVERIFY(said_.join(u' ').contains(QStringLiteral("finished")));
        QVERIFY(!QFileInfo::exists(saving));
        QCOMPARE(GameReads(folder).front().Question, std::string("New?"));
    }

    // Runs the maker helper on the quizzes until it is ready, then sends it
    // the signal; what it said, once it has ended.
    static QByteArray RunHelper(const QString& mode, const QStringList& quizzes, int signal,
                                int delayMs = 0) {
        QProcess helper;
        helper.start(QStringLiteral(VERAKEL_MAKER_HELPER), QStringList{mode} + quizzes);
        [&] { QVERIFY(helper.waitForStarted()); }();
        QByteArray said;
        [&] {
            QTRY_VERIFY2_WITH_TIMEOUT((said += helper.readAllStandardOutput()).contains("ready"),
                                      qPrintable(said + helper.readAllStandardError()), 15000);
        }();
        QThread::msleep(static_cast<unsigned long>(delayMs));
        QElapsedTimer ended;
        ended.start();
        ::kill(static_cast<pid_t>(helper.processId()), signal);
        [&] { QVERIFY(helper.waitForFinished(10000)); }();
        if (signal != SIGKILL) {
            [&] { QCOMPARE(helper.exitStatus(), QProcess::NormalExit); }();
            qInfo("%s: ended %lld ms after signal %d", qPrintable(mode), ended.elapsed(), signal);
        }
        return said + helper.readAllStandardOutput();
    }

    // Quizzes to kill a maker over: folders, or quiz files.
    QStringList Quizzes(const QString& name, bool packed, int count) {
        QStringList quizzes;
        for (int i = 1; i <= count; ++i) {
            const QString folder = Quiz(QStringLiteral("%1 %2").arg(name).arg(i));
            quizzes << (packed ? folder + QStringLiteral(".verakel") : folder);
            if (packed) {
                verakel::PackQuizFile(Local(folder), Local(quizzes.back()));
            }
        }
        return quizzes;
    }

    // What writes and saves cut short left beside the quizzes.
    QStringList Leftovers() const {
        return QDir(scratch_.path())
            .entryList({QStringLiteral("*.writing*"), QStringLiteral("*.saving*")},
                       QDir::AllEntries | QDir::Hidden | QDir::System);
    }

    // The edit the quiz holds once it is opened and its crash's edits are
    // recovered (whether the maker asked, in answers), and then saved.
    QString Recovered(const QString& quiz, QStringList* answers = nullptr) {
        auto maker = Maker();
        maker->ask = [answers](const QString&, const QStringList& offered) {
            if (answers != nullptr) {
                *answers = offered;
            }
            return 0;  // recover
        };
        [&] { QVERIFY(maker->OpenQuiz(quiz)); }();
        const QString text = maker->Model()->index(0, QuestionModel::Question).data().toString();
        [&] { QVERIFY(maker->Save()); }();
        [&] {
            QVERIFY(!QFileInfo::exists(
                QString::fromStdString(verakel::RecoveryFileOf(*maker->Document()))));
        }();
        return text;
    }

    // A maker killed outright (kill -9) after typing into two quizzes or
    // while a cell is being typed into, and one told to end (a logout,
    // Ctrl+C) while a box shows or while it asks whether to recover an
    // earlier crash's edits: the typed edits come back as each quiz opens
    // again, and go once saved; nothing half-written is left.
    void typedWorkSurvivesAKillAndALogout_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("packed");
        QTest::newRow("kill -9, two quizzes") << "autosave" << int(SIGKILL) << false;
        QTest::newRow("kill -9, two quiz files") << "autosave" << int(SIGKILL) << true;
        QTest::newRow("kill -9 while typing in a cell") << "typing" << int(SIGKILL) << true;
        QTest::newRow("SIGTERM in a box") << "term" << int(SIGTERM) << false;
        QTest::newRow("SIGINT in a box, quiz files") << "term" << int(SIGINT) << true;
        QTest::newRow("SIGTERM in an import's review") << "import" << int(SIGTERM) << true;
        QTest::newRow("SIGTERM while asked to recover") << "recovering" << int(SIGTERM) << false;
        QTest::newRow("SIGINT while asked to recover, quiz files")
            << "recovering" << int(SIGINT) << true;
    }

    void typedWorkSurvivesAKillAndALogout() {
        QFETCH(QString, mode);
        QFETCH(int, signal);
        QFETCH(bool, packed);
        const QStringList quizzes = Quizzes(QTest::currentDataTag(), packed, 2);
        if (mode == u"recovering") {
            RunHelper(QStringLiteral("autosave"), quizzes, SIGKILL);
        }
        const QString document =
            QStringLiteral(VERAKEL_SOURCE_DIR "/tests/sources/documents/corpus/bold-en.docx");
        RunHelper(mode, mode == u"import" ? quizzes + QStringList{document} : quizzes, signal);
        for (int i = 0; i < quizzes.size(); ++i) {
            QStringList offered;
            QCOMPARE(Recovered(quizzes[i], &offered),
                     QStringLiteral("Typed before the end %1").arg(i + 1));
            QCOMPARE(offered.size(), 3);
            const verakel::QuizAt saved(Local(quizzes[i]));
            QCOMPARE(GameReads(saved.Folder()).front().Question,
                     QStringLiteral("Typed before the end %1").arg(i + 1).toStdString());
        }
        QCOMPARE(Leftovers(), QStringList());
    }

    // kill -9 at many instants of a maker that keeps its edits aside and
    // saves, edit after edit: every edit it had kept comes back, the quiz
    // is whole, and nothing is left once it is saved again.
    void aKillAtAnyInstantLosesNoEdit_data() {
        QTest::addColumn<bool>("packed");
        QTest::newRow("quiz folder") << false;
        QTest::newRow("quiz file") << true;
    }

    void aKillAtAnyInstantLosesNoEdit() {
        QFETCH(bool, packed);
        constexpr int kKills = 8;
        int recovered = 0;
        for (int kill = 0; kill < kKills; ++kill) {
            const QString quiz =
                Quizzes(QStringLiteral("hammered %1 %2").arg(packed).arg(kill), packed, 1).front();
            const QByteArray said = RunHelper(QStringLiteral("hammer"), {quiz}, SIGKILL, kill * 3);
            const qsizetype last = said.lastIndexOf("kept ");
            const int kept = last < 0 ? 0 : said.mid(last + 5).trimmed().toInt();
            const QString text = Recovered(quiz);
            const int found = text.section(u' ', -1).toInt();
            QVERIFY2(found >= kept, qPrintable(QStringLiteral("kill %1: edit %2 kept, %3 found")
                                                   .arg(kill)
                                                   .arg(kept)
                                                   .arg(text)));
            recovered += found >= kept ? 1 : 0;
        }
        qInfo("%d of %d kills: every edit kept came back", recovered, kKills);
        QVERIFY2(Leftovers().isEmpty(), qPrintable(Leftovers().join(u' ')));
    }

    // Edits kept aside, then a colleague's save and pictures deleted on
    // disk before the quiz opens again: the recovery says what clashed and
    // what could not come back, in a few lines however many there are.
    void aRecoverySaysWhatItCouldNotBringBackInAFewLines() {
        QByteArray bank;
        for (int i = 1; i <= 12; ++i) {
            bank += QStringLiteral("Which is question number %1?,a,b,c,d,a\r\n").arg(i).toUtf8();
        }
        const QString folder = Quiz(QStringLiteral("pictures gone"), bank);
        for (int i = 1; i <= 12; ++i) {
            QFile::copy(folder + QStringLiteral("/not.gif"),
                        folder + QStringLiteral("/%1.gif").arg(100 + i));
        }
        {
            auto crashed = Maker();
            QVERIFY(crashed->OpenQuiz(folder));
            for (int row = 0; row < 12; ++row) {
                Type(*crashed, row, QuestionModel::Question,
                     QStringLiteral("Mine %1").arg(row + 1));
            }
            crashed->WriteRecoveryNow();
        }
        // A colleague rewords question 1 on disk.
        Write(folder + QStringLiteral("/data.txt"),
              Contents(folder + QStringLiteral("/data.txt")).replace("number 1?", "number 1 now?"));
        for (int i = 3; i <= 12; ++i) {
            QFile::remove(folder + QStringLiteral("/%1.gif").arg(100 + i));
        }
        said_.clear();
        QCOMPARE(Recovered(folder), QStringLiteral("Mine 1"));
        const QStringList lines = said_.join(u'\n').split(u'\n');
        QVERIFY2(lines.size() <= 8, qPrintable(said_.join(u'\n')));
        QVERIFY2(lines.front().contains(QStringLiteral("Both here and on disk")),
                 qPrintable(said_.join(u"/")));
        QVERIFY(lines.back().contains(QStringLiteral("more")));
    }

    // A disk that fills up half way through a save: writes past a few
    // kilobytes fail, as they would on a full disk.
    // A written test is shown before it joins: the ticked questions come in
    // as one step, into the open quiz or a new one; a cancel changes nothing.
    void anImportIsReviewedBeforeItJoins() {
        const QString documents =
            QStringLiteral(VERAKEL_SOURCE_DIR "/tests/sources/documents/corpus/");
        QVERIFY(MakerWindow::Importable(documents + QStringLiteral("bold-en.pdf")));
        auto maker = Maker();
        const QString joined = Quiz(QStringLiteral("joined"), "Q1,a,b,c,d,a\r\n");
        QVERIFY(!MakerWindow::Importable(joined + QStringLiteral("/data.txt")));
        QVERIFY(maker->OpenQuiz(joined));
        int shown = 0;
        maker->reviewImport = [&shown](verakel::ImportReview& review) {
            shown = review.Questions()->topLevelItemCount();
            review.Tick(1, false);
            return true;
        };
        QVERIFY(maker->Import(documents + QStringLiteral("bold-en.docx")));
        QCOMPARE(shown, 3);
        QCOMPARE(maker->Model()->rowCount(), 3);
        QCOMPARE(maker->Document()->State().questions[2].text,
                 std::string("Which planet is the largest?"));
        QCOMPARE(maker->Document()->State().questions[2].right, 2);
        QVERIFY(!maker->Document()->State().questions[1].picture.Empty());  // its picture came too
        maker->Undo().undo();
        QCOMPARE(maker->Model()->rowCount(), 1);

        maker->reviewImport = [](verakel::ImportReview&) { return false; };
        QVERIFY(!maker->Import(documents + QStringLiteral("tasks-fr.md")));
        QCOMPARE(maker->Model()->rowCount(), 1);

        auto fresh = Maker();
        fresh->reviewImport = [](verakel::ImportReview&) { return true; };
        const QString folder = scratch_.filePath(QStringLiteral("from a document"));
        QVERIFY(fresh->Import(documents + QStringLiteral("key-de.docx"), folder));
        QCOMPARE(fresh->Model()->rowCount(), 3);  // the examples gave way
        QVERIFY(fresh->Save());
        QCOMPARE(GameReads(folder).size(), std::size_t{3});

        // A document that cannot be read is refused with why.
        const QString cut = scratch_.filePath(QStringLiteral("cut.docx"));
        Write(cut, QByteArray("PK\x03\x04 and no more"));
        said_.clear();
        QVERIFY(!maker->Import(cut));
        QVERIFY2(said_.join(u' ').contains(QStringLiteral("Word document (.docx) that is damaged")),
                 qPrintable(said_.join(u' ')));
    }

    // The review numbers questions as the document does, says how right
    // answers were read and reads the file again as the teacher says; the
    // questions taken may replace the open quiz's.
    void anImportIsReadAsTheTeacherSaysAndMayReplaceTheQuiz() {
        const QString test = scratch_.filePath(QStringLiteral("two ways.md"));
        QFile file(test);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("3. Q?\na) **x**\nb) y *\nc) z\nd) w\n\n7. R?\na) 1\nb) **2**\nc) 3 *\nd) 4\n");
        file.close();
        auto maker = Maker();
        QVERIFY(
            maker->OpenQuiz(Quiz(QStringLiteral("replaced"), "Q1,a,b,c,d,a\r\nQ2,a,b,c,d,b\r\n")));
        QStringList numbers;
        QString firstWay;
        int firstFound = -1;
        maker->reviewImport = [&](verakel::ImportReview& review) -> bool {
            if (firstWay.isEmpty()) {
                firstWay = review.Ways()->currentText();
                firstFound = review.Questions()->topLevelItemCount();
                review.ReadAgainMarkedBy("sign");
                return false;
            }
            for (int i = 0; i < review.Questions()->topLevelItemCount(); ++i) {
                numbers << review.Questions()->topLevelItem(i)->text(0).section(u'.', 0, 0);
            }
            review.SetWhere(verakel::ImportReview::Destination::Replace);
            return true;
        };
        QVERIFY(maker->Import(test));
        QVERIFY(firstWay.startsWith(QStringLiteral("not decided")));
        QCOMPARE(firstFound, 0);  // the two ways tie: none is taken
        QCOMPARE(numbers, (QStringList{QStringLiteral("3"), QStringLiteral("7")}));
        QCOMPARE(maker->Model()->rowCount(), 2);
        QCOMPARE(maker->Document()->State().questions[0].text, std::string("Q?"));
        QCOMPARE(maker->Document()->State().questions[0].right, 1);  // the starred choice
        QCOMPARE(maker->Document()->State().questions[1].right, 2);
    }

    void aSaveThatFailsLeavesTheQuizAsItWas() {
        auto maker = Maker();
        const QString folder = Quiz(QStringLiteral("full disk"));
        QVERIFY(maker->OpenQuiz(folder));
        const QMap<QString, QByteArray> before = Fingerprint(folder);
        for (int i = 0; i < 40; ++i) {
            maker->Model()->Duplicate(0);
        }
        const QString png = scratch_.filePath(QStringLiteral("big.png"));
        QImage noise(241, 185, QImage::Format_RGB32);
        for (int y = 0; y < noise.height(); ++y) {
            for (int x = 0; x < noise.width(); ++x) {
                noise.setPixel(x, y, qRgb((x * 7 + y * 13) % 256, (x * y) % 256, (x ^ y) % 256));
            }
        }
        noise.save(png);
        QVERIFY(maker->SetPictureFromFile(0, png));
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit full{2048, limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        said_.clear();
        const bool saved = maker->Save();
        setrlimit(RLIMIT_FSIZE, &limit);
        QVERIFY(!saved);
        QVERIFY(said_.join(u' ').contains(QStringLiteral("as it was")));
        QVERIFY(Fingerprint(folder) == before);
        QVERIFY(maker->Document()->Modified());
    }
};

QTEST_MAIN(MakerFilesTest)
#include "maker_files_test.moc"

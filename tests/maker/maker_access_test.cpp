// The maker as a screen reader, a keyboard and a low-vision teacher meet
// it: every stop of the keyboard named, values read as values, changes told
// as alerts, text that reads against its ground, the grid worked from the
// keyboard, a window that fits the screens teachers have at every scale,
// and the teacher's language with access keys of its own.
#include <QAccessible>
#include <QScrollArea>
#include <QScrollBar>

#include "maker_access.h"
#include "maker_fixture.h"

using verakel::QuestionModel;
using namespace maker_testing;

namespace {

// Asks the widget's accessibility interface for one of its texts, the name unless another part is
// given, which is what a screen reader announces for it.
QString Read(QWidget* widget, QAccessible::Text part = QAccessible::Name) {
    return QAccessible::queryAccessibleInterface(widget)->text(part);
}

// The accessible role, by which a screen reader tells, for example, an alert from a plain label.
QAccessible::Role RoleOf(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->role();
}

// Goes round the controls Tab stops at, from the focused one, checking
// each is named and none is a scroll area. Returns how many there are.
int EveryStopNamed(QWidget* window) {
    // The walk starts from whatever has focus, so a caller sets focus first; Tab landing back on
    // this widget ends the round.
    QWidget* first = QApplication::focusWidget();
    QList<QWidget*> stops{first};
    // The cap of 200 presses ends the walk even if the focus chain never comes back to where it
    // started.
    for (int presses = 0; presses < 200; ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        // The round also ends when nothing has focus, when Tab reaches a widget already seen (a
        // loop that skips the first one), or when focus leaves this window.
        if (now == nullptr || now == first || stops.contains(now) || !window->isAncestorOf(now)) {
            break;
        }
        stops << now;
    }
    // Stops are judged only once the round is known; one scroll area or one stop with an empty
    // name returns -1, which fails the caller's count and logs the class and object name.
    for (QWidget* stop : stops) {
        const char* kind = stop->metaObject()->className();
        if (qobject_cast<QScrollArea*>(stop) != nullptr || Read(stop).isEmpty()) {
            qWarning("%s %s is an unnamed stop", kind, qPrintable(stop->objectName()));
            return -1;
        }
    }
    // The count includes the widget it started from: with focus on the grid, one Tab to the
    // findings and the next back to the grid gives {grid, findings}, so 2.
    return static_cast<int>(stops.size());
}

}  // namespace

class MakerAccessTest : public MakerFixture {
    Q_OBJECT

  private slots:
    // Test mode keeps standard paths apart from the real user's, and every test below relies on
    // the fixture's scratch place being usable.
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(scratch_.isValid());
    }

    void everyStopIsNamedAndValuesStayValues() {
        auto maker = Maker();
        const QString folder = Quiz(QStringLiteral("named"),
                                    "Q1,Paris,Rome,Oslo,Bern,Rome\r\n"
                                    "Q2,a,b,c,d,a\r\n");
        // A picture saved as 101.gif, which the checks below expect to belong to the first
        // question; the second question is left without one.
        QVERIFY(
            QFile::copy(QStringLiteral(VERAKEL_SOURCE_DIR "/tests/media/data/quadrants-8x6.gif"),
                        folder + QStringLiteral("/101.gif")));
        QVERIFY(maker->OpenQuiz(folder));
        maker->show();
        QVERIFY(QTest::qWaitForWindowActive(maker.get()));
        // Focus goes to the grid so that EveryStopNamed walks the window from there.
        maker->Table()->setFocus();
        QCOMPARE(EveryStopNamed(maker.get()), 2);  // the grid and the findings

        QuestionModel* model = maker->Model();
        // Picture cells give screen readers words, the file name or "No picture", rather than
        // image data.
        QCOMPARE(model->index(0, QuestionModel::Picture).data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("Picture 101.gif"));
        QCOMPARE(model->index(1, QuestionModel::Picture).data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("No picture"));
        StartEditing(*maker, 0, QuestionModel::ChoiceB, QStringLiteral("Roma"));
        // With a cell being edited, focus is on its editor, and that editor carries the column's
        // name.
        QCOMPARE(Read(QApplication::focusWidget()), QStringLiteral("Choice B"));
        StartEditing(*maker, 0, QuestionModel::Answer, QStringLiteral("1"));
        QWidget* answer = maker->Table()->indexWidget(model->index(0, QuestionModel::Answer));
        // The answer editor is named for what it asks, while its accessible value reads the letter
        // with the choice's text, here the "Roma" typed into choice B.
        QCOMPARE(Read(answer), QStringLiteral("Right answer"));
        QCOMPARE(Read(answer, QAccessible::Value), QStringLiteral("B: Roma"));
        // Closes the editor left open, so the maker is not torn down mid-edit.
        maker->Table()->CommitEdit();
    }

    void theKeyboardFindsItsWay() {
        auto maker = Maker();
        QVERIFY(maker->OpenQuiz(Quiz(QStringLiteral("keyed"), "Q1,a,b,c,d,a\r\n")));
        maker->show();
        QVERIFY(QTest::qWaitForWindowActive(maker.get()));
        maker->Table()->setFocus();
        // F10 from the grid must open the menu bar at its first menu, with no mouse.
        QTest::keyClick(maker.get(), Qt::Key_F10);  // opens the first menu
        QCOMPARE(maker->menuBar()->activeAction(), maker->menuBar()->actions().first());
        // Escape goes to the open popup, which is the widget that receives keys while a menu
        // shows.
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        // Closed, the quiz leaves a named control in focus.
        maker->Command(QStringLiteral("close"))->trigger();
        // After closing the quiz its grid is gone, and focus must still land on some widget in the
        // window.
        QVERIFY(QApplication::focusWidget() != nullptr);
        QCOMPARE(EveryStopNamed(maker.get()), 4);  // new, open, import, recent quizzes
    }

    void changesAreToldAsAlerts() {
        auto maker = Maker();
        const QString folder = Quiz(QStringLiteral("told"), "Q1,Paris,Rome,Oslo,Bern,Rome\r\n");
        QVERIFY(maker->OpenQuiz(folder));
        // A first report before the edit, so the count the news label gives after the second
        // report covers only what the 400-character question brought.
        maker->Report();
        auto* news = maker->findChild<QLabel*>(QStringLiteral("FindingsNews"));
        QVERIFY(news != nullptr);
        Type(*maker, 0, QuestionModel::Question, QString(400, u'w'));
        maker->Report();
        QVERIFY(news->isVisibleTo(maker.get()));
        QCOMPARE(RoleOf(news), QAccessible::AlertMessage);
        QVERIFY2(Read(news).startsWith(QStringLiteral("1 new finding")), qPrintable(Read(news)));

        // The quiz's data file is rewritten behind the maker's back; Look checks the disk at once
        // instead of waiting, and the bar must be an alert naming the file that changed.
        Write(folder + QStringLiteral("/data.txt"), "Q9,a,b,c,d,a\r\n");
        maker->DiskChanges().Look();
        QVERIFY(maker->DiskChanges().isVisibleTo(maker.get()));
        QCOMPARE(RoleOf(&maker->DiskChanges()), QAccessible::AlertMessage);
        QVERIFY(Read(&maker->DiskChanges()).contains(QStringLiteral("data.txt")));
    }

    // The selection and greyed text keep 4.5:1 on the default palette and
    // on desktop palettes that miss it.
    void theMakersColoursRead_data() {
        // Each row names four palette colours; the row of empty names keeps the application's
        // palette as it is.
        QTest::addColumn<QString>("highlight");
        QTest::addColumn<QString>("highlightedText");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("base");
        QTest::newRow("default") << ""
                                 << ""
                                 << ""
                                 << "";
        QTest::newRow("pale selection") << "#9ec9ff"
                                        << "#ffffff"
                                        << "#000000"
                                        << "#ffffff";
        QTest::newRow("dark desktop") << "#3daee9"
                                      << "#000000"
                                      << "#eff0f1"
                                      << "#232629";
        QTest::newRow("high contrast") << "#ffff00"
                                       << "#ffffff"
                                       << "#ffffff"
                                       << "#000000";
    }
    void theMakersColoursRead() {
        // The contrast that judges them, on the known ratios of WCAG 2.
        const struct {
            const char* one;
            const char* other;
            double ratio;
        } known[] = {{"#000000", "#ffffff", 21.0}, {"#ffffff", "#ffffff", 1.0},
                     {"#767676", "#ffffff", 4.54}, {"#777777", "#ffffff", 4.48},
                     {"#0000ff", "#ffffff", 8.59}, {"#ff0000", "#000000", 5.25}};
        // Contrast is first checked against fixed pairs to within 0.01, the failing pair named by
        // its first colour, so a wrong formula cannot pass the palette checks below.
        for (const auto& pair : known) {
            QVERIFY2(
                qAbs(verakel::Contrast(QColor(pair.one), QColor(pair.other)) - pair.ratio) < 0.01,
                pair.one);
        }
        QFETCH(QString, highlight);
        QFETCH(QString, highlightedText);
        QFETCH(QString, text);
        QFETCH(QString, base);
        // The application's palette is kept to be put back once the maker has been built.
        const QPalette before = QApplication::palette();
        if (!highlight.isEmpty()) {
            QPalette desktop = before;
            desktop.setColor(QPalette::Highlight, QColor(highlight));
            desktop.setColor(QPalette::HighlightedText, QColor(highlightedText));
            desktop.setColor(QPalette::Text, QColor(text));
            desktop.setColor(QPalette::Base, QColor(base));
            // Set before Maker() is called, so the maker meets the desktop palette as it is built.
            QApplication::setPalette(desktop);
        }
        auto maker = Maker();
        const QPalette shown = maker->Table()->palette();
        // Put back at once; the checks use the copy of the grid's palette taken just before.
        QApplication::setPalette(before);
        // Both the active and inactive groups, so a selection still reads when the window loses
        // focus.
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            QVERIFY(verakel::Contrast(shown.color(group, QPalette::Highlight),
                                      shown.color(group, QPalette::HighlightedText)) >= 4.5);
        }
        // Greyed text is derived from the grid's palette: it must reach 4.5:1 against the base yet
        // differ from ordinary text.
        const QColor muted = verakel::MutedText(shown);
        QVERIFY(verakel::Contrast(muted, shown.color(QPalette::Base)) >= 4.5);
        QVERIFY(muted != shown.color(QPalette::Text));  // still greyed
    }

    // The keyboard: a new question's text takes the typing, Delete empties
    // a cell, one key picks the right answer, and Tab leaves the grid.
    void theGridWorksFromTheKeyboard() {
        auto maker = Maker();
        QVERIFY(maker->OpenQuiz(Quiz(QStringLiteral("keys"), "Q1,Paris,Rome,Oslo,Bern,Rome\r\n")));
        maker->show();
        verakel::QuestionTable* table = maker->Table();
        table->setFocus();
        // Adding a question opens an editor on the new row's question cell, so typing goes
        // straight in.
        maker->Command(QStringLiteral("add"))->trigger();
        QVERIFY(table->Editing());
        // Row 1, after the quiz's one question.
        QCOMPARE(table->currentIndex().row(), 1);
        QCOMPARE(table->currentIndex().column(), int(QuestionModel::Question));
        QTest::keyClicks(table->indexWidget(table->currentIndex()),
                         QStringLiteral("Typed at once"));
        // Moving the current cell away commits what was typed, as the next two checks show.
        table->setCurrentIndex(maker->Model()->index(0, QuestionModel::ChoiceD));
        QCOMPARE(maker->Model()->rowCount(), 2);
        QCOMPARE(maker->Document()->State().questions[1].text, std::string("Typed at once"));
        // Delete on a choice cell empties that one choice; the row count stays at 2.
        QTest::keyClick(table, Qt::Key_Delete);
        QCOMPARE(maker->Document()->State().questions[0].choices[3], std::string());
        QCOMPARE(maker->Model()->rowCount(), 2);  // the cell, not the question
        table->setCurrentIndex(maker->Model()->index(0, QuestionModel::Answer));
        // Digits count choices from 1, so key 3 sets right to 2; letters name them too, key A
        // giving 0.
        QTest::keyClick(table, Qt::Key_3);
        QCOMPARE(maker->Document()->State().questions[0].right, 2);
        QTest::keyClick(table, Qt::Key_A);
        QCOMPARE(maker->Document()->State().questions[0].right, 0);
        // Tab moves focus out of the grid instead of to the next cell.
        QTest::keyClick(table, Qt::Key_Tab);
        QVERIFY(!table->hasFocus());
        // Every command with text and a name, apart from separators, undo, redo and those that
        // open submenus, must carry an access key marked with an ampersand.
        for (QAction* command : maker->findChildren<QAction*>()) {
            if (!command->text().isEmpty() && !command->isSeparator() &&
                command->objectName() != QStringLiteral("undo") &&
                command->objectName() != QStringLiteral("redo") && command->menu() == nullptr &&
                !command->objectName().isEmpty()) {
                QVERIFY2(command->text().contains(u'&'), qPrintable(command->text()));
            }
        }
    }

    // On a 1366 x 768 laptop every column is in view, and at twice the
    // scale (683 x 384 logical) the window still fits: the preview and the
    // findings scroll.
    void theMakerFitsTheScreensTeachersHave() {
        auto maker = Maker();
        QVERIFY(maker->OpenQuiz(Quiz(QStringLiteral("screens"))));
        maker->show();
        // A 1366-wide window, where the widths of all columns must fit inside the grid's viewport
        // with no scrolling.
        maker->resize(1366, 700);
        QApplication::processEvents();
        QTableView* table = maker->Table();
        int width = 0;
        for (int column = 0; column < maker->Model()->columnCount(); ++column) {
            width += table->columnWidth(column);
        }
        QVERIFY2(width <= table->viewport()->width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(width).arg(table->viewport()->width())));
        // 683 is half of 1366, the width a 1366 screen gives at twice the scale.
        QVERIFY(maker->minimumSizeHint().width() <= 683);
        // At half a laptop's screen every column can still be reached: the
        // grid scrolls sideways, and its last column ends in reach.
        maker->resize(683, 700);
        QApplication::processEvents();
        int wide = 0;
        for (int column = 0; column < maker->Model()->columnCount(); ++column) {
            wide += table->columnWidth(column);
            // Each column keeps at least 24 pixels at this width, and their sum may pass the
            // viewport only by what the horizontal bar can scroll.
            QVERIFY(table->columnWidth(column) >= 24);
        }
        // Retried because the layout may settle only after further events; the message gives the
        // header length and whether the bar shows.
        QTRY_VERIFY2(wide <= table->viewport()->width() + table->horizontalScrollBar()->maximum(),
                     qPrintable(QStringLiteral("%1 > %2 + %3 (header %4, bar %5)")
                                    .arg(wide)
                                    .arg(table->viewport()->width())
                                    .arg(table->horizontalScrollBar()->maximum())
                                    .arg(table->horizontalHeader()->length())
                                    .arg(table->horizontalScrollBar()->isVisible())));
        // A bar about many files changed names a few and counts the rest.
        verakel::DiskWatch& bar = maker->DiskChanges();
        // The bar's list of changed files is replaced by 500 names, 101.gif to 600.gif; "496 more"
        // means four of them are named, 500 − 496.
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
        // With that bar showing, the minimum height must still fit 384; the message gives the
        // table's and side panel's own minimum heights.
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
        // Installed before Maker() so the maker's texts are translated as it is built.
        QCoreApplication::installTranslator(&german);
        auto maker = Maker();
        QVERIFY(maker->OpenQuiz(Quiz(QStringLiteral("deutsch"))));
        maker->show();
        maker->resize(1366, 700);
        QApplication::processEvents();
        QTableView* table = maker->Table();
        // At 1366 wide, each translated heading, measured in the header's font, must be narrower
        // than its column.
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
            // QCoreApplication::translate returns the source text itself when it has no
            // translation; that case is handed back as an empty string.
            const QString text = QCoreApplication::translate(context, source, disambiguation, n);
            return text == QString::fromUtf8(source) ? std::string() : text.toStdString();
        });
        auto fresh = Maker();
        // The examples of a new quiz come in German both in the grid and in the saved file, where
        // the second question's right answer reads "Apfel".
        QVERIFY(fresh->NewQuiz(scratch_.filePath(QStringLiteral("neu"))));
        QCOMPARE(fresh->Model()->index(1, QuestionModel::Question).data().toString(),
                 QStringLiteral("Welche davon ist eine Frucht?"));
        QCOMPARE(GameReads(scratch_.filePath(QStringLiteral("neu")))[1].CorrectAnswer,
                 std::string("Apfel"));
        // Both translators are taken away here; the menus read below are of the first maker, built
        // while German was installed, and are expected still in German.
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
        // Each data row names a language whose translation file must load.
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
        // The translator is installed only while the maker is built, whose menus then keep their
        // texts in that language.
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
        // Groups a menu's texts by access key; a null key, a command with none, or a key shared by
        // two or more commands counts as a clash, texts joined with " / " and clashes with "; ".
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
        // The menu bar's own entries are checked as one menu, then the commands inside each of its
        // menus.
        QStringList clashes = {unique(maker->menuBar()->actions())};
        for (const QAction* menu : maker->menuBar()->actions()) {
            clashes << unique(menu->menu()->actions());
        }
        // Menus with no clash give empty strings; once these are removed, any clash left shows in
        // the comparison's failure message.
        clashes.removeAll(QString());
        QCOMPARE(clashes.join(QStringLiteral(" | ")), QString());
    }
};

// Builds the application object and runs each private slot as a test, data rows included.
QTEST_MAIN(MakerAccessTest)
#include "maker_access_test.moc"

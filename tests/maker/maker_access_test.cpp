// The maker as a screen reader and a low-vision teacher meet it: every
// stop of the keyboard named, values read as values, changes told as
// alerts, and text that reads against its ground.
#include <QAccessible>
#include <QScrollArea>

#include "maker_access.h"
#include "maker_fixture.h"

using verakel::QuestionModel;
using namespace maker_testing;

namespace {

QString Read(QWidget* widget, QAccessible::Text part = QAccessible::Name) {
    return QAccessible::queryAccessibleInterface(widget)->text(part);
}

QAccessible::Role RoleOf(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->role();
}

// Goes round the controls Tab stops at, from the focused one, checking
// each is named and none is a scroll area. Returns how many there are.
int EveryStopNamed(QWidget* window) {
    QWidget* first = QApplication::focusWidget();
    QList<QWidget*> stops{first};
    for (int presses = 0; presses < 200; ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        if (now == nullptr || now == first || stops.contains(now) || !window->isAncestorOf(now)) {
            break;
        }
        stops << now;
    }
    for (QWidget* stop : stops) {
        const char* kind = stop->metaObject()->className();
        if (qobject_cast<QScrollArea*>(stop) != nullptr || Read(stop).isEmpty()) {
            qWarning("%s %s is an unnamed stop", kind, qPrintable(stop->objectName()));
            return -1;
        }
    }
    return static_cast<int>(stops.size());
}

}  // namespace

class MakerAccessTest : public MakerFixture {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(scratch_.isValid());
    }

    void everyStopIsNamedAndValuesStayValues() {
        auto maker = Maker();
        const QString folder = Quiz(QStringLiteral("named"),
                                    "Q1,Paris,Rome,Oslo,Bern,Rome\r\n"
                                    "Q2,a,b,c,d,a\r\n");
        QVERIFY(
            QFile::copy(QStringLiteral(VERAKEL_SOURCE_DIR "/tests/media/data/quadrants-8x6.gif"),
                        folder + QStringLiteral("/101.gif")));
        QVERIFY(maker->OpenQuiz(folder));
        maker->show();
        QVERIFY(QTest::qWaitForWindowActive(maker.get()));
        maker->Table()->setFocus();
        QCOMPARE(EveryStopNamed(maker.get()), 2);  // the grid and the findings

        QuestionModel* model = maker->Model();
        QCOMPARE(model->index(0, QuestionModel::Picture).data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("Picture 101.gif"));
        QCOMPARE(model->index(1, QuestionModel::Picture).data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("No picture"));
        StartEditing(*maker, 0, QuestionModel::ChoiceB, QStringLiteral("Roma"));
        QCOMPARE(Read(QApplication::focusWidget()), QStringLiteral("Choice B"));
        StartEditing(*maker, 0, QuestionModel::Answer, QStringLiteral("1"));
        QWidget* answer = maker->Table()->indexWidget(model->index(0, QuestionModel::Answer));
        QCOMPARE(Read(answer), QStringLiteral("Right answer"));
        QCOMPARE(Read(answer, QAccessible::Value), QStringLiteral("B: Roma"));
        maker->Table()->CommitEdit();
    }

    void theKeyboardFindsItsWay() {
        auto maker = Maker();
        QVERIFY(maker->OpenQuiz(Quiz(QStringLiteral("keyed"), "Q1,a,b,c,d,a\r\n")));
        maker->show();
        QVERIFY(QTest::qWaitForWindowActive(maker.get()));
        maker->Table()->setFocus();
        QTest::keyClick(maker.get(), Qt::Key_F10);  // opens the first menu
        QCOMPARE(maker->menuBar()->activeAction(), maker->menuBar()->actions().first());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        // Closed, the quiz leaves a named control in focus.
        maker->Command(QStringLiteral("close"))->trigger();
        QVERIFY(QApplication::focusWidget() != nullptr);
        QCOMPARE(EveryStopNamed(maker.get()), 4);  // new, open, import, recent quizzes
    }

    void changesAreToldAsAlerts() {
        auto maker = Maker();
        const QString folder = Quiz(QStringLiteral("told"), "Q1,Paris,Rome,Oslo,Bern,Rome\r\n");
        QVERIFY(maker->OpenQuiz(folder));
        maker->Report();
        auto* news = maker->findChild<QLabel*>(QStringLiteral("FindingsNews"));
        QVERIFY(news != nullptr);
        Type(*maker, 0, QuestionModel::Question, QString(400, u'w'));
        maker->Report();
        QVERIFY(news->isVisibleTo(maker.get()));
        QCOMPARE(RoleOf(news), QAccessible::AlertMessage);
        QVERIFY2(Read(news).startsWith(QStringLiteral("1 new finding")), qPrintable(Read(news)));

        Write(folder + QStringLiteral("/data.txt"), "Q9,a,b,c,d,a\r\n");
        maker->DiskChanges().Look();
        QVERIFY(maker->DiskChanges().isVisibleTo(maker.get()));
        QCOMPARE(RoleOf(&maker->DiskChanges()), QAccessible::AlertMessage);
        QVERIFY(Read(&maker->DiskChanges()).contains(QStringLiteral("data.txt")));
    }

    // The selection and greyed text keep 4.5:1 on the default palette and
    // on desktop palettes that miss it.
    void theMakersColoursRead_data() {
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
        QFETCH(QString, highlight);
        QFETCH(QString, highlightedText);
        QFETCH(QString, text);
        QFETCH(QString, base);
        const QPalette before = QApplication::palette();
        if (!highlight.isEmpty()) {
            QPalette desktop = before;
            desktop.setColor(QPalette::Highlight, QColor(highlight));
            desktop.setColor(QPalette::HighlightedText, QColor(highlightedText));
            desktop.setColor(QPalette::Text, QColor(text));
            desktop.setColor(QPalette::Base, QColor(base));
            QApplication::setPalette(desktop);
        }
        auto maker = Maker();
        const QPalette shown = maker->Table()->palette();
        QApplication::setPalette(before);
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            QVERIFY(verakel::Contrast(shown.color(group, QPalette::Highlight),
                                      shown.color(group, QPalette::HighlightedText)) >= 4.5);
        }
        const QColor muted = verakel::MutedText(shown);
        QVERIFY(verakel::Contrast(muted, shown.color(QPalette::Base)) >= 4.5);
        QVERIFY(muted != shown.color(QPalette::Text));  // still greyed
    }
};

QTEST_MAIN(MakerAccessTest)
#include "maker_access_test.moc"

// What the maker's tests share: a maker window driven offscreen, quiz
// folders made from the template, and what the game reads back.
#pragma once

#include <sys/resource.h>

#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>
#include <csignal>

#include "folder_probes.h"
#include "maker_window.h"
#include "picture_file.h"
#include "question_bank.h"
#include "quiz_file.h"

namespace maker_testing {

// Every file of a folder with a hash of its bytes.
inline QMap<QString, QByteArray> Fingerprint(const QString& folder) {
    // Keyed by file name, so comparing two fingerprints catches a file added, removed or changed;
    // subfolders are not listed, so only top-level files count.
    QMap<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
        QFile file(folder + u'/' + name);
        file.open(QIODevice::ReadOnly);
        files[name] = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    }
    return files;
}

// Copies the top-level files only; QFile::copy will not overwrite, so a file already at the
// destination keeps its bytes.
inline void CopyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    for (const QString& name : QDir(from).entryList(QDir::Files)) {
        QFile::copy(from + u'/' + name, to + u'/' + name);
    }
}

// The game's readers take std::string paths, so the path goes through the file-system encoding
// that QFile uses.
inline std::string Local(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// Truncate lets a shorter bank fully replace a longer one instead of leaving its tail behind.
inline void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
}

inline QByteArray Contents(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Loads the quiz with the game's own loader and asks for records 1 through QuestionCount, so
// element 0 of the result holds question 1.
inline std::vector<verakel::QuestionRecord> GameReads(const verakel::QuizFolder& quiz) {
    verakel::QuestionBank bank;
    verakel::LoadQuestionBank(quiz, bank);
    std::vector<verakel::QuestionRecord> records;
    for (int n = 1; n <= bank.QuestionCount; ++n) {
        records.push_back(bank.Record(n));
    }
    return records;
}

inline std::vector<verakel::QuestionRecord> GameReads(const QString& folder) {
    return GameReads(verakel::QuizFolder(Local(folder)));
}

// The maker windows of a test and the quiz folders they edit.
class MakerFixture : public QObject {
  protected:
    // QtTest runs every test slot on one fixture object, so this folder and the quizzes in it last
    // the whole run; each test names its quiz folder apart.
    QTemporaryDir scratch_;
    // Every message the makers tell, in order; tests clear it just before the step whose messages
    // they check.
    QStringList said_;

    std::unique_ptr<verakel::MakerWindow> Maker() {
        auto maker =
            std::make_unique<verakel::MakerWindow>(verakel::MakerPaths{VERAKEL_TEMPLATE, ""});
        // The lambda captures this, so a maker must not outlive the fixture.
        maker->tell = [this](const QString& message) { said_ << message; };
        return maker;
    }
    QString Quiz(const QString& name, const QByteArray& bank = {}) {
        const QString folder = scratch_.filePath(name);
        CopyFolder(QStringLiteral(VERAKEL_TEMPLATE), folder);
        // With no bank the template's own data.txt stays; otherwise it is overwritten after the
        // copy.
        if (!bank.isEmpty()) {
            Write(folder + QStringLiteral("/data.txt"), bank);
        }
        return folder;
    }
    static void Type(verakel::MakerWindow& maker, int row, int column, const QVariant& value) {
        verakel::QuestionModel* model = maker.Model();
        // Goes through the model in the edit role, as a committed edit would; a failing QVERIFY
        // here returns from this helper only, with the test marked failed.
        QVERIFY(model->setData(model->index(row, column), value, Qt::EditRole));
    }
    // Opens a cell's editor as a double click does and types into it, or
    // picks a right answer, without pressing Enter.
    static void StartEditing(verakel::MakerWindow& maker, int row, int column,
                             const QString& typed) {
        QTableView* table = maker.Table();
        const QModelIndex cell = maker.Model()->index(row, column);
        table->setCurrentIndex(cell);
        table->edit(cell);
        QWidget* editor = table->indexWidget(cell);
        QVERIFY(editor != nullptr);
        // An answer cell edits with a combo box, so typed is read as the item index; any other
        // cell is a line edit whose text is selected so that the keys replace it.
        if (auto* box = qobject_cast<QComboBox*>(editor)) {
            box->setCurrentIndex(typed.toInt());
        } else {
            qobject_cast<QLineEdit*>(editor)->selectAll();
            QTest::keyClicks(editor, typed);
        }
    }
};

}  // namespace maker_testing

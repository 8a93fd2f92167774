/*
 * Builds the page shown while no quiz is open. It is a centred column with a title, three buttons
 * that emit NewQuiz, OpenQuiz and Import, a list of recent quizzes that emits OpenFolder with each
 * item's stored folder, and a line on where new quizzes are kept. ShowRecent fills that list,
 * counting each quiz's questions with QuestionsIn and marking those with a recovery file.
 * showEvent hands the focus to the first button when the focus lies outside the page.
 */
#include "start_page.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QPushButton>

#include "maker_support.h"
#include "question_bank.h"
#include "quiz_error.h"
#include "quiz_file.h"
#include "quiz_formats.h"
#include "quiz_recovery.h"

namespace verakel {

namespace {

// Counting the questions reads no more of a quiz than this.
constexpr std::size_t kMostCountedBytes = std::size_t{4} << 20;

// Adds one way in: a button and, under it, its explanation as a wrapped label indented 12 pixels.
// The same text is also the button's tooltip.
QPushButton* Way(const QString& icon, const QString& text, const QString& why, QWidget* parent,
                 QBoxLayout* layout) {
    auto* button = new QPushButton(QIcon::fromTheme(icon), text, parent);
    button->setToolTip(why);
    button->setAutoDefault(true);  // Enter presses the way that has the focus
    button->setMinimumHeight(36);
    layout->addWidget(button);
    auto* words = new QLabel(why, parent);
    words->setWordWrap(true);
    words->setContentsMargins(12, 0, 0, 8);
    layout->addWidget(words);
    return button;
}

}  // namespace

QString QuestionsIn(const QString& place) {
    const QFileInfo info(place);
    // A place is either a packed quiz file or a quiz folder; anything else, such as a folder
    // deleted since, is reported as gone.
    const bool packed = IsQuizFile(Local(place)) && info.isFile();
    if (!packed && !info.isDir()) {
        return StartPage::tr("not there any more");
    }
    // The bank is read with a limit of kMostCountedBytes (4 MiB). A QuizError from reading or
    // parsing is shown as an unreadable data.txt.
    try {
        const QuizFile file =
            packed ? ReadBankOfQuizFile(Local(place), kMostCountedBytes)
                   : ReadQuizFile(QuizFolder(Local(place)).BankPath(), kMostCountedBytes);
        QuestionBank bank;
        ParseQuestionBank(file.bytes, file.path, bank);
        // %n picks the plural form for the count, as in "20 questions".
        return StartPage::tr("%n question(s)", nullptr, bank.QuestionCount);
    } catch (const QuizError&) {
        return StartPage::tr("the game cannot read its data.txt");
    }
}

StartPage::StartPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("StartPage"));
    auto* outer = new QHBoxLayout(this);
    // Stretches of 1 on each side of a column of weight 4 keep the column at about two thirds of
    // the width (4 of 6 parts).
    outer->addStretch(1);
    auto* column = new QVBoxLayout;
    outer->addLayout(column, 4);
    outer->addStretch(1);
    column->addStretch(1);
    auto* title = new QLabel(tr("Verakel Quiz Maker"), this);
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    title->setFont(big);
    column->addWidget(title);
    auto* intro = new QLabel(tr("Quizzes for the Verakel game: questions with four choices, a "
                                "picture each, and sounds. Choose how to begin."),
                             this);
    intro->setWordWrap(true);
    column->addWidget(intro);
    column->addSpacing(12);
    // Each readable format's translated name, once, skipping formats with the .txt extension, for
    // the import button's explanation.
    QStringList formats;
    for (const QuizFormat& format : kQuizFormats) {
        const QString name = QCoreApplication::translate("QuizFormats", format.name);
        if (format.read && format.extension != ".txt" && !formats.contains(name)) {
            formats << name;
        }
    }
    QPushButton* first = Way(QStringLiteral("document-new"), tr("&New quiz…"),
                             tr("A new quiz folder with two example questions to change, the "
                                "welcome and closing pictures and the sounds."),
                             this, column);
    connect(first, &QPushButton::clicked, this, &StartPage::NewQuiz);
    setFocusProxy(first);  // the page, given the focus, gives it to its first way in
    connect(Way(QStringLiteral("document-open"), tr("&Open a quiz…"),
                tr("A quiz file (.verakel), a quiz folder, or its data.txt."), this, column),
            &QPushButton::clicked, this, &StartPage::OpenQuiz);
    connect(
        Way(QStringLiteral("document-import"), tr("&Import a test, spreadsheet or Moodle file…"),
            tr("Made in another program: %1.").arg(formats.join(QStringLiteral(", "))), this,
            column),
        &QPushButton::clicked, this, &StartPage::Import);
    column->addSpacing(12);
    auto* recentTitle = new QLabel(tr("&Recent quizzes:"), this);
    column->addWidget(recentTitle);
    recent_ = new QListWidget(this);
    recent_->setObjectName(QStringLiteral("RecentQuizzes"));
    recent_->setAccessibleName(tr("Recent quizzes"));
    recentTitle->setBuddy(recent_);
    column->addWidget(recent_, 1);
    noRecent_ = new QLabel(tr("None yet: the quizzes you open show here."), this);
    column->addWidget(noRecent_);
    // Each item keeps its full folder in Qt::UserRole; its text is only for showing.
    connect(recent_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        emit OpenFolder(item->data(Qt::UserRole).toString());
    });
    auto* kept = new QLabel(tr("New quizzes are kept in %1, each in a folder of its own. To give "
                               "a quiz to pupils, choose Quiz → Share with pupils: it becomes "
                               "one file that plays with a double-click.")
                                .arg(QDir::toNativeSeparators(DocumentsFolder())),
                            this);
    kept->setWordWrap(true);
    column->addWidget(kept);
    column->addStretch(1);
}

void StartPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Shown with the focus nowhere in it (the window just opened, a quiz
    // just closed): its first way in takes it, so that Enter begins.
    const QWidget* focused = window()->focusWidget();
    // Takes the focus only when it is nowhere in the page, so a widget inside the page that
    // already has it keeps it.
    if (focused == nullptr || !isAncestorOf(focused)) {
        setFocus(Qt::OtherFocusReason);
    }
}

void StartPage::ShowRecent(const QStringList& folders) {
    recent_->clear();
    for (const QString& folder : folders) {
        // Each entry reads as name, then count: a folder History with 20 questions shows as
        // "History — 20 questions". QuestionsIn reads each quiz, so filling the list costs one
        // read per folder.
        QString shown = tr("%1 — %2").arg(QFileInfo(folder).fileName(), QuestionsIn(folder));
        if (QFileInfo::exists(Q(RecoveryFileOf(Local(folder))))) {
            shown += tr(" — with edits never saved, to recover");
        }
        auto* item = new QListWidgetItem(shown, recent_);
        item->setData(Qt::UserRole, folder);
        item->setToolTip(QDir::toNativeSeparators(folder));
    }
    // An empty list is replaced by the none-yet label. Otherwise the first, most recent, entry
    // becomes current, so the list has a selection from the start.
    recent_->setVisible(!folders.isEmpty());
    noRecent_->setVisible(folders.isEmpty());
    if (!folders.isEmpty()) {
        recent_->setCurrentRow(0);
    }
}

}  // namespace verakel

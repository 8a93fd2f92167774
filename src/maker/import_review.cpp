/*
 * Shows what an import found before anything joins the quiz. The constructor stacks a headline and
 * the mark-way row from AddWays. Below them come the tree of questions from AddQuestions, the
 * import's report when there is one, the destination row from AddDestinations, and the buttons.
 * Taken reads each top-level item's tick by its index into questions_, so tree rows and questions_
 * keep one order. Choosing another way in the combo records it and closes the dialog as rejected.
 * The caller tells this from a cancel by a non-empty ReadAgainWith.
 */
#include "import_review.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "document.h"
#include "maker_support.h"

namespace verakel {

namespace {

// Thumbnail height in pixels; the tree's icons are 4/3 as wide, 64 by 48.
constexpr int kThumbnailHeight = 48;

// Only GIF bytes are tried; no bytes, or bytes that do not decode, give an empty icon.
QIcon Thumbnail(const PictureSource& picture) {
    QImage image;
    if (picture.bytes) {
        image.loadFromData(reinterpret_cast<const uchar*>(picture.bytes->data()),
                           static_cast<int>(picture.bytes->size()), "GIF");
    }
    return image.isNull() ? QIcon()
                          : QIcon(QPixmap::fromImage(image.scaledToHeight(kThumbnailHeight)));
}

}  // namespace

ImportReview::ImportReview(const QString& source, std::vector<MakerQuestion> questions,
                           const QStringList& report, const ImportFindings& findings,
                           QWidget* parent)
    : QDialog(parent), questions_(std::move(questions)) {
    setObjectName(QStringLiteral("ImportReview"));
    setWindowTitle(tr("Import %1").arg(QFileInfo(source).fileName()));
    auto* layout = new QVBoxLayout(this);
    // The review is undecided when no way was chosen yet at least two were seen; the headline then
    // asks for a choice instead of counting.
    const bool undecided = findings.markWay.empty() && findings.markWays.size() >= 2;
    auto* found = new QLabel(
        undecided ? tr("The document marks its right answers in two ways. Choose below how you "
                       "marked them, and it is read again.")
                  : tr("%n question(s) found. The ticked ones join the quiz; the right choice is "
                       "marked ✓.",
                       nullptr, static_cast<int>(questions_.size())),
        this);
    found->setWordWrap(true);
    layout->addWidget(found);
    // AddWays and AddDestinations add their rows through this->layout(), so they run after it is
    // set. They run in this order so the ways sit above the tree and the destinations below the
    // report.
    AddWays(findings);
    tree_ = new QTreeWidget(this);
    tree_->setObjectName(QStringLiteral("FoundQuestions"));
    tree_->setAccessibleName(tr("Questions found"));
    tree_->setHeaderHidden(true);
    tree_->setIconSize(QSize(kThumbnailHeight * 4 / 3, kThumbnailHeight));
    found->setBuddy(tree_);
    AddQuestions(findings.numbers);
    layout->addWidget(tree_, 3);
    if (!report.isEmpty()) {
        auto* said = new QLabel(tr("What the import says, what it left out, and the lines it "
                                   "did not read:"),
                                this);
        said->setWordWrap(true);
        layout->addWidget(said);
        auto* lines = new QPlainTextEdit(report.join(u'\n'), this);
        lines->setObjectName(QStringLiteral("ImportReport"));
        lines->setAccessibleName(tr("What the import says"));
        lines->setReadOnly(true);
        said->setBuddy(lines);
        layout->addWidget(lines, 1);
    }
    AddDestinations(findings.quizOpen);
    auto* buttons = new QDialogButtonBox(this);
    // Both buttons accept. "Take all" also ticks every question when clicked, so Taken then
    // returns them all.
    QPushButton* all = buttons->addButton(tr("Take &all"), QDialogButtonBox::AcceptRole);
    QPushButton* ticked = buttons->addButton(tr("Take the &ticked"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(all, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < tree_->topLevelItemCount(); ++i) {
            Tick(i, true);
        }
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Enter takes the ticked questions.
    ticked->setDefault(true);
    layout->addWidget(buttons);
    resize(720, 600);
}

void ImportReview::AddQuestions(const std::vector<std::string>& numbers) {
    for (std::size_t i = 0; i < questions_.size(); ++i) {
        const MakerQuestion& question = questions_[i];
        // Numbered as the document numbers it, so that a note about
        // "question 7" names this one.
        const QString number =
            i < numbers.size() ? QString::fromStdString(numbers[i]) : QString::number(i + 1);
        // When the document gave fewer numbers, the place is used, 1-based; the question at index
        // 4 shows as 5.
        auto* item = new QTreeWidgetItem(
            tree_, {QStringLiteral("%1. %2").arg(number, QString::fromStdString(question.text))});
        item->setCheckState(0, Qt::Checked);
        item->setIcon(0, Thumbnail(question.picture));
        // The four choices are lettered A to D. Only the one whose index equals right is marked
        // and bold, so a right outside 0 to 3 marks none.
        for (int c = 0; c < 4; ++c) {
            const bool right = c == question.right;
            auto* choice = new QTreeWidgetItem(
                item,
                {QStringLiteral("%1) %2%3")
                     .arg(QChar(u'A' + c))
                     .arg(QString::fromStdString(question.choices[static_cast<std::size_t>(c)]),
                          right ? QStringLiteral("  ✓ ") + tr("right") : QString())});
            QFont font = choice->font(0);
            font.setBold(right);
            choice->setFont(0, font);
        }
        // Expanded, so the choices show without a click.
        item->setExpanded(true);
    }
}

void ImportReview::AddWays(const ImportFindings& findings) {
    // No row at all when the import saw no way of marking.
    if (findings.markWays.empty()) {
        return;
    }
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(tr("Right answers are &marked:"), this);
    ways_ = new QComboBox(this);
    ways_->setObjectName(QStringLiteral("MarkedBy"));
    label->setBuddy(ways_);
    if (findings.markWay.empty()) {
        // The placeholder's data is empty, and the activated handler ignores empty data, so
        // choosing it reads nothing again.
        ways_->addItem(tr("not decided: the document marks them in two ways"), QString());
    }
    for (const auto& [name, count] : findings.markWays) {
        ways_->addItem(
            tr("%1 (%n question(s))", nullptr, count).arg(Q(MarkWayWords(MarkWayNamed(name)))),
            Q(name));
        // The chosen way is selected; with none chosen, the placeholder at index 0 stays current.
        if (name == findings.markWay) {
            ways_->setCurrentIndex(ways_->count() - 1);
        }
    }
    // activated comes only from the user's choice, not from setCurrentIndex above, so building the
    // box reads nothing again.
    connect(ways_, &QComboBox::activated, this, [this](int index) {
        const std::string way = ways_->itemData(index).toString().toStdString();
        if (!way.empty()) {
            ReadAgainMarkedBy(way);
        }
    });
    row->addWidget(label);
    row->addWidget(ways_, 1);
    static_cast<QBoxLayout*>(this->layout())->addLayout(row);
}

void ImportReview::AddDestinations(bool quizOpen) {
    // The group is made even without an open quiz, so Where and SetWhere can always ask it. With
    // no buttons, checkedId is -1 and Where gives Add.
    destinations_ = new QButtonGroup(this);
    if (!quizOpen) {
        return;
    }
    auto* row = new QHBoxLayout;
    const std::pair<Destination, QString> kChoices[] = {
        {Destination::Add, tr("A&dd them to the open quiz")},
        {Destination::Replace, tr("&Replace the open quiz's questions")},
        {Destination::NewQuiz, tr("Make a &new quiz of them")}};
    for (const auto& [where, words] : kChoices) {
        auto* button = new QRadioButton(words, this);
        // Each button's id is its Destination value, which Where casts back.
        destinations_->addButton(button, static_cast<int>(where));
        row->addWidget(button);
    }
    destinations_->button(static_cast<int>(Destination::Add))->setChecked(true);
    static_cast<QBoxLayout*>(this->layout())->addLayout(row);
}

ImportReview::Destination ImportReview::Where() const {
    const int checked = destinations_->checkedId();
    return checked < 0 ? Destination::Add : static_cast<Destination>(checked);
}

void ImportReview::SetWhere(Destination where) {
    if (QAbstractButton* button = destinations_->button(static_cast<int>(where))) {
        button->setChecked(true);
    }
}

void ImportReview::ReadAgainMarkedBy(const std::string& way) {
    readAgainWith_ = way;
    // Closing as rejected keeps the caller from taking questions; the stored way tells it to read
    // the file again.
    done(QDialog::Rejected);
}

void ImportReview::Tick(int question, bool ticked) {
    // topLevelItem gives null for a place out of range, so such a call does nothing.
    if (QTreeWidgetItem* item = tree_->topLevelItem(question)) {
        item->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
    }
}

std::vector<MakerQuestion> ImportReview::Taken() const {
    std::vector<MakerQuestion> taken;
    for (int i = 0; i < tree_->topLevelItemCount(); ++i) {
        if (tree_->topLevelItem(i)->checkState(0) == Qt::Checked) {
            // Index i of the tree is index i of questions_, since AddQuestions adds one top item
            // per question in order.
            taken.push_back(questions_[static_cast<std::size_t>(i)]);
        }
    }
    return taken;
}

}  // namespace verakel

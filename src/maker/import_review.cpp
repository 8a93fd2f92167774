#include "import_review.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "maker_support.h"

namespace verakel {

namespace {

constexpr int kThumbnailHeight = 48;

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
                           const QStringList& report, QWidget* parent)
    : QDialog(parent), questions_(std::move(questions)) {
    setObjectName(QStringLiteral("ImportReview"));
    setWindowTitle(tr("Import %1").arg(QFileInfo(source).fileName()));
    auto* layout = new QVBoxLayout(this);
    auto* found = new QLabel(
        tr("%n question(s) found. The ticked ones join the quiz; the right choice is marked ✓.",
           nullptr, static_cast<int>(questions_.size())),
        this);
    found->setWordWrap(true);
    layout->addWidget(found);
    tree_ = new QTreeWidget(this);
    tree_->setObjectName(QStringLiteral("FoundQuestions"));
    tree_->setAccessibleName(tr("Questions found"));
    tree_->setHeaderHidden(true);
    tree_->setIconSize(QSize(kThumbnailHeight * 4 / 3, kThumbnailHeight));
    found->setBuddy(tree_);
    for (std::size_t i = 0; i < questions_.size(); ++i) {
        const MakerQuestion& question = questions_[i];
        auto* item = new QTreeWidgetItem(
            tree_,
            {QStringLiteral("%1. %2").arg(i + 1).arg(QString::fromStdString(question.text))});
        item->setCheckState(0, Qt::Checked);
        item->setIcon(0, Thumbnail(question.picture));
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
        item->setExpanded(true);
    }
    layout->addWidget(tree_, 3);
    if (!report.isEmpty()) {
        auto* said = new QLabel(tr("What the import says, and what it left out:"), this);
        layout->addWidget(said);
        auto* lines = new QPlainTextEdit(report.join(u'\n'), this);
        lines->setObjectName(QStringLiteral("ImportReport"));
        lines->setAccessibleName(tr("What the import says"));
        lines->setReadOnly(true);
        said->setBuddy(lines);
        layout->addWidget(lines, 1);
    }
    auto* buttons = new QDialogButtonBox(this);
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
    ticked->setDefault(true);
    layout->addWidget(buttons);
    resize(720, 560);
}

void ImportReview::Tick(int question, bool ticked) {
    if (QTreeWidgetItem* item = tree_->topLevelItem(question)) {
        item->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
    }
}

std::vector<MakerQuestion> ImportReview::Taken() const {
    std::vector<MakerQuestion> taken;
    for (int i = 0; i < tree_->topLevelItemCount(); ++i) {
        if (tree_->topLevelItem(i)->checkState(0) == Qt::Checked) {
            taken.push_back(questions_[static_cast<std::size_t>(i)]);
        }
    }
    return taken;
}

}  // namespace verakel

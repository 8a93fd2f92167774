// The maker's findings: the checker's report on the quiz as the grid holds
// it, shown beside the grid, and the mends it offers, one or all as one
// step.
#include "findings_panel.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <algorithm>
#include <map>

#include "folder_probes.h"
#include "maker_support.h"
#include "picture_gif.h"
#include "question_model.h"
#include "quiz_document.h"
#include "quiz_error.h"

namespace verakel {

namespace {

// The findings' list asks for no more height than its least, so that on a
// small screen the side panel fits with Mend in view; it takes what room
// is left over.
class FindingsList : public QListWidget {
  public:
    using QListWidget::QListWidget;
    QSize sizeHint() const override { return {QListWidget::sizeHint().width(), minimumHeight()}; }
};

}  // namespace

FindingsPanel::FindingsPanel(MakerContext& context, QWidget* parent)
    : QWidget(parent), context_(context), gridChecker_(this, [this] {
          // Pictures judged off the window's thread: the findings take them in.
          stale_ = true;
          context_.Guard([this] { Fresh(); });
      }) {
    recheck_.setSingleShot(true);
    recheck_.setInterval(kRecheckPauseMs);
    connect(&recheck_, &QTimer::timeout, this, [this] { context_.Guard([this] { Fresh(); }); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(tr("What the checker &finds:"), this);
    layout->addWidget(title);
    news_ = new NewsLine(this);
    news_->setObjectName(QStringLiteral("FindingsNews"));
    layout->addWidget(news_);
    list_ = new FindingsList(this);
    list_->setObjectName(QStringLiteral("Findings"));
    list_->setAccessibleName(tr("Findings"));
    list_->setWordWrap(true);
    list_->setMinimumHeight(80);
    title->setBuddy(list_);
    layout->addWidget(list_, 1);
    auto* buttons = new QHBoxLayout;
    mend_ = new QPushButton(tr("&Mend"), this);
    mend_->setObjectName(QStringLiteral("Mend"));
    mend_->setToolTip(tr("Mends the finding chosen above, as one step you can undo"));
    mend_->setEnabled(false);
    mendAll_ = new QPushButton(tr("Mend &all"), this);
    mendAll_->setObjectName(QStringLiteral("MendAll"));
    mendAll_->setToolTip(tr("Mends every finding that can be mended, as one step you can undo"));
    mendAll_->setEnabled(false);
    buttons->addWidget(mend_);
    buttons->addWidget(mendAll_);
    layout->addLayout(buttons);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        context_.Guard([this, row] {
            mend_->setEnabled(row >= 0 && list_->item(row)->data(Qt::UserRole + 1).toBool());
            const int question = row >= 0 ? list_->item(row)->data(Qt::UserRole + 2).toInt() : 0;
            if (question > 0 && showQuestion) {
                showQuestion(question - 1);
            }
        });
    });
    connect(mend_, &QPushButton::clicked, this, Guarded(context_, [this] {
                if (QListWidgetItem* item = list_->currentItem()) {
                    Mend(static_cast<std::size_t>(item->data(Qt::UserRole).toInt()));
                }
            }));
    connect(mendAll_, &QPushButton::clicked, this, Guarded(context_, [this] { MendAll(); }));
}

void FindingsPanel::Recheck() {
    // After the window has shown, and once typing pauses: reading every
    // new picture as the game does takes longer than a keystroke should.
    stale_ = true;
    recheck_.start();
}

void FindingsPanel::RecheckFile() {
    fileForm_.reset();
    mended_.clear();
    Recheck();
}

const QuizReport& FindingsPanel::Report() {
    // A report whose findings are being mended stays as it is until the
    // checker looks again, so that its findings keep their places.
    if (mended_.empty()) {
        Fresh();
    }
    return report_;
}

namespace {

// The findings only the file's own form shows (its separators, its
// encoding, its quotes), which the grid's texts no longer carry: they
// stand until the maker writes the file anew.
bool OfTheFilesForm(FindingKind kind) {
    switch (kind) {
        case FindingKind::Utf16WithoutMark:
        case FindingKind::MixedEncoding:
        case FindingKind::Separator:
        case FindingKind::FieldCount:
        case FindingKind::TrailingComma:
        case FindingKind::TextAfterQuote:
        case FindingKind::TypographicQuotes:
            return true;
        default:
            return false;
    }
}

}  // namespace

void FindingsPanel::Fresh() {
    QuizDocument* document = context_.Document();
    if (!stale_ || document == nullptr) {
        return;
    }
    stale_ = false;
    recheck_.stop();
    if (!fileForm_) {
        // The file's form needs its data.txt alone: pictures and cues are
        // the grid's look's.
        fileForm_.emplace();
        QuizProbes probes = GameProbes(document->Folder());
        probes.picture = [](const std::string&) { return PictureInfo{FileState::Missing}; };
        probes.cue = [](std::string_view) { return CueInfo{FileState::Missing}; };
        for (QuizFinding& finding : CheckQuiz(document->Folder(), probes).findings) {
            if (OfTheFilesForm(finding.kind)) {
                fileForm_->push_back(std::move(finding));
            }
        }
    }
    // The quiz as the grid holds it, what the next save writes, and what
    // the file's form says until then.
    report_ = gridChecker_.Check(*document);
    report_.findings.insert(report_.findings.begin(), fileForm_->begin(), fileForm_->end());
    for (QuizFinding& finding : report_.findings) {
        finding.message = document->AsShown(std::move(finding.message));
    }
    // A picture the maker could not open is named with why, and kept.
    const std::vector<MakerQuestion>& questions = document->State().questions;
    for (std::size_t i = 0; i < questions.size(); ++i) {
        const auto& kept = questions[i].picture.kept;
        if (!kept) {
            continue;
        }
        const int number = static_cast<int>(i) + 1;
        const std::string message =
            Utf8(tr("%1 cannot be opened (%2): it is kept as it is")
                     .arg(Q(QuestionPictureName(static_cast<Int16>(number))), Q(kept->why)));
        const auto said = std::find_if(
            report_.findings.begin(), report_.findings.end(), [number](const QuizFinding& f) {
                return f.question == number && f.kind == FindingKind::PictureUnreadable;
            });
        if (said != report_.findings.end()) {
            said->message = message;
        } else {
            report_.findings.push_back(Finding(FindingKind::PictureUnreadable, 0, number, message));
        }
    }
    mended_.clear();
    Show();
}

void FindingsPanel::Show() {
    QStringList before;
    for (int row = 0; row < list_->count(); ++row) {
        before << list_->item(row)->text();
    }
    list_->clear();
    mendAll_->setEnabled(std::any_of(report_.findings.begin(), report_.findings.end(),
                                     [](const QuizFinding& f) { return Mendable(f.kind); }));
    QStringList now;
    QStringList fresh;
    for (std::size_t i = 0; i < report_.findings.size(); ++i) {
        const QuizFinding& finding = report_.findings[i];
        const bool mendable = Mendable(finding.kind);
        QString text = finding.question > 0 ? tr("Question %1: ").arg(finding.question) : QString();
        text += Q(SeverityWord(finding.severity)) + QStringLiteral(": ") + Q(finding.message);
        if (mendable) {
            text += tr(" [can be mended]");
        }
        auto* item = new QListWidgetItem(text, list_);
        item->setData(Qt::UserRole, static_cast<int>(i));
        item->setData(Qt::UserRole + 1, mendable);
        item->setData(Qt::UserRole + 2, finding.question);
        now << text;
        if (!before.contains(text)) {
            fresh << text;
        }
    }
    // What the checker finds anew is told as it comes, the first in full;
    // a look that finds the same leaves the news as it was.
    if (now == before) {
        return;
    }
    if (fresh.isEmpty()) {
        news_->Tell({});
    } else {
        news_->Tell(tr("%n new finding(s).", nullptr, static_cast<int>(fresh.size())),
                    fresh.first());
    }
}

MendResult FindingsPanel::MendOn(std::size_t index, const QuizState& state) {
    const QuizFinding& finding = report_.findings[index];
    // The finding's question as the grid has it now: a removed header row
    // moves every question up by one.
    int shift = 0;
    for (const int done : mended_) {
        shift += report_.findings[static_cast<std::size_t>(done)].kind == FindingKind::HeaderRow;
    }
    const int row = finding.question - 1 - shift;
    return MendFinding(finding, finding.kind == FindingKind::TypographicQuotes ? kNoRow : row,
                       state, [this](int question) { return PhotoOf(question); });
}

void FindingsPanel::MarkMended(std::size_t index) {
    mended_.insert(static_cast<int>(index));
    if (QListWidgetItem* item = list_->item(static_cast<int>(index))) {
        item->setData(Qt::UserRole + 1, false);
        item->setText(tr("Mended (save to keep it): ") +
                      item->text().remove(tr(" [can be mended]")));
        item->setForeground(MutedText(list_->palette()));
    }
    mendAll_->setEnabled(std::any_of(
        report_.findings.begin(), report_.findings.end(), [this](const QuizFinding& finding) {
            const auto at = static_cast<int>(&finding - report_.findings.data());
            return Mendable(finding.kind) && mended_.count(at) == 0;
        }));
}

bool FindingsPanel::Mend(std::size_t index) {
    Report();
    QuizDocument* document = context_.Document();
    if (index >= report_.findings.size() || document == nullptr ||
        mended_.count(static_cast<int>(index))) {
        return false;
    }
    const QuizFinding& finding = report_.findings[index];
    const MendResult result = MendOn(index, document->State());
    if (!result.state) {
        if (!result.why.empty()) {
            context_.SayFailure(Q(result.why));
        }
        return false;
    }
    MarkMended(index);
    // The mend's own words name the step: "Undo: write the right answer as ...".
    context_.Model()->Change(*result.state,
                             QCoreApplication::translate("FindingKinds", RowOf(finding.kind).mend));
    return true;
}

bool FindingsPanel::MendAll() {
    QuizDocument* document = context_.Document();
    if (document == nullptr) {
        return false;
    }
    Report();
    QuizState state = document->State();
    std::map<FindingKind, int> done;
    QStringList cannot;
    for (std::size_t i = 0; i < report_.findings.size(); ++i) {
        const FindingKind kind = report_.findings[i].kind;
        if (!Mendable(kind) || mended_.count(static_cast<int>(i)) > 0) {
            continue;
        }
        MendResult result = MendOn(i, state);
        if (result.state) {
            state = std::move(*result.state);
            MarkMended(i);
            ++done[kind];
        } else if (!result.why.empty()) {
            cannot << Q(result.why);
        }
    }
    if (done.empty()) {
        context_.Say(cannot.isEmpty()
                         ? tr("Nothing here can be mended: the findings left need you.")
                         : cannot.join(u'\n'));
        return false;
    }
    context_.Model()->Change(std::move(state), tr("mend all that can be mended"));
    QStringList lines;
    for (const auto& [kind, count] : done) {
        lines << tr("%n time(s): %1", nullptr, count)
                     .arg(QCoreApplication::translate("FindingKinds", RowOf(kind).mend));
    }
    context_.Say(tr("Mended, as one step that Undo takes back:") + u'\n' + lines.join(u'\n') +
                 (cannot.isEmpty() ? QString() : u'\n' + cannot.join(u'\n')));
    return true;
}

PhotoGif FindingsPanel::PhotoOf(int question) const {
    const QuizFolder& folder = context_.Document()->Folder();
    for (const std::string& name : folder.FileNames()) {
        for (const std::string_view extension : kPhotoExtensions) {
            if (PictureQuestion(name, extension) == question) {
                const GifResult gif =
                    PictureAsGif(folder.Read(name, QuizDocument::kMostPictureBytes).bytes);
                return {gif.gif,
                        gif.gif.empty()
                            ? Utf8(tr("%1 cannot be converted: %2").arg(Q(name), Q(gif.error)))
                            : std::string()};
            }
        }
    }
    return {};
}

}  // namespace verakel

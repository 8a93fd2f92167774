// The maker's findings: the checker's report on the quiz as saved, shown
// beside the grid, and the mends it offers, one or all as one step.
#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <map>

#include "folder_probes.h"
#include "maker_support.h"
#include "maker_window.h"
#include "quiz_mends.h"

namespace verakel {

void MakerWindow::Recheck() {
    // After the window has shown, and once typing pauses: reading every
    // new picture as the game does takes longer than a keystroke should.
    reportStale_ = true;
    recheck_.start();
}

void MakerWindow::RecheckFile() {
    fileForm_.reset();
    mended_.clear();
    Recheck();
}

const QuizReport& MakerWindow::Report() {
    // A report whose findings are being mended stays as it is until the
    // checker looks again, so that its findings keep their places.
    if (mended_.empty()) {
        FreshReport();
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

void MakerWindow::FreshReport() {
    if (!reportStale_ || !document_) {
        return;
    }
    reportStale_ = false;
    recheck_.stop();
    if (!fileForm_) {
        // The file's form needs its data.txt alone: pictures and cues are
        // the grid's look's.
        fileForm_.emplace();
        QuizProbes probes = GameProbes(document_->Folder());
        probes.picture = [](const std::string&) { return PictureInfo{FileState::Missing}; };
        probes.cue = [](std::string_view) { return CueInfo{FileState::Missing}; };
        for (QuizFinding& finding : CheckQuiz(document_->Folder(), probes).findings) {
            if (OfTheFilesForm(finding.kind)) {
                fileForm_->push_back(std::move(finding));
            }
        }
    }
    // The quiz as the grid holds it, what the next save writes, and what
    // the file's form says until then.
    report_ = gridChecker_.Check(*document_);
    report_.findings.insert(report_.findings.begin(), fileForm_->begin(), fileForm_->end());
    for (QuizFinding& finding : report_.findings) {
        finding.message = document_->AsShown(std::move(finding.message));
    }
    // A picture the maker could not open is named with why, and kept.
    const std::vector<MakerQuestion>& questions = document_->State().questions;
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
    ShowReport();
}

void MakerWindow::ShowReport() {
    QStringList before;
    for (int row = 0; row < findings_->count(); ++row) {
        before << findings_->item(row)->text();
    }
    findings_->clear();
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
        auto* item = new QListWidgetItem(text, findings_);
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

MendResult MakerWindow::MendOn(std::size_t index, const QuizState& state) {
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

void MakerWindow::MarkMended(std::size_t index) {
    mended_.insert(static_cast<int>(index));
    if (QListWidgetItem* item = findings_->item(static_cast<int>(index))) {
        item->setData(Qt::UserRole + 1, false);
        item->setText(tr("Mended (save to keep it): ") +
                      item->text().remove(tr(" [can be mended]")));
        item->setForeground(MutedText(findings_->palette()));
    }
    mendAll_->setEnabled(std::any_of(
        report_.findings.begin(), report_.findings.end(), [this](const QuizFinding& finding) {
            const auto at = static_cast<int>(&finding - report_.findings.data());
            return Mendable(finding.kind) && mended_.count(at) == 0;
        }));
}

bool MakerWindow::Mend(std::size_t index) {
    Report();
    if (index >= report_.findings.size() || !document_ || mended_.count(static_cast<int>(index))) {
        return false;
    }
    const QuizFinding& finding = report_.findings[index];
    const MendResult result = MendOn(index, document_->State());
    if (!result.state) {
        if (!result.why.empty()) {
            SayFailure(Q(result.why));
        }
        return false;
    }
    MarkMended(index);
    // The mend's own words name the step: "Undo: write the right answer as ...".
    model_->Change(*result.state,
                   QCoreApplication::translate("FindingKinds", RowOf(finding.kind).mend));
    return true;
}

bool MakerWindow::MendAll() {
    if (!document_) {
        return false;
    }
    Report();
    QuizState state = document_->State();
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
        Say(cannot.isEmpty() ? tr("Nothing here can be mended: the findings left need you.")
                             : cannot.join(u'\n'));
        return false;
    }
    model_->Change(std::move(state), tr("mend all that can be mended"));
    QStringList lines;
    for (const auto& [kind, count] : done) {
        lines << tr("%n time(s): %1", nullptr, count)
                     .arg(QCoreApplication::translate("FindingKinds", RowOf(kind).mend));
    }
    Say(tr("Mended, as one step that Undo takes back:") + u'\n' + lines.join(u'\n') +
        (cannot.isEmpty() ? QString() : u'\n' + cannot.join(u'\n')));
    return true;
}

}  // namespace verakel

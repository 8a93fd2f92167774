/*
 * Shows a yellow bar over the grid when the open quiz's folder or bank file changes on disk. The
 * watcher's change signals only restart a single-shot 300 ms timer, so a burst of changes leads to
 * one look. When the timer fires, the paths are watched anew and Look asks the changed callback
 * which names differ, hiding the bar when none do or no callback is set. The bar's buttons only
 * emit TakeIn or SaveCopy for the owner to handle.
 */
#include "disk_watch.h"

#include <QBoxLayout>
#include <QPushButton>

#include "maker_access.h"
#include "translate.h"

namespace verakel {

namespace {

constexpr int kSettleMs = 300;

}  // namespace

DiskWatch::DiskWatch(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("DiskChanged"));
    setStyleSheet(
        QStringLiteral("#DiskChanged, #DiskChanged QLabel { background: #fff3b0; color: black; }"));
    auto* layout = new QHBoxLayout(this);
    text_ = new QLabel(this);
    text_->setWordWrap(true);
    layout->addWidget(text_, 1);
    auto* takeIn = new QPushButton(tr("&Take in the changes"), this);
    takeIn->setToolTip(tr("Reads the quiz as it is on disk now and puts your edits on top of it"));
    auto* copy = new QPushButton(tr("Save a &copy…"), this);
    copy->setToolTip(tr("Saves your version of the quiz into another folder"));
    layout->addWidget(takeIn);
    layout->addWidget(copy);
    connect(takeIn, &QPushButton::clicked, this, &DiskWatch::TakeIn);
    connect(copy, &QPushButton::clicked, this, &DiskWatch::SaveCopy);
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, [this] {
        // Watched again with the same paths, since the watcher stops following a file or folder
        // once it is removed or replaced.
        Watch(folder_, bank_);
        Look();
    });
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { settle_.start(); });
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, [this] { settle_.start(); });
    hide();
}

void DiskWatch::Watch(const QString& folder, const QString& bank) {
    folder_ = folder;
    bank_ = bank;
    // Every old path is dropped first, so a change of folder leaves no stale watch behind.
    const QStringList watched = watcher_.files() + watcher_.directories();
    if (!watched.isEmpty()) {
        watcher_.removePaths(watched);
    }
    if (!folder.isEmpty()) {
        watcher_.addPath(folder);
        watcher_.addPath(bank);
    }
}

void DiskWatch::Look() {
    const std::vector<std::string> names = changed ? changed() : std::vector<std::string>{};
    if (names.empty()) {
        hide();
        return;
    }
    // A few names, the rest counted, so that the bar keeps to a line or two.
    constexpr std::size_t kMostNamed = 4;
    text_->setText(tr("Another program has changed this quiz on disk (%1). Your edits here are "
                      "kept; nothing is overwritten without asking.")
                       .arg(QString::fromStdString(ListInWords(names, kMostNamed))));
    // Example: with six names the bar names four and counts the rest, and the tooltip lists all
    // six; four or fewer leave the tooltip empty.
    text_->setToolTip(names.size() > kMostNamed
                          ? QString::fromStdString(ListInWords(names, names.size()))
                          : QString());
    // Read out as an alert as it shows, and again as it changes.
    setAccessibleName(text_->text());
    show();
    AnnounceAsAlert(this);
}

}  // namespace verakel

/*
 * Keeps the quiz folders opened last as one string list in the user's settings and mirrors it into
 * a menu. Every change rewrites the settings and rebuilds the menu.
 */
#include "recent_quizzes.h"

#include <QSettings>

namespace verakel {

namespace {

const QString kKey = QStringLiteral("recent");

}  // namespace

RecentQuizzes::RecentQuizzes(QMenu* menu, std::function<void(const QString&)> open)
    : menu_(menu), open_(std::move(open)) {
    Fill();
}

QStringList RecentQuizzes::Folders() const {
    return QSettings().value(kKey).toStringList();
}

void RecentQuizzes::Remember(const QString& folder) {
    QStringList recent = Folders();
    // A folder opened again moves to the front rather than showing twice. Past kMost (8), the
    // oldest drop off the end.
    recent.removeAll(folder);
    recent.prepend(folder);
    while (recent.size() > kMost) {
        recent.removeLast();
    }
    QSettings().setValue(kKey, recent);
    Fill();
}

void RecentQuizzes::Fill() {
    menu_->clear();
    const QStringList recent = Folders();
    for (const QString& folder : recent) {
        QObject::connect(menu_->addAction(folder), &QAction::triggered, menu_,
                         [this, folder] { open_(folder); });
    }
    menu_->setEnabled(!recent.isEmpty());
}

}  // namespace verakel

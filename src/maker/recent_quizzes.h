#pragma once

#include <QMenu>
#include <QStringList>
#include <functional>

namespace verakel {

// The quizzes opened last, most recent first, kept in the user's settings
// and offered in a menu.
class RecentQuizzes {
  public:
    static constexpr int kMost = 8;

    // Fills menu; choosing an entry calls open with its folder.
    RecentQuizzes(QMenu* menu, std::function<void(const QString& folder)> open);

    void Remember(const QString& folder);
    QStringList Folders() const;

  private:
    void Fill();

    QMenu* menu_;
    std::function<void(const QString&)> open_;
};

}  // namespace verakel

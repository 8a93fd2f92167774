#pragma once

#include <QFileSystemWatcher>
#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

namespace verakel {

// Tells the teacher as soon as another program changes the open quiz on
// disk: a bar above the grid names the files and offers to take the
// changes in or to save a copy elsewhere. Nothing is overwritten meanwhile:
// a save of a quiz changed on disk asks first.
class DiskWatch : public QFrame {
    Q_OBJECT

  public:
    explicit DiskWatch(QWidget* parent = nullptr);

    // What differs on disk from the quiz as last read or saved.
    std::function<std::vector<std::string>()> changed;

    // Watches the quiz folder and its data.txt (again after each save,
    // which puts a new folder in place); an empty folder watches nothing.
    void Watch(const QString& folder, const QString& bank);
    // Compares now and shows or hides the bar.
    void Look();

  signals:
    void TakeIn();
    void SaveCopy();

  private:
    QFileSystemWatcher watcher_;
    QTimer settle_;  // a save by another program is many changes: one look after them
    QLabel* text_ = nullptr;
    QString folder_;
    QString bank_;
};

}  // namespace verakel

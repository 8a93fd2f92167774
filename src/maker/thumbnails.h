#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <memory>
#include <optional>
#include <string>

#include "quiz_state.h"

namespace verakel {

// Small pictures of the questions' pictures for the grid, decoded off the
// window's thread, once each. A picture's bytes never change (a new
// picture is new bytes), so a thumbnail belongs to its bytes: the cache
// holds them, and their address cannot be reused for other bytes while it
// does.
class Thumbnails : public QObject {
    Q_OBJECT

  public:
    static constexpr int kWidth = 48;
    static constexpr int kHeight = 37;

    using QObject::QObject;
    ~Thumbnails() override;

    // The thumbnail of a picture once it has been decoded; nothing before,
    // when decoding begins (Ready follows), and for a picture kept unread.
    std::optional<QImage> Of(const PictureSource& picture);
    // Waits until every decoding has ended (tests, benchmarks).
    void WaitForAll();

  signals:
    // A thumbnail asked for is there.
    void Ready();

  private:
    struct Entry {
        std::shared_ptr<const std::string> bytes;  // kept, so that the key stays theirs
        QImage image;
        bool done = false;
    };
    QHash<const std::string*, Entry> cache_;
};

}  // namespace verakel

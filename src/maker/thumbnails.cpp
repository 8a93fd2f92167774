/*
 * Decodes question pictures into small thumbnails on the global thread pool, cached by the address
 * of their shared bytes. The first request starts a decode and returns nothing, and Ready follows
 * once the result is stored on the object's thread.
 */
#include "thumbnails.h"

#include <QThreadPool>

namespace verakel {

// Waits for the whole global pool, since running decodes capture this.
Thumbnails::~Thumbnails() {
    WaitForAll();
}

void Thumbnails::WaitForAll() {
    QThreadPool::globalInstance()->waitForDone();
}

std::optional<QImage> Thumbnails::Of(const PictureSource& picture) {
    if (!picture.bytes) {
        return std::nullopt;
    }
    const auto found = cache_.constFind(picture.bytes.get());
    if (found != cache_.cend()) {
        return found->done ? std::optional(found->image) : std::nullopt;
    }
    // Marked pending at once, so a second request before the decode ends starts no second decode.
    cache_.insert(picture.bytes.get(), {picture.bytes, {}, false});
    QThreadPool::globalInstance()->start([this, bytes = picture.bytes] {
        QImage image = QImage::fromData(
            QByteArray::fromRawData(bytes->data(), static_cast<qsizetype>(bytes->size())));
        if (!image.isNull()) {
            image = image.scaled(kWidth, kHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        QMetaObject::invokeMethod(
            this,
            [this, bytes, image] {
                Entry& entry = cache_[bytes.get()];
                entry.image = image;
                entry.done = true;
                emit Ready();
            },
            Qt::QueuedConnection);
    });
    return std::nullopt;
}

}  // namespace verakel

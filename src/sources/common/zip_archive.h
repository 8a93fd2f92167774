#pragma once

// A zip archive in memory, through libzip, its members read within caps:
// the parts of a workbook (.xlsx, .ods) or of a word processor's document
// (.docx, .odt), and the pictures they hold.
#include <zip.h>

#include <QByteArray>
#include <QXmlStreamReader>
#include <optional>
#include <string>
#include <string_view>

#include "source_quiz.h"

namespace verakel {

// What a member may unpack to, whatever the archive's size on disk: far
// more than any quiz of 500 questions needs, far less than a machine has.
inline constexpr zip_uint64_t kMostPartBytes = 64u << 20;  // one part (a sheet, a body)
inline constexpr zip_uint64_t kMostUnpacked = 128u << 20;  // all parts read
// Pictures, all of the archive's: each no larger than a part, and all of
// them within a budget of their own, apart from the parts' texts.
inline constexpr int kMostPictures = 600;
inline constexpr zip_uint64_t kMostPicturesBytes = 256u << 20;

// What the archive is to the teacher, for the words that name it.
enum class ArchiveKind { Workbook, Document };

class ZipArchive {
  public:
    ZipArchive(std::string_view bytes, ArchiveKind kind);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    bool IsOpen() const { return archive_ != nullptr; }
    bool Has(const std::string& name) const;

    // A part's bytes; nothing when it is missing. Sets failure when it is
    // there but larger than the caps or unreadable.
    std::optional<QByteArray> Read(const std::string& name, std::string& failure);

    // A picture within the pictures' own caps; nothing, with why in the
    // teacher's words, when it is missing, too large, or one too many.
    PictureBytes ReadPicture(const std::string& name, std::string& why);

    std::string XmlFailure(const std::string& part, const QXmlStreamReader& reader) const;

  private:
    // The bytes of a member of this size, read whole; nothing when it
    // cannot be.
    std::optional<std::string> Unpack(const std::string& name, zip_uint64_t size);

    zip_t* archive_ = nullptr;
    ArchiveKind kind_;
    zip_uint64_t unpacked_ = 0;
    zip_uint64_t pictureBytes_ = 0;
    int pictures_ = 0;
};

// Why a part of an archive of this kind cannot be read: its name, the
// line, what the XML reader says.
std::string XmlFailure(ArchiveKind kind, const std::string& part, const QXmlStreamReader& reader);

// A part's path from a relationship's target, relative to the part that
// names it ("../media/image1.png" from "xl/drawings/drawing1.xml").
std::string ResolvedPart(const std::string& from, const QString& target);

}  // namespace verakel

/*
 * Reads a zip held in memory through libzip, for the workbook and document readers. The
 * constructor opens the caller's bytes without copying them, so those bytes must outlive the
 * archive. Read and ReadPicture each check a member's stated size against caps before Unpack reads
 * the member whole. They keep running totals, unpacked_ for parts and pictures_ and pictureBytes_
 * for pictures, that grow only on success. XmlFailure words a broken XML part by the archive's
 * kind, and ResolvedPart turns a relationship's target into a member name.
 */
#include "zip_archive.h"

#include <vector>

#include "translate.h"
#include "utf8_text.h"

namespace verakel {

ZipArchive::ZipArchive(std::string_view bytes, ArchiveKind kind) : kind_(kind) {
    zip_error_t error;
    zip_error_init(&error);
    // A freep of 0 leaves the bytes with the caller: libzip reads them in place and never frees
    // them.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (source != nullptr) {
        archive_ = zip_open_from_source(source, ZIP_RDONLY, &error);
        // Once opened, the archive owns the source and frees it on discard; only a failed open
        // leaves the source to be freed here. On any failure archive_ stays null, which IsOpen
        // reports.
        if (archive_ == nullptr) {
            zip_source_free(source);
        }
    }
    zip_error_fini(&error);
}

ZipArchive::~ZipArchive() {
    if (archive_ != nullptr) {
        // Discarding closes the read-only archive without writing anything back.
        zip_discard(archive_);
    }
}

bool ZipArchive::Has(const std::string& name) const {
    return zip_name_locate(archive_, name.c_str(), 0) >= 0;
}

std::optional<std::string> ZipArchive::Unpack(const std::string& name, zip_uint64_t size) {
    // The buffer is sized from the stat up front. A read that returns fewer bytes, or an error
    // (-1), counts as damage, and the file is closed either way.
    std::string bytes(static_cast<std::size_t>(size), '\0');
    zip_file_t* file = zip_fopen(archive_, name.c_str(), 0);
    const zip_int64_t read = file == nullptr ? -1 : zip_fread(file, bytes.data(), size);
    if (file != nullptr) {
        zip_fclose(file);
    }
    if (read != static_cast<zip_int64_t>(size)) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<QByteArray> ZipArchive::Read(const std::string& name, std::string& failure) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    // A missing member, or one whose size libzip cannot tell, returns nothing and leaves failure
    // as it was; that is how a caller tells a missing part from a refused one.
    if (zip_stat(archive_, name.c_str(), 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) {
        return std::nullopt;
    }
    // The total counts the parts read so far. After 100 MB, a 40 MB part makes 140 MB, over 128,
    // and is refused even though it is under the 64 MB one part may hold.
    if (stat.size > kMostPartBytes || unpacked_ + stat.size > kMostUnpacked) {
        failure = Fill(Tr("Converter",
                          "%1 unpacks to more than %2 MB, far more than any quiz "
                          "needs, so none of it is taken"),
                       {name, std::to_string(kMostPartBytes >> 20)});
        return std::nullopt;
    }
    const std::optional<std::string> bytes = Unpack(name, stat.size);
    if (!bytes) {
        failure = Fill(Tr("Converter", "%1 cannot be unpacked: the file is damaged"), {name});
        return std::nullopt;
    }
    // The size is added only after a whole read, so a refused or damaged part costs nothing of the
    // total.
    unpacked_ += stat.size;
    return QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size()));
}

PictureBytes ZipArchive::ReadPicture(const std::string& name, std::string& why) {
    // The picture's file name for the messages: what follows the last '/', or the whole name when
    // there is none (npos + 1 wraps to 0).
    const std::string picture = name.substr(name.rfind('/') + 1);
    const bool workbook = kind_ == ArchiveKind::Workbook;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive_, name.c_str(), 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) {
        why = Fill(workbook ? Tr("Converter",
                                 "its picture %1 is missing from the workbook, which is damaged: "
                                 "insert the picture again")
                            : Tr("Converter",
                                 "its picture %1 is missing from the document, which is damaged: "
                                 "insert the picture again"),
                   {picture});
        return nullptr;
    }
    // The checks run in this order: missing, the count, this picture's size, then the running
    // total. With 600 pictures kept, the 601st is refused.
    if (pictures_ >= kMostPictures) {
        why = Fill(workbook ? Tr("Converter",
                                 "its picture %1 is left out: the workbook holds more than %2 "
                                 "pictures")
                            : Tr("Converter",
                                 "its picture %1 is left out: the document holds more than %2 "
                                 "pictures"),
                   {picture, std::to_string(kMostPictures)});
        return nullptr;
    }
    if (stat.size > kMostPartBytes) {
        why = Fill(Tr("Converter",
                      "its picture %1 is larger than %2 MB, far more than the game shows: "
                      "left out (make it smaller and insert it again)"),
                   {picture, std::to_string(kMostPartBytes >> 20)});
        return nullptr;
    }
    if (pictureBytes_ + stat.size > kMostPicturesBytes) {
        why = Fill(Tr("Converter",
                      "its picture %1 is left out: the pictures add up to more "
                      "than %2 MB (make them smaller)"),
                   {picture, std::to_string(kMostPicturesBytes >> 20)});
        return nullptr;
    }
    std::optional<std::string> bytes = Unpack(name, stat.size);
    if (!bytes) {
        why = Fill(Tr("Converter", "its picture %1 cannot be unpacked: the file is damaged"),
                   {picture});
        return nullptr;
    }
    // Only a picture that is actually returned counts against the number of pictures and their
    // bytes.
    ++pictures_;
    pictureBytes_ += stat.size;
    return SharedBytes(std::move(*bytes));
}

std::string ZipArchive::XmlFailure(const std::string& part, const QXmlStreamReader& reader) const {
    return verakel::XmlFailure(kind_, part, reader);
}

std::string XmlFailure(ArchiveKind kind, const std::string& part, const QXmlStreamReader& reader) {
    return Fill(kind == ArchiveKind::Workbook
                    ? Tr("Converter",
                         "%1, line %2: the spreadsheet is cut off or broken (%3), so none "
                         "of it is taken")
                    : Tr("Converter",
                         "%1, line %2: the document is cut off or broken (%3), so none "
                         "of it is taken"),
                {part, std::to_string(reader.lineNumber()), Utf8(reader.errorString())});
}

std::string ResolvedPart(const std::string& from, const QString& target) {
    // A target that starts with '/' counts from the archive's root, so only the slash is dropped.
    if (target.startsWith(u'/')) {
        return Utf8(target.mid(1));
    }
    std::vector<std::string> parts;
    const std::string folder = from.substr(0, from.rfind('/') + 1);
    // The target is joined to the folder of from and split, with empty pieces dropped. A '..'
    // removes the last piece but never climbs above the root, and a '.' is ignored. From
    // "a/b.xml", "../../x" gives the pieces a, .., .., x and so "x".
    for (const QString& piece : (Q(folder) + target).split(u'/', Qt::SkipEmptyParts)) {
        if (piece == u"..") {
            if (!parts.empty()) {
                parts.pop_back();
            }
        } else if (piece != u".") {
            parts.push_back(Utf8(piece));
        }
    }
    std::string path;
    for (const std::string& part : parts) {
        path += (path.empty() ? "" : "/") + part;
    }
    return path;
}

}  // namespace verakel

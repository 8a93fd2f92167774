#pragma once

// What the readers of word processors' documents (.docx, .odt) share: the
// place of a paragraph in the outermost table, the blocks kept within a
// cap, and pictures read from the archive within its caps.
#include <string>

#include "document.h"
#include "zip_archive.h"

namespace verakel {

class DocumentBlocks {
  public:
    DocumentBlocks(ZipArchive& archive, Document& document)
        : archive_(archive), document_(document) {}

    // Tables, rows and cells as the reader meets them; those of a table
    // inside a table's cell count as that cell's.
    void StartTable() {
        if (++depth_ == 1) {
            ++table_;
            row_ = -1;
        }
    }
    void StartRow() {
        if (depth_ == 1) {
            ++row_;
            cell_ = -1;
        }
    }
    void StartCell() {
        if (depth_ == 1) {
            ++cell_;
        }
    }
    void EndTable() { --depth_; }

    // The block's picture from this part of the archive, unless it has one;
    // one that cannot be read is named in the document's notes.
    void AddPicture(DocumentBlock& block, const std::string& part) {
        std::string why;
        if (!block.picture) {
            block.picture = archive_.ReadPicture(part, why);
        }
        if (!why.empty()) {
            document_.notes.push_back(why);
        }
    }

    // Why the document's body cannot be read, at the XML reader's place.
    std::string Broken(const std::string& part, const QXmlStreamReader& xml) const {
        return archive_.XmlFailure(part, xml);
    }

    // Keeps a finished block, with its place in a table, and starts anew.
    void Keep(DocumentBlock& block) {
        block.line = ++paragraphs_;
        if (depth_ > 0) {
            block.table = table_;
            block.row = row_;
            block.cell = cell_;
        }
        if (document_.blocks.size() < kMostBlocks) {
            document_.blocks.push_back(std::move(block));
        }
        block = DocumentBlock{};
    }

  private:
    static constexpr std::size_t kMostBlocks = 200'000;

    ZipArchive& archive_;
    Document& document_;
    int depth_ = 0;
    int table_ = -1;
    int row_ = -1;
    int cell_ = -1;
    int paragraphs_ = 0;
};

}  // namespace verakel

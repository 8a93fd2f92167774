#pragma once

#include <zip.h>

#include <functional>
#include <list>
#include <string>

namespace verakel::testing {

// A zip archive made member by member, as a hand or a hostile program makes
// one: a spreadsheet, a document or a quiz file with only the parts a test
// needs. Members are compressed unless stored.
class Zip {
  public:
    explicit Zip(const std::string& path) {
        int error = 0;
        zip_ = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    }
    Zip& Add(const std::string& name, const std::string& bytes,
             std::function<void(zip_t*, zip_uint64_t)> more = {}) {
        kept_.push_back(bytes);
        zip_source_t* source = zip_source_buffer(zip_, kept_.back().data(), kept_.back().size(), 0);
        const zip_int64_t index = zip_file_add(zip_, name.c_str(), source, ZIP_FL_OVERWRITE);
        if (more && index >= 0) {
            more(zip_, static_cast<zip_uint64_t>(index));
        }
        return *this;
    }
    // A member stored as it is, as OpenDocument's first member "mimetype".
    Zip& Store(const std::string& name, const std::string& bytes) {
        return Add(name, bytes, [](zip_t* zip, zip_uint64_t index) {
            zip_set_file_compression(zip, index, ZIP_CM_STORE, 0);
        });
    }
    void Close() { zip_close(zip_); }

  private:
    zip_t* zip_ = nullptr;
    std::list<std::string> kept_;
};

}  // namespace verakel::testing

#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace verakel::bench {

// A bank of `count` records, each question and choice `fieldBytes` long.
inline std::string MakeBank(int count, std::size_t fieldBytes) {
    std::string bank;
    for (int n = 1; n <= count; ++n) {
        const std::string q = "Question " + std::to_string(n) + " " + std::string(fieldBytes, 'q');
        const std::string a = "Choice A " + std::string(fieldBytes, 'a');
        bank += "\"" + q + "\",\"" + a + "\",\"Choice B " + std::string(fieldBytes, 'b') +
                "\",\"Choice C " + std::string(fieldBytes, 'c') + "\",\"Choice D " +
                std::string(fieldBytes, 'd') + "\",\"" + a + "\"\r\n";
    }
    return bank;
}

// A scratch program directory, removed at the end.
class ScratchDir {
  public:
    ScratchDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "verakel-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        path_ = pattern;
    }
    ~ScratchDir() { std::filesystem::remove_all(path_); }
    const std::string& path() const { return path_; }
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path_ + "/" + name, std::ios::binary | std::ios::trunc) << bytes;
    }

  private:
    std::string path_;
};

}  // namespace verakel::bench

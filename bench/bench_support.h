#pragma once

#include <cstdlib>
#include <fstream>
#include <string>

#include "temp_dir.h"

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

using ScratchDir = testing::TempDir;

// A figure of /proc/self/status in KB: VmRSS (all resident memory), VmHWM
// (its peak), RssAnon (the heap and stacks), RssShmem (shared memory, such
// as the sound server's transfer pool).
inline long StatusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field + ":", 0) == 0) {
            return std::atol(line.c_str() + field.size() + 1);
        }
    }
    return -1;
}

}  // namespace verakel::bench

#include "platform/whole_file.h"

#include <chrono>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "platform/file_sync.h"

namespace tonarik::platform {

namespace {

// A name beside `path` no other writer picks at the same time.
std::filesystem::path TemporaryBeside(const std::filesystem::path& path) {
    std::random_device entropy;
    std::filesystem::path temporary = path;
    temporary += "." + std::to_string(entropy()) + std::to_string(entropy()) + ".tmp";
    return temporary;
}

}  // namespace

WholeFileWrite WriteWholeFile(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path temporary = TemporaryBeside(path);
    std::error_code error;
    bool written = false;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();  // a disk that filled is seen at the latest here
        written = static_cast<bool>(out);
    }
    if (!written || !SyncFileToDisk(temporary)) {
        std::filesystem::remove(temporary, error);
        return WholeFileWrite::NotWritten;
    }
    // Windows refuses to replace a file that someone is reading at that
    // moment (another program listing the kept tests, a virus scanner): it
    // is tried again for a short while before the write counts as failed.
    for (int attempt = 0;; ++attempt) {
        std::filesystem::rename(temporary, path, error);
        if (!error || attempt == 50) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (error) {
        std::filesystem::remove(temporary, error);
        return WholeFileWrite::NotReplaced;
    }
    return WholeFileWrite::Written;
}

}  // namespace tonarik::platform

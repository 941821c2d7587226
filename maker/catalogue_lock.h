#pragma once

#include <filesystem>

namespace tonarik::maker {

// Holds the catalogue for one writer at a time, across processes: a folder
// beside it, made only by whoever takes the lock. A lock left by a writer
// that was killed is taken over after a minute.
class CatalogueLock final {
  public:
    explicit CatalogueLock(const std::filesystem::path& configPath);
    ~CatalogueLock();
    CatalogueLock(const CatalogueLock&) = delete;
    CatalogueLock& operator=(const CatalogueLock&) = delete;

    [[nodiscard]] bool Held() const { return held_; }

  private:
    std::filesystem::path path_;
    bool held_ = false;
};

}  // namespace tonarik::maker

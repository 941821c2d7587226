#pragma once

#include <filesystem>
#include <string_view>

namespace tonarik::testing {

// A fresh folder under the system's temporary folder, removed with everything
// in it when the object goes.
class TempFolder final {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

    // Writes `bytes` to `relative`, creating the folders on the way.
    void WriteFile(const std::filesystem::path& relative, std::string_view bytes) const;
    void MakeFolder(const std::filesystem::path& relative) const;

  private:
    std::filesystem::path path_;
};

}  // namespace tonarik::testing

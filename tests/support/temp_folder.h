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
    // The same with `relative` given as UTF-8 text, whatever the platform's
    // narrow encoding (on Windows a path made from a std::string is read in
    // the ANSI code page).
    void WriteFile(const std::string& relative, std::string_view bytes) const;
    void WriteFile(const char* relative, std::string_view bytes) const;
    void MakeFolder(const std::string& relative) const;
    void MakeFolder(const char* relative) const;

    // A UTF-8 relative path as a path.
    [[nodiscard]] static std::filesystem::path Utf8(std::string_view relative);

  private:
    std::filesystem::path path_;
};

}  // namespace tonarik::testing

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tonarik {

// Writes JSON text exactly as the results files and the in-progress lines
// have always been written (RapidJSON's layout and its shortest-digits
// numbers), compact or indented by four spaces. The caller writes a
// well-formed sequence: keys inside objects only, every container closed.
class JsonWriter final {
  public:
    enum class Layout { Compact, Indented };

    explicit JsonWriter(Layout layout) : layout_(layout) {}

    void StartObject();
    void EndObject();
    void StartArray();
    void EndArray();
    void Key(std::string_view key);
    void String(std::string_view text);
    void OptionalString(const std::optional<std::string>& text);
    void Int(std::int64_t value);
    void Ints(const std::vector<int>& values);
    // A number that is not finite has no JSON form: the text is then refused.
    void Double(double value);
    void Bool(bool value);
    void Null();

    // The text written; nothing when a value could not be written.
    [[nodiscard]] std::optional<std::string> Text() const;

  private:
    struct Level {
        bool inArray = false;
        int values = 0;
    };
    void Prefix();
    void Indent();
    void Open(bool array, char mark);
    void Close(char mark);

    Layout layout_;
    std::string text_;
    std::vector<Level> levels_;
    bool failed_ = false;
};

}  // namespace tonarik

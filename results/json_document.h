#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tonarik {

// Every file of ours in JSON is read into and written from RapidJSON's own
// document; these are the few rules all of them share.
using JsonAllocator = rapidjson::Document::AllocatorType;

// One JSON text in UTF-8, whole; nothing for bytes that are anything else,
// hold text that is not UTF-8, or nest deeper than any file of ours does.
// Numbers read back exactly as they were written.
[[nodiscard]] std::optional<rapidjson::Document> ParseJson(std::string_view bytes);

enum class JsonLayout { Compact, Indented };
// The text of `value`: compact, or indented by four spaces. Nothing when a
// number in it has no JSON form (one that is not finite).
[[nodiscard]] std::optional<std::string> JsonText(const rapidjson::Value& value, JsonLayout layout);

// Builds an object member by member, in the order they are added.
class JsonObject final {
  public:
    explicit JsonObject(JsonAllocator& allocator) : allocator_(allocator) {}

    // `key` is a literal: its text is not copied.
    JsonObject& Add(const char* key, rapidjson::Value value);
    JsonObject& Add(const char* key, std::string_view text);
    JsonObject& Add(const char* key, const std::string& text) {
        return Add(key, std::string_view(text));
    }
    JsonObject& Add(const char* key, const std::optional<std::string>& text);
    JsonObject& Add(const char* key, const std::vector<int>& values);

    [[nodiscard]] JsonAllocator& Allocator() { return allocator_; }
    [[nodiscard]] rapidjson::Value Take() { return std::move(object_); }

  private:
    JsonAllocator& allocator_;
    rapidjson::Value object_{rapidjson::kObjectType};
};

[[nodiscard]] rapidjson::Value JsonString(std::string_view text, JsonAllocator& allocator);

// A member as the files hold it. The first one named `key`, null when there
// is none or `object` is no object.
[[nodiscard]] const rapidjson::Value* MemberOf(const rapidjson::Value& object, const char* key);
// A whole number written without a fraction or an exponent that fits.
[[nodiscard]] std::optional<std::int64_t> IntegerOf(const rapidjson::Value* value);
// Any number that is whole and fits an int (3.0 too).
[[nodiscard]] std::optional<int> WholeNumberOf(const rapidjson::Value* value);
// The same of a member; `fallback` for anything else, a missing member too.
[[nodiscard]] int IntOf(const rapidjson::Value& object, const char* key, int fallback = 0);
[[nodiscard]] std::optional<std::string> StringOf(const rapidjson::Value& object, const char* key);
[[nodiscard]] std::optional<std::string> TextOf(const rapidjson::Value* value);
[[nodiscard]] bool IsTrue(const rapidjson::Value& object, const char* key);
[[nodiscard]] bool IsNumber(const rapidjson::Value& object, const char* key);

}  // namespace tonarik

#include "results/json_value.h"

#include <rapidjson/reader.h>

#include <algorithm>
#include <charconv>

namespace tonarik {

const JsonValue* JsonValue::Member(std::string_view key) const {
    if (!IsObject()) {
        return nullptr;
    }
    const auto found = std::find(keys.begin(), keys.end(), key);
    return found == keys.end() ? nullptr : &items[static_cast<std::size_t>(found - keys.begin())];
}

namespace {

JsonValue Of(JsonValue::Type type) {
    JsonValue value;
    value.type = type;
    return value;
}

// Far deeper than any file of ours; a hostile file cannot exhaust the
// parser's recursion.
constexpr std::size_t DeepestNesting = 16;

// Builds the values as RapidJSON's reader meets them. The reader is used in
// situ, recursively and with numbers as text: that way it never touches its
// internal stack, whose first growth RapidJSON 1.1.0 computes from a null
// pointer (undefined behaviour that UBSan reports on every parse); the depth
// is bounded here instead.
class Builder final {
  public:
    JsonValue root;

    bool Null() { return Added(JsonValue{}); }
    bool Bool(bool value) {
        JsonValue added = Of(JsonValue::Type::Bool);
        added.boolean = value;
        return Added(std::move(added));
    }
    // Numbers come as their text (see ParseJson) and are read here, rounded
    // correctly: a number written and read back is the same number.
    bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
        JsonValue added = Of(JsonValue::Type::Number);
        const char* end = text + length;
        if (std::find_if(text, end, [](char c) { return c == '.' || c == 'e' || c == 'E'; }) ==
            end) {
            std::int64_t whole = 0;
            if (const auto read = std::from_chars(text, end, whole);
                read.ec == std::errc() && read.ptr == end) {
                added.integer = whole;
            }
        }
        const auto read = std::from_chars(text, end, added.number);
        if (read.ec != std::errc() || read.ptr != end) {
            return false;  // beyond any double
        }
        return Added(std::move(added));
    }
    // Not called: numbers come as text.
    bool Int(int) { return false; }
    bool Uint(unsigned) { return false; }
    bool Int64(std::int64_t) { return false; }
    bool Uint64(std::uint64_t) { return false; }
    bool Double(double) { return false; }
    bool String(const char* text, rapidjson::SizeType length, bool) {
        JsonValue added = Of(JsonValue::Type::String);
        added.text.assign(text, length);
        return Added(std::move(added));
    }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        key_.assign(text, length);
        return true;
    }
    bool StartObject() { return Open(JsonValue::Type::Object); }
    bool EndObject(rapidjson::SizeType) { return Close(); }
    bool StartArray() { return Open(JsonValue::Type::Array); }
    bool EndArray(rapidjson::SizeType) { return Close(); }

  private:
    bool Added(JsonValue value) {
        Add(std::move(value));
        return true;
    }
    // Only the open containers are pointed to: a value is added to the
    // innermost one alone, so none of them moves while it is open.
    JsonValue* Add(JsonValue value) {
        if (open_.empty()) {
            root = std::move(value);
            return &root;
        }
        JsonValue& into = *open_.back();
        if (into.IsObject()) {
            into.keys.push_back(std::move(key_));
        }
        return &into.items.emplace_back(std::move(value));
    }
    bool Open(JsonValue::Type type) {
        if (open_.size() >= DeepestNesting) {
            return false;
        }
        JsonValue* opened = Add(Of(type));
        // Our objects hold about a dozen members: grown one at a time they
        // would be moved several times (a third more work reading a file).
        opened->items.reserve(16);
        if (type == JsonValue::Type::Object) {
            opened->keys.reserve(16);
        }
        open_.push_back(opened);
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    std::vector<JsonValue*> open_;
    std::string key_;
};

}  // namespace

std::optional<JsonValue> ParseJson(std::string_view bytes) {
    // In situ: strings are unescaped into this copy, which ends in a zero.
    std::string text(bytes);
    // A zero inside the bytes would end the text early: not ours either.
    if (text.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    // The UTF-8 check takes a character's every byte before it looks at
    // them: a text that ends inside a four-byte character would have it
    // read up to three bytes past the end. Zeros there end it instead.
    text.append(3, '\0');
    rapidjson::InsituStringStream stream(text.data());
    rapidjson::Reader reader;
    Builder builder;
    constexpr unsigned Flags = rapidjson::kParseInsituFlag | rapidjson::kParseValidateEncodingFlag |
                               rapidjson::kParseNumbersAsStringsFlag;
    if (reader.Parse<Flags>(stream, builder).IsError()) {
        return std::nullopt;
    }
    return std::move(builder.root);
}

}  // namespace tonarik

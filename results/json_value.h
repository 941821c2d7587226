#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tonarik {

// A JSON value as read: the one form in which the results files and the
// in-progress lines are read, so both are checked by the same rules.
struct JsonValue {
    enum class Type { Null, Bool, Number, String, Array, Object };

    Type type = Type::Null;
    bool boolean = false;
    double number = 0.0;
    // The number when it was written as a whole number that fits.
    std::optional<std::int64_t> integer;
    std::string text;
    // An array's values, or an object's members' values in order, with their
    // names in `keys`.
    std::vector<JsonValue> items;
    std::vector<std::string> keys;

    [[nodiscard]] bool IsObject() const { return type == Type::Object; }
    [[nodiscard]] bool IsArray() const { return type == Type::Array; }
    // The first member named `key`; null when there is none (or this is no
    // object).
    [[nodiscard]] const JsonValue* Member(std::string_view key) const;
};

// One JSON text in UTF-8, whole; nothing for bytes that are anything else,
// hold text that is not UTF-8, or nest deeper than any file of ours does.
[[nodiscard]] std::optional<JsonValue> ParseJson(std::string_view bytes);

}  // namespace tonarik

/*
 * Builds JSON by appending to one string while a stack of open containers tracks where the next
 * piece stands. Each key or value first goes through Prefix, which writes the comma, colon or line
 * break due before it. Text hands the result out only once the stack is empty and no number was
 * refused.
 */
#include "results/json_writer.h"

#include <rapidjson/internal/dtoa.h>

#include <array>
#include <cmath>

namespace tonarik {

// In an object, keys and values are counted alike, so an odd count means a key is waiting for its
// value: in {"a":1,"b":2} the counts before each piece are 0, 1, 2, 3, giving nothing, colon,
// comma, colon. Outside any container nothing is counted or separated.
void JsonWriter::Prefix() {
    if (levels_.empty()) {
        return;
    }
    Level& level = levels_.back();
    const bool indented = layout_ == Layout::Indented;
    if (!level.inArray && level.values % 2 == 1) {
        text_ += indented ? ": " : ":";  // a member's value after its key
    } else {
        if (level.values > 0) {
            text_ += ',';
        }
        if (indented) {
            text_ += '\n';
            Indent();
        }
    }
    ++level.values;
}

void JsonWriter::Indent() {
    text_.append(levels_.size() * 4, ' ');
}

// Prefix runs before the push, so the container counts as a value of its parent.
void JsonWriter::Open(bool array, char mark) {
    Prefix();
    text_ += mark;
    levels_.push_back({array, 0});
}

// Needs an open container. The level is popped before Indent, which puts the closing mark at the
// parent's depth; an empty container stays {} or [].
void JsonWriter::Close(char mark) {
    const bool empty = levels_.back().values == 0;
    levels_.pop_back();
    if (layout_ == Layout::Indented && !empty) {
        text_ += '\n';
        Indent();
    }
    text_ += mark;
}

void JsonWriter::StartObject() {
    Open(false, '{');
}

void JsonWriter::EndObject() {
    Close('}');
}

void JsonWriter::StartArray() {
    Open(true, '[');
}

void JsonWriter::EndArray() {
    Close(']');
}

void JsonWriter::Key(std::string_view key) {
    String(key);
}

void JsonWriter::String(std::string_view text) {
    Prefix();
    static constexpr char Hex[] = "0123456789ABCDEF";
    text_ += '"';
    for (const char c : text) {
        // Unsigned, or UTF-8 bytes from 0x80 up would be negative where char is signed and be
        // escaped as control characters.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                text_ += "\\\"";
                break;
            case '\\':
                text_ += "\\\\";
                break;
            case '\b':
                text_ += "\\b";
                break;
            case '\f':
                text_ += "\\f";
                break;
            case '\n':
                text_ += "\\n";
                break;
            case '\r':
                text_ += "\\r";
                break;
            case '\t':
                text_ += "\\t";
                break;
            default:
                if (byte < 0x20) {
                    text_ += "\\u00";
                    text_ += Hex[byte >> 4];
                    text_ += Hex[byte & 0xF];
                } else {
                    text_ += c;  // UTF-8 as it is
                }
        }
    }
    text_ += '"';
}

void JsonWriter::OptionalString(const std::optional<std::string>& text) {
    // An absent text still writes null, or the key before it would be left without a value.
    text ? String(*text) : Null();
}

void JsonWriter::Int(std::int64_t value) {
    Prefix();
    text_ += std::to_string(value);
}

void JsonWriter::Ints(const std::vector<int>& values) {
    StartArray();
    for (const int value : values) {
        Int(value);
    }
    EndArray();
}

void JsonWriter::Double(double value) {
    Prefix();
    // One refused number makes Text return nothing for good, since failed_ is never reset.
    if (!std::isfinite(value)) {
        failed_ = true;
        return;
    }
    // RapidJSON's own digits (Grisu2, not always the shortest), so numbers
    // read the same as they always have, to the last digit.
    std::array<char, 32> digits{};
    const char* end = rapidjson::internal::dtoa(value, digits.data());
    text_.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
}

void JsonWriter::Bool(bool value) {
    Prefix();
    text_ += value ? "true" : "false";
}

void JsonWriter::Null() {
    Prefix();
    text_ += "null";
}

std::optional<std::string> JsonWriter::Text() const {
    if (failed_ || !levels_.empty()) {
        return std::nullopt;
    }
    return text_;
}

}  // namespace tonarik

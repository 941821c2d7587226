/*
 * Reads and writes JSON through RapidJSON's document and gives checked access to its members.
 * ParseJson accepts or refuses a whole text; MemberOf then looks a member up, and the typed
 * readers take its possibly null result, so a missing member and one of the wrong type end the
 * same way. For writing, JsonObject gathers members into a value whose memory comes from the
 * caller's allocator, and JsonText turns a value into text. That allocator must outlive every
 * value built with it.
 */
#include "results/json_document.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <utility>

namespace tonarik {

namespace {

// Far deeper than any file of ours; nothing read deeper is ours.
constexpr std::size_t DeepestNesting = 16;

// Walks the tree with its own list of values still to visit. Only arrays and objects count as
// levels, the root being the first: with a limit of 16, sixteen arrays inside each other pass and
// a seventeenth is refused, while a number inside the sixteenth is fine.
bool NestsAtMost(const rapidjson::Value& root, std::size_t deepest) {
    // By hand, not by recursion: a hostile file nests millions deep.
    std::vector<std::pair<const rapidjson::Value*, std::size_t>> open{{&root, 0}};
    while (!open.empty()) {
        // A copy, not a reference: the entry is popped at once, and adding children may move the
        // list's memory.
        const auto [value, depth] = open.back();
        open.pop_back();
        if (!value->IsArray() && !value->IsObject()) {
            continue;
        }
        if (depth + 1 > deepest) {
            return false;
        }
        if (value->IsArray()) {
            for (const rapidjson::Value& item : value->GetArray()) {
                open.emplace_back(&item, depth + 1);
            }
        } else {
            for (const auto& member : value->GetObject()) {
                open.emplace_back(&member.value, depth + 1);
            }
        }
    }
    return true;
}

// `writer` must be the one built on `buffer`. Accept stops at a number that is not finite, and the
// part already written is dropped.
template <class Writer>
std::optional<std::string> Written(const rapidjson::Value& value, Writer& writer,
                                   const rapidjson::StringBuffer& buffer) {
    if (!value.Accept(writer)) {
        return std::nullopt;
    }
    return std::string(buffer.GetString(), buffer.GetSize());
}

}  // namespace

std::optional<rapidjson::Document> ParseJson(std::string_view bytes) {
    // Iterative: the parser's depth lives on the heap, not on our stack;
    // full precision: a number written and read back is the same number.
    constexpr unsigned Flags = rapidjson::kParseValidateEncodingFlag |
                               rapidjson::kParseIterativeFlag | rapidjson::kParseFullPrecisionFlag;
    // A zero would end the text early, whatever follows it: not ours.
    if (bytes.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    rapidjson::Document document;
    // Read from a memory stream that knows where the bytes end, so a text
    // cut inside a character is never read past.
    document.Parse<Flags>(bytes.data(), bytes.size());
    // The error test comes first, so the walk only ever sees a complete document. Depth can be
    // judged after parsing because the iterative parser does not use up the stack on deep input.
    if (document.HasParseError() || !NestsAtMost(document, DeepestNesting)) {
        return std::nullopt;
    }
    return document;
}

std::optional<std::string> JsonText(const rapidjson::Value& value, JsonLayout layout) {
    rapidjson::StringBuffer buffer;
    if (layout == JsonLayout::Compact) {
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        return Written(value, writer, buffer);
    }
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    writer.SetIndent(' ', 4);
    return Written(value, writer, buffer);
}

// AddMember takes the value over and stores only a pointer to the key, so the key's text must live
// as long as the object. Keys are not checked for duplicates: a second one is written too, but
// MemberOf finds the first.
JsonObject& JsonObject::Add(const char* key, rapidjson::Value value) {
    object_.AddMember(rapidjson::StringRef(key), value, allocator_);
    return *this;
}

JsonObject& JsonObject::Add(const char* key, std::string_view text) {
    return Add(key, JsonString(text, allocator_));
}

// An absent text still adds the member, as JSON null, so the key is in the file either way.
JsonObject& JsonObject::Add(const char* key, const std::optional<std::string>& text) {
    return Add(key, text ? JsonString(*text, allocator_) : rapidjson::Value());
}

// An empty list becomes [], not null.
JsonObject& JsonObject::Add(const char* key, const std::vector<int>& values) {
    rapidjson::Value array(rapidjson::kArrayType);
    for (const int value : values) {
        array.PushBack(value, allocator_);
    }
    return Add(key, std::move(array));
}

// Copies the text into the allocator, so `text` may go away afterwards. The length is passed
// along, so the view needs no closing zero.
rapidjson::Value JsonString(std::string_view text, JsonAllocator& allocator) {
    return rapidjson::Value(text.data(), static_cast<rapidjson::SizeType>(text.size()), allocator);
}

// The pointer leads into `object` itself: it is good only while the object lives and its members
// are not changed.
const rapidjson::Value* MemberOf(const rapidjson::Value& object, const char* key) {
    // FindMember may only be called on an object; this test lets callers pass any value, such as
    // the root of a foreign file.
    if (!object.IsObject()) {
        return nullptr;
    }
    const auto found = object.FindMember(key);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

// Goes by how the number was written: 3 is accepted, 3.0 is held as a double and gives nothing.
std::optional<std::int64_t> IntegerOf(const rapidjson::Value* value) {
    return value != nullptr && value->IsInt64() ? std::optional(value->GetInt64()) : std::nullopt;
}

std::optional<int> WholeNumberOf(const rapidjson::Value* value) {
    if (value == nullptr || !value->IsNumber()) {
        return std::nullopt;
    }
    if (value->IsInt()) {
        return value->GetInt();
    }
    const double number = value->GetDouble();
    // The range is checked before the cast, which is undefined for a double that does not fit an
    // int. So 3.0 gives 3, while 3.5 and 3000000000 give nothing.
    const bool whole = std::trunc(number) == number && std::abs(number) <= 2147483647.0;
    return whole ? std::optional(static_cast<int>(number)) : std::nullopt;
}

// The fallback hides why there was no number: a missing member, "7" in quotes and 2.5 all give it.
// IsNumber can tell whether a number was there at all.
int IntOf(const rapidjson::Value& object, const char* key, int fallback) {
    return WholeNumberOf(MemberOf(object, key)).value_or(fallback);
}

std::optional<std::string> TextOf(const rapidjson::Value* value) {
    if (value == nullptr || !value->IsString()) {
        return std::nullopt;
    }
    // Built from the stored length, so a zero character escaped in the JSON does not cut the text
    // short.
    return std::string(value->GetString(), value->GetStringLength());
}

std::optional<std::string> StringOf(const rapidjson::Value& object, const char* key) {
    return TextOf(MemberOf(object, key));
}

// Only the literal true counts; 1, "true" and a missing member are all false.
bool IsTrue(const rapidjson::Value& object, const char* key) {
    const rapidjson::Value* value = MemberOf(object, key);
    return value != nullptr && value->IsTrue();
}

bool IsNumber(const rapidjson::Value& object, const char* key) {
    const rapidjson::Value* value = MemberOf(object, key);
    return value != nullptr && value->IsNumber();
}

}  // namespace tonarik

/*
 * Turns a study into JSON text and back, and reads one from disk. Writing puts the settings and
 * the exclusion rules in nested objects beside the sets and their hashes. Reading goes from the
 * format mark to the required members, then the settings, the set names and the rules, and gives
 * up at the first group that fails, so a caller never gets a half-filled study. The member names
 * and rule words must stay the same in both directions.
 */
#include "study/study_file.h"

#include <QUuid>

#include <algorithm>
#include <string_view>

#include "engine/trial_sequence.h"
#include "platform/whole_file.h"
#include "results/json_document.h"
#include "results/record_json.h"

namespace tonarik::study {

namespace {

constexpr std::string_view FormatName = "tonarik-badanie";
// Compared for equality on reading, so a file of any other version, older or newer, is refused.
constexpr int FormatVersion = 1;

std::string_view RuleText(bool excluded) {
    return excluded ? "excluded" : "kept";
}

// Reads back the two words RuleText writes. Any other text gives nothing rather than false, so an
// unknown rule is not taken for "kept".
std::optional<bool> RuleOf(const rapidjson::Value& rules, const char* key) {
    const std::optional<std::string> text = StringOf(rules, key);
    if (text == "excluded") {
        return true;
    }
    if (text == "kept") {
        return false;
    }
    return std::nullopt;
}

}  // namespace

std::string NewStudyId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
}

std::optional<std::string> StudyToJson(const Study& study) {
    rapidjson::Document document(rapidjson::kObjectType);
    // The objects below build with this document's allocator, so the document has to live until
    // JsonText has made the text.
    JsonAllocator& allocator = document.GetAllocator();
    JsonObject settings(allocator);
    settings.Add("trialsPerClass", rapidjson::Value(study.settings.trialsPerClass))
        .Add("playSeconds", rapidjson::Value(study.settings.playSeconds))
        .Add("thresholdSearch", rapidjson::Value(study.settings.thresholdSearch))
        .Add("freeSwitching", rapidjson::Value(study.settings.freeSwitching))
        .Add("codec", LadderOf(study.settings.codec).name);
    JsonObject rules(allocator);
    rules.Add("flacWarning", RuleText(study.exclusions.flacWarning))
        .Add("mismatch", RuleText(study.exclusions.mismatch))
        .Add("noSound", RuleText(study.exclusions.noSound))
        .Add("interrupted", RuleText(study.exclusions.interrupted));
    JsonObject root(allocator);
    root.Add("format", FormatName)
        .Add("formatVersion", rapidjson::Value(FormatVersion))
        .Add("id", study.id)
        .Add("name", study.name)
        .Add("description", study.description)
        .Add("settings", settings.Take())
        .Add("sets", HashedSetsJson(study.sets, allocator))
        .Add("exclusions", rules.Take());
    rapidjson::Value value = root.Take();
    std::optional<std::string> text = JsonText(value, JsonLayout::Indented);
    if (text) {
        *text += '\n';
    }
    return text;
}

std::optional<Study> StudyFromJson(std::string_view bytes) {
    const std::optional<rapidjson::Document> document = ParseJson(bytes);
    // The document is tested first because the other two checks dereference it.
    if (!document || StringOf(*document, "format") != FormatName ||
        IntOf(*document, "formatVersion") != FormatVersion) {
        return std::nullopt;
    }
    Study study;
    const std::optional<std::string> id = StringOf(*document, "id");
    const std::optional<std::string> name = StringOf(*document, "name");
    const rapidjson::Value* settings = MemberOf(*document, "settings");
    const rapidjson::Value* list = MemberOf(*document, "sets");
    std::optional<std::vector<HashedSet>> sets =
        list != nullptr ? ReadHashedSets(*list) : std::nullopt;
    const rapidjson::Value* rules = MemberOf(*document, "exclusions");
    if (!id || id->empty() || !name || name->empty() || settings == nullptr || !sets ||
        rules == nullptr) {
        return std::nullopt;
    }
    study.id = *id;
    study.name = *name;
    // Unlike the id and the name, the description may be absent or empty without the study being
    // refused.
    study.description = StringOf(*document, "description").value_or("");

    const std::optional<int> trials = WholeNumberOf(MemberOf(*settings, "trialsPerClass"));
    const std::optional<int> seconds = WholeNumberOf(MemberOf(*settings, "playSeconds"));
    const std::optional<Codec> codec = CodecNamed(StringOf(*settings, "codec").value_or(""));
    const rapidjson::Value* search = MemberOf(*settings, "thresholdSearch");
    const rapidjson::Value* free = MemberOf(*settings, "freeSwitching");
    // Both ends of each range are allowed. A figure outside is refused, not moved to the nearest
    // limit as SettingsModel does, because a changed figure would no longer be the test the
    // organiser fixed. IsBool has to pass before GetBool may be called below.
    if (!trials || *trials < MinTrialsPerClass || *trials > MaxTrialsPerClass || !seconds ||
        *seconds < MinPlaySeconds || *seconds > MaxPlaySeconds || !codec || search == nullptr ||
        !search->IsBool() || free == nullptr || !free->IsBool()) {
        return std::nullopt;
    }
    // Filled by position: the two bools stand side by side, so swapping them here or in
    // StudySettings would still compile and exchange their meaning.
    study.settings = {*trials, *seconds, search->GetBool(), free->GetBool(), *codec};

    for (const HashedSet& set : *sets) {
        // Each name finds itself once, so a count of 2 already means a repeat.
        if (std::ranges::count(*sets, set.name, &HashedSet::name) > 1) {
            return std::nullopt;  // one set twice: which files are its own?
        }
    }
    study.sets = std::move(*sets);

    const std::optional<bool> flac = RuleOf(*rules, "flacWarning");
    const std::optional<bool> mismatch = RuleOf(*rules, "mismatch");
    const std::optional<bool> noSound = RuleOf(*rules, "noSound");
    const std::optional<bool> interrupted = RuleOf(*rules, "interrupted");
    if (!flac || !mismatch || !noSound || !interrupted) {
        return std::nullopt;
    }
    // Also filled by position: four bools that must follow the member order of Exclusions.
    study.exclusions = {*flac, *mismatch, *noSound, *interrupted};
    return study;
}

// A failed read and bytes that hold no valid study give the same empty result, so the caller
// cannot tell them apart.
std::optional<Study> ReadStudyFile(const std::filesystem::path& path) {
    // A study file is a few kilobytes; anything far larger is not one.
    constexpr std::uintmax_t LargestStudyFile = 1024 * 1024;
    const std::optional<std::string> bytes = platform::ReadWholeFile(path, LargestStudyFile);
    return bytes ? StudyFromJson(*bytes) : std::nullopt;
}

}  // namespace tonarik::study

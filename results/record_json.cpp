/*
 * Writes the nested parts of a test's record as JSON and reads them back: trials, plans,
 * mismatches, lined-up files and studies. The writers build objects with the caller's allocator.
 * The readers assume nothing about the file: each checks types, then ranges, and returns an empty
 * optional when a part does not fit, so one bad entry refuses the whole list it stands in. Members
 * that are left out when they have nothing to say are taken as absent by the matching reader. A
 * key or limit changed on one side has to be changed on the other.
 */
#include "results/record_json.h"

#include <type_traits>
#include <utility>

#include <cmath>

#include "engine/plan_design.h"
#include "engine/quality_classes.h"
#include "engine/threshold_search.h"
#include "engine/trial_kinds.h"
#include "engine/trial_sequence.h"
#include "engine/verdict.h"

namespace tonarik {

namespace {

// Finds the code by comparing with what AnswerText writes for each answer, so there is no second
// table of spellings to keep in step. A text that matches none gives nothing.
std::optional<int> AnswerCode(const std::string& text) {
    for (const int answer : {AnswerA, AnswerB, AnswerSame}) {
        if (text == AnswerText(answer)) {
            return answer;
        }
    }
    return std::nullopt;
}

// All or nothing: a missing key, a value that is no array, too long a list or a single bad element
// gives no list. The size is checked before copying, so an oversized array costs no memory here.
std::optional<std::vector<int>> IntsOf(const rapidjson::Value& object, const char* key) {
    const rapidjson::Value* value = MemberOf(object, key);
    if (value == nullptr || !value->IsArray() || value->Size() > MaxTrialsPerClass) {
        return std::nullopt;
    }
    std::vector<int> values;
    for (const rapidjson::Value& item : value->GetArray()) {
        const std::optional<std::int64_t> integer = IntegerOf(&item);
        // Checked while still 64 bits wide, because the cast below would change a larger value:
        // 3000000000 fits std::int64_t but not a 32-bit int.
        if (!integer || *integer < INT32_MIN || *integer > INT32_MAX) {
            return std::nullopt;
        }
        values.push_back(static_cast<int>(*integer));
    }
    return values;
}

// The result is still in seconds, only rounded to three decimals: 1.23456 becomes 1234.56, then
// 1235, then 1.235.
double Milliseconds(double seconds) {
    return std::round(seconds * 1000.0) / 1000.0;
}

rapidjson::Value ListeningJson(const FreeListening& listening, JsonAllocator& allocator) {
    // Starts as JSON null and becomes an array only if there was a loop. The key is written either
    // way, and ReadListening insists on it.
    rapidjson::Value loop;
    if (listening.loop) {
        loop.SetArray();
        loop.PushBack(Milliseconds(listening.loop->first), allocator);
        loop.PushBack(Milliseconds(listening.loop->second), allocator);
    }
    return JsonObject(allocator)
        .Add("switches", rapidjson::Value(listening.switches))
        .Add("seconds", rapidjson::Value(Milliseconds(listening.seconds)))
        .Add("loop", std::move(loop))
        .Take();
}

// Only what the program writes: counts and times it could have kept, a loop
// inside the longest excerpt.
std::optional<FreeListening> ReadListening(const rapidjson::Value& object) {
    const rapidjson::Value* loop = MemberOf(object, "loop");
    // A missing "loop" is refused, while a null one means that no loop was set. The number test
    // also makes the dereference of "seconds" below valid.
    if (!IsNumber(object, "seconds") || loop == nullptr) {
        return std::nullopt;
    }
    FreeListening listening;
    // The fallback of -1 lies outside the allowed range, so a count that cannot be read fails the
    // next check instead of passing as 0.
    listening.switches = IntOf(object, "switches", -1);
    listening.seconds = MemberOf(object, "seconds")->GetDouble();
    // The range of the seconds is written as a negated "inside" test, because a NaN fails every
    // comparison and would slip through a test for "outside".
    if (listening.switches < 0 || listening.switches > MaxSwitches ||
        !(listening.seconds >= 0.0 && listening.seconds <= MaxAnswerSeconds)) {
        return std::nullopt;
    }
    if (loop->IsNull()) {
        return listening;
    }
    // The array and its size are settled before the elements are indexed, since rapidjson requires
    // an index within the array.
    if (!loop->IsArray() || loop->Size() != 2 || !(*loop)[0].IsNumber() || !(*loop)[1].IsNumber()) {
        return std::nullopt;
    }
    const double start = (*loop)[0].GetDouble();
    const double end = (*loop)[1].GetDouble();
    // The loop must have a length and end within the longest excerpt: [2.5, 4.0] passes if 4.0 is
    // no more than MaxPlaySeconds, while [4.0, 4.0] and [4.0, 2.5] are refused.
    if (!(start >= 0.0 && start < end && end <= MaxPlaySeconds)) {
        return std::nullopt;
    }
    listening.loop = std::pair{start, end};
    return listening;
}

}  // namespace

// The file, lag, level and clipping are always written, even when 0, because ReadMismatch requires
// them. The other figures appear only when they say something.
rapidjson::Value MismatchJson(const MismatchedSet& mismatch, JsonAllocator& allocator) {
    JsonObject object(allocator);
    object.Add("file", mismatch.file)
        .Add("lagFrames", rapidjson::Value(mismatch.lagFrames))
        .Add("levelDecibels", rapidjson::Value(mismatch.levelDecibels))
        .Add("clippedSamples", rapidjson::Value(mismatch.clippedSamples));
    // Only what a mark has: files of the marks there always were stay as
    // they were written.
    const std::pair<const char*, std::int64_t> further[] = {
        {"missingFrames", mismatch.missingFrames},
        {"referenceChannels", mismatch.referenceChannels},
        {"fileChannels", mismatch.fileChannels},
        {"referenceBandHz", mismatch.referenceBandHz},
        {"fileBandHz", mismatch.fileBandHz},
    };
    for (const auto& [key, value] : further) {
        // Leaving out a 0 loses nothing, as the reader keeps 0 for a missing key.
        if (value != 0) {
            object.Add(key, rapidjson::Value(value));
        }
    }
    if (mismatch.uncertainLag) {
        object.Add("uncertainLag", rapidjson::Value(true));
    }
    return object.Take();
}

std::optional<MismatchedSet> ReadMismatch(const rapidjson::Value& object) {
    const std::optional<std::string> file = StringOf(object, "file");
    const std::optional<std::int64_t> lag = IntegerOf(MemberOf(object, "lagFrames"));
    const std::optional<std::int64_t> clipped = IntegerOf(MemberOf(object, "clippedSamples"));
    // The lag may be negative, as a file can be early or late, but a count of clipped samples may
    // not. The level only has to be a number; no range is set for it.
    if (!file || file->empty() || !lag || !IsNumber(object, "levelDecibels") || !clipped ||
        *clipped < 0) {
        return std::nullopt;
    }
    // Filled by position, so the order here must follow the order of the members in MismatchedSet.
    // The members not named keep their defaults until the calls below set them.
    MismatchedSet mismatch{*file, *lag, MemberOf(object, "levelDecibels")->GetDouble(), *clipped};
    // Absent is 0; anything else must be a count no measurement exceeds.
    const auto further = [&object](const char* key, auto& into) {
        const rapidjson::Value* value = MemberOf(object, key);
        if (value == nullptr) {
            return true;
        }
        // A key that is there must hold a proper count: null, a text or a negative number makes
        // the whole mismatch unreadable, unlike a missing key.
        const std::optional<std::int64_t> count = IntegerOf(value);
        if (!count || *count < 0 || *count > 1'000'000'000) {
            return false;
        }
        // The cast goes to whatever integer type the target member has. The limit of 1000000000
        // tested above fits a 32-bit int, whose largest value is 2147483647.
        into = static_cast<std::remove_reference_t<decltype(into)>>(*count);
        return true;
    };
    if (!further("missingFrames", mismatch.missingFrames) ||
        !further("referenceChannels", mismatch.referenceChannels) ||
        !further("fileChannels", mismatch.fileChannels) ||
        !further("referenceBandHz", mismatch.referenceBandHz) ||
        !further("fileBandHz", mismatch.fileBandHz)) {
        return std::nullopt;
    }
    const rapidjson::Value* uncertain = MemberOf(object, "uncertainLag");
    // Tested before GetBool, which rapidjson allows only on a boolean. A missing key counts as a
    // certain lag.
    if (uncertain != nullptr && !uncertain->IsBool()) {
        return std::nullopt;
    }
    mismatch.uncertainLag = uncertain != nullptr && uncertain->GetBool();
    return mismatch;
}

// An empty list is written as an empty array, which ReadLined accepts as a valid list of no files.
rapidjson::Value LinedJson(const std::vector<LinedFile>& lined, JsonAllocator& allocator) {
    rapidjson::Value list(rapidjson::kArrayType);
    for (const LinedFile& file : lined) {
        JsonObject object(allocator);
        object.Add("set", file.set)
            .Add("file", file.file)
            .Add("alignedFrames", rapidjson::Value(file.alignedFrames))
            .Add("gainDecibels", rapidjson::Value(file.gainDecibels));
        list.PushBack(object.Take(), allocator);
    }
    return list;
}

// Keeps the order of the sets and of the files within each. It writes whatever it is given,
// whereas ReadHashedSets refuses a list without sets or a set without files, so callers need both
// filled for the result to be read back.
rapidjson::Value HashedSetsJson(const std::vector<HashedSet>& sets, JsonAllocator& allocator) {
    rapidjson::Value list(rapidjson::kArrayType);
    for (const HashedSet& set : sets) {
        rapidjson::Value files(rapidjson::kArrayType);
        for (const HashedFile& file : set.files) {
            JsonObject entry(allocator);
            entry.Add("file", file.file).Add("sha256", file.sha256);
            files.PushBack(entry.Take(), allocator);
        }
        JsonObject entry(allocator);
        entry.Add("name", set.name).Add("files", std::move(files));
        list.PushBack(entry.Take(), allocator);
    }
    return list;
}

std::optional<std::vector<HashedSet>> ReadHashedSets(const rapidjson::Value& list) {
    // Far beyond any study: a few sets of a dozen files each.
    constexpr rapidjson::SizeType MostSets = 1000;
    // Both limits are inclusive: 64 files in a set pass, 65 refuse the whole list.
    constexpr rapidjson::SizeType MostFiles = 64;
    if (!list.IsArray() || list.Empty() || list.Size() > MostSets) {
        return std::nullopt;
    }
    // A SHA-256 is 256 bits, so 64 hexadecimal digits of 4 bits each. Capitals are refused, which
    // leaves one spelling per hash and lets hashes be compared as plain text.
    const auto isSha256 = [](const std::string& text) {
        return text.size() == 64 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
    };
    std::vector<HashedSet> sets;
    for (const rapidjson::Value& entry : list.GetArray()) {
        const std::optional<std::string> name = StringOf(entry, "name");
        const rapidjson::Value* files = MemberOf(entry, "files");
        // The pointer and the type are tested before Empty and Size, which need an array; the
        // order of these conditions matters.
        if (!name || name->empty() || files == nullptr || !files->IsArray() || files->Empty() ||
            files->Size() > MostFiles) {
            return std::nullopt;
        }
        HashedSet set{*name, {}};
        for (const rapidjson::Value& file : files->GetArray()) {
            const std::optional<std::string> named = StringOf(file, "file");
            const std::optional<std::string> sha256 = StringOf(file, "sha256");
            // One bad file refuses the entire list rather than being skipped, so a caller does not
            // get a set with some of its files missing.
            if (!named || named->empty() || !sha256 || !isSha256(*sha256)) {
                return std::nullopt;
            }
            set.files.push_back({*named, *sha256});
        }
        sets.push_back(std::move(set));
    }
    return sets;
}

rapidjson::Value StudyJson(const TestStudy& study, JsonAllocator& allocator) {
    JsonObject object(allocator);
    object.Add("id", study.id)
        .Add("name", study.name)
        .Add("pseudonym", study.pseudonym)
        .Add("sets", HashedSetsJson(study.sets, allocator));
    return object.Take();
}

std::optional<TestStudy> ReadStudy(const rapidjson::Value& object) {
    const std::optional<std::string> id = StringOf(object, "id");
    const std::optional<std::string> name = StringOf(object, "name");
    const std::optional<std::string> pseudonym = StringOf(object, "pseudonym");
    const rapidjson::Value* list = MemberOf(object, "sets");
    std::optional<std::vector<HashedSet>> sets =
        list != nullptr ? ReadHashedSets(*list) : std::nullopt;
    // The id and the pseudonym must hold text, but the study's name may be empty as long as it is
    // there. The sets have to pass ReadHashedSets, so a study without them is refused.
    if (!id || id->empty() || !name || !pseudonym || pseudonym->empty() || !sets) {
        return std::nullopt;
    }
    return TestStudy{*id, *name, *pseudonym, std::move(*sets)};
}

std::optional<std::vector<LinedFile>> ReadLined(const rapidjson::Value& list) {
    if (!list.IsArray()) {
        return std::nullopt;
    }
    // No lining moves a file by more than a few seconds or changes its
    // level by more than a few decibels.
    constexpr std::int64_t MostFrames = 1'000'000;
    constexpr double MostDecibels = 100.0;
    std::vector<LinedFile> lined;
    for (const rapidjson::Value& entry : list.GetArray()) {
        const std::optional<std::string> set = StringOf(entry, "set");
        const std::optional<std::string> file = StringOf(entry, "file");
        const std::optional<std::int64_t> frames = IntegerOf(MemberOf(entry, "alignedFrames"));
        // IsNumber comes before the member is dereferenced. Shifts and gains count in either
        // direction, so their sizes are compared: a gain of -100.0 passes and -100.5 does not. The
        // negated form of the last test refuses a NaN too.
        if (!set || !file || !frames || std::abs(*frames) > MostFrames ||
            !IsNumber(entry, "gainDecibels") ||
            !(std::abs(MemberOf(entry, "gainDecibels")->GetDouble()) <= MostDecibels)) {
            return std::nullopt;
        }
        lined.push_back({*set, *file, *frames, MemberOf(entry, "gainDecibels")->GetDouble()});
    }
    return lined;
}

// The readers of a presentation compare with what this returns, so changing a word here changes
// which files they accept.
const char* PresentationName(Presentation presentation) {
    return presentation == Presentation::Free ? "free" : "sequence";
}

// Tells three cases apart: no member is a sequence, a known name is that presentation, and
// anything else gives nothing. The "presentation" row of the record's table follows the same rule.
std::optional<Presentation> PresentationOf(const rapidjson::Value& object) {
    if (MemberOf(object, "presentation") == nullptr) {
        return Presentation::Sequence;
    }
    const std::optional<std::string> name = StringOf(object, "presentation");
    for (const Presentation presentation : {Presentation::Sequence, Presentation::Free}) {
        // An optional without a value equals no name, so a member that is no text ends at the
        // empty result below.
        if (name == PresentationName(presentation)) {
            return presentation;
        }
    }
    return std::nullopt;
}

rapidjson::Value TrialJson(const TrialRecord& trial, JsonAllocator& allocator) {
    JsonObject object(allocator);
    object.Add("step", rapidjson::Value(trial.step))
        .Add("classIndex", rapidjson::Value(trial.classIndex))
        .Add("set", trial.set)
        .Add("kind", rapidjson::Value(trial.kind))
        .Add("slotA", trial.slotA)
        .Add("slotB", trial.slotB)
        .Add("answer", AnswerText(trial.answer))
        .Add("correct", rapidjson::Value(trial.correct))
        .Add("replaysA", rapidjson::Value(trial.replaysA))
        .Add("replaysB", rapidjson::Value(trial.replaysB))
        .Add("answerSeconds", rapidjson::Value(Milliseconds(trial.answerSeconds)));
    // Without a listening the key is left out altogether, not written as null; ReadTrial takes its
    // absence as a trial without one.
    if (trial.listening) {
        object.Add("listening", ListeningJson(*trial.listening, allocator));
    }
    return object.Take();
}

std::optional<TrialRecord> ReadTrial(const rapidjson::Value& object) {
    if (!object.IsObject()) {
        return std::nullopt;
    }
    // Settles early that these six are numbers, which GetDouble on "answerSeconds" further down
    // depends on. Their ranges are checked later.
    for (const char* key :
         {"step", "classIndex", "kind", "replaysA", "replaysB", "answerSeconds"}) {
        if (!IsNumber(object, key)) {
            return std::nullopt;
        }
    }
    std::optional<std::string> set = StringOf(object, "set");
    std::optional<std::string> slotA = StringOf(object, "slotA");
    std::optional<std::string> slotB = StringOf(object, "slotB");
    const std::optional<int> code = AnswerCode(StringOf(object, "answer").value_or(""));
    const rapidjson::Value* correct = MemberOf(object, "correct");
    TrialRecord trial;
    trial.step = IntOf(object, "step");
    // The fallback of -1 is below every valid class and kind, so a number that IntOf cannot take
    // is refused by the check that follows.
    trial.classIndex = IntOf(object, "classIndex", -1);
    trial.kind = IntOf(object, "kind", -1);
    // The trial does not name its codec, so the class can only be held against the longest ladder
    // there is. Whether it fits the test's own ladder is not decided here. The optionals are
    // tested before they are moved from below.
    if (!set || !slotA || !slotB || !code || correct == nullptr || !correct->IsBool() ||
        trial.classIndex < 0 || trial.classIndex >= MostClassesOfAnyLadder() || trial.kind < 0 ||
        trial.kind > 3) {
        return std::nullopt;
    }
    trial.set = std::move(*set);
    trial.slotA = std::move(*slotA);
    trial.slotB = std::move(*slotB);
    trial.answer = *code;
    trial.correct = correct->GetBool();
    trial.replaysA = IntOf(object, "replaysA", -1);
    trial.replaysB = IntOf(object, "replaysB", -1);
    trial.answerSeconds = MemberOf(object, "answerSeconds")->GetDouble();
    // Only what the program writes: anything else would be written back
    // as something no reader takes (1.8e308 as no number at all).
    const auto counted = [](int replays) { return replays >= 0 && replays <= MaxReplays; };
    // Steps count from 1, replays from 0. The answer's time is tested in negated form so that a
    // NaN is refused along with times out of range.
    if (trial.step < 1 || !counted(trial.replaysA) || !counted(trial.replaysB) ||
        !(trial.answerSeconds >= 0.0 && trial.answerSeconds <= MaxAnswerSeconds)) {
        return std::nullopt;
    }
    if (const rapidjson::Value* listening = MemberOf(object, "listening")) {
        trial.listening = ReadListening(*listening);
        // A missing listening is fine, but one that is there and malformed refuses the trial, so
        // the detail is not lost unnoticed.
        if (!trial.listening) {
            return std::nullopt;
        }
    }
    return trial;
}

rapidjson::Value PlanJson(const ClassPlan& plan, JsonAllocator& allocator) {
    // The design's figures come from a default PlanDesign, not from `plan`, which supplies only
    // its own error, length and boundaries. They record the settings for whoever reads the file;
    // ReadPlan does not use them.
    const PlanDesign design;
    return JsonObject(allocator)
        .Add("design", std::string_view("bayes-sequential"))
        .Add("hearingChance", rapidjson::Value(design.hearingChance))
        .Add("missCost", rapidjson::Value(design.missCost))
        .Add("largestError", rapidjson::Value(design.largestError))
        .Add("falseClaimChance", rapidjson::Value(plan.FalseShownChance()))
        .Add("maxTrialsPerClass", rapidjson::Value(plan.MaxTrials()))
        .Add("flacBlock", rapidjson::Value(FlacBlock))
        .Add("fewestFlacControls", rapidjson::Value(FewestFlacControls))
        .Add("shownAt", plan.ShownBoundary())
        .Add("droppedAt", plan.DroppedBoundary())
        .Take();
}

std::optional<ClassPlan> ReadPlan(const rapidjson::Value& object) {
    if (!object.IsObject()) {
        return std::nullopt;
    }
    std::optional<std::vector<int>> shownAt = IntsOf(object, "shownAt");
    std::optional<std::vector<int>> droppedAt = IntsOf(object, "droppedAt");
    if (!shownAt || !droppedAt) {
        return std::nullopt;
    }
    // Only the two boundaries rebuild the plan, so an edited "falseClaimChance" or
    // "maxTrialsPerClass" has no effect here. FromBoundaries is given the limit on false claims
    // and may still return nothing.
    return ClassPlan::FromBoundaries(std::move(*shownAt), std::move(*droppedAt), Significance);
}

}  // namespace tonarik

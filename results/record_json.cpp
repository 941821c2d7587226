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

std::optional<int> AnswerCode(const std::string& text) {
    for (const int answer : {AnswerA, AnswerB, AnswerSame}) {
        if (text == AnswerText(answer)) {
            return answer;
        }
    }
    return std::nullopt;
}

std::optional<std::vector<int>> IntsOf(const JsonValue& object, const char* key) {
    const JsonValue* value = object.Member(key);
    if (value == nullptr || !value->IsArray() || value->items.size() > MaxTrialsPerClass) {
        return std::nullopt;
    }
    std::vector<int> values;
    for (const JsonValue& item : value->items) {
        if (!item.integer || *item.integer < INT32_MIN || *item.integer > INT32_MAX) {
            return std::nullopt;
        }
        values.push_back(static_cast<int>(*item.integer));
    }
    return values;
}

bool IsNumber(const JsonValue& object, const char* key) {
    const JsonValue* value = object.Member(key);
    return value != nullptr && value->type == JsonValue::Type::Number;
}

double Milliseconds(double seconds) {
    return std::round(seconds * 1000.0) / 1000.0;
}

void WriteListening(JsonWriter& writer, const FreeListening& listening) {
    writer.StartObject();
    writer.Key("switches");
    writer.Int(listening.switches);
    writer.Key("seconds");
    writer.Double(Milliseconds(listening.seconds));
    writer.Key("loop");
    if (listening.loop) {
        writer.StartArray();
        writer.Double(Milliseconds(listening.loop->first));
        writer.Double(Milliseconds(listening.loop->second));
        writer.EndArray();
    } else {
        writer.Null();
    }
    writer.EndObject();
}

// Only what the program writes: counts and times it could have kept, a loop
// inside the longest excerpt.
std::optional<FreeListening> ReadListening(const JsonValue& object) {
    const JsonValue* loop = object.Member("loop");
    if (!object.IsObject() || !IsNumber(object, "seconds") || loop == nullptr) {
        return std::nullopt;
    }
    FreeListening listening;
    listening.switches = IntOf(object, "switches", -1);
    listening.seconds = object.Member("seconds")->number;
    if (listening.switches < 0 || listening.switches > MaxSwitches ||
        !(listening.seconds >= 0.0 && listening.seconds <= MaxAnswerSeconds)) {
        return std::nullopt;
    }
    if (loop->type == JsonValue::Type::Null) {
        return listening;
    }
    if (!loop->IsArray() || loop->items.size() != 2 ||
        loop->items[0].type != JsonValue::Type::Number ||
        loop->items[1].type != JsonValue::Type::Number) {
        return std::nullopt;
    }
    const double start = loop->items[0].number;
    const double end = loop->items[1].number;
    if (!(start >= 0.0 && start < end && end <= MaxPlaySeconds)) {
        return std::nullopt;
    }
    listening.loop = std::pair{start, end};
    return listening;
}

}  // namespace

void WriteMismatch(JsonWriter& writer, const MismatchedSet& mismatch) {
    writer.StartObject();
    writer.Key("file");
    writer.String(mismatch.file);
    writer.Key("lagFrames");
    writer.Int(mismatch.lagFrames);
    writer.Key("levelDecibels");
    writer.Double(mismatch.levelDecibels);
    writer.Key("clippedSamples");
    writer.Int(mismatch.clippedSamples);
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
        if (value != 0) {
            writer.Key(key);
            writer.Int(value);
        }
    }
    writer.EndObject();
}

std::optional<MismatchedSet> ReadMismatch(const JsonValue& object) {
    const std::optional<std::string> file = StringOf(object, "file");
    const JsonValue* lag = object.Member("lagFrames");
    const JsonValue* level = object.Member("levelDecibels");
    const JsonValue* clipped = object.Member("clippedSamples");
    if (!object.IsObject() || !file || file->empty() || lag == nullptr || !lag->integer ||
        level == nullptr || level->type != JsonValue::Type::Number || clipped == nullptr ||
        !clipped->integer || *clipped->integer < 0) {
        return std::nullopt;
    }
    MismatchedSet mismatch{*file, *lag->integer, level->number, *clipped->integer};
    // Absent is 0; anything else must be a count no measurement exceeds.
    const auto further = [&object](const char* key, auto& into) {
        const JsonValue* value = object.Member(key);
        if (value == nullptr) {
            return true;
        }
        if (!value->integer || *value->integer < 0 || *value->integer > 1'000'000'000) {
            return false;
        }
        into = static_cast<std::remove_reference_t<decltype(into)>>(*value->integer);
        return true;
    };
    if (!further("missingFrames", mismatch.missingFrames) ||
        !further("referenceChannels", mismatch.referenceChannels) ||
        !further("fileChannels", mismatch.fileChannels) ||
        !further("referenceBandHz", mismatch.referenceBandHz) ||
        !further("fileBandHz", mismatch.fileBandHz)) {
        return std::nullopt;
    }
    return mismatch;
}

const char* PresentationName(Presentation presentation) {
    return presentation == Presentation::Free ? "free" : "sequence";
}

std::optional<Presentation> PresentationOf(const JsonValue& object) {
    if (object.Member("presentation") == nullptr) {
        return Presentation::Sequence;
    }
    const std::optional<std::string> name = StringOf(object, "presentation");
    for (const Presentation presentation : {Presentation::Sequence, Presentation::Free}) {
        if (name == PresentationName(presentation)) {
            return presentation;
        }
    }
    return std::nullopt;
}

int IntOf(const JsonValue& object, const char* key, int fallback) {
    const JsonValue* value = object.Member(key);
    if (value == nullptr || value->type != JsonValue::Type::Number) {
        return fallback;
    }
    const double number = value->number;
    const bool whole = std::trunc(number) == number && std::abs(number) <= 2147483647.0;
    return whole ? static_cast<int>(number) : fallback;
}

std::optional<std::string> StringOf(const JsonValue& object, const char* key) {
    const JsonValue* value = object.Member(key);
    if (value == nullptr || value->type != JsonValue::Type::String) {
        return std::nullopt;
    }
    return value->text;
}

bool IsTrue(const JsonValue& object, const char* key) {
    const JsonValue* value = object.Member(key);
    return value != nullptr && value->type == JsonValue::Type::Bool && value->boolean;
}

void WriteTrial(JsonWriter& writer, const TrialRecord& trial) {
    writer.StartObject();
    writer.Key("step");
    writer.Int(trial.step);
    writer.Key("classIndex");
    writer.Int(trial.classIndex);
    writer.Key("set");
    writer.String(trial.set);
    writer.Key("kind");
    writer.Int(trial.kind);
    writer.Key("slotA");
    writer.String(trial.slotA);
    writer.Key("slotB");
    writer.String(trial.slotB);
    writer.Key("answer");
    writer.String(AnswerText(trial.answer));
    writer.Key("correct");
    writer.Bool(trial.correct);
    writer.Key("replaysA");
    writer.Int(trial.replaysA);
    writer.Key("replaysB");
    writer.Int(trial.replaysB);
    writer.Key("answerSeconds");
    writer.Double(Milliseconds(trial.answerSeconds));
    if (trial.listening) {
        writer.Key("listening");
        WriteListening(writer, *trial.listening);
    }
    writer.EndObject();
}

std::optional<TrialRecord> ReadTrial(const JsonValue& object) {
    if (!object.IsObject()) {
        return std::nullopt;
    }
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
    const JsonValue* correct = object.Member("correct");
    TrialRecord trial;
    trial.step = IntOf(object, "step");
    trial.classIndex = IntOf(object, "classIndex", -1);
    trial.kind = IntOf(object, "kind", -1);
    if (!set || !slotA || !slotB || !code || correct == nullptr ||
        correct->type != JsonValue::Type::Bool || trial.classIndex < 0 ||
        trial.classIndex >= ClassCount || trial.kind < 0 || trial.kind > 3) {
        return std::nullopt;
    }
    trial.set = std::move(*set);
    trial.slotA = std::move(*slotA);
    trial.slotB = std::move(*slotB);
    trial.answer = *code;
    trial.correct = correct->boolean;
    trial.replaysA = IntOf(object, "replaysA", -1);
    trial.replaysB = IntOf(object, "replaysB", -1);
    trial.answerSeconds = object.Member("answerSeconds")->number;
    // Only what the program writes: anything else would be written back
    // as something no reader takes (1.8e308 as no number at all).
    const auto counted = [](int replays) { return replays >= 0 && replays <= MaxReplays; };
    if (trial.step < 1 || !counted(trial.replaysA) || !counted(trial.replaysB) ||
        !(trial.answerSeconds >= 0.0 && trial.answerSeconds <= MaxAnswerSeconds)) {
        return std::nullopt;
    }
    if (const JsonValue* listening = object.Member("listening")) {
        trial.listening = ReadListening(*listening);
        if (!trial.listening) {
            return std::nullopt;
        }
    }
    return trial;
}

void WritePlan(JsonWriter& writer, const ClassPlan& plan) {
    const PlanDesign design;
    writer.StartObject();
    writer.Key("design");
    writer.String("bayes-sequential");
    writer.Key("hearingChance");
    writer.Double(design.hearingChance);
    writer.Key("missCost");
    writer.Double(design.missCost);
    writer.Key("largestError");
    writer.Double(design.largestError);
    writer.Key("falseClaimChance");
    writer.Double(plan.FalseShownChance());
    writer.Key("maxTrialsPerClass");
    writer.Int(plan.MaxTrials());
    writer.Key("flacBlock");
    writer.Int(FlacBlock);
    writer.Key("fewestFlacControls");
    writer.Int(FewestFlacControls);
    writer.Key("shownAt");
    writer.Ints(plan.ShownBoundary());
    writer.Key("droppedAt");
    writer.Ints(plan.DroppedBoundary());
    writer.EndObject();
}

std::optional<ClassPlan> ReadPlan(const JsonValue& object) {
    if (!object.IsObject()) {
        return std::nullopt;
    }
    std::optional<std::vector<int>> shownAt = IntsOf(object, "shownAt");
    std::optional<std::vector<int>> droppedAt = IntsOf(object, "droppedAt");
    if (!shownAt || !droppedAt) {
        return std::nullopt;
    }
    return ClassPlan::FromBoundaries(std::move(*shownAt), std::move(*droppedAt), Significance);
}

}  // namespace tonarik

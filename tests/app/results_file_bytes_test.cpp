// The results file's bytes: files written by version 1.0.0.11 (the test
// files beside the tests) are read and written back exactly as they were
// but for the two things the next version adds, so no reader of them, ours
// or another program's, sees any other change.

#include <gtest/gtest.h>

#include <limits>

#include "results/json_document.h"
#include "results/kept_test.h"
#include "results/record_json.h"
#include "tests/support/old_files.h"

namespace tonarik {
namespace {

using tonarik::testing::OldFile;

TEST(ResultsFileBytes, ReadsAndWritesBackTodaysFilesByteForByte) {
    for (const char* name : {"fixed.json", "search.json"}) {
        const QByteArray bytes = OldFile(name);
        const std::optional<KeptTest> read = TestFromJson(bytes);
        ASSERT_TRUE(read.has_value()) << name;
        // Version 4 names how the trials were put (as a sequence, then),
        // version 5 a mismatched set (none), version 6 the codec (MP3) and
        // the files played lined up (none).
        QByteArray codec = "    \"codec\": {\n        \"name\": \"mp3\",\n        \"classes\": [";
        for (int i = 0; i < Mp3ClassCount; ++i) {
            codec += QByteArray(i == 0 ? "\n" : ",\n") +
                     "            {\n                \"file\": \"" +
                     QByteArray(ClassFiles[static_cast<std::size_t>(i)].data()) +
                     "\",\n                \"kilobits\": " + QByteArray::number(ClassKilobits(i)) +
                     "\n            }";
        }
        codec += "\n        ]\n    },\n";
        QByteArray expected = bytes;
        expected.replace("\"formatVersion\": 3,", "\"formatVersion\": 8,")
            .replace("    \"trialsPerClass\"",
                     codec + "    \"presentation\": \"sequence\",\n    \"trialsPerClass\"")
            .replace("    \"interrupted\"",
                     "    \"mismatch\": null,\n    \"lined\": [],\n    \"interrupted\"");
        ASSERT_NE(expected, bytes) << name;
        EXPECT_EQ(TestToJson(*read), std::optional(expected)) << name;
    }
}

// Each line a trial or a plan as the old writer wrote it: escapes (control
// characters, quotes, a backslash; DEL and UTF-8 as they are), answer times
// from 0 to a day (and two beyond, refused), and the long digits of a plan's
// exact error.
TEST(ResultsFileBytes, WritesEveryTrialAndPlanOfTodaysLinesTheSame) {
    const QList<QByteArray> lines = OldFile("trials.jsonl").split('\n');
    int written = 0;
    int refused = 0;
    for (const QByteArray& line : lines) {
        if (line.isEmpty()) {
            continue;
        }
        const std::optional<rapidjson::Document> value =
            ParseJson(std::string_view(line.constData(), static_cast<std::size_t>(line.size())));
        ASSERT_TRUE(value.has_value()) << line.toStdString();
        rapidjson::Document rewritten;
        if (MemberOf(*value, "trial") == nullptr && MemberOf(*value, "step") != nullptr) {
            const std::optional<TrialRecord> trial = ReadTrial(*value);
            // An answer time beyond a day (123456789.5 s, 3e25 s) is none the
            // program writes: refused, never written back.
            if (MemberOf(*value, "answerSeconds")->GetDouble() > MaxAnswerSeconds) {
                EXPECT_FALSE(trial.has_value()) << line.toStdString();
                ++refused;
                continue;
            }
            ASSERT_TRUE(trial.has_value()) << line.toStdString();
            rewritten.CopyFrom(TrialJson(*trial, rewritten.GetAllocator()),
                               rewritten.GetAllocator());
        } else {
            const std::optional<ClassPlan> plan = ReadPlan(*value);
            ASSERT_TRUE(plan.has_value()) << line.toStdString();
            rewritten.CopyFrom(PlanJson(*plan, rewritten.GetAllocator()), rewritten.GetAllocator());
        }
        EXPECT_EQ(JsonText(rewritten, JsonLayout::Compact), std::optional(line.toStdString()));
        ++written;
    }
    EXPECT_EQ(written, 15);
    EXPECT_EQ(refused, 2);
}

TEST(JsonText, RefusesWhatIsNotOneWholeJsonTextOfOurs) {
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"not JSON", "{ broken"},
        {"two texts", "{} {}"},
        {"text that is not UTF-8", "{\"set\": \"P\xC3\x28p\"}"},
        {"a zero inside", std::string("{\"set\": \"P\0p\"}", 14)},
        {"nested past any file of ours", std::string(64, '[') + std::string(64, ']')},
        // Read past its end before (found by fuzzing the in-progress reader).
        {"a text that ends inside a four-byte character",
         "{\"set\": \"" + std::string(40, 'a') + "\xF0"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(ParseJson(c.bytes).has_value()) << c.what;
    }
    EXPECT_TRUE(ParseJson(std::string(8, '[') + std::string(8, ']')).has_value());
}

TEST(JsonText, WritesNoDocumentWithANumberThatHasNoJsonForm) {
    for (const double number :
         {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        rapidjson::Document document;
        const rapidjson::Value object = JsonObject(document.GetAllocator())
                                            .Add("answerSeconds", rapidjson::Value(number))
                                            .Take();
        for (const JsonLayout layout : {JsonLayout::Compact, JsonLayout::Indented}) {
            EXPECT_FALSE(JsonText(object, layout).has_value()) << number;
        }
    }
}

}  // namespace
}  // namespace tonarik

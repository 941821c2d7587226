#pragma once

#include <string>
#include <vector>

namespace tonarik {

// One answered trial, as it is kept with the test.
struct TrialRecord {
    int step = 0;        // 1..N x 10
    int classIndex = 0;  // 0..9
    std::string set;     // the set's name as the catalogue gives it
    int kind = 0;        // 0..3
    std::string slotA;   // the file names played
    std::string slotB;
    int answer = 0;  // an answer code
    bool correct = false;
    int replaysA = 0;
    int replaysB = 0;
    double answerSeconds = 0.0;  // from the end of slot B to the answer
};

// A finished test as it is kept: its settings, when it ran, every trial.
struct TestRecord {
    std::string programVersion;
    std::string started;  // ISO 8601 local time with offset
    std::string finished;
    int trialsPerClass = 0;
    int playSeconds = 0;
    bool replays = false;
    std::vector<TrialRecord> trials;
};

// "A", "B" or "=" for an answer code.
[[nodiscard]] std::string AnswerText(int answer);

// The result matrix the recorded trials make: row by class, a cell per
// trial in order, 1 for a right answer.
[[nodiscard]] std::vector<std::vector<int>> MatrixOf(const TestRecord& record);

}  // namespace tonarik

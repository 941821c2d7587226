#include "engine/trial_kinds.h"

#include "engine/quality_classes.h"

namespace tonarik {

int DrawTrialKind(RandomGenerator& generator) {
    return TrialKinds[DrawIndex(generator, TrialKinds.size())];
}

SlotFiles TrialFiles(int kind, int classIndex) {
    if (classIndex < 0 || classIndex >= ClassCount) {
        return {};
    }
    const std::string classFile(ClassFiles[static_cast<std::size_t>(classIndex)]);
    const std::string reference(ClassFiles[ReferenceIndex]);
    switch (kind) {
        case 0:
            return {classFile, reference};
        case 1:
            return {reference, classFile};
        case 2:
            return {classFile, classFile};
        case 3:
            return {reference, reference};
        default:
            return {};
    }
}

bool IsCorrect(int kind, int answer) {
    switch (kind) {
        case 0:
            return answer == AnswerB;
        case 1:
            return answer == AnswerA;
        case 2:
        case 3:
            return answer == AnswerSame;
        default:
            return false;
    }
}

}  // namespace tonarik

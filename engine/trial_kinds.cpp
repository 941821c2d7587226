/*
 * Turns a kind number into the two files a trial plays and the answer that scores as right.
 * TrialFiles and CorrectAnswer each switch over the same four kinds, so a change to one must be
 * matched in the other.
 */
#include "engine/trial_kinds.h"

#include "engine/quality_classes.h"

namespace tonarik {

int DrawTrialKind(RandomGenerator& generator) {
    return TrialKinds[DrawIndex(generator, TrialKinds.size())];
}

SlotFiles TrialFiles(int kind, int classIndex, Codec codec) {
    if (classIndex < 0 || classIndex >= ClassCountOf(codec)) {
        return {};
    }
    const std::string classFile = ClassFileOf(codec, classIndex);
    const std::string reference(ReferenceFile);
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

int CorrectAnswer(int kind) {
    switch (kind) {
        case 0:
            return AnswerB;
        case 1:
            return AnswerA;
        case 2:
        case 3:
            return AnswerSame;
        default:
            return -1;
    }
}

bool IsCorrect(int kind, int answer) {
    const int right = CorrectAnswer(kind);
    // An unknown kind gives -1; without the first test an answer of -1 would equal it and score.
    return right >= 0 && answer == right;
}

}  // namespace tonarik

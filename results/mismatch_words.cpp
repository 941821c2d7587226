#include "results/mismatch_words.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>
#include <cstdlib>

#include "engine/decimal_text.h"
#include "results/verdict_words.h"

namespace tonarik {

namespace {

class MismatchWordsText {
    Q_DECLARE_TR_FUNCTIONS(MismatchWords)
};

// The sets' rate, at which the lag is counted.
constexpr double FramesPerSecond = 44100.0;

QString Decimal(double value, int decimals, QStringView separator) {
    return QString::fromStdString(
        RoundedDecimalText(value, decimals, separator.toString().toStdString()));
}

}  // namespace

QString MismatchWords(const MismatchedSet& mismatch, QStringView decimalSeparator) {
    const QString file = QString::fromStdString(mismatch.file);
    if (mismatch.referenceChannels > 0 && mismatch.referenceChannels < mismatch.fileChannels) {
        //: English: wav.wav has fewer channels (%1) than the set's files (%2)
        return MismatchWordsText::tr("wav.wav ma mniej kanałów (%1) niż pliki zestawu (%2)")
            .arg(mismatch.referenceChannels)
            .arg(mismatch.fileChannels);
    }
    if (mismatch.referenceBandHz > 0 && mismatch.referenceBandHz < mismatch.fileBandHz) {
        //: English: wav.wav holds a narrower band (up to %1 Hz) than the set's files (up to %2 Hz)
        return MismatchWordsText::tr(
                   "wav.wav ma węższe pasmo (do %1 Hz) niż pliki zestawu (do %2 Hz)")
            .arg(mismatch.referenceBandHz)
            .arg(mismatch.fileBandHz);
    }
    // An early end first: where a file has no sound its lag means nothing.
    if (mismatch.missingFrames > 0) {
        //: English: %1 ends %2 s before wav.wav
        return MismatchWordsText::tr("%1 kończy się %2 s przed wav.wav")
            .arg(file, Decimal(static_cast<double>(mismatch.missingFrames) / FramesPerSecond, 2,
                               decimalSeparator));
    }
    if (mismatch.uncertainLag) {
        //: English: %1 cannot be lined up with wav.wav with certainty (it matches it weakly or
        //: at more than one point: another excerpt or another master?)
        return MismatchWordsText::tr(
                   "%1 nie daje się pewnie wyrównać z wav.wav (pasuje do niego słabo albo w "
                   "kilku miejscach: inny fragment lub inne wydanie?)")
            .arg(file);
    }
    // A lag said in milliseconds: the number needs no plural form.
    const double milliseconds =
        1000.0 * static_cast<double>(std::llabs(mismatch.lagFrames)) / FramesPerSecond;
    if (mismatch.lagFrames > 2) {
        //: English: %1 is %2 ms late against wav.wav
        return MismatchWordsText::tr("%1 opóźniony o %2 ms względem wav.wav")
            .arg(file, Decimal(milliseconds, 2, decimalSeparator));
    }
    if (mismatch.lagFrames < -2) {
        //: English: %1 is %2 ms ahead of wav.wav
        return MismatchWordsText::tr("%1 wyprzedza wav.wav o %2 ms")
            .arg(file, Decimal(milliseconds, 2, decimalSeparator));
    }
    if (mismatch.clippedSamples > 0) {
        //: English: %1 is clipped (samples at full scale that wav.wav does not have: %2)
        return MismatchWordsText::tr(
                   "%1 przesterowany (próbek w pełnej skali, których wav.wav nie ma: %2)")
            .arg(file)
            .arg(mismatch.clippedSamples);
    }
    const QString decibels = Decimal(std::abs(mismatch.levelDecibels), 2, decimalSeparator);
    if (mismatch.levelDecibels > 0) {
        //: English: %1 is %2 dB louder than wav.wav
        return MismatchWordsText::tr("%1 głośniejszy o %2 dB niż wav.wav").arg(file, decibels);
    }
    //: English: %1 is %2 dB quieter than wav.wav
    return MismatchWordsText::tr("%1 cichszy o %2 dB niż wav.wav").arg(file, decibels);
}

QString LinedWords(const LinedFile& lined, QStringView decimalSeparator) {
    QStringList changes;
    const QString milliseconds =
        Decimal(1000.0 * static_cast<double>(std::llabs(lined.alignedFrames)) / FramesPerSecond, 2,
                decimalSeparator);
    if (lined.alignedFrames > 0) {
        //: How a late file is played. English: %1 ms earlier
        changes << MismatchWordsText::tr("o %1 ms wcześniej").arg(milliseconds);
    } else if (lined.alignedFrames < 0) {
        //: How a file running ahead is played. English: %1 ms later
        changes << MismatchWordsText::tr("o %1 ms później").arg(milliseconds);
    }
    const QString decibels = Decimal(std::abs(lined.gainDecibels), 2, decimalSeparator);
    if (lined.gainDecibels > 0) {
        //: How a quiet file is played. English: %1 dB louder
        changes << MismatchWordsText::tr("o %1 dB głośniej").arg(decibels);
    } else if (lined.gainDecibels < 0) {
        //: How a loud file is played. English: %1 dB quieter
        changes << MismatchWordsText::tr("o %1 dB ciszej").arg(decibels);
    }
    //: %1: the file, %2: how it is played, e.g. "o 25,06 ms wcześniej i o 1,00 dB ciszej".
    //: English: %1 played %2
    return MismatchWordsText::tr("%1 grany %2")
        .arg(QString::fromStdString(lined.file),
             //: Between two changes of one file. English: " and "
             changes.join(MismatchWordsText::tr(" i ")));
}

QString KeptTestSentence(const KeptTest& test, QStringView decimalSeparator) {
    QString sentence = VerdictSentence(test.verdict, decimalSeparator);
    if (const std::optional<MismatchedSet>& mismatch = test.record.mismatch) {
        //: English: Note: the recording's files differ by more than their compression (%1);
        //: that difference may be audible by itself: the result may show it, not the
        //: compression's.
        sentence += u' ' + MismatchWordsText::tr(
                               "Uwaga: pliki nagrania różnią się czymś więcej niż kompresją "
                               "(%1); ta różnica może być słyszalna sama w sobie: wynik może "
                               "pokazywać ją, a nie różnicę kompresji.")
                               .arg(MismatchWords(*mismatch, decimalSeparator));
    }
    return sentence;
}

}  // namespace tonarik

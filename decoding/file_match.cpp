#include "decoding/file_match.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include <kiss_fftr.h>

#include "decoding/biquad.h"
#include "decoding/frame_decoder.h"
#include "decoding/loudest_window.h"

namespace tonarik::decoding {

namespace {

using Complex = std::complex<float>;

// A product without the library's checks for infinities, which make it a
// call (and the correlation several times slower); nothing here is infinite.
Complex Times(Complex a, Complex b) {
    return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

// KissFFT's complex values are two floats, real then imaginary, as
// std::complex<float> is laid out.
static_assert(sizeof(kiss_fft_cpx) == sizeof(Complex));

// A real-input FFT of one size (KissFFT's kiss_fftr): `size` samples to
// `size / 2 + 1` values and back, unscaled (a maximum needs no 1/N).
class RealFft {
  public:
    RealFft(std::size_t size, bool inverse)
        : plan_(kiss_fftr_alloc(static_cast<int>(size), inverse ? 1 : 0, nullptr, nullptr)) {
        if (plan_ == nullptr) {
            throw std::bad_alloc();
        }
    }
    ~RealFft() { kiss_fftr_free(plan_); }
    RealFft(const RealFft&) = delete;
    RealFft& operator=(const RealFft&) = delete;

    void Forward(const std::vector<float>& samples, std::vector<Complex>& spectrum) const {
        kiss_fftr(plan_, samples.data(), reinterpret_cast<kiss_fft_cpx*>(spectrum.data()));
    }
    void Inverse(const std::vector<Complex>& spectrum, std::vector<float>& samples) const {
        kiss_fftri(plan_, reinterpret_cast<const kiss_fft_cpx*>(spectrum.data()), samples.data());
    }

  private:
    kiss_fftr_cfg plan_;
};

// The band the level is compared in: what every class keeps. A low bit
// rate filters the highs away, which lowers a file's level over the whole
// band though nothing a listener would call louder or quieter changed.
constexpr double LevelBandLow = 200.0;
constexpr double LevelBandHigh = 4000.0;

// The energy of `signal` in the band every class keeps: fourth-order
// Butterworth high and low passes (24 dB an octave), in one pass.
double BandEnergy(const std::vector<double>& signal) {
    constexpr double Q1 = 0.5412;  // the two sections of a fourth-order Butterworth
    constexpr double Q2 = 1.3066;
    using Pass = Biquad::Pass;
    Biquad sections[] = {{LevelBandLow, Q1, Pass::High, OutputRate},
                         {LevelBandLow, Q2, Pass::High, OutputRate},
                         {LevelBandHigh, Q1, Pass::Low, OutputRate},
                         {LevelBandHigh, Q2, Pass::Low, OutputRate}};
    double energy = 0.0;
    for (double value : signal) {
        for (Biquad& section : sections) {
            value = section(value);
        }
        energy += value * value;
    }
    return energy;
}

// The stretch of the reference the lag is looked for in: its loudest 0.7 s,
// so a quiet or silent start cannot hide a lag, and an FFT of 2^16 points
// covers it with every lag either way.
constexpr std::size_t LagStretch = std::size_t{1} << 15;
// How much less a lag nearer 0 may correlate and still be taken: far less
// than an encoder's delay costs real music, more than the noise between the
// periods of a steady tone.
constexpr double LagTolerance = 0.01;
// How nearly another peak must match to make the lag uncertain: as nearly
// as the lag nearest 0 may and still be taken (a steady tone with nothing
// else in it), not as nearly as a tone-heavy passage's noise leaves it.
constexpr double RivalShare = 1.0 - LagTolerance;

std::size_t LoudestStretch(const std::vector<double>& reference) {
    std::vector<double> energy(reference.size());
    std::transform(reference.begin(), reference.end(), energy.begin(),
                   [](double value) { return value * value; });
    return LoudestWindow(energy, LagStretch, LagStretch / 4);
}

std::vector<double> MonoOf(std::span<const float> stereo) {
    std::vector<double> mono(stereo.size() / 2);
    for (std::size_t i = 0; i < mono.size(); ++i) {
        mono[i] = (static_cast<double>(stereo[i * 2]) + stereo[i * 2 + 1]) / 2.0;
    }
    return mono;
}

// A file's first frames as output frames, and what the file itself holds.
struct DecodedFile {
    std::vector<float> frames;
    int rate = 0;
    int channels = 0;
};

DecodedFile Decoded(const std::filesystem::path& path, FrameCount window,
                    const ReferenceMatch::Cancelled& cancelled) {
    std::unique_ptr<FrameDecoder> decoder = FrameDecoder::Open(path);
    if (!decoder) {
        return {};
    }
    std::optional<std::vector<float>> frames = decoder->DecodeUpTo(window, cancelled);
    if (!frames) {
        return {};
    }
    return {std::move(*frames), decoder->SourceRate(), decoder->SourceChannels()};
}

}  // namespace

int BandOf(int rate) {
    return std::min(rate / 2, AudibleBandHz);
}

Lining LiningOf(const FileMatch& match) {
    // Nothing for what lining up cannot mend: such a file plays as it is.
    Lining lining;
    if (LagUncertain(match) || LagBeyondLining(match) || LevelBeyondLining(match)) {
        return lining;
    }
    lining.frames = match.lagFrames;
    // To a hundredth of a decibel, as it is kept and said.
    if (std::abs(match.levelDecibels) > MaxLevelDifferenceDecibels) {
        lining.gainDecibels = -std::round(match.levelDecibels * 100.0) / 100.0;
    }
    return lining;
}

bool LagUncertain(const FileMatch& match) {
    // A file found where it should be plays as it is, however little it
    // resembles the reference: a low rate of noisy music correlates weakly
    // though its encoder placed it exactly, and a steady tone has a rival
    // at every period.
    return match.lagFrames != 0 && (match.correlation < MinCorrelation || match.rivalLag);
}

bool LagBeyondLining(const FileMatch& match) {
    return match.lagFrames > MaxLinedFrames || -match.lagFrames > MaxMissingFrames;
}

bool LevelBeyondLining(const FileMatch& match) {
    return std::abs(match.levelDecibels) > MaxLinedDecibels;
}

bool GivesACue(const FileMatch& match) {
    return LagUncertain(match) || LagBeyondLining(match) || LevelBeyondLining(match) ||
           match.clippedSamples > 0 || match.missingFrames > MaxMissingFrames ||
           match.referenceChannels < match.fileChannels || match.referenceBandHz < match.fileBandHz;
}

bool LinesUpAsItIs(const FileMatch& match) {
    return !GivesACue(match) && !LiningOf(match).Changes();
}

ReferenceMatch::ReferenceMatch(std::vector<float> reference)
    : reference_(std::move(reference)), mono_(MonoOf(reference_)) {
    // The reference's loudest stretch, transformed once for every file,
    // with room for every lag without wrapping round.
    lagStart_ = LoudestStretch(mono_);
    const std::size_t length = std::min(LagStretch, mono_.size() - lagStart_);
    std::size_t size = 1;
    while (size < length + 2 * static_cast<std::size_t>(MaxLagFrames)) {
        size <<= 1;
    }
    fftSize_ = size;
    std::vector<float> stretch(size, 0.0F);
    std::transform(mono_.begin() + static_cast<std::ptrdiff_t>(lagStart_),
                   mono_.begin() + static_cast<std::ptrdiff_t>(lagStart_ + length), stretch.begin(),
                   [](double value) { return static_cast<float>(value); });
    stretchSpectrum_.resize(size / 2 + 1);
    RealFft(size, false).Forward(stretch, stretchSpectrum_);
    for (Complex& value : stretchSpectrum_) {
        value = std::conj(value);
    }
    lagLength_ = length;
    stretchEnergy_ = 0.0;
    for (std::size_t i = lagStart_; i < lagStart_ + length; ++i) {
        stretchEnergy_ += mono_[i] * mono_[i];
    }
}

ReferenceMatch::LagFound ReferenceMatch::BestLag(const std::vector<double>& file) const {
    // The file from `reach` frames before the reference's stretch to
    // `reach` after it: every lag compares the whole stretch, all at once (a
    // circular correlation that never wraps for the lags looked at).
    const auto reach = static_cast<std::size_t>(MaxLagFrames);
    std::vector<float> b(fftSize_, 0.0F);
    for (std::size_t j = 0; j < lagLength_ + 2 * reach; ++j) {
        const auto at =
            static_cast<std::ptrdiff_t>(lagStart_ + j) - static_cast<std::ptrdiff_t>(reach);
        if (at >= 0 && static_cast<std::size_t>(at) < file.size()) {
            b[j] = static_cast<float>(file[static_cast<std::size_t>(at)]);
        }
    }
    std::vector<Complex> spectrum(stretchSpectrum_.size());
    RealFft(fftSize_, false).Forward(b, spectrum);
    for (std::size_t i = 0; i < spectrum.size(); ++i) {
        spectrum[i] = Times(stretchSpectrum_[i], spectrum[i]);
    }
    RealFft(fftSize_, true).Inverse(spectrum, b);

    // Each lag's correlation, normalised by the energy of the file's
    // stretch it compares: a passage the codec left louder must not win
    // over the right one, and the best lag's value is the correlation
    // itself. A stretch mostly outside the file (a lag reaching past its
    // start or end) is not compared at all.
    std::vector<double> fileEnergy(2 * reach + 1, 0.0);
    double mostEnergy = 0.0;
    {
        std::vector<double> sum(lagLength_ + 2 * reach + 1, 0.0);
        for (std::size_t j = 0; j < lagLength_ + 2 * reach; ++j) {
            const auto at =
                static_cast<std::ptrdiff_t>(lagStart_ + j) - static_cast<std::ptrdiff_t>(reach);
            const double value = at >= 0 && static_cast<std::size_t>(at) < file.size()
                                     ? file[static_cast<std::size_t>(at)]
                                     : 0.0;
            sum[j + 1] = sum[j] + value * value;
        }
        for (std::size_t k = 0; k <= 2 * reach; ++k) {
            fileEnergy[k] = sum[k + lagLength_] - sum[k];
            mostEnergy = std::max(mostEnergy, fileEnergy[k]);
        }
    }
    const double scale = static_cast<double>(fftSize_);
    const auto valueAt = [&](FrameCount lag) {
        const auto k = static_cast<std::size_t>(lag + MaxLagFrames);
        if (fileEnergy[k] <= 0.0 || stretchEnergy_ <= 0.0 || fileEnergy[k] < mostEnergy / 4) {
            return 0.0;
        }
        return static_cast<double>(b[k]) / scale / std::sqrt(stretchEnergy_ * fileEnergy[k]);
    };
    // The best lag, but the one nearest 0 among those within a hair of it:
    // one period of a steady tone matches another as well as the right one,
    // and only the noise around it would choose.
    double most = valueAt(0);
    for (FrameCount lag = -MaxLagFrames; lag <= MaxLagFrames; ++lag) {
        most = std::max(most, valueAt(lag));
    }
    const double enough = most - LagTolerance * std::abs(most);
    LagFound found;
    for (FrameCount away = 0; away <= MaxLagFrames; ++away) {
        if (valueAt(away) >= enough) {
            found.lag = away;
            break;
        }
        if (valueAt(-away) >= enough) {
            found.lag = -away;
            break;
        }
    }
    // A rival: another peak, past where the chosen one's falls to half.
    FrameCount first = found.lag;
    while (first > -MaxLagFrames && valueAt(first - 1) > most / 2) {
        --first;
    }
    FrameCount last = found.lag;
    while (last < MaxLagFrames && valueAt(last + 1) > most / 2) {
        ++last;
    }
    for (FrameCount lag = -MaxLagFrames; lag <= MaxLagFrames && most > 0.0; ++lag) {
        if ((lag < first || lag > last) && valueAt(lag) >= RivalShare * most) {
            found.rival = true;
            break;
        }
    }
    // Over silence in both, every lag is alike and the same sound. The
    // transform's rounding may take the same sound a hair past 1.
    found.correlation =
        stretchEnergy_ > 0.0 || mostEnergy > 0.0 ? std::clamp(valueAt(found.lag), -1.0, 1.0) : 1.0;
    return found;
}

FileMatch ReferenceMatch::Match(std::span<const float> file) const {
    const std::vector<double> fileMono = MonoOf(file);
    const LagFound found = BestLag(fileMono);
    const FrameCount lag = found.lag;
    FileMatch match;
    match.lagFrames = lag;
    match.rivalLag = found.rival;
    match.correlation = found.correlation;

    // The level over the same stretch of music in both, lined up.
    std::vector<double> referenceStretch;
    std::vector<double> fileStretch;
    for (FrameCount i = std::max<FrameCount>(0, -lag);
         i < static_cast<FrameCount>(mono_.size()) &&
         i + lag < static_cast<FrameCount>(fileMono.size());
         ++i) {
        referenceStretch.push_back(mono_[static_cast<std::size_t>(i)]);
        fileStretch.push_back(fileMono[static_cast<std::size_t>(i + lag)]);
    }
    const double referenceBand = BandEnergy(referenceStretch);
    const double fileBand = BandEnergy(fileStretch);
    if (referenceBand > 0.0 && fileBand > 0.0) {
        match.levelDecibels = 10.0 * std::log10(fileBand / referenceBand);
    }

    // Over silence every lag matches alike and comes out as 0: the length is
    // compared all the same, so a file cut short is never taken for a whole.
    // A file shorter by more than any lag mended, or whose lag cannot be
    // trusted, may have been measured where it has no sound at all: its
    // length alone then says how much is missing.
    const auto referenceFrames = static_cast<FrameCount>(reference_.size() / 2);
    const auto fileFrames = static_cast<FrameCount>(file.size() / 2);
    const bool lengthAlone = LagUncertain(match) || referenceFrames - fileFrames > MaxLinedFrames;
    const FrameCount covered = lengthAlone ? fileFrames : fileFrames - lag;
    match.missingFrames = std::max<FrameCount>(0, referenceFrames - covered);
    match.referenceChannels = match.fileChannels = referenceChannels_;
    match.referenceBandHz = match.fileBandHz = referenceBandHz_;

    // Clipping where the two overlap, lined up and at the level played: a
    // quiet file brought up may reach full scale where the reference does not.
    constexpr float FullScale = 0.99997f;  // 32767 / 32768
    const auto gain = static_cast<float>(std::pow(10.0, LiningOf(match).gainDecibels / 20.0));
    for (FrameCount i = std::max<FrameCount>(0, -lag); i < referenceFrames && i + lag < fileFrames;
         ++i) {
        for (std::size_t c = 0; c < 2; ++c) {
            const float x = reference_[static_cast<std::size_t>(i) * 2 + c];
            const float y = gain * file[static_cast<std::size_t>(i + lag) * 2 + c];
            if (std::abs(y) >= FullScale && std::abs(x) < FullScale) {
                ++match.clippedSamples;
            }
        }
    }
    return match;
}

std::optional<ReferenceMatch> ReferenceMatch::Read(const std::filesystem::path& reference,
                                                   FrameCount window, const Cancelled& cancelled) {
    DecodedFile decoded = Decoded(reference, window, cancelled);
    if (decoded.frames.empty()) {
        return std::nullopt;
    }
    ReferenceMatch read(std::move(decoded.frames));
    read.SetSourceFormat(decoded.rate, decoded.channels);
    return read;
}

std::optional<FileMatch> ReferenceMatch::MatchFile(const std::filesystem::path& file,
                                                   const Cancelled& cancelled) const {
    // The file is read a little further, so a late start still overlaps
    // the whole window.
    const DecodedFile decoded =
        Decoded(file, static_cast<FrameCount>(reference_.size() / 2) + MaxLagFrames, cancelled);
    if (decoded.frames.empty()) {
        return std::nullopt;
    }
    FileMatch match = Match(decoded.frames);
    match.fileChannels = decoded.channels;
    match.fileBandHz = BandOf(decoded.rate);
    return match;
}

}  // namespace tonarik::decoding

/*
 * Decodes a sound into two stores: the head, which keeps the first frames for good, and a ring,
 * which hands on what follows once. Frames go from the decoder into pending_, StoreFrames moves
 * them on to the head or the ring, and Read copies them out without locking or waiting. Positions
 * are frame numbers counted from the sound's start; the reader advances ringRead_, the decoding
 * side headFilled_ and ringWrite_. After reading past the head, the reader calls RestartAfterHead
 * before playing from the start again, and the decoder thread then refills the ring.
 */
#include "audio/decoded_stream.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>

namespace tonarik::audio {

namespace {

// The frames decoded in one go. The ring is made at least this large.
constexpr FrameCount PendingCapacity = 8192;

void CopyFrames(const float* from, float* to, FrameCount frames) {
    std::memcpy(to, from, static_cast<std::size_t>(frames) * OutputChannels * sizeof(float));
}

}  // namespace

std::unique_ptr<DecodedStream> DecodedStream::Open(const std::filesystem::path& path,
                                                   const Limits& limits,
                                                   const decoding::Lining& lining) {
    std::unique_ptr<decoding::FrameDecoder> decoder = decoding::FrameDecoder::Open(path, lining);
    if (!decoder) {
        return nullptr;
    }
    std::unique_ptr<DecodedStream> stream(new DecodedStream());
    // A short file needs no more head than its own length; a header that
    // lies costs nothing but a trip through the ring.
    const FrameCount announced = decoder->AnnouncedOutputFrames();
    // With a head limit of 441000 and 100000 frames announced, the head holds 104096. If the
    // announcement is right the whole sound fits in it and the decoder thread can finish early.
    stream->headCapacity_ =
        announced > 0 ? std::min(limits.headFrames, announced + 4096) : limits.headFrames;
    stream->ringCapacity_ = std::max<FrameCount>(limits.ringFrames, PendingCapacity);
    stream->head_.resize(static_cast<std::size_t>(stream->headCapacity_) * OutputChannels);
    // Left uninitialised, unlike the head: no slot is read before ringWrite_ has passed it.
    stream->ring_.reset(
        new float[static_cast<std::size_t>(stream->ringCapacity_) * OutputChannels]);
    // Ring positions continue the head's numbering, so the ring's first frame is number
    // headCapacity_, and equal read and write positions mean it is empty.
    stream->ringWrite_ = stream->headCapacity_;
    stream->ringRead_ = stream->headCapacity_;
    stream->pending_.resize(static_cast<std::size_t>(PendingCapacity) * OutputChannels);
    stream->decoder_ = std::move(decoder);

    const FrameCount prefill = std::min(limits.prefillFrames, stream->headCapacity_);
    // Decodes on the caller's thread, so the first frames are there when Open returns. A sound
    // that ends sooner stops the loop through DecodeStep.
    while (stream->headFilled_ < prefill && stream->DecodeStep()) {
    }
    if (stream->headFilled_ == 0) {
        return nullptr;  // not one frame decodes: not a sound we can play
    }
    // Started last, because until then the fields have a single user. The plain pointer stays
    // valid as the destructor joins the thread.
    stream->thread_ = std::thread([raw = stream.get()] { raw->DecoderLoop(); });
    return stream;
}

std::unique_ptr<DecodedStream> DecodedStream::FromFrames(std::vector<float> frames) {
    // Samples that do not make up a whole frame at the end are not counted.
    const auto count = static_cast<FrameCount>(frames.size() / OutputChannels);
    if (count == 0) {
        return nullptr;
    }
    std::unique_ptr<DecodedStream> stream(new DecodedStream());
    // All of it is the head: the ring is never reached.
    stream->headCapacity_ = count;
    stream->head_ = std::move(frames);
    stream->headFilled_ = count;
    // Never filled, but a capacity of one keeps the modulo in the ring arithmetic valid.
    stream->ringCapacity_ = 1;
    stream->ring_.reset(new float[OutputChannels]);
    stream->ringWrite_ = count;
    stream->ringRead_ = count;
    // The length is known at once, so Ended works without a decoder or a thread.
    stream->knownLength_ = count;
    return stream;
}

DecodedStream::~DecodedStream() {
    if (thread_.joinable()) {
        {
            // The flag is set under the mutex so that the thread cannot test it, miss the
            // notification and then sleep out its nap.
            const std::lock_guard lock(wakeMutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
}

bool DecodedStream::Stopping() {
    const std::lock_guard lock(wakeMutex_);
    return stopping_;
}

void DecodedStream::DecoderLoop() {
    FrameCount lastRingRead = ringRead_.load(std::memory_order_acquire);
    while (!Stopping()) {
        // Checked before decoding, since the ring's contents are of no use once a restart is asked
        // for. One pass of HandleRestart can answer several requests.
        if (restartsDone_.load(std::memory_order_acquire) !=
            restartRequests_.load(std::memory_order_acquire)) {
            HandleRestart();
            continue;
        }
        if (DecodeStep()) {
            continue;
        }
        if (decoderEnded_ && decodedTotal_ <= headCapacity_) {
            return;  // the whole sound is in the head: nothing can be asked of us any more
        }
        // Nothing to do until the reader frees ring space or asks for a
        // restart. The reader never waits for us (it cannot), so while it
        // reads the ring we look again soon; while it stays inside the head
        // (a trial's window) the ring stays full, and we wake only when a
        // quarter of what it holds could have been read.
        const FrameCount ringRead = ringRead_.load(std::memory_order_acquire);
        const FrameCount ahead = ringWrite_.load(std::memory_order_acquire) - ringRead;
        // With 44100 frames ahead, one second of sound, the nap is 250 ms. RestartAfterHead does
        // not notify, so a restart may wait for the rest of a nap, at most 500 ms.
        const auto nap = std::chrono::milliseconds(
            ringRead != lastRingRead
                ? 10
                : std::clamp<FrameCount>(ahead * 1000 / OutputRate / 4, 10, 500));
        lastRingRead = ringRead;
        std::unique_lock lock(wakeMutex_);
        wake_.wait_for(lock, nap, [this] { return stopping_; });
    }
}

// Decodes a new block only when the last one is fully stored, so nothing is lost when the ring is
// full. False means that no frame was stored: the sound has ended or the ring has no room.
bool DecodedStream::DecodeStep() {
    if (pendingOffset_ == pendingFrames_) {
        if (decoderEnded_) {
            return false;
        }
        const FrameCount decoded = decoder_->Decode(pending_.data(), PendingCapacity);
        if (decoded == 0) {
            decoderEnded_ = true;
            // Reached only with nothing pending, so whoever sees the length can also see the
            // sound's last frames in the head or ring.
            knownLength_.store(decodedTotal_, std::memory_order_release);
            return false;
        }
        pendingOffset_ = 0;
        pendingFrames_ = decoded;
        decodedTotal_ += decoded;
    }
    FrameCount stored = 0;
    StoreFrames(stored);
    return stored > 0;
}

void DecodedStream::StoreFrames(FrameCount& storedTotal) {
    // The frame number of the first pending frame not yet stored. With 16384 decoded in total and
    // 1000 of the last 8192 stored, it is 9192.
    const FrameCount cursor = decodedTotal_ - (pendingFrames_ - pendingOffset_);
    const float* source = &pending_[static_cast<std::size_t>(pendingOffset_) * OutputChannels];
    FrameCount count = pendingFrames_ - pendingOffset_;

    if (cursor < headCapacity_) {
        // A block that crosses the end of the head is split: this call fills the head, and the
        // next one puts the rest in the ring.
        count = std::min(count, headCapacity_ - cursor);
        CopyFrames(source, &head_[static_cast<std::size_t>(cursor) * OutputChannels], count);
        // Stored after the copy with release order, so a reader that sees the new count also sees
        // the frames it covers.
        headFilled_.store(cursor + count, std::memory_order_release);
    } else {
        // Frames the reader has not taken yet still occupy their slots. The acquire pairs with the
        // release in Read, so a slot is overwritten only after it has been copied out.
        const FrameCount used = cursor - ringRead_.load(std::memory_order_acquire);
        count = std::min(count, ringCapacity_ - used);
        // Runs twice when the frames wrap: in a ring of 10000, 3000 frames from slot 9000 go 1000
        // to the end and 2000 to the front.
        for (FrameCount done = 0; done < count;) {
            const FrameCount slot = (cursor + done - headCapacity_) % ringCapacity_;
            const FrameCount run = std::min(count - done, ringCapacity_ - slot);
            CopyFrames(source + done * OutputChannels,
                       &ring_[static_cast<std::size_t>(slot) * OutputChannels], run);
            done += run;
        }
        if (count > 0) {
            ringWrite_.store(cursor + count, std::memory_order_release);
        }
    }
    pendingOffset_ += count;
    storedTotal = count;
}

void DecodedStream::HandleRestart() {
    // Read before the work begins: a request that arrives meanwhile leaves the two counts unequal,
    // and the loop restarts once more.
    const unsigned request = restartRequests_.load(std::memory_order_acquire);
    pendingOffset_ = pendingFrames_ = decodedTotal_ = 0;
    decoderEnded_ = false;
    bool restarted = decoder_->Restart();
    // Decode the head again without storing it, up to where the ring begins.
    while (restarted && decodedTotal_ < headCapacity_) {
        const FrameCount decoded = decoder_->Decode(pending_.data(), PendingCapacity);
        if (decoded == 0) {
            restarted = false;
            break;
        }
        decodedTotal_ += decoded;
        pendingFrames_ = decoded;
        // Drops the part of the block that belongs to the head. With a head of 10000, the first
        // block of 8192 is dropped whole; of the second, 1808 frames are skipped and the rest,
        // from frame 10000 on, stays pending for the ring.
        pendingOffset_ =
            std::clamp<FrameCount>(decoded - (decodedTotal_ - headCapacity_), 0, decoded);
    }
    if (!restarted) {
        // The file cannot be read again: the sound now ends with the head.
        decoderEnded_ = true;
        pendingOffset_ = pendingFrames_ = 0;
        const FrameCount length = knownLength_.load();
        knownLength_.store(length < 0 ? headCapacity_ : std::min(length, headCapacity_),
                           std::memory_order_release);
    }
    // Must precede the store to restartsDone_: a reader that finds the counts equal then also sees
    // the emptied ring and not the old write position.
    ringWrite_.store(headCapacity_, std::memory_order_release);
    restartsDone_.store(request, std::memory_order_release);
}

// Counts the frames that can be read from here without a gap. The ring adds to the head only when
// the head is full, and only while none of its frames has been taken; the call to itself goes one
// level deep.
FrameCount DecodedStream::Available(FrameCount position) const {
    if (position < headCapacity_) {
        const FrameCount filled = headFilled_.load(std::memory_order_acquire);
        if (position >= filled) {
            return 0;
        }
        FrameCount available = filled - position;
        if (filled == headCapacity_) {
            available += Available(headCapacity_);
        }
        return available;
    }
    if (restartsDone_.load(std::memory_order_acquire) !=
            restartRequests_.load(std::memory_order_relaxed) ||
        position != ringRead_.load(std::memory_order_relaxed)) {
        return 0;
    }
    return std::max<FrameCount>(0, ringWrite_.load(std::memory_order_acquire) - position);
}

// Returns fewer frames than asked when the decoder is behind or the sound ends; the caller fills
// the rest. Head frames can be read again at will, but ring frames are used up, so past the head
// the position must be exactly ringRead_.
FrameCount DecodedStream::Read(FrameCount position, float* out, FrameCount frames) {
    FrameCount copied = 0;
    while (copied < frames) {
        const FrameCount at = position + copied;
        if (at < headCapacity_) {
            const FrameCount filled = headFilled_.load(std::memory_order_acquire);
            if (at >= filled) {
                break;
            }
            const FrameCount run = std::min(frames - copied, filled - at);
            CopyFrames(&head_[static_cast<std::size_t>(at) * OutputChannels],
                       out + copied * OutputChannels, run);
            copied += run;
            continue;
        }
        if (restartsDone_.load(std::memory_order_acquire) !=
                restartRequests_.load(std::memory_order_relaxed) ||
            at != ringRead_.load(std::memory_order_relaxed)) {
            break;
        }
        const FrameCount written = ringWrite_.load(std::memory_order_acquire);
        if (at >= written) {
            break;
        }
        const FrameCount slot = (at - headCapacity_) % ringCapacity_;
        const FrameCount run = std::min({frames - copied, written - at, ringCapacity_ - slot});
        CopyFrames(&ring_[static_cast<std::size_t>(slot) * OutputChannels],
                   out + copied * OutputChannels, run);
        // Gives the slots back to the decoder, so it has to come after the copy.
        ringRead_.store(at + run, std::memory_order_release);
        copied += run;
    }
    return copied;
}

bool DecodedStream::Ended(FrameCount position) const {
    // A negative length means that the end has not been found yet.
    const FrameCount length = knownLength_.load(std::memory_order_acquire);
    return length >= 0 && position >= length;
}

void DecodedStream::RestartAfterHead() {
    // Also covers sounds held wholly in the head, whose streams may have no thread left to answer
    // a request.
    if (ringRead_.load(std::memory_order_relaxed) == headCapacity_) {
        return;  // nothing past the head was taken: the ring is still right
    }
    // Set back before the request is counted, so that the decoder, on seeing the request, measures
    // the ring's free space from the head's end. Until it answers, Read and Available give nothing
    // past the head.
    ringRead_.store(headCapacity_, std::memory_order_release);
    restartRequests_.fetch_add(1, std::memory_order_acq_rel);
}

}  // namespace tonarik::audio

/*
 * Encodes PCM into a string by handing libsndfile five callbacks in place of a disk file.
 * EncodeSoundFile passes the address of one MemoryFile as their user pointer, so they share its
 * bytes and position. The bytes are moved out only after sf_close has finished the file.
 */
#include "maker/memory_sound_file.h"

#include <algorithm>
#include <cstring>

#include <sndfile.h>

namespace tonarik::maker {

namespace {

// A growable byte buffer that libsndfile writes through its virtual I/O.
struct MemoryFile {
    std::string bytes;
    sf_count_t position = 0;
};

MemoryFile& Of(void* user) {
    return *static_cast<MemoryFile*>(user);
}

sf_count_t Length(void* user) {
    return static_cast<sf_count_t>(Of(user).bytes.size());
}

sf_count_t Seek(sf_count_t offset, int whence, void* user) {
    MemoryFile& file = Of(user);
    const sf_count_t base = whence == SEEK_SET   ? 0
                            : whence == SEEK_CUR ? file.position
                                                 : static_cast<sf_count_t>(file.bytes.size());
    // A seek before the start stops at 0. One past the end is kept as it is, and a later Write
    // fills the gap with zero bytes.
    file.position = std::max<sf_count_t>(0, base + offset);
    return file.position;
}

sf_count_t Read(void* buffer, sf_count_t count, void* user) {
    MemoryFile& file = Of(user);
    const auto size = static_cast<sf_count_t>(file.bytes.size());
    // With 100 bytes held and the position at 90, a request for 20 gives 10; at or past the end it
    // gives 0.
    const sf_count_t available = std::clamp<sf_count_t>(size - file.position, 0, count);
    std::memcpy(buffer, file.bytes.data() + file.position, static_cast<std::size_t>(available));
    file.position += available;
    return available;
}

sf_count_t Write(const void* buffer, sf_count_t count, void* user) {
    MemoryFile& file = Of(user);
    const auto end = static_cast<std::size_t>(file.position + count);
    // Grows but never shrinks: rewriting a header at the start must keep the audio behind it.
    if (file.bytes.size() < end) {
        file.bytes.resize(end);
    }
    std::memcpy(file.bytes.data() + file.position, buffer, static_cast<std::size_t>(count));
    file.position += count;
    return count;
}

sf_count_t Tell(void* user) {
    return Of(user).position;
}

}  // namespace

Result<std::string> EncodeSoundFile(const Pcm16& pcm, int format, const CancelCheck& cancelled) {
    SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
    MemoryFile memory;
    SF_INFO info{};
    info.samplerate = SetRate;
    info.channels = SetChannels;
    info.format = format;
    SNDFILE* file = sf_open_virtual(&io, SFM_WRITE, &info, &memory);
    // A second at a time, so a cancel is heard within one.
    sf_count_t written = 0;
    while (file != nullptr && written < pcm.Frames() && !IsCancelled(cancelled)) {
        const sf_count_t frames = std::min<sf_count_t>(SetRate, pcm.Frames() - written);
        const sf_count_t wrote = sf_writef_short(
            file, pcm.samples.data() + static_cast<std::size_t>(written) * SetChannels, frames);
        if (wrote != frames) {
            break;
        }
        written += wrote;
    }
    // Closing flushes what the encoder still holds and completes the header, so it must come
    // before the bytes are taken.
    if (file != nullptr) {
        sf_close(file);
    }
    // Checked before the frame count, because a cancelled run also stops short and would otherwise
    // be reported as an encoding failure.
    if (IsCancelled(cancelled)) {
        return Failure{Cancelled()};
    }
    if (written != pcm.Frames()) {
        //: English: The WAV or FLAC file could not be encoded.
        return Failure{Say(TONARIK_TEXT("Maker", "Nie udało się zakodować pliku WAV lub FLAC."))};
    }
    return std::move(memory.bytes);
}

}  // namespace tonarik::maker

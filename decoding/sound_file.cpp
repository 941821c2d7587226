/*
 * Opens sounds through libsndfile, with MPEG-4 audio as the fallback. libsndfile is given no path:
 * it calls the Stream functions below, which pass its requests to the SharedReadFile handed over
 * as user data. That stream belongs to the SoundFileReader and must outlive the SNDFILE handle.
 */
#include "decoding/sound_file.h"

#include <cstdio>

#include "decoding/mp4_audio_reader.h"
#include "platform/shared_read_file.h"

namespace tonarik::decoding {

namespace {

using platform::SharedReadFile;

SharedReadFile& StreamOf(void* user) {
    return *static_cast<SharedReadFile*>(user);
}

sf_count_t StreamLength(void* user) {
    const std::int64_t length = StreamOf(user).Length();
    // A negative length is passed on as 0, an empty file.
    return length < 0 ? 0 : static_cast<sf_count_t>(length);
}

sf_count_t StreamSeek(sf_count_t offset, int whence, void* user) {
    const auto from = whence == SEEK_SET   ? SharedReadFile::From::Start
                      : whence == SEEK_CUR ? SharedReadFile::From::Here
                                           : SharedReadFile::From::End;
    return static_cast<sf_count_t>(StreamOf(user).Seek(offset, from));
}

sf_count_t StreamRead(void* buffer, sf_count_t count, void* user) {
    return static_cast<sf_count_t>(StreamOf(user).Read(buffer, count));
}

sf_count_t StreamWriteRefused(const void*, sf_count_t, void*) {
    return 0;
}

sf_count_t StreamTell(void* user) {
    return static_cast<sf_count_t>(StreamOf(user).Tell());
}

// SF_VIRTUAL_IO fixes this order: length, seek, read, write, tell.
SF_VIRTUAL_IO StreamIo{StreamLength, StreamSeek, StreamRead, StreamWriteRefused, StreamTell};

}  // namespace

std::unique_ptr<SoundFileReader> SoundFileReader::Open(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return nullptr;
    }
    std::unique_ptr<SoundFileReader> reader(new SoundFileReader());
    reader->stream_ = platform::SharedReadFile::Open(path);
    if (!reader->stream_) {
        return nullptr;
    }
    // `info_` is still all zeros here, as libsndfile wants it for reading; the call fills it.
    reader->file_ = sf_open_virtual(&StreamIo, SFM_READ, &reader->info_, reader->stream_.get());
    if (reader->file_ == nullptr || reader->info_.channels <= 0 || reader->info_.samplerate <= 0) {
        return nullptr;
    }
    return reader;
}

SoundFileReader::~SoundFileReader() {
    // The handle is closed in the body, before the members are destroyed, so `stream_` is still
    // there for the callbacks. `file_` is null when Open gave up early.
    if (file_ != nullptr) {
        sf_close(file_);
    }
}

std::int64_t SoundFileReader::ReadFrames(float* interleaved, std::int64_t frames) {
    const sf_count_t read = sf_readf_float(file_, interleaved, frames);
    return read < 0 ? 0 : read;
}

bool SoundFileReader::Rewind() {
    return sf_seek(file_, 0, SEEK_SET) == 0;
}

bool SoundFileReader::SeekTo(std::int64_t frame) {
    // sf_seek returns the frame reached or -1, so landing anywhere else counts as failure.
    return sf_seek(file_, frame, SEEK_SET) == frame;
}

std::unique_ptr<SoundReader> OpenSoundReader(const std::filesystem::path& path) {
    // The MPEG-4 reader is tried only after libsndfile has turned the file down.
    if (std::unique_ptr<SoundReader> reader = SoundFileReader::Open(path)) {
        return reader;
    }
    return Mp4AudioReader::Open(path);
}

}  // namespace tonarik::decoding

/*
 * Lets libsndfile read through a std::ifstream by way of callbacks that get the stream as their
 * user pointer. Open gives libsndfile the address of the reader's own stream, so the reader must
 * not move while its handle is open. Reads and seeks go through that handle, which the destructor
 * closes while the stream still exists.
 */
#include "decoding/sound_file.h"

namespace tonarik::audio {

namespace {

std::ifstream& StreamOf(void* user) {
    return *static_cast<std::ifstream*>(user);
}

sf_count_t StreamLength(void* user) {
    std::ifstream& stream = StreamOf(user);
    // A read that ran into the end leaves failbit set, and tellg then gives -1, so the flags are
    // cleared first.
    stream.clear();
    const auto here = stream.tellg();
    stream.seekg(0, std::ios::end);
    const auto end = stream.tellg();
    stream.seekg(here);
    return end < 0 ? 0 : static_cast<sf_count_t>(end);
}

sf_count_t StreamSeek(sf_count_t offset, int whence, void* user) {
    std::ifstream& stream = StreamOf(user);
    stream.clear();
    const auto direction = whence == SEEK_SET   ? std::ios::beg
                           : whence == SEEK_CUR ? std::ios::cur
                                                : std::ios::end;
    stream.seekg(offset, direction);
    // After a failed seek tellg gives -1, which is how the failure reaches libsndfile.
    const auto position = stream.tellg();
    return position < 0 ? -1 : static_cast<sf_count_t>(position);
}

sf_count_t StreamRead(void* buffer, sf_count_t count, void* user) {
    std::ifstream& stream = StreamOf(user);
    stream.read(static_cast<char*>(buffer), static_cast<std::streamsize>(count));
    return static_cast<sf_count_t>(stream.gcount());
}

sf_count_t StreamWriteRefused(const void*, sf_count_t, void*) {
    return 0;
}

sf_count_t StreamTell(void* user) {
    std::ifstream& stream = StreamOf(user);
    stream.clear();
    const auto position = stream.tellg();
    return position < 0 ? -1 : static_cast<sf_count_t>(position);
}

SF_VIRTUAL_IO StreamIo{StreamLength, StreamSeek, StreamRead, StreamWriteRefused, StreamTell};

}  // namespace

std::unique_ptr<SoundFileReader> SoundFileReader::Open(const std::filesystem::path& path) {
    std::error_code error;
    // The error_code overload returns false for a path that cannot be examined, where the other
    // would throw.
    if (!std::filesystem::is_regular_file(path, error)) {
        return nullptr;
    }
    std::unique_ptr<SoundFileReader> reader(new SoundFileReader());
    reader->stream_.open(path, std::ios::binary);
    if (!reader->stream_) {
        return nullptr;
    }
    reader->file_ = sf_open_virtual(&StreamIo, SFM_READ, &reader->info_, &reader->stream_);
    // Returning here destroys the reader, whose destructor closes a handle that did open.
    if (reader->file_ == nullptr || reader->info_.channels <= 0 || reader->info_.samplerate <= 0) {
        return nullptr;
    }
    return reader;
}

SoundFileReader::~SoundFileReader() {
    if (file_ != nullptr) {
        sf_close(file_);
    }
}

sf_count_t SoundFileReader::ReadFrames(float* interleaved, sf_count_t frames) {
    const sf_count_t read = sf_readf_float(file_, interleaved, frames);
    return read < 0 ? 0 : read;
}

bool SoundFileReader::Rewind() {
    return sf_seek(file_, 0, SEEK_SET) == 0;
}

bool SoundFileReader::SeekTo(sf_count_t frame) {
    // sf_seek returns the new frame position, or -1 on failure.
    return sf_seek(file_, frame, SEEK_SET) == frame;
}

}  // namespace tonarik::audio

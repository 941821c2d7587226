/*
 * Encodes the samples in memory first, so a failed encoding leaves whatever is at the path
 * untouched.
 */
#include "app/temporary_wav.h"

#include <sndfile.h>

#include <fstream>
#include <string>

#include "maker/memory_sound_file.h"
#include "samples/utf8_path.h"

namespace tonarik::app {

bool WriteTemporaryWav(const maker::Pcm16& pcm, const QString& path) {
    const maker::Result<std::string> bytes =
        maker::EncodeSoundFile(pcm, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    if (!bytes) {
        return false;
    }
    std::ofstream out(PathFromUtf8(path.toStdString()), std::ios::binary | std::ios::trunc);
    out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
    // Flushed before the check, so a failed open or buffered write counts too.
    return static_cast<bool>(out.flush());
}

}  // namespace tonarik::app

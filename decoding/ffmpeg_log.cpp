/*
 * Sets FFmpeg's process-wide log level to quiet, with call_once guarding the single write.
 */
#include "decoding/ffmpeg_log.h"

extern "C" {
#include <libavutil/log.h>
}

#include <mutex>

namespace tonarik::decoding {

void SilenceFfmpeg() {
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

}  // namespace tonarik::decoding

#pragma once

#include <QByteArray>

#include <optional>
#include <string>
#include <vector>

#include "engine/codec_ladder.h"

class QSettings;

namespace tonarik::session {

// The listener's choices kept between runs beside the install record (the
// registry on Windows, an ini file elsewhere): the recording the tests are
// of, the sound output, the codecs, the window's place. Without a store
// nothing is kept.
class RememberedChoices {
  public:
    explicit RememberedChoices(QSettings* store) : store_(store) {}

    // None: every recording, or the system's default output.
    [[nodiscard]] std::optional<std::string> Recording() const;
    void RememberRecording(const std::optional<std::string>& set);
    // The set `from` is now named `to`, or gone when `to` is none: a renamed
    // set stays chosen, a removed one leaves the choice to every recording.
    void RecordingRenamed(const std::string& from, const std::optional<std::string>& to);

    [[nodiscard]] std::optional<std::string> Output() const;
    void RememberOutput(const std::optional<std::string>& device);

    // MP3 when none is kept, or a name no codec has.
    [[nodiscard]] Codec TestCodec() const;
    void RememberCodec(Codec codec);

    // The ladders a new set is to hold: MP3's always first, then those
    // chosen for the last set made, in the ladders' order.
    [[nodiscard]] std::vector<Codec> SetCodecs() const;
    void RememberSetCodecs(const std::vector<Codec>& codecs);

    // The main window's place and size, as Qt saves them (with the screen
    // they were on); empty when none is kept.
    [[nodiscard]] QByteArray WindowGeometry() const;
    void RememberWindowGeometry(const QByteArray& geometry);

  private:
    [[nodiscard]] std::optional<std::string> Value(const char* key) const;
    void Set(const char* key, const std::optional<std::string>& value);

    QSettings* store_;
};

}  // namespace tonarik::session

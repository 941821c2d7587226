/*
 * Keeps each choice as text under its own key in the settings store. Every getter reads through
 * Value and every change goes through Set, which share one rule: an empty text and a missing key
 * both mean no choice. With a null store, reads give none and writes do nothing, so callers need
 * no check of their own.
 */
#include "session/remembered_choices.h"

#include <QSettings>
#include <QString>

namespace tonarik::session {

namespace {

// The keys beside the install record's own.
constexpr const char* RecordingKey = "Nagrania";
// Changing one of these texts leaves a choice kept under the old one unread.
constexpr const char* OutputKey = "Wyjscie";
constexpr const char* CodecKey = "Kodek";
constexpr const char* SetCodecsKey = "KodekiZestawu";
constexpr const char* WindowKey = "Okno";

}  // namespace

std::optional<std::string> RememberedChoices::Value(const char* key) const {
    const QString value =
        store_ != nullptr ? store_->value(QString::fromLatin1(key)).toString() : QString();
    return value.isEmpty() ? std::nullopt : std::optional(value.toStdString());
}

void RememberedChoices::Set(const char* key, const std::optional<std::string>& value) {
    if (store_ == nullptr) {
        return;
    }
    // None and an empty text both remove the key, matching Value, which could not tell a stored
    // empty text from a missing one.
    if (value && !value->empty()) {
        store_->setValue(QString::fromLatin1(key), QString::fromStdString(*value));
    } else {
        store_->remove(QString::fromLatin1(key));
    }
}

std::optional<std::string> RememberedChoices::Recording() const {
    return Value(RecordingKey);
}

void RememberedChoices::RememberRecording(const std::optional<std::string>& set) {
    Set(RecordingKey, set);
}

void RememberedChoices::RecordingRenamed(const std::string& from,
                                         const std::optional<std::string>& to) {
    // A choice of none equals no name, so renaming a set that is not the chosen one changes
    // nothing.
    if (Recording() == from) {
        Set(RecordingKey, to);
    }
}

std::optional<std::string> RememberedChoices::Output() const {
    return Value(OutputKey);
}

void RememberedChoices::RememberOutput(const std::optional<std::string>& device) {
    Set(OutputKey, device);
}

Codec RememberedChoices::TestCodec() const {
    const std::optional<std::string> name = Value(CodecKey);
    return name ? CodecNamed(*name).value_or(Codec::Mp3) : Codec::Mp3;
}

void RememberedChoices::RememberCodec(Codec codec) {
    Set(CodecKey, std::string(LadderOf(codec).name));
}

std::vector<Codec> RememberedChoices::SetCodecs() const {
    const std::string kept = Value(SetCodecsKey).value_or("");
    std::vector<Codec> codecs;
    for (const CodecLadder& ladder : CodecLadders()) {
        // Commas around both the list and the name make only whole names match: with "ab,cd" kept,
        // ",ab,cd," holds ",cd," but not ",c,". Walking the ladders rather than the kept text
        // fixes the order and drops unknown or repeated names.
        const bool named =
            ("," + kept + ",").find("," + std::string(ladder.name) + ",") != std::string::npos;
        if (ladder.codec == Codec::Mp3 || named) {
            codecs.push_back(ladder.codec);
        }
    }
    return codecs;
}

void RememberedChoices::RememberSetCodecs(const std::vector<Codec>& codecs) {
    std::string names;
    for (const Codec codec : codecs) {
        // MP3 is not written because SetCodecs adds it whatever is kept.
        if (codec != Codec::Mp3) {
            names += (names.empty() ? "" : ",") + std::string(LadderOf(codec).name);
        }
    }
    // Nothing kept says MP3's alone, as at first.
    Set(SetCodecsKey, names.empty() ? std::nullopt : std::optional(names));
}

QByteArray RememberedChoices::WindowGeometry() const {
    const std::optional<std::string> kept = Value(WindowKey);
    return kept ? QByteArray::fromBase64(QByteArray::fromStdString(*kept)) : QByteArray();
}

void RememberedChoices::RememberWindowGeometry(const QByteArray& geometry) {
    // As text: the registry and the ini file keep it alike.
    Set(WindowKey, geometry.toBase64().toStdString());
}

}  // namespace tonarik::session

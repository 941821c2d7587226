#include "session/remembered_choices.h"

#include <QSettings>
#include <QString>

namespace tonarik::session {

namespace {

// The keys beside the install record's own.
constexpr const char* RecordingKey = "Nagrania";
constexpr const char* OutputKey = "Wyjscie";
constexpr const char* CodecKey = "Kodek";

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

}  // namespace tonarik::session

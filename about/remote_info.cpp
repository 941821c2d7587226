/*
 * Merges fetched ini text into values the caller keeps between calls. The homepage and notice
 * start afresh each time; the update address and note are cleared only when the file or the
 * product section is missing. A key absent from a present section leaves the earlier value
 * standing.
 */
#include "about/remote_info.h"

#include <QUrl>

#include "about/maker_settings.h"
#include "samples/ini_file.h"

namespace tonarik::about {

namespace {

std::optional<QString> Read(const IniFile& file, std::string_view section, std::string_view key) {
    const std::optional<std::string> value = file.ReadValue(section, key);
    if (!value) {
        return std::nullopt;
    }
    return QString::fromStdString(*value);
}

std::optional<QString> ReadAddress(const IniFile& file, std::string_view section,
                                   std::string_view key) {
    std::optional<QString> address = Read(file, section, key);
    // An empty value passes as present, so an empty url clears updateUrl, while a refused address
    // leaves the earlier one.
    if (address && !address->isEmpty() && !IsWebAddress(*address)) {
        return std::nullopt;  // an address of another kind is not opened
    }
    return address;
}

}  // namespace

bool IsWebAddress(const QString& address) {
    // Strict parsing makes malformed text invalid instead of repairing it. The host test below
    // refuses forms such as "https:page", which have the right scheme but name no server.
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() &&
           (scheme == QStringLiteral("http") || scheme == QStringLiteral("https")) &&
           !url.host().isEmpty();
}

void ReadRemoteInfo(const std::optional<std::string>& file, const QString& homePageUrl,
                    UpdateValues& values) {
    values.homePage = homePageUrl;
    values.noticeLink.clear();
    if (!file) {
        // remoteVersion keeps its old value here; the empty address alone is enough to keep the
        // update button hidden.
        values.updateUrl.clear();
        values.updateNote.clear();
        return;
    }
    const IniFile info = IniFile::Parse(*file);
    if (info.SectionExists("dane")) {
        values.homePage = ReadAddress(info, "dane", "FenwaldtHomePage").value_or(homePageUrl);
        values.noticeLink = ReadAddress(info, "dane", "CV_File").value_or(QString());
    }
    const std::string product = ProductSection.toStdString();
    if (!info.SectionExists(product)) {
        values.updateUrl.clear();
        values.updateNote.clear();
        return;
    }
    if (const auto version = Read(info, product, "version")) {
        values.remoteVersion = *version;
    }
    if (const auto url = ReadAddress(info, product, "url")) {
        values.updateUrl = *url;
    }
    if (const auto note = Read(info, product, "new")) {
        values.updateNote = *note;
    }
}

}  // namespace tonarik::about

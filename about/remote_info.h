#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <QString>

namespace tonarik::about {

// What the update check knows.
struct UpdateValues {
    QString homePage;    // the homepage address to show and open
    QString noticeLink;  // the notice's address; empty: no notice
    QString remoteVersion = QStringLiteral("1.0.0.0");
    QString updateUrl;   // the download address; empty: no update button
    QString updateNote;  // what is new, the update button's hint
};

// Reads the remote info file (nothing when it could not be fetched) into
// `values`. Addresses from the file are taken only when they are http or
// https; any other counts as missing, because they are opened with the
// system's handler and a file: or program address from a server must never
// open or run anything on this machine. `homePageUrl` is the maker's fixed
// homepage, used where the file gives none.
void ReadRemoteInfo(const std::optional<std::string>& file, const QString& homePageUrl,
                    UpdateValues& values);

// True for an absolute http or https address.
[[nodiscard]] bool IsWebAddress(const QString& address);

}  // namespace tonarik::about

#pragma once

#include <QString>

#include "common/build_version.h"

namespace tonarik::about {

// The maker's fixed settings, all in one place.
struct MakerSettings {
    // The maker line: this prefix, then the current year.
    QString makerLinePrefix = QStringLiteral("Fenwaldt 2009 - ");
    QString author = QStringLiteral("Fenwaldt");
    QString email = QStringLiteral("tonarik@fenwaldt.example");
    QString messenger = QStringLiteral("fenwaldt.tonarik");
    QString ggNumber = QStringLiteral("1234567");
    QString homePageUrl = QStringLiteral("https://fenwaldt.example");
    // Reached over https; the info file is this address + "version.ini".
    QString updateSiteUrl = QStringLiteral("https://aktualizacje.fenwaldt.example/");
    QString profilePageUrl = QStringLiteral("https://goldenline.example/fenwaldt");
    // The donation page: the fixed homepage + "/datki", whatever homepage
    // the remote info file announces.
    [[nodiscard]] QString DonationPageUrl() const { return homePageUrl + QStringLiteral("/datki"); }
};

// The version the About window shows and the update check compares: the
// build's own, so a server announcing this very release offers nothing.
[[nodiscard]] inline QString BuiltInVersion() {
    return QString::fromLatin1(common::BuildVersionText.data(),
                               static_cast<qsizetype>(common::BuildVersionText.size()));
}

// The section of the remote info file that speaks of this program.
inline const QString ProductSection = QStringLiteral("Tonarik");

}  // namespace tonarik::about

/*
 * Answers whether the machine is online, first from Qt's reachability backend and, when none loads
 * or it reports Unknown, from the network interfaces.
 */
#include <QNetworkInformation>
#include <QNetworkInterface>

#include "common/U_WspolneFunkcje.h"

namespace tonarik::common {

namespace {

// Without a reachability backend: connected when some interface other than
// the loopback is up and has an address.
bool HasActiveNetworkInterface() {
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& network : interfaces) {
        const auto flags = network.flags();
        if (flags.testFlag(QNetworkInterface::IsUp) &&
            flags.testFlag(QNetworkInterface::IsRunning) &&
            !flags.testFlag(QNetworkInterface::IsLoopBack) && !network.addressEntries().isEmpty()) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool IsInternetConnected() {
    // A backend already loaded is reused; loading is tried only while there is no instance.
    if (QNetworkInformation::instance() != nullptr ||
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        const auto reachability = QNetworkInformation::instance()->reachability();
        if (reachability != QNetworkInformation::Reachability::Unknown) {
            // Only Online counts: a machine that reaches just its local network or site gets
            // false, and the interfaces are not asked.
            return reachability == QNetworkInformation::Reachability::Online;
        }
    }
    return HasActiveNetworkInterface();
}

}  // namespace tonarik::common

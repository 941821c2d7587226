#pragma once

#include <QObject>
#include <QString>

#include <thread>
#include <vector>

#include "engine/history_evidence.h"

namespace tonarik::app {

// Reads every test kept and discarded in a results folder on a thread of
// its own and says, on the window's thread, what they show together (see
// HistoryEvidence), so thousands of files never hold up the window.
// Destroying it gives the reading up.
class HistoryEvidenceReader final : public QObject {
    Q_OBJECT

  public:
    HistoryEvidenceReader(const QString& resultsFolder, QObject* parent);
    ~HistoryEvidenceReader() override;
    HistoryEvidenceReader(const HistoryEvidenceReader&) = delete;
    HistoryEvidenceReader& operator=(const HistoryEvidenceReader&) = delete;

  Q_SIGNALS:
    void Read(const std::vector<tonarik::LadderEvidence>& evidence);

  private:
    std::jthread reader_;
};

}  // namespace tonarik::app

#include "app/history_evidence_reader.h"

#include "results/kept_test.h"
#include "results/threshold_history.h"

namespace tonarik::app {

HistoryEvidenceReader::HistoryEvidenceReader(const QString& resultsFolder, QObject* parent)
    : QObject(parent) {
    // The thread only reads files and posts what they came to; the reader
    // waits for it before going.
    reader_ = std::jthread([this, resultsFolder](const std::stop_token& stop) {
        std::vector<StoredTest> tests;
        for (const std::filesystem::path& file : HistoryFiles(resultsFolder)) {
            if (stop.stop_requested()) {
                return;
            }
            if (std::optional<StoredTest> test = ReadKeptTest(file)) {
                tests.push_back(std::move(*test));
            }
        }
        QMetaObject::invokeMethod(
            this, [this, evidence = HistoryEvidence(tests)] { Q_EMIT Read(evidence); },
            Qt::QueuedConnection);
    });
}

HistoryEvidenceReader::~HistoryEvidenceReader() {
    reader_.request_stop();
    reader_.join();
}

}  // namespace tonarik::app

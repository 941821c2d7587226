/*
 * Adapts Qt types to the platform's writer and turns every outcome but Written into false.
 */
#include "results/whole_file.h"

#include "platform/whole_file.h"
#include "samples/utf8_path.h"

namespace tonarik {

// The explicit size keeps zero bytes from ending the data early.
bool WriteWholeFile(const QString& path, const QByteArray& bytes) {
    return platform::WriteWholeFile(
               PathFromUtf8(path.toStdString()),
               std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))) ==
           platform::WholeFileWrite::Written;
}

}  // namespace tonarik

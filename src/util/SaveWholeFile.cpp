#include "util/SaveWholeFile.h"

#include <QSaveFile>
#include <QString>

bool saveWholeFile(const std::string& path, std::string_view bytes) {
    QSaveFile file(QString::fromStdString(path));
    // Unbuffered, so that a write the disk cuts short (full, or past a size limit) shows in the
    // count written: a buffered text is flushed at commit, which keeps the part that was written
    // and reports success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return false;
    }
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
        static_cast<qint64>(bytes.size())) {
        file.cancelWriting();
        file.commit();  // discards the temporary file
        return false;
    }
    return file.commit();
}

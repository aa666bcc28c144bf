#include "FileIO.h"

#include "Errors.h"

#include <QFile>
#include <QFileInfo>

namespace werdana {

std::string ReadWholeFile(const QString &path)
{
    // Only plain files: a device or a pipe could feed bytes without end.
    if (!QFileInfo(path).isFile())
        throw StreamReadError("not a regular file");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw StreamReadError(file.errorString().toStdString());
    std::string bytes;
    const qint64 size = file.size();
    if (size > 0)
        bytes.reserve(std::size_t(size));
    char chunk[65536];
    for (;;) {
        const qint64 n = file.read(chunk, sizeof chunk);
        if (n < 0)
            throw StreamReadError(file.errorString().toStdString());
        if (n == 0)
            break;
        bytes.append(chunk, std::size_t(n));
    }
    return bytes;
}

void WriteWholeFile(const QString &path, const std::string &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw StreamWriteError(file.errorString().toStdString());
    qint64 written = 0;
    const qint64 total = qint64(bytes.size());
    while (written < total) {
        const qint64 n = file.write(bytes.data() + written, total - written);
        if (n <= 0)
            throw StreamWriteError(file.errorString().toStdString());
        written += n;
    }
    if (!file.flush())
        throw StreamWriteError(file.errorString().toStdString());
    file.close();
    if (file.error() != QFileDevice::NoError)
        throw StreamWriteError(file.errorString().toStdString());
}

} // namespace werdana

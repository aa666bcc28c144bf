#include "Win1250.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace werdana {

QString FromWin1250(std::string_view bytes)
{
    if (bytes.empty())
        return {};
    // Plain ASCII needs no table.
    bool ascii = true;
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii)
        return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
    QStringDecoder decoder("windows-1250");
    return decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

std::string ToWin1250(const QString &text)
{
    if (text.isEmpty())
        return {};
    QStringEncoder encoder("windows-1250");
    QByteArray bytes = encoder.encode(text);
    // Characters the code page lacks come out as SUB; a question mark is what
    // a reader of the printed text can make sense of.
    if (encoder.hasError())
        bytes.replace('\x1a', '?');
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

} // namespace werdana

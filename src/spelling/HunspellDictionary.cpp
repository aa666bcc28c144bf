/*
 * Wraps a Hunspell engine: open checks the files and the declared encoding, and every word then
 * crosses between QString and that encoding through encode and decode, with m_utf8 choosing a
 * direct conversion when the dictionary is UTF-8.
 */
#include "HunspellDictionary.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <hunspell/hunspell.hxx>

namespace werdana {

namespace {

// Hunspell's names for code pages are not always what the converter knows
// ("ISO8859-2" against "ISO-8859-2", "microsoft-cp1250").
QByteArray ConverterName(const std::string &hunspellName)
{
    // Example: "iso8859-2" becomes "ISO8859-2", then "ISO-8859-2"; "microsoft-cp1250" becomes
    // "windows-1250".
    QByteArray name = QByteArray::fromStdString(hunspellName).trimmed().toUpper();
    if (name.startsWith("ISO8859-"))
        name.insert(3, '-');
    if (name == "MICROSOFT-CP1250" || name == "CP1250")
        name = "windows-1250";
    return name;
}

} // namespace

HunspellDictionary::HunspellDictionary(std::unique_ptr<Hunspell> engine, QByteArray encoding)
    : m_engine(std::move(engine)), m_encoding(std::move(encoding)), m_utf8(m_encoding == "UTF-8")
{
}

HunspellDictionary::~HunspellDictionary() = default;

std::unique_ptr<HunspellDictionary> HunspellDictionary::open(const QString &affPath, const QString &dicPath)
{
    const QFileInfo aff(affPath);
    const QFileInfo dic(dicPath);
    // Both files must exist and be readable before the engine is built; otherwise there is no
    // dictionary.
    if (!aff.isFile() || !aff.isReadable() || !dic.isFile() || !dic.isReadable())
        return nullptr;
    auto engine = std::make_unique<Hunspell>(QFile::encodeName(affPath).constData(),
        QFile::encodeName(dicPath).constData());
    QByteArray encoding = ConverterName(engine->get_dict_encoding());
    if (encoding != "UTF-8") {
        // An encoding the converter does not know makes open fail here, so encode and decode later
        // only meet UTF-8 or a name the converter knows.
        QStringEncoder probe(encoding.constData());
        if (!probe.isValid())
            return nullptr;
    }
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<HunspellDictionary>(new HunspellDictionary(std::move(engine), std::move(encoding)));
}

std::string HunspellDictionary::encode(const QString &word) const
{
    if (m_utf8)
        return word.toStdString();
    QStringEncoder encoder(m_encoding.constData());
    const QByteArray bytes = encoder.encode(word);
    // A character the encoding lacks, such as a Cyrillic letter in ISO-8859-2, gives an empty
    // result.
    if (encoder.hasError())
        return {};
    return bytes.toStdString();
}

QString HunspellDictionary::decode(const std::string &bytes) const
{
    if (m_utf8)
        return QString::fromStdString(bytes);
    QStringDecoder decoder(m_encoding.constData());
    return decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

bool HunspellDictionary::spell(const QString &word) const
{
    const std::string bytes = encode(word);
    // An empty encoding, from an empty word or an unconvertible one, counts as misspelt without
    // asking the engine.
    return !bytes.empty() && m_engine->spell(bytes);
}

QStringList HunspellDictionary::suggest(const QString &word) const
{
    const std::string bytes = encode(word);
    QStringList result;
    if (bytes.empty())
        return result;
    // Each suggestion comes back in the dictionary's encoding and is decoded before it is added.
    for (const std::string &s : m_engine->suggest(bytes))
        result.append(decode(s));
    return result;
}

QString HunspellDictionary::encoding() const
{
    // Returns the normalized name, for example "ISO-8859-2" for a declared "ISO8859-2".
    return QString::fromLatin1(m_encoding);
}

} // namespace werdana

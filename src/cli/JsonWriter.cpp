/*
 * Builds the JSON text in one byte array as calls arrive. beforeValue decides whether a comma goes
 * before each item from a stack of open containers, so begin and end calls must pair up.
 */
#include "JsonWriter.h"

#include "core/Win1250.h"

#include <cstdio>

namespace werdana {

void JsonWriter::beforeValue()
{
    // A value right after its key gets no comma, because the key already placed one if it was
    // needed.
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    // At top level, with no container open, nothing is written between values. For example,
    // beginArray, value(1), value(2) writes "[1" and then ",2".
    if (!m_hasItem.empty()) {
        if (m_hasItem.back())
            m_out.append(',');
        m_hasItem.back() = true;
    }
}

JsonWriter &JsonWriter::beginObject()
{
    beforeValue();
    m_out.append('{');
    m_hasItem.push_back(false);
    return *this;
}

JsonWriter &JsonWriter::endObject()
{
    m_out.append('}');
    m_hasItem.pop_back();
    return *this;
}

JsonWriter &JsonWriter::beginArray()
{
    beforeValue();
    m_out.append('[');
    m_hasItem.push_back(false);
    return *this;
}

JsonWriter &JsonWriter::endArray()
{
    m_out.append(']');
    m_hasItem.pop_back();
    return *this;
}

JsonWriter &JsonWriter::key(std::string_view name)
{
    beforeValue();
    writeString(QString::fromUtf8(name.data(), qsizetype(name.size())));
    m_out.append(':');
    m_afterKey = true;
    return *this;
}

JsonWriter &JsonWriter::value(const QString &text)
{
    beforeValue();
    writeString(text);
    return *this;
}

void JsonWriter::writeString(const QString &text)
{
    m_out.append('"');
    const QByteArray utf8 = text.toUtf8();
    for (char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"': m_out.append("\\\""); break;
        case '\\': m_out.append("\\\\"); break;
        case '\n': m_out.append("\\n"); break;
        case '\r': m_out.append("\\r"); break;
        case '\t': m_out.append("\\t"); break;
        default:
            if (u < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", u);
                m_out.append(buf);
            } else {
                m_out.append(c);
            }
        }
    }
    m_out.append('"');
}

JsonWriter &JsonWriter::bytes(std::string_view win1250)
{
    return value(FromWin1250(win1250));
}

JsonWriter &JsonWriter::value(long long number)
{
    beforeValue();
    m_out.append(QByteArray::number(number));
    return *this;
}

JsonWriter &JsonWriter::value(bool flag)
{
    beforeValue();
    m_out.append(flag ? "true" : "false");
    return *this;
}

JsonWriter &JsonWriter::null()
{
    beforeValue();
    m_out.append("null");
    return *this;
}

} // namespace werdana

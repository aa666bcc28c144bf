#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>
#include <vector>

namespace werdana {

// Writes JSON with keys in the order they are given (QJsonObject would sort
// them), so the dump of a file reads in the order of its fields.
class JsonWriter
{
public:
    JsonWriter &beginObject();
    JsonWriter &endObject();
    JsonWriter &beginArray();
    JsonWriter &endArray();
    JsonWriter &key(std::string_view name);

    JsonWriter &value(const QString &text);
    // A Windows-1250 text of the model, converted to UTF-8.
    JsonWriter &bytes(std::string_view win1250);
    JsonWriter &value(long long number);
    JsonWriter &value(int number) { return value(static_cast<long long>(number)); }
    JsonWriter &value(bool flag);
    JsonWriter &null();

    template <class T>
    JsonWriter &field(std::string_view name, const T &v)
    {
        key(name);
        return value(v);
    }
    JsonWriter &bytesField(std::string_view name, std::string_view win1250)
    {
        key(name);
        return bytes(win1250);
    }

    const QByteArray &data() const { return m_out; }

private:
    void beforeValue();
    void writeString(const QString &text);

    QByteArray m_out;
    // For each open container: whether it already holds an item.
    std::vector<bool> m_hasItem;
    bool m_afterKey = false;
};

} // namespace werdana

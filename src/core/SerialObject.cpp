/*
 * An empty text is written as the lone 0 and read back by clearing, so it never reaches the string
 * reader or writer.
 */
#include "SerialObject.h"

namespace werdana {

void ReadOptionalString(TInputStream &stream, std::string &text)
{
    if (stream.readInt32() == 0) {
        text.clear();
        return;
    }
    stream.skip(8);
    text = stream.readString();
}

void WriteOptionalString(TOutputStream &stream, const std::string &text)
{
    if (text.empty()) {
        stream.writeInt32(0);
        return;
    }
    stream.writeInt32(1);
    stream.writeInt32(1);
    stream.writeInt32(0);
    stream.writeString(text);
}

} // namespace werdana

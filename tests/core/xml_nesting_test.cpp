/*
 * Checks that XML loading refuses a document nested deeper than XmlMaxNesting with an XmlError
 * that mentions 'nested deeper', and loads shallower ones whole. The cases reach depth in
 * different ways: plainly, without closing tags, through an entity, in UTF-16 and in an EBCDIC
 * encoding. Other cases place markup that must not count toward the depth: comments, CDATA,
 * processing instructions, DTD content and attribute values. Two helpers re-encode documents, and
 * depthOf measures the loaded tree.
 */
#include "core/Errors.h"
#include "core/Xml.h"

#include "HostileXml.h"

#include <QString>

#include <gtest/gtest.h>

using namespace werdana;
using hostile_xml::Nested;

namespace {

// The text in IBM037 (EBCDIC) bytes; only letters, digits and the
// punctuation of an XML declaration and tags.
QByteArray ebcdic(const QByteArray &ascii)
{
    // Letters are mapped in runs per case, digits in one run. Any character that is not in the
    // small table below fails the test's expectation.
    QByteArray bytes;
    for (const char c : ascii) {
        if (c >= 'a' && c <= 'i')
            bytes += char(0x81 + (c - 'a'));
        else if (c >= 'j' && c <= 'r')
            bytes += char(0x91 + (c - 'j'));
        else if (c >= 's' && c <= 'z')
            bytes += char(0xA2 + (c - 's'));
        else if (c >= 'A' && c <= 'I')
            bytes += char(0xC1 + (c - 'A'));
        else if (c >= 'J' && c <= 'R')
            bytes += char(0xD1 + (c - 'J'));
        else if (c >= 'S' && c <= 'Z')
            bytes += char(0xE2 + (c - 'S'));
        else if (c >= '0' && c <= '9')
            bytes += char(0xF0 + (c - '0'));
        else {
            // from and to are parallel: the byte at each index of to replaces the character at the
            // same index of from.
            const QByteArray from = " .<=\"?>/";
            const QByteArray to = "\x40\x4B\x4C\x7E\x7F\x6F\x6E\x61";
            const qsizetype at = from.indexOf(c);
            EXPECT_GE(at, 0) << c;
            bytes += to.at(at);
        }
    }
    return bytes;
}

QByteArray utf16(const QByteArray &utf8)
{
    const QString text = QString::fromUtf8(utf8);
    // The byte order mark FF FE says the code units that follow are little-endian. QString's code
    // units are then copied as raw bytes, two per character.
    return "\xFF\xFE" + QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

int depthOf(const xercesc::DOMElement *element)
{
    int depth = 0;
    // Follows only first child elements, counting the root too. For Nested documents that equals
    // the nesting depth, and siblings are skipped, so 'many siblings' gives a, b, c = 3.
    for (; element; element = FirstChildElement(element))
        ++depth;
    return depth;
}

} // namespace

TEST(XmlNesting, LoadsStopAtTheFirstElementPastTheLimit)
{
    // Elements that reach the limit only through an entity.
    const QByteArray entityDepth = "<!DOCTYPE a [<!ENTITY d \"" + Nested(40) + "\">]>" +
        QByteArray("<a>").repeated(30) + "&d;" + QByteArray("</a>").repeated(30);
    const struct
    {
        const char *name;
        QByteArray document;
        // 0 marks a document that must be refused.
        int depth; // 0: refused
    } cases[] = {
        {"at the limit", Nested(XmlMaxNesting), XmlMaxNesting},
        {"one past the limit", Nested(XmlMaxNesting + 1), 0},
        {"a million deep", Nested(1000000), 0},
        {"a million deep and never closed", Nested(1000000, false), 0},
        {"deep through an entity", entityDepth, 0},
        {"deep in UTF-16", utf16(Nested(100000)), 0},
        {"deep in EBCDIC", ebcdic("<?xml version=\"1.0\" encoding=\"IBM037\"?>" + Nested(100000)), 0},
        {"EBCDIC within the limit", ebcdic("<?xml version=\"1.0\" encoding=\"IBM037\"?>" + Nested(3)), 3},
        {"markup outside elements is not counted",
            "<!DOCTYPE DANE [<!ENTITY e \"x\"><!-- <a><a><a> --><!ATTLIST DANE x CDATA '>'>]>"
            "<DANE><!-- " + QByteArray("<a>").repeated(100) + " --><![CDATA[" + QByteArray("<b>").repeated(100) +
                "]]><?pi " + QByteArray("<c>").repeated(100) + "?><U a=\"x>y\"/></DANE>",
            2},
        {"many siblings", "<a>" + QByteArray("<b><c/></b>").repeated(10000) + "</a>", 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A refused case must throw XmlError. If the load returns at all, ADD_FAILURE reports it
        // and the loop goes on.
        if (c.depth == 0) {
            try {
                LoadXmlFromMemory(c.document, "deep.xml");
                ADD_FAILURE() << "loaded";
            } catch (const XmlError &e) {
                // Refused for its depth, not for something that goes wrong on the way.
                EXPECT_NE(std::string(e.what()).find("nested deeper"), std::string::npos) << e.what();
            }
        } else {
            const XmlDocument document = LoadXmlFromMemory(c.document, "ok.xml");
            // An accepted document must be exactly as deep as expected, so nothing was cut off or
            // added. In the markup case only DANE and U count, giving 2.
            EXPECT_EQ(depthOf(document.Root()), c.depth);
        }
    }
}

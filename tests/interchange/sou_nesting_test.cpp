/*
 * Checks MarkupDepth, which reports how deeply elements nest in a byte string, with a limit on how
 * far it counts. Closing tags, markup-like text inside quoted attribute values, comments, CDATA,
 * processing instructions and a DOCTYPE internal subset must not raise the depth. Self-closing
 * tags and tags that are never closed still count as a level. Input may be UTF-8 or UTF-16 in
 * either byte order, with or without a byte order mark.
 */
#include "interchange/SouNesting.h"

#include <QString>

#include <gtest/gtest.h>

#include <string>

using namespace werdana;

TEST(SouNesting, CountsOnlyElementsThatOpen)
{
    const struct
    {
        const char *markup;
        int depth;
    } cases[] = {
        {"<?xml version=\"1.0\"?><DANE/>", 1},
        {"<DANE><UCZEN><ADRES_U/></UCZEN><UCZEN/></DANE>", 3},
        {"<DANE a=\"x>y\" b='<'><UCZEN c=\"/\"></UCZEN></DANE>", 2},
        {"<DANE><!-- <a><a><a> --><![CDATA[<b><b><b>]]><?pi <c><c>?></DANE>", 1},
        {"<!DOCTYPE DANE [<!ENTITY e \"<a><a>]>\"> <!-- ' --> <!ATTLIST DANE x CDATA '>'>]><DANE><U/></DANE>", 2},
        {"<a><a><a><a>", 4},
        {"<a><a></a><a><a></a></a></a>", 3},
    };
    // The limit of 100 is far above every expected depth, so each case reports its real nesting.
    for (const auto &c : cases)
        EXPECT_EQ(MarkupDepth(c.markup, 100), c.depth) << c.markup;
}

TEST(SouNesting, GivesUpPastTheLimitAndReadsUtf16)
{
    const std::string deep = QString("<a>").repeated(1000000).toStdString();
    // A million nested tags against a limit of 64 give 65, one past the limit, rather than the
    // full depth.
    EXPECT_EQ(MarkupDepth(deep, 64), 65);

    const QString text = QStringLiteral("<DANE><UCZEN nazwisko=\"Zięba\"><ADRES_U/></UCZEN></DANE>");
    // The raw UTF-16 code units in host byte order, two bytes per character, with no byte order
    // mark.
    const std::string little(reinterpret_cast<const char *>(text.utf16()), std::size_t(text.size()) * 2);
    EXPECT_EQ(MarkupDepth("\xFF\xFE" + little, 100), 3);
    EXPECT_EQ(MarkupDepth(little, 100), 3);
    std::string big = little;
    // Swapping each byte pair turns the text into the opposite byte order, which must still give
    // depth 3 without a mark.
    for (std::size_t i = 0; i + 1 < big.size(); i += 2)
        std::swap(big[i], big[i + 1]);
    EXPECT_EQ(MarkupDepth(big, 100), 3);
}

// Page files: what is written reads back as the same pages, and damaged
// files are refused as a whole.

#include "PrintingTestApp.h"
#include "TempEnv.h"

#include "core/Errors.h"
#include "printing/NdrFile.h"

#include <QFile>
#include <QPainter>

#include <gtest/gtest.h>

using namespace werdana;

namespace {

// Three pages, the third landscape, each with a text, a rectangle, a line and an image op; y
// position, underline and fill differ from page to page, so pages swapped or mixed up in reading
// would show. The text has Polish letters and the values are fractional, so both the text encoding
// and the number format are exercised.
ReportDocument SampleDocument()
{
    ReportDocument document;
    document.title = "Wydruk programu Werdana: Lista uczniów";
    QImage picture(4, 3, QImage::Format_ARGB32);
    picture.fill(QColor(10, 200, 30));
    // One image added once; every page's image op refers to it by the index addImage returns.
    const int image = document.addImage(picture);
    for (int p = 0; p < 3; ++p) {
        RecordedPage page;
        page.size = p == 2 ? QSizeF(297, 210) : QSizeF(210, 297);
        PageOp text;
        text.rect = QRectF(10.5, 20.25 + p, 100, 5);
        text.text = QString("Zażółć gęślą jaźń, strona %1").arg(p + 1);
        text.font.family = "Times New Roman";
        text.font.pointSize = 11.5;
        text.font.bold = true;
        text.font.underline = p == 1;
        text.font.color = QColor(0x11, 0x22, 0x33);
        text.align = TextAlignment::Right;
        page.ops.push_back(text);
        PageOp rect;
        rect.kind = PageOp::Kind::Rect;
        rect.rect = QRectF(5, 5, 200, 287);
        rect.lineWidth = 0.4;
        // Only the first page has a fill; the others keep an invalid QColor, which must read back
        // as invalid.
        rect.fill = p == 0 ? QColor("#eeeeee") : QColor();
        page.ops.push_back(rect);
        PageOp line;
        line.kind = PageOp::Kind::Line;
        line.rect = QRectF(QPointF(10, 30), QPointF(200, 30));
        page.ops.push_back(line);
        PageOp pic;
        pic.kind = PageOp::Kind::Image;
        pic.rect = QRectF(1, 1, 8, 6);
        pic.image = image;
        page.ops.push_back(pic);
        document.pages.push_back(page);
    }
    return document;
}

void ExpectSamePages(const ReportDocument &a, const ReportDocument &b)
{
    EXPECT_EQ(a.title, b.title);
    // ASSERT on the counts stops the test before the loops below could index past the end of the
    // shorter document.
    ASSERT_EQ(a.pageCount(), b.pageCount());
    ASSERT_EQ(a.images.size(), b.images.size());
    for (int i = 0; i < a.images.size(); ++i)
        EXPECT_EQ(a.images[i].convertToFormat(QImage::Format_ARGB32), b.images[i].convertToFormat(QImage::Format_ARGB32));
    for (int p = 0; p < a.pageCount(); ++p) {
        const RecordedPage &x = a.pages[std::size_t(p)], &y = b.pages[std::size_t(p)];
        EXPECT_EQ(x.size, y.size);
        ASSERT_EQ(x.ops.size(), y.ops.size());
        for (std::size_t o = 0; o < x.ops.size(); ++o) {
            EXPECT_EQ(x.ops[o].kind, y.ops[o].kind);
            EXPECT_EQ(x.ops[o].rect, y.ops[o].rect);
            EXPECT_EQ(x.ops[o].text, y.ops[o].text);
            EXPECT_EQ(x.ops[o].font, y.ops[o].font);
            EXPECT_EQ(x.ops[o].align, y.ops[o].align);
            EXPECT_EQ(x.ops[o].lineWidth, y.ops[o].lineWidth);
            EXPECT_EQ(x.ops[o].fill, y.ops[o].fill);
            EXPECT_EQ(x.ops[o].image, y.ops[o].image);
        }
        // And the pages look the same.
        EXPECT_EQ(a.pageImage(p, 2), b.pageImage(p, 2));
    }
}

} // namespace

TEST(NdrFile, WrittenPagesReadBackTheSame)
{
    PrintingTestApp();
    TempEnv env;
    const ReportDocument document = SampleDocument();
    WriteNdrFile(env.file("wydruk.ndr"), document);
    const ReportDocument back = ReadNdrFile(env.file("wydruk.ndr"));
    ExpectSamePages(document, back);
    // Written again, byte for byte the same file.
    EXPECT_EQ(NdrBytes(back), NdrBytes(document));
}

TEST(NdrFile, EmptyDocumentRoundTrips)
{
    // An empty document survives a round trip through bytes alone, with no file and no application
    // object.
    const ReportDocument back = ReadNdrBytes(NdrBytes(ReportDocument()));
    EXPECT_TRUE(back.isEmpty());
}

TEST(NdrFile, RefusesDamagedFiles)
{
    PrintingTestApp();
    const QByteArray good = NdrBytes(SampleDocument());
    QByteArray flipped = good;
    // XOR with 0x40 flips exactly one bit of the middle byte.
    flipped[good.size() / 2] = char(flipped[good.size() / 2] ^ 0x40);
    QByteArray badMagic = good;
    badMagic[0] = 'X';
    const struct
    {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"another file", "%PDF-1.4 not a page file at all, but long enough to have a header and a checksum"},
        {"wrong magic", badMagic},
        {"cut short", good.left(good.size() - 1)},
        {"cut in half", good.left(good.size() / 2)},
        {"bytes added", good + "x"},
        {"one bit changed", flipped},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Every damaged form is refused by the same StreamReadError, whether the file is empty,
        // foreign, has a changed first byte, is cut short, has a byte added or has a single bit
        // flipped.
        EXPECT_THROW(ReadNdrBytes(c.bytes), StreamReadError);
    }
}

// The windows draw their text unshaped; a report page keeps the kerning it
// was measured with.
TEST(ReportDocumentText, PagesAreDrawnShapedWhateverTheWindowsUse)
{
    PrintingTestApp();
    ReportDocument document;
    RecordedPage page;
    PageOp text;
    text.rect = QRectF(10, 10, 190, 8);
    // The text holds letter pairs such as AV, AT, Ty and Ta, which kerning sets closer; a page
    // drawn without shaping would differ in the rendered image.
    text.text = QStringLiteral("AVATAR Wychowawca: Tywoniuk, Tatiana Ławrynowicz");
    text.font.family = QStringLiteral("Liberation Sans");
    text.font.pointSize = 14;
    page.ops.push_back(text);
    document.pages.push_back(page);
    // Rendered at scale 8 so that small shifts between letters change pixels.
    const QImage before = document.pageImage(0, 8);

    const QFont applicationFont = QGuiApplication::font();
    QFont unshaped = applicationFont;
    unshaped.setStyleStrategy(QFont::PreferNoShaping);
    QGuiApplication::setFont(unshaped);
    const QImage after = document.pageImage(0, 8);
    // The application font is restored before the expectation, so later tests do not inherit the
    // unshaped font.
    QGuiApplication::setFont(applicationFont);
    EXPECT_EQ(after, before);
}

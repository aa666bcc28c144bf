/*
 * Serialises a ReportDocument to the page-file byte layout and parses it back. Writer appends
 * little-endian fields to a growing buffer; NdrBytes writes the payload with it and wraps it in
 * the magic, size and SHA-256 sum. ReadNdrBytes checks the wrapper before Reader walks the
 * payload, and every Reader call checks bounds and ranges, throwing StreamReadError through
 * Damaged, so a malformed file never yields a partial document. The writing and reading walks must
 * stay field for field in the same order.
 */
#include "printing/NdrFile.h"

#include "core/Errors.h"
#include "core/FileIO.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace werdana {

namespace {

// The array holds a terminating null as well, but only the first MagicSize bytes are written and
// compared.
constexpr char Magic[] = "WRDNDR01";
constexpr qsizetype MagicSize = 8;
constexpr qsizetype HashSize = 32;
// Limits enforced on reading: measures within ±10000 mm, point sizes up to 1000, texts up to 1 MiB
// of UTF-8, and pictures decoded within 64 MB.
constexpr double MaxMeasure = 10000; // mm
constexpr double MaxPointSize = 1000;
constexpr quint32 MaxTextBytes = 1 << 20;
constexpr int MaxPictureMegabytes = 64;

class Writer
{
public:
    void u8(quint8 v) { m_bytes.append(char(v)); }
    void u32(quint32 v)
    {
        char b[4];
        qToLittleEndian(v, b);
        m_bytes.append(b, 4);
    }
    void f64(double v)
    {
        quint64 bits;
        // The double's bit pattern is copied as it is; Reader::f64 reverses this exactly.
        std::memcpy(&bits, &v, 8);
        char b[8];
        qToLittleEndian(bits, b);
        m_bytes.append(b, 8);
    }
    void bytes(const QByteArray &v)
    {
        // Every bytes or text value is a u32 length followed by the bytes themselves.
        u32(quint32(v.size()));
        m_bytes.append(v);
    }
    void text(const QString &v) { bytes(v.toUtf8()); }
    void rect(const QRectF &r)
    {
        f64(r.x());
        f64(r.y());
        f64(r.width());
        f64(r.height());
    }
    QByteArray &data() { return m_bytes; }

private:
    QByteArray m_bytes;
};

[[noreturn]] void Damaged(const char *what)
{
    throw StreamReadError(std::string("page file: ") + what);
}

class Reader
{
public:
    explicit Reader(QByteArrayView bytes) : m_bytes(bytes) {}

    qsizetype left() const { return m_bytes.size() - m_pos; }
    quint8 u8()
    {
        need(1);
        return quint8(m_bytes[m_pos++]);
    }
    quint32 u32()
    {
        need(4);
        const quint32 v = qFromLittleEndian<quint32>(m_bytes.data() + m_pos);
        m_pos += 4;
        return v;
    }
    double f64()
    {
        need(8);
        const quint64 bits = qFromLittleEndian<quint64>(m_bytes.data() + m_pos);
        m_pos += 8;
        double v;
        std::memcpy(&v, &bits, 8);
        return v;
    }
    double measure(double min = -MaxMeasure, double max = MaxMeasure)
    {
        const double v = f64();
        // Non-finite values and values outside min to max throw, so no later layout sees them.
        if (!std::isfinite(v) || v < min || v > max)
            Damaged("a measure out of range");
        return v;
    }
    QRectF rect()
    {
        const double x = measure(), y = measure(), w = measure(), h = measure();
        return QRectF(x, y, w, h);
    }
    QByteArray bytes(quint32 limit)
    {
        const quint32 size = u32();
        // The limit is checked before need and before any copy, so a huge declared size is refused
        // without allocating.
        if (size > limit)
            Damaged("a value too long");
        need(size);
        const QByteArray v(m_bytes.data() + m_pos, size);
        m_pos += size;
        return v;
    }
    QString text() { return QString::fromUtf8(bytes(MaxTextBytes)); }
    // A count of items that each take at least minItemBytes.
    quint32 count(qsizetype minItemBytes)
    {
        const quint32 n = u32();
        // Bounds every loop and reserve by the bytes left: with 100 bytes left and items of at
        // least 33 bytes, at most 3 items pass. Dividing instead of multiplying keeps the test
        // free of overflow.
        if (qsizetype(n) > left() / minItemBytes)
            Damaged("a count larger than the file");
        return n;
    }

private:
    void need(qsizetype n)
    {
        if (n < 0 || left() < n)
            Damaged("the file ends too early");
    }

    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
};

QColor Color(quint32 argb)
{
    // fromRgba keeps the alpha channel that the writer stored with rgba().
    return QColor::fromRgba(argb);
}

} // namespace

QByteArray NdrBytes(const ReportDocument &document)
{
    Writer w;
    w.text(document.title);
    w.u32(quint32(document.images.size()));
    for (const QImage &image : document.images) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // Each picture is written as PNG bytes with a length prefix; pages refer to it by its
        // index.
        image.save(&buffer, "PNG");
        w.bytes(png);
    }
    w.u32(quint32(document.pages.size()));
    for (const RecordedPage &page : document.pages) {
        w.f64(page.size.width());
        w.f64(page.size.height());
        w.u32(quint32(page.ops.size()));
        for (const PageOp &op : page.ops) {
            w.u8(quint8(op.kind));
            w.rect(op.rect);
            switch (op.kind) {
            case PageOp::Kind::Text:
                w.text(op.text);
                w.text(op.font.family);
                w.f64(op.font.pointSize);
                // Three style bits in one byte: bold with underline gives 5.
                w.u8(quint8((op.font.bold ? 1 : 0) | (op.font.italic ? 2 : 0) | (op.font.underline ? 4 : 0)));
                w.u32(op.font.color.rgba());
                w.u8(quint8(op.align));
                break;
            case PageOp::Kind::Rect:
            case PageOp::Kind::Line:
                w.f64(op.lineWidth);
                w.u32(op.lineColor.rgba());
                w.u8(op.fill.isValid() ? 1 : 0);
                // The fill is always written, 0 when unset, so a rectangle or line has the same
                // size whatever its fill.
                w.u32(op.fill.isValid() ? op.fill.rgba() : 0);
                break;
            case PageOp::Kind::Image:
                w.u32(quint32(op.image));
                break;
            }
        }
    }
    const QByteArray payload = w.data();
    QByteArray file(Magic, MagicSize);
    char size[4];
    qToLittleEndian(quint32(payload.size()), size);
    file.append(size, 4);
    file.append(payload);
    // The size and the sum cover the payload only, not the magic.
    file.append(QCryptographicHash::hash(payload, QCryptographicHash::Sha256));
    return file;
}

ReportDocument ReadNdrBytes(const QByteArray &bytes)
{
    // 44 bytes is the smallest possible file: 8 magic, 4 size and 32 sum around an empty payload.
    if (bytes.size() < MagicSize + 4 + HashSize || std::memcmp(bytes.constData(), Magic, MagicSize) != 0)
        Damaged("not a page file");
    const quint32 payloadSize = qFromLittleEndian<quint32>(bytes.constData() + MagicSize);
    // The declared size must account for every byte between the size field and the sum, so a cut
    // file and one with added bytes are both refused before any parsing.
    if (qsizetype(payloadSize) != bytes.size() - MagicSize - 4 - HashSize)
        Damaged("the file is cut or has bytes added");
    const QByteArrayView payload(bytes.constData() + MagicSize + 4, payloadSize);
    const QByteArray sum = QCryptographicHash::hash(payload, QCryptographicHash::Sha256);
    // The sum is checked over the whole payload before any field is read.
    if (sum != QByteArrayView(bytes.constData() + MagicSize + 4 + payloadSize, HashSize))
        Damaged("the content does not match its checksum");

    Reader r(payload);
    ReportDocument document;
    document.title = r.text();
    // 4 bytes is the smallest picture entry, a bare length prefix.
    const quint32 images = r.count(4);
    for (quint32 i = 0; i < images; ++i) {
        // A single picture may be as long as the largest page file; the payload's remaining bytes
        // limit it further.
        QByteArray png = r.bytes(quint32(MaxNdrFileSize));
        QBuffer buffer(&png);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "PNG");
        // The allocation limit is static in QImageReader, so from this call on it holds for every
        // image reader in the program.
        QImageReader::setAllocationLimit(MaxPictureMegabytes);
        const QImage image = reader.read();
        if (image.isNull())
            Damaged("a picture cannot be read");
        document.images.append(image);
    }
    // 20 bytes is the smallest page: two f64 sizes and a u32 operation count.
    const quint32 pages = r.count(20);
    for (quint32 p = 0; p < pages; ++p) {
        RecordedPage page;
        const double width = r.measure(1, MaxMeasure);
        const double height = r.measure(1, MaxMeasure);
        page.size = QSizeF(width, height);
        // 33 bytes is the smallest operation: its kind byte and the four f64 values of its
        // rectangle.
        const quint32 ops = r.count(33);
        page.ops.reserve(ops);
        for (quint32 o = 0; o < ops; ++o) {
            PageOp op;
            // The kind is read before the rectangle, matching the write order, but it is checked
            // only in the switch.
            const quint8 kind = r.u8();
            op.rect = r.rect();
            switch (kind) {
            case quint8(PageOp::Kind::Text): {
                op.kind = PageOp::Kind::Text;
                op.text = r.text();
                op.font.family = r.text();
                op.font.pointSize = r.measure(0.1, MaxPointSize);
                const quint8 style = r.u8();
                // Only the three style bits are allowed; any other bit marks the file as damaged.
                if (style > 7)
                    Damaged("unknown font style");
                op.font.bold = style & 1;
                op.font.italic = style & 2;
                op.font.underline = style & 4;
                op.font.color = Color(r.u32());
                const quint8 align = r.u8();
                // Only 0, 1 and 2 are known alignments.
                if (align > 2)
                    Damaged("unknown alignment");
                op.align = TextAlignment(align);
                break;
            }
            case quint8(PageOp::Kind::Rect):
            case quint8(PageOp::Kind::Line): {
                op.kind = PageOp::Kind(kind);
                op.lineWidth = r.measure(0, 100);
                op.lineColor = Color(r.u32());
                const quint8 hasFill = r.u8();
                // The fill value is read even when the flag says there is none, which keeps the
                // position in step with the writer, since it always writes the value.
                const quint32 fill = r.u32();
                if (hasFill > 1)
                    Damaged("unknown fill");
                if (hasFill)
                    op.fill = Color(fill);
                break;
            }
            case quint8(PageOp::Kind::Image):
                op.kind = PageOp::Kind::Image;
                op.image = int(r.u32());
                // All pictures come before the pages, so a valid index points into pictures that
                // have already been read.
                if (op.image < 0 || op.image >= document.images.size())
                    Damaged("a picture that is not in the file");
                break;
            default:
                Damaged("an unknown drawing operation");
            }
            page.ops.push_back(std::move(op));
        }
        document.pages.push_back(std::move(page));
    }
    // Once the last page is read, the payload must be used up exactly.
    if (r.left() != 0)
        Damaged("bytes after the last page");
    return document;
}

void WriteNdrFile(const QString &path, const ReportDocument &document)
{
    const QByteArray bytes = NdrBytes(document);
    WriteWholeFile(path, bytes.toStdString());
}

ReportDocument ReadNdrFile(const QString &path)
{
    const QFileInfo info(path);
    // The size is checked before the whole file is read into memory, but only for a regular file;
    // for any other path ReadWholeFile is called without this check.
    if (info.isFile() && info.size() > MaxNdrFileSize)
        Damaged("the file is too large");
    const std::string bytes = ReadWholeFile(path);
    return ReadNdrBytes(QByteArray::fromStdString(bytes));
}

} // namespace werdana

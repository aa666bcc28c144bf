/*
 * Parses a report project's XML into ReportProjectData and throws XmlError, through Broken, on
 * anything unexpected or out of bounds. ReadReportProject loads the DOM and hands its root to a
 * fresh ProjectReader. That reader walks reports, pages, the data area, bands and components,
 * checking every name, number, flag and colour as it goes. Its one piece of state is a component
 * counter that spans the whole project, so each document gets a new reader. LoadReportProjectFile
 * checks the file size before it reads.
 */
#include "printing/ReportReader.h"

#include "core/Errors.h"
#include "core/FileIO.h"
#include "core/Xml.h"

#include <QFileInfo>

#include <cmath>

// Lets the Xerces DOM types such as DOMElement be named without their namespace.
XERCES_CPP_NAMESPACE_USE

namespace werdana {

namespace {

// Bounds for a project from outside. Ours stay far below them.
constexpr int MaxReports = 500;
constexpr int MaxPagesPerReport = 100;
// Counted by m_components across every report and global page, not per page.
constexpr int MaxComponents = 20000; // in the whole project
constexpr int MaxBands = 50;         // per data area
constexpr int MaxNameLength = 200;
constexpr int MaxTextLength = 20000;
// Positions run from -MaxMeasure to MaxMeasure; widths and heights start at 0.
constexpr double MaxMeasure = 2000;  // mm, any position or size
constexpr double MinPageSize = 10;
constexpr double MaxFontSize = 200;
constexpr double MaxLineWidth = 20;

// Every parse failure leaves through here, so callers see a single exception type whose text
// starts with "report project:".
[[noreturn]] void Broken(const QString &what)
{
    throw XmlError(QStringLiteral("report project: %1").arg(what).toStdString());
}

// Labels an element for messages, e.g. <band name="Rows">, or just <line> when it has no name.
QString Where(const DOMElement *element)
{
    const QString name = Attribute(element, QStringLiteral("name"));
    return name.isEmpty() ? QStringLiteral("<%1>").arg(ElementName(element))
                          : QStringLiteral("<%1 name=\"%2\">").arg(ElementName(element), name);
}

class ProjectReader
{
public:
    // The version must be exactly "1", so "1.0" is refused. Reports and global pages may come in
    // any order and are kept in document order. A global page takes only plain components, with no
    // data area.
    ReportProjectData read(const DOMElement *root)
    {
        if (ElementName(root) != QLatin1String("report-project"))
            Broken(QStringLiteral("the root element is <%1>, not <report-project>").arg(ElementName(root)));
        const QString version = Attribute(root, QStringLiteral("version"));
        if (version != QLatin1String("1"))
            Broken(QStringLiteral("unknown format version \"%1\"").arg(version));
        ReportProjectData data;
        for (const DOMElement *e = FirstChildElement(root); e; e = NextSiblingElement(e)) {
            const QString tag = ElementName(e);
            if (tag == QLatin1String("report")) {
                // Checked before adding, so 500 reports pass and the 501st throws.
                if (int(data.reports.size()) >= MaxReports)
                    Broken(QStringLiteral("more than %1 reports").arg(MaxReports));
                data.reports.push_back(readReport(e));
            } else if (tag == QLatin1String("global-page")) {
                ReportPage page;
                page.name = name(e, true);
                readComponents(e, page.components);
                data.globalPages.push_back(std::move(page));
            } else {
                Broken(QStringLiteral("unknown element %1 in the project").arg(Where(e)));
            }
        }
        return data;
    }

private:
    // The name is required. The full name falls back to it, and at least one page must follow.
    ReportDefinition readReport(const DOMElement *e)
    {
        ReportDefinition report;
        report.name = name(e, true);
        report.fullName = text(e, "full-name");
        if (report.fullName.isEmpty())
            report.fullName = report.name;
        for (const DOMElement *c = FirstChildElement(e); c; c = NextSiblingElement(c)) {
            const QString tag = ElementName(c);
            if (tag == QLatin1String("category")) {
                // Categories and the description are trimmed, and an overlong value throws rather
                // than being cut.
                report.categories.append(limited(TextContent(c).trimmed(), MaxNameLength, c));
            } else if (tag == QLatin1String("description")) {
                report.description = limited(TextContent(c).trimmed(), MaxTextLength, c);
            } else if (tag == QLatin1String("parameter")) {
                const QString parameter = name(c, true);
                // Repeated parameter names collapse to one entry at their first position.
                if (!report.parameters.contains(parameter))
                    report.parameters.append(parameter);
            } else if (tag == QLatin1String("page")) {
                if (int(report.pages.size()) >= MaxPagesPerReport)
                    Broken(QStringLiteral("more than %1 pages in %2").arg(MaxPagesPerReport).arg(Where(e)));
                report.pages.push_back(readPage(c));
            } else {
                Broken(QStringLiteral("unknown element %1 in %2").arg(Where(c), Where(e)));
            }
        }
        if (report.pages.empty())
            Broken(QStringLiteral("%1 has no page").arg(Where(e)));
        return report;
    }

    // Width and height must both be present and between 10 and 2000 mm. Any child other than
    // data-area is read as a component, so unknown tags fail in readComponent.
    ReportPage readPage(const DOMElement *e)
    {
        ReportPage page;
        page.name = name(e, true);
        page.size = QSizeF(number(e, "width", MinPageSize, MaxMeasure), number(e, "height", MinPageSize, MaxMeasure));
        for (const DOMElement *c = FirstChildElement(e); c; c = NextSiblingElement(c)) {
            if (ElementName(c) == QLatin1String("data-area")) {
                if (page.hasDataArea)
                    Broken(QStringLiteral("%1 has a second data area").arg(Where(e)));
                page.hasDataArea = true;
                page.dataArea = rect(c);
                // rect accepts zero sizes, so this is what refuses an empty data area.
                if (page.dataArea.height() <= 0 || page.dataArea.width() <= 0)
                    Broken(QStringLiteral("the data area of %1 has no room").arg(Where(e)));
                for (const DOMElement *b = FirstChildElement(c); b; b = NextSiblingElement(b)) {
                    if (int(page.bands.size()) >= MaxBands)
                        Broken(QStringLiteral("more than %1 bands in %2").arg(MaxBands).arg(Where(e)));
                    page.bands.push_back(readBand(b));
                }
            } else {
                page.components.push_back(readComponent(c));
            }
        }
        return page;
    }

    // The kind must match one of five lowercase words; a missing kind is empty and throws. Bands
    // are at least 0.5 mm tall.
    ReportBand readBand(const DOMElement *e)
    {
        if (ElementName(e) != QLatin1String("band"))
            Broken(QStringLiteral("unknown element %1 in a data area").arg(Where(e)));
        ReportBand band;
        band.name = name(e, false);
        const QString kind = Attribute(e, QStringLiteral("kind"));
        if (kind == QLatin1String("title"))
            band.kind = BandKind::Title;
        else if (kind == QLatin1String("page-header"))
            band.kind = BandKind::PageHeader;
        else if (kind == QLatin1String("detail"))
            band.kind = BandKind::Detail;
        else if (kind == QLatin1String("summary"))
            band.kind = BandKind::Summary;
        else if (kind == QLatin1String("page-footer"))
            band.kind = BandKind::PageFooter;
        else
            Broken(QStringLiteral("unknown band kind \"%1\"").arg(kind));
        // Optional for every kind except Detail.
        band.connection = text(e, "connection");
        if (band.kind == BandKind::Detail && band.connection.isEmpty())
            Broken(QStringLiteral("detail band %1 names no connection").arg(Where(e)));
        band.height = number(e, "height", 0.5, MaxMeasure);
        readComponents(e, band.components);
        return band;
    }

    void readComponents(const DOMElement *parent, std::vector<ReportComponent> &into)
    {
        for (const DOMElement *c = FirstChildElement(parent); c; c = NextSiblingElement(c))
            into.push_back(readComponent(c));
    }

    // The counter rises before the tag is checked, so even an unknown element counts toward the
    // limit. The name is optional here, except for font holders.
    ReportComponent readComponent(const DOMElement *e)
    {
        if (++m_components > MaxComponents)
            Broken(QStringLiteral("more than %1 components").arg(MaxComponents));
        ReportComponent c;
        const QString tag = ElementName(e);
        c.name = name(e, false);
        c.visible = flag(e, "visible", true);
        c.everySheet = flag(e, "every-sheet", false);
        // Text and memo share every field. Their text is the element's whole content, untrimmed,
        // unlike the description.
        if (tag == QLatin1String("text") || tag == QLatin1String("memo")) {
            c.kind = tag == QLatin1String("text") ? ComponentKind::Text : ComponentKind::Memo;
            c.rect = rect(e);
            c.text = limited(TextContent(e), MaxTextLength, e);
            c.parameter = text(e, "parameter");
            c.column = text(e, "column");
            c.flow = flag(e, "flow", false);
            readFont(e, c);
            const QString align = Attribute(e, QStringLiteral("align"));
            if (align.isEmpty() || align == QLatin1String("left"))
                c.align = TextAlignment::Left;
            else if (align == QLatin1String("center"))
                c.align = TextAlignment::Center;
            else if (align == QLatin1String("right"))
                c.align = TextAlignment::Right;
            else
                Broken(QStringLiteral("unknown alignment \"%1\" in %2").arg(align, Where(e)));
        } else if (tag == QLatin1String("rect")) {
            c.kind = ComponentKind::Rectangle;
            c.rect = rect(e);
            readStroke(e, c);
        } else if (tag == QLatin1String("line")) {
            c.kind = ComponentKind::Line;
            // Built from two end points, so x2 < x1 gives a negative width. Each end stays within
            // ±2000 mm.
            c.rect = QRectF(QPointF(number(e, "x1", -MaxMeasure, MaxMeasure), number(e, "y1", -MaxMeasure, MaxMeasure)),
                QPointF(number(e, "x2", -MaxMeasure, MaxMeasure), number(e, "y2", -MaxMeasure, MaxMeasure)));
            readStroke(e, c);
        } else if (tag == QLatin1String("picture")) {
            c.kind = ComponentKind::Picture;
            c.rect = rect(e);
            c.file = text(e, "file");
            // Only a file beside the project: no folder, no way out of it.
            if (c.file.isEmpty() || c.file.contains('/') || c.file.contains('\\') || c.file.startsWith('.'))
                Broken(QStringLiteral("the picture %1 must name a file beside the project").arg(Where(e)));
        } else if (tag == QLatin1String("font-holder")) {
            // Unlike other components, a font holder must be named, and it has no rectangle.
            c.kind = ComponentKind::FontHolder;
            if (c.name.isEmpty())
                Broken(QStringLiteral("a font holder has no name"));
            readFont(e, c);
        } else {
            Broken(QStringLiteral("unknown component %1").arg(Where(e)));
        }
        return c;
    }

    // Family, size and colour replace the defaults only when their attribute is present. Styles
    // can only switch on, e.g. style="bold italic" sets two flags and leaves underline as it was.
    void readFont(const DOMElement *e, ReportComponent &c)
    {
        c.fontRef = text(e, "font-ref");
        if (HasAttribute(e, QStringLiteral("font")))
            c.font.family = limited(Attribute(e, QStringLiteral("font")), MaxNameLength, e);
        if (HasAttribute(e, QStringLiteral("size")))
            c.font.pointSize = number(e, "size", 1, MaxFontSize);
        // SkipEmptyParts lets doubled spaces pass, and an empty style sets nothing.
        const QStringList styles = Attribute(e, QStringLiteral("style")).split(' ', Qt::SkipEmptyParts);
        for (const QString &style : styles) {
            if (style == QLatin1String("bold"))
                c.font.bold = true;
            else if (style == QLatin1String("italic"))
                c.font.italic = true;
            else if (style == QLatin1String("underline"))
                c.font.underline = true;
            else
                Broken(QStringLiteral("unknown font style \"%1\" in %2").arg(style, Where(e)));
        }
        if (HasAttribute(e, QStringLiteral("color")))
            c.font.color = color(e, "color");
    }

    // All three are optional; a line width of 0 is allowed.
    void readStroke(const DOMElement *e, ReportComponent &c)
    {
        if (HasAttribute(e, QStringLiteral("line-width")))
            c.lineWidth = number(e, "line-width", 0, MaxLineWidth);
        if (HasAttribute(e, QStringLiteral("line-color")))
            c.lineColor = color(e, "line-color");
        if (HasAttribute(e, QStringLiteral("fill")))
            c.fill = color(e, "fill");
    }

    // All four attributes are required. Left and top may be negative, but width and height may
    // not.
    QRectF rect(const DOMElement *e)
    {
        return QRectF(number(e, "left", -MaxMeasure, MaxMeasure), number(e, "top", -MaxMeasure, MaxMeasure),
            number(e, "width", 0, MaxMeasure), number(e, "height", 0, MaxMeasure));
    }

    static QString limited(const QString &value, int maxLength, const DOMElement *e)
    {
        if (value.size() > maxLength)
            Broken(QStringLiteral("a text longer than %1 characters in %2").arg(maxLength).arg(Where(e)));
        return value;
    }

    // Any plain attribute is capped at 200 characters.
    static QString text(const DOMElement *e, const char *attribute)
    {
        return limited(Attribute(e, QString::fromLatin1(attribute)), MaxNameLength, e);
    }

    static QString name(const DOMElement *e, bool required)
    {
        const QString value = text(e, "name");
        if (required && value.isEmpty())
            Broken(QStringLiteral("%1 has no name").arg(Where(e)));
        return value;
    }

    static double number(const DOMElement *e, const char *attribute, double min, double max)
    {
        const QString value = Attribute(e, QString::fromLatin1(attribute));
        bool ok = false;
        const double result = value.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(result) || result < min || result > max)
            Broken(QStringLiteral("%1 needs %2 between %3 and %4, not \"%5\"")
                       .arg(Where(e), QString::fromLatin1(attribute))
                       .arg(min)
                       .arg(max)
                       .arg(value.left(40)));
        return result;
    }

    // An empty value gives the default; otherwise only lowercase "true" or "false" pass, and
    // "True" or "1" throw.
    static bool flag(const DOMElement *e, const char *attribute, bool defaultValue)
    {
        const QString value = Attribute(e, QString::fromLatin1(attribute));
        if (value.isEmpty())
            return defaultValue;
        if (value == QLatin1String("true"))
            return true;
        if (value == QLatin1String("false"))
            return false;
        Broken(QStringLiteral("%1 needs %2 true or false").arg(Where(e), QString::fromLatin1(attribute)));
    }

    // Requires exactly # plus six characters that QColor accepts. "#fff" or "red" are refused even
    // though QColor::fromString would read them, and "#gggggg" fails isValid.
    static QColor color(const DOMElement *e, const char *attribute)
    {
        const QString value = Attribute(e, QString::fromLatin1(attribute));
        const QColor result = QColor::fromString(value);
        if (value.size() != 7 || !value.startsWith('#') || !result.isValid())
            Broken(QStringLiteral("%1 needs %2 as #rrggbb").arg(Where(e), QString::fromLatin1(attribute)));
        return result;
    }

    // Shared by every readComponent call of one reader, whichever report or global page it is in.
    int m_components = 0;
};

} // namespace

ReportProjectData ReadReportProject(const std::string &xmlBytes)
{
    // fromRawData does not copy, so the bytes live in xmlBytes, which outlasts this call.
    const XmlDocument document =
        LoadXmlFromMemory(QByteArray::fromRawData(xmlBytes.data(), qsizetype(xmlBytes.size())), QStringLiteral("report project"));
    // A document without a root element is refused as empty.
    if (!document.Root())
        Broken(QStringLiteral("empty document"));
    return ProjectReader().read(document.Root());
}

ReportProjectData LoadReportProjectFile(const QString &path)
{
    const QFileInfo info(path);
    // The size is checked only for a regular file; any other path is left to ReadWholeFile. Too
    // large throws StreamReadError rather than XmlError.
    if (info.isFile() && info.size() > MaxReportProjectFileSize)
        throw StreamReadError("report project file too large");
    return ReadReportProject(ReadWholeFile(path));
}

} // namespace werdana

/*
 * Lays out one ReportDefinition into RecordedPages appended to a ReportDocument. run walks the
 * report's pages in order, and runPage makes sheets for each page. On them it places the fixed
 * components, continues flowing memos, and lets a DataRun fill the data area with title, header,
 * detail, summary and footer bands. The bands' rows come from named connections through RowSource.
 * Texts are broken into lines by TextMeasure, and {markers} are filled from row columns and
 * parameters. Page numbers are written in only after every sheet exists, since the total is
 * unknown before. A sheet callback can stop the run, and MaxSheets caps it.
 */
#include "printing/ReportLayout.h"

#include "printing/TRvCustomConnection.h"
#include "printing/TextMeasure.h"

#include "core/Support.h"

#include <QDate>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>

#include <cmath>
#include <optional>

namespace werdana {

namespace {

// This is the tolerance for comparing millimetre sums, so a band that fits exactly is not pushed
// to the next sheet by rounding.
constexpr double Epsilon = 1e-6;
// A run never makes more sheets than this, whatever the data.
constexpr int MaxSheets = 20000;
// The largest picture a project may show, in megabytes of decoded pixels.
constexpr int MaxPictureMegabytes = 64;

using RowValues = QHash<QString, QString>;

// Lines holding these markers are recorded so numberPages can fill them in once the sheet total is
// known.
bool HasPageNumbers(const QString &text)
{
    return text.contains(QLatin1String("{#page}")) || text.contains(QLatin1String("{#pages}"));
}

// Reads the rows of one connection for a detail band, by count or by cursor,
// skipping the rows its filter drops.
class RowSource
{
public:
    // Columns are read before open. open returns either a row count or CursorRows, which switches
    // next to first/next/endOfData navigation.
    explicit RowSource(TRvCustomConnection &connection) : m_connection(connection)
    {
        m_columns = connection.columns();
        m_count = connection.open();
    }
    // The connection is closed when the source is destroyed, so a probe or a finished detail band
    // releases it when it goes out of scope or is reset.
    ~RowSource() { m_connection.close(); }

    bool next(RowValues &values)
    {
        for (;;) {
            // In cursor mode, the first call moves to the first row and later calls advance. In
            // count mode, the index walks from 0 to count - 1.
            if (m_count == TRvCustomConnection::CursorRows) {
                if (!m_started) {
                    m_connection.first();
                    m_started = true;
                } else {
                    m_connection.next();
                }
                if (m_connection.endOfData())
                    return false;
                ++m_index;
            } else {
                if (++m_index >= m_count)
                    return false;
            }
            // Rows the connection rejects are skipped by looping on, so one call may pass over
            // several rows.
            if (!m_connection.acceptRow(m_index))
                continue;
            const QVariantList row = m_connection.row(m_index);
            values.clear();
            for (int c = 0; c < m_columns.size(); ++c) {
                // A row shorter than the column list gives empty values for the missing columns.
                // Integer columns go through toLongLong, so they print without a fractional part.
                const QVariant value = c < row.size() ? row[c] : QVariant();
                values.insert(m_columns[c].name,
                    m_columns[c].type == ColumnType::Integer && value.isValid() ? QString::number(value.toLongLong())
                                                                                 : value.toString());
            }
            return true;
        }
    }

private:
    TRvCustomConnection &m_connection;
    QVector<ConnectionColumn> m_columns;
    // Holds the row count from open, or CursorRows.
    int m_count = 0;
    // Starts at -1 before the first row and is incremented before each read.
    int m_index = -1;
    bool m_started = false;
};

// A band made ready for one row: the lines of each of its texts.
struct BandInstance
{
    const ReportBand *band = nullptr;
    // Indexed like band.components; entries stay empty for non-text or invisible components.
    std::vector<QStringList> lines; // per component; empty for non-text components
    // Set on the remainder of a split row; pictures are not drawn for it.
    bool continuation = false;      // the rest of a row cut at a sheet's end
};

} // namespace

struct ReportLayout::Impl
{
    const ReportDefinition &report;
    const ReportProjectData &project;
    LayoutInputs inputs;
    TextMeasure measure;

    // Set by each run; every new sheet is appended to its pages.
    ReportDocument *document = nullptr;
    SheetStarted sheetStarted;
    // Holds the document's page count before this run. {#page} counts from here, so an appended
    // run numbers its own sheets from 1.
    int firstSheet = 0;
    // Counts the sheets made by this run, which is also the {#pages} total.
    int sheets = 0;
    // Set when the callback refuses a sheet or MaxSheets is reached. The sheet, page and run loops
    // check it to end the run.
    bool stopped = false;
    // Lists text ops holding {#page} or {#pages}, as sheet and op indices.
    std::vector<std::pair<int, int>> numberedOps; // (sheet in document, op)
    // Maps a picture file to its document image index, or -1 when the file could not be read, so
    // each file is tried once per run.
    QHash<QString, int> pictures;
    // Taken when the layout is constructed, so every {#date} of its runs prints the same day.
    QString today = DateToText(QDate::currentDate());

    Impl(const ReportDefinition &r, const ReportProjectData &p, LayoutInputs i) : report(r), project(p), inputs(std::move(i)) {}

    // The caller must have added a sheet with newSheet first; ops always go on the newest sheet.
    RecordedPage &sheet() { return document->pages.back(); }

    bool newSheet(const QSizeF &size)
    {
        // The callback gets the 1-based sheet number within the run. A false answer stops the run
        // before that sheet is added.
        if (stopped || sheets >= MaxSheets) {
            stopped = true;
            return false;
        }
        ++sheets;
        if (sheetStarted && !sheetStarted(sheets)) {
            stopped = true;
            return false;
        }
        RecordedPage page;
        page.size = size;
        document->pages.push_back(std::move(page));
        return true;
    }

    const ReportComponent *fontHolder(const QString &fullName) const
    {
        // A full name such as "Page.Component" limits the search to that page, while a name
        // without a dot searches every page. Global pages come first, so a global holder wins.
        const qsizetype dot = fullName.lastIndexOf('.');
        const QString pageName = dot < 0 ? QString() : fullName.left(dot);
        const QString componentName = dot < 0 ? fullName : fullName.mid(dot + 1);
        const auto search = [&](const ReportPage &page) -> const ReportComponent * {
            if (!pageName.isEmpty() && page.name != pageName)
                return nullptr;
            const ReportComponent *c = page.findComponent(componentName);
            return c && c->kind == ComponentKind::FontHolder ? c : nullptr;
        };
        for (const ReportPage &page : project.globalPages)
            if (const ReportComponent *c = search(page))
                return c;
        for (const ReportPage &page : report.pages)
            if (const ReportComponent *c = search(page))
                return c;
        return nullptr;
    }

    ComponentFont fontOf(const ReportComponent &c) const
    {
        // A reference to a missing component, or to one that is not a font holder, falls back to
        // the component's own font.
        if (!c.fontRef.isEmpty())
            if (const ReportComponent *holder = fontHolder(c.fontRef))
                return holder->font;
        return c.font;
    }

    // {name}: a column of the row (in a band), else a parameter; unknown
    // names print nothing. {name|pattern}: the pattern, its % replaced by the
    // value, only when the value is not empty. Page numbers ({#page},
    // {#pages}) are put in when the run is over.
    QString substitute(const QString &text, const RowValues *row) const
    {
        if (!text.contains('{'))
            return text;
        // Group 1 is a name not starting with '#' or '|', and group 2 the optional pattern. The
        // second alternative matches {#date} with group 1 empty. {#page} and {#pages} do not match
        // and stay in the text for numberPages.
        static const QRegularExpression marker(QStringLiteral("\\{([^{}#|][^{}|]*)(?:\\|([^{}]*))?\\}|\\{#date\\}"));
        QString result;
        qsizetype last = 0;
        for (auto it = marker.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            result += QStringView(text).mid(last, m.capturedStart() - last);
            last = m.capturedEnd();
            // An empty group 1 can only come from {#date}.
            if (m.capturedLength(1) == 0) {
                result += today;
                continue;
            }
            const QString name = m.captured(1);
            // A row column of that name wins over a parameter; an unknown name gives an empty
            // value. Example: with x = "5", "{x|(%)}" gives "(5)", and with x empty it gives
            // nothing. Every % in the pattern is replaced.
            const QString value = row && row->contains(name) ? row->value(name) : inputs.parameters.value(name);
            if (m.capturedStart(2) < 0)
                result += value;
            else if (!value.isEmpty())
                result += QString(m.captured(2)).replace(QLatin1Char('%'), value);
        }
        result += QStringView(text).mid(last);
        return result;
    }

    QString textOf(const ReportComponent &c, const RowValues *row) const
    {
        // A memo shows its parameter or column directly, without marker substitution. A memo with
        // neither falls back to its text.
        if (c.kind == ComponentKind::Memo) {
            if (!c.parameter.isEmpty())
                return inputs.parameters.value(c.parameter);
            if (!c.column.isEmpty())
                return row ? row->value(c.column) : QString();
        }
        return substitute(c.text, row);
    }

    static bool isText(const ReportComponent &c)
    {
        return c.kind == ComponentKind::Text || c.kind == ComponentKind::Memo;
    }

    void addLines(const ReportComponent &c, const QStringList &lines, int from, int count, QPointF topLeft)
    {
        const ComponentFont font = fontOf(c);
        const double lineHeight = measure.lineHeight(font);
        // from selects the first line to draw, so a flowing memo continues where it stopped. i
        // restarts at 0, so the continued lines start at topLeft.
        for (int i = 0; i < count && from + i < lines.size(); ++i) {
            const QString &line = lines[from + i];
            // Empty lines keep their height but make no op.
            if (line.isEmpty())
                continue;
            PageOp op;
            op.kind = PageOp::Kind::Text;
            op.rect = QRectF(topLeft.x(), topLeft.y() + i * lineHeight, c.rect.width(), lineHeight);
            op.text = line;
            op.font = font;
            op.align = c.align;
            sheet().ops.push_back(std::move(op));
            if (HasPageNumbers(line))
                numberedOps.emplace_back(int(document->pages.size()) - 1, int(sheet().ops.size()) - 1);
        }
    }

    int pictureIndex(const QString &file)
    {
        auto it = pictures.find(file);
        // A cached -1 means the file was missing or unreadable, and it is not tried again in this
        // run.
        if (it != pictures.end())
            return *it;
        int index = -1;
        const QString path = inputs.pictureFolder + file;
        // Without a picture folder no picture is loaded at all.
        if (!inputs.pictureFolder.isEmpty() && QFileInfo(path).isFile()) {
            QImageReader reader(path);
            // setAllocationLimit is static in Qt, so it applies to every reader in the process. An
            // image over the limit reads as null and is left out.
            QImageReader::setAllocationLimit(MaxPictureMegabytes);
            const QImage image = reader.read();
            if (!image.isNull())
                index = document->addImage(image);
        }
        pictures.insert(file, index);
        return index;
    }

    // A non-text component at origin; a frame or line that reaches the
    // band's designed bottom reaches its grown bottom instead.
    void addShape(const ReportComponent &c, QPointF origin, double designedHeight = -1, double height = -1)
    {
        const auto stretch = [&](double y) {
            // Edges within 0.05 mm of the band's designed height move to the drawn height. For a 5
            // mm band grown to 12 mm, a frame whose bottom is at 5 mm is drawn to 12 mm. With the
            // default -1, nothing stretches.
            return designedHeight >= 0 && std::abs(y - designedHeight) < 0.05 ? height : y;
        };
        PageOp op;
        switch (c.kind) {
        case ComponentKind::Rectangle:
            op.kind = PageOp::Kind::Rect;
            // Only a rectangle's bottom stretches, while a line may stretch at either end. A
            // divider from 0 to 5 mm in that band runs from 0 to 12 mm.
            op.rect = QRectF(QPointF(c.rect.left(), c.rect.top()), QPointF(c.rect.right(), stretch(c.rect.bottom())))
                          .translated(origin);
            break;
        case ComponentKind::Line:
            op.kind = PageOp::Kind::Line;
            op.rect = QRectF(QPointF(c.rect.left(), stretch(c.rect.top())), QPointF(c.rect.right(), stretch(c.rect.bottom())))
                          .translated(origin);
            break;
        case ComponentKind::Picture:
            op.kind = PageOp::Kind::Image;
            op.rect = c.rect.translated(origin);
            op.image = pictureIndex(c.file);
            // A picture that could not be loaded leaves no op.
            if (op.image < 0)
                return;
            break;
        default:
            return;
        }
        op.lineWidth = c.lineWidth;
        op.lineColor = c.lineColor;
        op.fill = c.fill;
        sheet().ops.push_back(std::move(op));
    }

    // Measures every visible text of the band for one row; shapes are placed later by draw.
    BandInstance instance(const ReportBand &band, const RowValues *row)
    {
        BandInstance result;
        result.band = &band;
        result.lines.resize(band.components.size());
        for (std::size_t i = 0; i < band.components.size(); ++i) {
            const ReportComponent &c = band.components[i];
            if (c.visible && isText(c))
                result.lines[i] = measure.lines(textOf(c, row), fontOf(c), c.rect.width());
        }
        return result;
    }

    double heightOf(const BandInstance &b)
    {
        double height = b.band->height;
        for (std::size_t i = 0; i < b.band->components.size(); ++i) {
            const ReportComponent &c = b.band->components[i];
            if (b.lines[i].isEmpty())
                continue;
            // pad keeps the gap the design left below the component, and a band never shrinks
            // below its designed height. Example: a 10 mm band with a memo from 2 to 8 mm keeps a
            // 2 mm pad, so 4 lines of 2 mm need 2 + 8 + 2 = 12 mm.
            const double pad = qMax(0.0, b.band->height - c.rect.bottom());
            const double needed = c.rect.top() + b.lines[i].size() * measure.lineHeight(fontOf(c)) + pad;
            height = qMax(height, needed);
        }
        return height;
    }

    void draw(const BandInstance &b, double left, double y, double height)
    {
        const QPointF origin(left, y);
        for (std::size_t i = 0; i < b.band->components.size(); ++i) {
            const ReportComponent &c = b.band->components[i];
            if (!c.visible)
                continue;
            // Each text draws every line held in the instance, and shapes stretch from the band's
            // designed height to the height given.
            if (isText(c))
                addLines(c, b.lines[i], 0, int(b.lines[i].size()), origin + c.rect.topLeft());
            else if (!b.continuation || c.kind != ComponentKind::Picture)
                addShape(c, origin, b.band->height, height);
        }
    }

    // Draws what fits of a row too tall for a whole sheet; the rest, if any,
    // comes back to go on the next sheet. At least one line of every text
    // is drawn, so every sheet moves on.
    std::optional<BandInstance> drawSplit(const BandInstance &b, double left, double y, double room)
    {
        BandInstance rest = b;
        rest.continuation = true;
        bool more = false;
        for (std::size_t i = 0; i < b.band->components.size(); ++i) {
            const ReportComponent &c = b.band->components[i];
            if (b.lines[i].isEmpty()) {
                rest.lines[i].clear();
                continue;
            }
            const double lineHeight = measure.lineHeight(fontOf(c));
            // This counts the lines that fit between the component's top and the room left, with
            // at least one, so each sheet moves on. Example: 20 mm of room, a 2 mm top and 4 mm
            // lines give floor(18/4) = 4 lines.
            const int fit = qMax(1, int(std::floor((room - c.rect.top() + Epsilon) / lineHeight)));
            addLines(c, b.lines[i], 0, fit, QPointF(left, y) + c.rect.topLeft());
            rest.lines[i] = b.lines[i].mid(fit);
            more = more || !rest.lines[i].isEmpty();
        }
        // Frames and lines stretch to the room left on this sheet. Pictures are not drawn for a
        // split row.
        for (const ReportComponent &c : b.band->components)
            if (c.visible && !isText(c) && c.kind != ComponentKind::Picture)
                addShape(c, QPointF(left, y), b.band->height, room);
        // The remainder becomes the pending instance and is drawn first on the next sheet.
        if (!more)
            return std::nullopt;
        return rest;
    }

    // The bands of one page's data area, sheet after sheet.
    class DataRun
    {
    public:
        // Headers and footers repeat on every sheet; all other bands keep design order in
        // m_sequence.
        DataRun(Impl &impl, const ReportPage &page) : m_impl(impl), m_page(page)
        {
            for (const ReportBand &band : page.bands) {
                if (band.kind == BandKind::PageHeader)
                    m_headers.push_back(&band);
                else if (band.kind == BandKind::PageFooter)
                    m_footers.push_back(&band);
                else
                    m_sequence.push_back(&band);
            }
        }

        bool done() const { return m_done; }

        void fillSheet()
        {
            // Footers are measured first, so rows stop above them.
            const QRectF area = m_page.dataArea;
            std::vector<BandInstance> footers;
            double footerHeight = 0;
            for (const ReportBand *band : m_footers) {
                footers.push_back(m_impl.instance(*band, nullptr));
                footerHeight += m_impl.heightOf(footers.back());
            }
            // Rows must end above this line, and footers are drawn from it down to the area's
            // bottom.
            const double limit = area.bottom() - footerHeight;
            double y = area.top();
            // Title bands ahead of the first rows stand above the page
            // header (a list's heading above its column headings).
            while (!m_source && !m_pending && m_item < m_sequence.size() && m_sequence[m_item]->kind == BandKind::Title
                && leadingTitle(m_item)) {
                // Leading titles are drawn above the page headers only while nothing has started:
                // no open source, no pending row, and only titles so far. A title whose connection
                // has no rows is skipped.
                if (!headsRows(*m_sequence[m_item])) {
                    ++m_item;
                    continue;
                }
                const BandInstance title = m_impl.instance(*m_sequence[m_item], nullptr);
                const double h = m_impl.heightOf(title);
                m_impl.draw(title, area.left(), y, h);
                y += h;
                ++m_item;
            }
            for (const ReportBand *band : m_headers) {
                const BandInstance header = m_impl.instance(*band, nullptr);
                const double h = m_impl.heightOf(header);
                m_impl.draw(header, area.left(), y, h);
                y += h;
            }
            // rowsTop lets the loop tell a data area still without rows from one that already
            // holds them.
            const double rowsTop = y;
            while (!m_impl.stopped) {
                // A row left pending from the previous sheet is drawn before any new row is read.
                if (!m_pending)
                    m_pending = nextInstance();
                if (!m_pending) {
                    m_done = true;
                    break;
                }
                const double h = m_impl.heightOf(*m_pending);
                // Epsilon lets a band that ends exactly at the limit stay on this sheet.
                if (y + h <= limit + Epsilon) {
                    m_impl.draw(*m_pending, area.left(), y, h);
                    y += h;
                    m_pending.reset();
                    continue;
                }
                // A row that does not fit below rows already drawn waits for the next sheet. Only
                // a row that does not fit even in an empty data area is split.
                if (y > rowsTop + Epsilon)
                    break;
                // Whatever is left of the split row stays pending for the next sheet.
                m_pending = m_impl.drawSplit(*m_pending, area.left(), y, limit - y);
                break;
            }
            // Footers stand at the bottom of the data area however many rows were drawn.
            double footerTop = area.bottom() - footerHeight;
            for (const BandInstance &footer : footers) {
                const double h = m_impl.heightOf(footer);
                m_impl.draw(footer, area.left(), footerTop, h);
                footerTop += h;
            }
        }

    private:
        bool leadingTitle(std::size_t item) const
        {
            // True when every band up to item is a title, so no detail or summary has come yet.
            for (std::size_t i = 0; i <= item; ++i)
                if (m_sequence[i]->kind != BandKind::Title)
                    return false;
            return true;
        }

        // A title band that names a connection heads that connection's rows:
        // without a row to print it is left out.
        bool headsRows(const ReportBand &band) const
        {
            // Bands without a connection always print.
            if (band.kind != BandKind::Title || band.connection.isEmpty())
                return true;
            // An unknown connection counts as having no rows.
            TRvCustomConnection *connection = m_impl.inputs.connections.value(band.connection);
            if (!connection)
                return false;
            // The probe opens the connection and reads at most one row. Its destructor closes the
            // connection again on return.
            RowSource probe(*connection);
            RowValues row;
            return probe.next(row);
        }

        std::optional<BandInstance> nextInstance()
        {
            while (m_item < m_sequence.size()) {
                const ReportBand &band = *m_sequence[m_item];
                // Title and summary bands print once, in their place in the sequence.
                if (band.kind != BandKind::Detail) {
                    ++m_item;
                    if (!headsRows(band))
                        continue;
                    return m_impl.instance(band, nullptr);
                }
                if (!m_source) {
                    TRvCustomConnection *connection = m_impl.inputs.connections.value(band.connection);
                    // A detail band whose connection is not among the inputs is skipped.
                    if (!connection) {
                        ++m_item;
                        continue;
                    }
                    // The source stays open across calls and sheets until its rows run out. It is
                    // then reset, and the next band follows.
                    m_source = std::make_unique<RowSource>(*connection);
                }
                RowValues row;
                if (m_source->next(row))
                    return m_impl.instance(band, &row);
                m_source.reset();
                ++m_item;
            }
            return std::nullopt;
        }

        Impl &m_impl;
        const ReportPage &m_page;
        std::vector<const ReportBand *> m_headers, m_footers, m_sequence;
        std::size_t m_item = 0;
        std::unique_ptr<RowSource> m_source;
        std::optional<BandInstance> m_pending;
        bool m_done = false;
    };

    // Holds a flowing memo's measured lines and the index of the first line not yet drawn.
    struct Flow
    {
        const ReportComponent *component;
        QStringList lines;
        int next = 0;
    };

    // A memo that does not flow keeps to its box, so that a long text never
    // prints over the frames and headings below it; what is cut is noted.
    int linesInBox(const ReportComponent &c, const QStringList &lines)
    {
        // Only memos are held to their box; text components keep every line.
        if (c.kind != ComponentKind::Memo)
            return int(lines.size());
        const double lineHeight = measure.lineHeight(fontOf(c));
        const int fit = qMax(1, int(std::floor((c.rect.height() + Epsilon) / lineHeight)));
        qsizetype used = lines.size();
        // Trailing empty lines do not count, so a text that fits apart from its blank ending is
        // not reported as cut.
        while (used > 0 && lines[used - 1].isEmpty())
            --used;
        // Example: a 10 mm box with 4 mm lines fits floor(10/4) = 2 lines. Three used lines are
        // cut to 2, and an overflow is noted for the current sheet.
        if (used <= fit)
            return int(lines.size());
        const QString field = !c.parameter.isEmpty() ? c.parameter : !c.column.isEmpty() ? c.column : c.name;
        document->overflows.push_back({int(document->pages.size()) - 1, field});
        return fit;
    }

    void runPage(const ReportPage &page)
    {
        std::vector<Flow> flows;
        // Flowing memos are measured once per page and continue across its sheets; the
        // fixed-component loop skips them.
        for (const ReportComponent &c : page.components)
            if (c.visible && c.kind == ComponentKind::Memo && c.flow)
                flows.push_back({&c, measure.lines(textOf(c, nullptr), fontOf(c), c.rect.width())});
        std::optional<DataRun> data;
        if (page.hasDataArea)
            data.emplace(*this, page);
        // Each pass makes one sheet. The first gets every visible component, later ones only those
        // marked everySheet.
        for (bool first = true;; first = false) {
            if (!newSheet(page.size))
                return;
            for (const ReportComponent &c : page.components) {
                if (!c.visible || (c.kind == ComponentKind::Memo && c.flow) || (!first && !c.everySheet))
                    continue;
                if (isText(c)) {
                    const QStringList lines = measure.lines(textOf(c, nullptr), fontOf(c), c.rect.width());
                    addLines(c, lines, 0, linesInBox(c, lines), c.rect.topLeft());
                } else {
                    addShape(c, QPointF());
                }
            }
            bool more = false;
            for (Flow &f : flows) {
                const double lineHeight = measure.lineHeight(fontOf(*f.component));
                // Each sheet shows as many lines as the box holds, at least one, continuing from
                // f.next.
                const int fit = qMax(1, int(std::floor((f.component->rect.height() + Epsilon) / lineHeight)));
                addLines(*f.component, f.lines, f.next, fit, f.component->rect.topLeft());
                f.next += fit;
                more = more || f.next < f.lines.size();
            }
            if (data) {
                data->fillSheet();
                more = more || !data->done();
            }
            // Sheets continue while a flowing memo has lines left or the data area has rows left.
            if (!more || stopped)
                return;
        }
    }

    void numberPages()
    {
        // The total counts only this run's sheets.
        const QString total = QString::number(sheets);
        for (const auto &[sheetIndex, opIndex] : numberedOps) {
            PageOp &op = document->pages[std::size_t(sheetIndex)].ops[std::size_t(opIndex)];
            // Numbers count from the run's first sheet, so a run appended after 3 existing pages
            // numbers its sheets 1, 2 and so on.
            op.text.replace(QLatin1String("{#page}"), QString::number(sheetIndex - firstSheet + 1));
            op.text.replace(QLatin1String("{#pages}"), total);
        }
    }
};

ReportLayout::ReportLayout(const ReportDefinition &report, const ReportProjectData &project, LayoutInputs inputs)
    : d(std::make_unique<Impl>(report, project, std::move(inputs)))
{
}

ReportLayout::~ReportLayout() = default;

bool ReportLayout::run(ReportDocument &document, const SheetStarted &sheetStarted)
{
    // Run state is reset on every call, so one layout can run again or into another document.
    d->document = &document;
    d->sheetStarted = sheetStarted;
    d->firstSheet = document.pageCount();
    d->sheets = 0;
    d->stopped = false;
    d->numberedOps.clear();
    d->pictures.clear();
    for (const ReportPage &page : d->report.pages) {
        d->runPage(page);
        if (d->stopped)
            break;
    }
    // Numbers are written even after a stop, so the sheets made show their numbers and the total
    // made.
    d->numberPages();
    // False comes back when the callback stopped the run below the sheet cap. Reaching MaxSheets
    // returns true, with the output cut there.
    return !d->stopped || d->sheets >= MaxSheets;
}

} // namespace werdana

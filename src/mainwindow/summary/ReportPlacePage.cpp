/*
 * Builds the "Miejsce na stronie" page: a group box holding a page-shaped container whose panel
 * carries the TWyborObszaru area chooser, and below it a grid with one row per edge of label,
 * read-only field, "mm", minus and plus. The chooser's OnChange signal refreshes the four fields
 * through showEdges. The buttons step one edge by 1 mm through edge and setEdge, so the chooser
 * alone holds the area. area and setArea read and write the rectangle in millimetres, and setArea
 * replaces stored values that are not finite.
 */
#include "mainwindow/summary/ReportPlacePage.h"

#include "certificate/ui/TWyborObszaru.h"
#include "mainwindow/summary/models/PagePanelGeometry.h"
#include "widgets/DialogHelpers.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace werdana {

namespace {

// Keeps its one child, the page panel, in the shape of a sheet of paper.
class PageShapeContainer : public QWidget
{
public:
    // Only the panel's geometry is managed, set from PagePanelGeometry of the new size on each
    // resize rather than by a layout.
    explicit PageShapeContainer(QWidget *parent) : QWidget(parent) { setMinimumSize(70, 99); }
    void setPanel(QWidget *panel) { m_panel = panel; }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        // Before setPanel is called, a resize has nothing to place.
        if (m_panel)
            m_panel->setGeometry(PagePanelGeometry(event->size()));
    }

private:
    QWidget *m_panel = nullptr;
};

struct EdgeText
{
    const char *label;   // with its mnemonic where the tab leaves a letter free
    const char *spoken;  // for the buttons' names, in the genitive
};

// Indexed by EdgeIndex: left, top, right, bottom. The texts are UTF-8 and read with fromUtf8.
const EdgeText EdgeTexts[4] = {
    {"&Lewa krawędź", "lewą krawędź"},
    {"Górna &krawędź", "górną krawędź"},
    {"Prawa krawędź", "prawą krawędź"},
    {"Dolna krawędź", "dolną krawędź"},
};

} // namespace

ReportPlacePage::ReportPlacePage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("StronaMiejsce"));
    auto *box = new QGroupBox(QStringLiteral("Miejsce na stronie"), this);
    box->setObjectName(QStringLiteral("MiejsceNaStronie"));
    box->setAccessibleName(QStringLiteral("Miejsce na stronie"));

    auto *container = new PageShapeContainer(box);
    m_panel = new QWidget(container);
    m_panel->setObjectName(QStringLiteral("PanelStrony"));
    container->setPanel(m_panel);
    m_chooser = new TWyborObszaru(m_panel);
    m_chooser->setAccessibleName(QStringLiteral("Miejsce na stronie"));
    m_chooser->setAccessibleDescription(QStringLiteral("Przeciągnij krawędź lub róg prostokąta myszą"));
    QPen pen(Qt::red);
    m_chooser->setPen(pen);
    auto *panelLayout = new QVBoxLayout(m_panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(m_chooser);
    // Connected before the fields exist, which is why showEdges checks them for null.
    connect(m_chooser, &TWyborObszaru::OnChange, this, &ReportPlacePage::showEdges);

    auto *edges = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        // Captured by value in the button lambdas below, so each pair of buttons moves its own
        // edge.
        const auto edgeIndex = EdgeIndex(i);
        auto *label = new QLabel(QString::fromUtf8(EdgeTexts[i].label), box);
        auto *field = new QLineEdit(box);
        field->setReadOnly(true);
        field->setAlignment(Qt::AlignRight);
        // Wide enough for four digits, the decimal comma and one decimal as showEdges writes them,
        // plus 12 pixels of margin.
        field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("0000,0")) + 12);
        // The accessible name is the label with its mnemonic ampersand removed.
        field->setAccessibleName(WithoutMnemonic(QString::fromUtf8(EdgeTexts[i].label)));
        // Read-only fields have the button face's colour.
        QPalette palette = field->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Button));
        field->setPalette(palette);
        label->setBuddy(field);
        auto *unit = new QLabel(QStringLiteral("mm"), box);
        const QString spoken = QString::fromUtf8(EdgeTexts[i].spoken);
        auto *minus = new QToolButton(box);
        // U+2212, the minus sign, not a hyphen.
        minus->setText(QStringLiteral("−"));
        minus->setAccessibleName(QStringLiteral("Przesuń %1 o 1 mm w lewo lub w górę").arg(spoken));
        minus->setToolTip(minus->accessibleName());
        minus->setFocusPolicy(Qt::StrongFocus);
        // Held down, the button repeats, stepping the edge 1 mm each time.
        minus->setAutoRepeat(true);
        auto *plus = new QToolButton(box);
        plus->setText(QStringLiteral("+"));
        plus->setAccessibleName(QStringLiteral("Przesuń %1 o 1 mm w prawo lub w dół").arg(spoken));
        plus->setToolTip(plus->accessibleName());
        plus->setFocusPolicy(Qt::StrongFocus);
        plus->setAutoRepeat(true);
        // Each step reads the edge from the chooser, so it starts from wherever a drag left it;
        // e.g. a left edge of 20 becomes 19.
        connect(minus, &QToolButton::clicked, this, [this, edgeIndex] { setEdge(edgeIndex, edge(edgeIndex) - 1); });
        connect(plus, &QToolButton::clicked, this, [this, edgeIndex] { setEdge(edgeIndex, edge(edgeIndex) + 1); });
        edges->addWidget(label, i, 0);
        edges->addWidget(field, i, 1);
        edges->addWidget(unit, i, 2);
        edges->addWidget(minus, i, 3);
        edges->addWidget(plus, i, 4);
        m_fields[std::size_t(i)] = field;
        m_minus[std::size_t(i)] = minus;
        m_plus[std::size_t(i)] = plus;
    }
    // The empty sixth column takes the spare width, keeping the edge rows packed to the left.
    edges->setColumnStretch(5, 1);

    auto *boxLayout = new QVBoxLayout(box);
    // The container takes all the box's spare height; the edge rows keep their natural size.
    boxLayout->addWidget(container, 1);
    boxLayout->addLayout(edges);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box);

    // Starts at left 20, top 20, right 190, bottom 277 mm, the same rectangle setArea falls back
    // to.
    setArea({20, 20, 190, 277});
}

std::array<double, 4> ReportPlacePage::area() const
{
    return {m_chooser->SelLeft(), m_chooser->SelTop(), m_chooser->SelRight(), m_chooser->SelBottom()};
}

void ReportPlacePage::setArea(const std::array<double, 4> &stored)
{
    // A damaged settings file may hold anything.
    std::array<double, 4> area = stored;
    const std::array<double, 4> fallback = {20, 20, 190, 277};
    // A single NaN or infinite value replaces all four edges with the fallback, not just that one.
    for (std::size_t i = 0; i < 4; ++i)
        if (!std::isfinite(area[i]))
            area = fallback;
    // Right and bottom first, so that a left or top edge beyond the old
    // rectangle does not push them on.
    m_chooser->setSelRight(area[2]);
    m_chooser->setSelBottom(area[3]);
    m_chooser->setSelLeft(area[0]);
    m_chooser->setSelTop(area[1]);
    // Right and bottom are set again after left and top, so they end at the stored values whatever
    // setting left and top did to them.
    m_chooser->setSelRight(area[2]);
    m_chooser->setSelBottom(area[3]);
}

double ReportPlacePage::edge(EdgeIndex edge) const
{
    // Reads all four edges from the chooser and picks one by its EdgeIndex.
    return area()[std::size_t(edge)];
}

void ReportPlacePage::setEdge(EdgeIndex edge, double value)
{
    switch (edge) {
    // Each edge goes straight to its own chooser setter.
    case LeftEdge: m_chooser->setSelLeft(value); break;
    case TopEdge: m_chooser->setSelTop(value); break;
    case RightEdge: m_chooser->setSelRight(value); break;
    case BottomEdge: m_chooser->setSelBottom(value); break;
    }
}

void ReportPlacePage::showEdges()
{
    // One decimal in the Polish locale, so 20 is shown as "20,0".
    const QLocale polish(QLocale::Polish, QLocale::Poland);
    const std::array<double, 4> values = area();
    for (std::size_t i = 0; i < 4; ++i)
        if (m_fields[i])
            m_fields[i]->setText(polish.toString(values[i], 'f', 1));
}

} // namespace werdana

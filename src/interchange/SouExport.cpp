/*
 * Builds an SOU XML document from a group's students and saves it. BuildSouDocument creates the
 * DANE root with its schema attributes and a ZRODLO_DANYCH element, appends one UCZEN per student
 * the filter accepts, then runs indent over the finished tree. EksportujSou wraps a chooser into
 * that filter, saves the document and turns the count or a write error into an InterchangeResult.
 * All values are attributes written through setText.
 */
#include "SouExport.h"

#include "SouTables.h"

#include "core/Errors.h"
#include "core/Support.h"
#include "core/Win1250.h"

#include <QDate>
#include <QStringList>

#include <xercesc/dom/DOM.hpp>
#include <xercesc/util/XMLUni.hpp>

using namespace xercesc;

namespace werdana {

namespace {

const QString SouEncoding = QStringLiteral("windows-1250");

void setText(DOMElement *element, const char *name, const std::string &bytes)
{
    // Student fields are Windows-1250 bytes and are converted here; the QString overload takes
    // ready text for fixed values and empty attributes.
    SetAttribute(element, QString::fromLatin1(name), FromWin1250(bytes));
}

void setText(DOMElement *element, const char *name, const QString &text)
{
    SetAttribute(element, QString::fromLatin1(name), text);
}

QString voivodeshipText(std::int32_t number)
{
    // The name list is filled once, on first call; a number outside it, negative or too large,
    // yields an empty attribute.
    static const QStringList names = [] {
        QStringList list;
        FillVoivodeships(list);
        return list;
    }();
    return number >= 0 && number < names.size() ? names[number] : QString();
}

void appendStudent(DOMElement *root, const TUczen &student)
{
    DOMElement *uczen = AppendElement(root, QStringLiteral("UCZEN"));
    setText(uczen, "nazwisko", student.pd(PdNazwisko));
    setText(uczen, "imie", student.pd(PdImie));
    setText(uczen, "imie2", student.pd(PdDrugieImie));
    setText(uczen, "plec", SouSexWord(student.sex));
    setText(uczen, "data_ur", student.pd(PdDataUrodzenia));
    setText(uczen, "msc_ur_m", student.pd(PdMiejsceUrodzenia));
    setText(uczen, "woj_ur", voivodeshipText(student.voivodeship));
    setText(uczen, "pesel", student.pd(PdPesel));
    setText(uczen, "ob_polskie", QStringLiteral("tak"));
    setText(uczen, "ob_ue", QStringLiteral("tak"));
    // These attributes have no source in the student record and are written empty.
    for (const char *empty : {"nazwisko_rodowe", "msc_ur", "kraj_ur", "id_osw"})
        setText(uczen, empty, QString());

    DOMElement *adres = AppendElement(uczen, QStringLiteral("ADRES_U"));
    setText(adres, "ktg", QString());
    setText(adres, "miejscowosc", student.pd(PdMiejscowosc));
    setText(adres, "msc_m", QString());
    setText(adres, "ulica", student.pd(PdUlica));
    setText(adres, "nr_domu", student.pd(PdNrDomu));
    setText(adres, "nr_lok", student.pd(PdNrLokalu));
    setText(adres, "kod", student.pd(PdKodPocztowy));
    for (const char *empty : {"poczta", "gmina", "powiat", "woj", "kraj"})
        setText(adres, empty, QString());
    setText(adres, "tel", student.pd(PdTelefon));
    setText(adres, "e_mail", QString());
}

// Puts each element on its own line, indented by two blanks a level, so
// that the file is readable; elements carry no text of their own.
void indent(DOMElement *element, int depth)
{
    DOMElement *first = element->getFirstElementChild();
    if (!first)
        return;
    DOMDocument *document = element->getOwnerDocument();
    // For the root at depth 0 each child gets "\n" plus two blanks before it and the root closes
    // with a bare "\n"; a UCZEN's ADRES_U gets four blanks and UCZEN closes with two. Only element
    // children count, so indent must run once, after the tree is complete; a second pass would add
    // more whitespace nodes.
    const QString inner = QLatin1Char('\n') + QString(2 * (depth + 1), QLatin1Char(' '));
    for (DOMElement *c = first; c; c = c->getNextElementSibling()) {
        element->insertBefore(document->createTextNode(XmlChars(inner)), c);
        indent(c, depth + 1);
    }
    const QString outer = QLatin1Char('\n') + QString(2 * depth, QLatin1Char(' '));
    element->appendChild(document->createTextNode(XmlChars(outer)));
}

} // namespace

XmlDocument BuildSouDocument(const TWerdana &group, const SouStudentFilter &chosen, int *count)
{
    XmlDocument document = XmlDocument::Create(QStringLiteral("DANE"), SouEncoding);
    DOMElement *root = document.Root();
    static const XMLCh xsiNamespace[] = u"http://www.w3.org/2001/XMLSchema-instance";
    // The xsi prefix is declared in the XMLNS namespace before the schema-location attribute uses
    // it.
    root->setAttributeNS(XMLUni::fgXMLNSURIName, u"xmlns:xsi", xsiNamespace);
    root->setAttributeNS(xsiNamespace, u"xsi:noNamespaceSchemaLocation",
        XmlChars(QString::fromLatin1(XmlSchemaFileName)));

    DOMElement *source = AppendElement(root, QStringLiteral("ZRODLO_DANYCH"));
    setText(source, "ktg", QStringLiteral("Velmor Werdana"));
    setText(source, "data", DateToText(QDate::currentDate()));
    setText(source, "czas", TimeToText());
    setText(source, "wersja_xsd", QStringLiteral("1.00"));

    int written = 0;
    for (std::size_t i = 0; i < group.students.size(); ++i) {
        // An empty filter lets every student through; the index is the position in group.students,
        // matching ChooserEntry::index from StudentChooserEntries.
        if (chosen && !chosen(int(i)))
            continue;
        appendStudent(root, *group.students[i]);
        ++written;
    }
    indent(root, 0);
    if (count)
        *count = written;
    return document;
}

QString SouExportOutcomeText(int count)
{
    if (count == 0)
        return QStringLiteral("Wyeksportowano pusty plik SOU.");
    if (count == 1)
        return QStringLiteral("Wyeksportowano dane jednego ucznia.");
    return QStringLiteral("Wyeksportowano dane %1 uczniów.").arg(count);
}

InterchangeResult EksportujSou(const QString &path, const TWerdana &group, const StudentChooser *chosen)
{
    int count = 0;
    try {
        SouStudentFilter filter;
        if (chosen)
            filter = [chosen](int index) { return chosen->isChosen(index); };
        const XmlDocument document = BuildSouDocument(group, filter, &count);
        SaveXml(document, path);
    } catch (const WerdanaError &e) {
        // Only WerdanaError is caught; the result's count is zero even when the document was
        // already built.
        return LoggedFailure(0, e, GroupWriteErrorCaption(), GroupWriteErrorText());
    }
    return InterchangeResult::Information(count, SouExportOutcomeText(count));
}

} // namespace werdana

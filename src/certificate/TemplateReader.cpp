/*
 * Parses a certificate template held in memory with the Xerces DOM into the template model.
 * BuildDocument reads the name and page size, then each format and each page; ReadPage reads each
 * field through ReadField, which tries the content kinds in turn in TryContent. A missing or
 * malformed required value throws ValueMissing, and the nearest enclosing reader catches it to
 * leave a null slot or use a default, so one bad element does not stop the load. Only a wrong root
 * element or an unusable page size becomes an XmlError.
 */
#include "certificate/TemplateReader.h"

#include "core/Errors.h"
#include "core/FileIO.h"
#include "core/Win1250.h"
#include "core/Xml.h"

#include <QFileInfo>

#include <xercesc/dom/DOM.hpp>
#include <xercesc/util/XMLString.hpp>

#include <limits>
#include <optional>

XERCES_CPP_NAMESPACE_USE

namespace werdana {

namespace {

// Bounds that keep a crafted template from making the painter loop for ever:
// every line slot and every dot of a dotted circle is drawn one by one.
constexpr std::int32_t MaxLinijek = 200;
constexpr std::int32_t MaxRozstaw = 10000;

QString ToQString(const XMLCh *text)
{
    // Xerces holds XMLCh text as UTF-16 code units, which is why the cast to char16_t works; a
    // null pointer gives an empty string.
    return text ? QString::fromUtf16(reinterpret_cast<const char16_t *>(text)) : QString();
}

// Xerces names as XMLCh, built once per use site.
class XName
{
public:
    // transcode allocates the XMLCh copy and the destructor releases it; copying is deleted so the
    // buffer is never released twice.
    explicit XName(const char *name) : m_text(XMLString::transcode(name)) {}
    ~XName() { XMLString::release(&m_text); }
    XName(const XName &) = delete;
    XName &operator=(const XName &) = delete;
    operator const XMLCh *() const { return m_text; }

private:
    XMLCh *m_text;
};

// Raised inside the readers when a required value is missing or malformed;
// each reader decides whether it drops the element or takes a default.
struct ValueMissing
{
};

const DOMElement *Child(const DOMElement *element, const char *name)
{
    if (!element)
        return nullptr;
    const XName tag(name);
    // Only direct element children are searched, and the first with the tag wins; deeper
    // descendants are never found.
    for (const DOMElement *child = element->getFirstElementChild(); child; child = child->getNextElementSibling()) {
        if (XMLString::equals(child->getTagName(), tag))
            return child;
    }
    return nullptr;
}

std::vector<const DOMElement *> Children(const DOMElement *element, const char *name)
{
    std::vector<const DOMElement *> result;
    const XName tag(name);
    for (const DOMElement *child = element->getFirstElementChild(); child; child = child->getNextElementSibling()) {
        if (XMLString::equals(child->getTagName(), tag))
            result.push_back(child);
    }
    return result;
}

// The element's own character data (its direct text and CDATA children, not
// that of nested elements).
QString OwnText(const DOMElement *element)
{
    if (!element)
        return {};
    QString text;
    for (const DOMNode *node = element->getFirstChild(); node; node = node->getNextSibling()) {
        const auto type = node->getNodeType();
        // Comments and processing instructions between the text pieces are skipped, and the pieces
        // are joined without separators.
        if (type == DOMNode::TEXT_NODE || type == DOMNode::CDATA_SECTION_NODE)
            text += ToQString(node->getNodeValue());
    }
    return text;
}

std::optional<QString> Attribute(const DOMElement *element, const char *name)
{
    if (!element)
        return std::nullopt;
    const DOMAttr *attr = element->getAttributeNode(XName(name));
    if (!attr)
        return std::nullopt;
    return ToQString(attr->getValue());
}

std::string Bytes(const QString &text, int maxChars)
{
    // maxChars counts QString UTF-16 units before conversion; -1 keeps everything, so a
    // 300-character picture name cut at 255 keeps its first 255.
    return ToWin1250(maxChars >= 0 ? text.left(maxChars) : text);
}

std::string TextAttribute(const DOMElement *element, const char *name, int maxChars = -1)
{
    // A missing attribute or element gives an empty string here rather than ValueMissing.
    return Bytes(Attribute(element, name).value_or(QString()), maxChars);
}

std::int32_t ParseInt(const std::optional<QString> &text)
{
    if (!text)
        throw ValueMissing();
    bool ok = false;
    // Surrounding spaces are trimmed, so " 12 " reads as 12, but "12mm" or "1.5" fail, and values
    // outside the 32-bit range throw as well.
    const qlonglong value = text->trimmed().toLongLong(&ok, 10);
    if (!ok || value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        throw ValueMissing();
    return std::int32_t(value);
}

bool ParseBool(const std::optional<QString> &text)
{
    if (!text)
        throw ValueMissing();
    const QString value = text->trimmed();
    // Case is ignored, so "TRUE" is true, while "1", "yes" or an empty value throw.
    if (value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (value.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    throw ValueMissing();
}

std::int32_t IntAttribute(const DOMElement *element, const char *name)
{
    return ParseInt(Attribute(element, name));
}

template <class T>
T OrDefault(T fallback, const std::function<T()> &read)
{
    // Only ValueMissing becomes the fallback; any other exception passes through.
    try {
        return read();
    } catch (const ValueMissing &) {
        return fallback;
    }
}

std::int32_t IntAttributeOr(const DOMElement *element, const char *name, std::int32_t fallback)
{
    return OrDefault<std::int32_t>(fallback, [&] { return IntAttribute(element, name); });
}

bool BoolAttributeOr(const DOMElement *element, const char *name, bool fallback)
{
    return OrDefault<bool>(fallback, [&] { return ParseBool(Attribute(element, name)); });
}

// (x, y) of a coordinate element; both required.
std::pair<std::int32_t, std::int32_t> Coords(const DOMElement *element)
{
    // A missing coordinate element is reported like a missing attribute.
    if (!element)
        throw ValueMissing();
    return {IntAttribute(element, "x"), IntAttribute(element, "y")};
}

std::unique_ptr<TDokFormat> ReadFormat(const DOMElement *element)
{
    auto format = std::make_unique<TDokFormat>();
    format->nazwa = TextAttribute(element, "nazwa");
    const DOMElement *czcionka = Child(element, "czcionka");
    // A format without a czcionka element is dropped whole; BuildDocument then stores a null entry
    // in its place.
    if (!czcionka)
        throw ValueMissing();
    format->czcionka = Bytes(OwnText(czcionka).trimmed(), -1);
    format->rozmiar = IntAttribute(czcionka, "rozmiar");
    std::uint8_t styl = 0;
    // All three style attributes are required, so a missing one drops the format; the strike-out
    // bit is never set from a template.
    if (ParseBool(Attribute(czcionka, "pogrub")))
        styl |= StylPogrub;
    if (ParseBool(Attribute(czcionka, "pochyl")))
        styl |= StylPochyl;
    if (ParseBool(Attribute(czcionka, "podkresl")))
        styl |= StylPodkresl;
    format->styl = styl;
    const DOMElement *odstep = Child(element, "odstep");
    if (!odstep)
        throw ValueMissing();
    format->odstep = ParseInt(OwnText(odstep));
    // An absent just element gives empty text and therefore JustLewo.
    format->just = AlignmentFromKeyword(Bytes(OwnText(Child(element, "just")), -1));

    const DOMElement *kropki = Child(element, "kropki");
    // With no kropki element the place reads empty and the format gets no dots.
    const std::string miejsce = TextAttribute(kropki, "miejsce");
    format->kropki = miejsce == "pod" ? KropkiPod : miejsce == "obok" ? KropkiObok : KropkiBrak;
    if (format->kropki != KropkiBrak) {
        // The dot gap and density are read only for dotted formats and default to 12 when absent
        // or malformed.
        format->odstepKropek = IntAttributeOr(kropki, "odstep", 12);
        format->gestoscKropek = IntAttributeOr(kropki, "gestosc", 12);
    }
    return format;
}

// Each content kind is tried in turn; a failure inside one attempt only ends
// that attempt.
bool TryContent(TDokPole &pole, const DOMElement *element)
{
    // Returns the attempt's own answer, or false when it threw ValueMissing.
    const auto attempt = [](const std::function<bool()> &read) {
        try {
            return read();
        } catch (const ValueMissing &) {
            return false;
        }
    };

    // The order decides the kind: an element with both an image and an edit child becomes a
    // picture, and a field whose six attempts all fail gets no kind at all.
    if (attempt([&] {
            const QString obraz = OwnText(Child(element, "image"));
            if (obraz.isEmpty())
                return false;
            pole.obraz = Bytes(obraz, 255);
            pole.rodzaj = TRodzajPola::Obraz;
            return true;
        }))
        return true;

    if (attempt([&] {
            const DOMElement *edit = Child(element, "edit");
            // An edit child without edycja, or with an empty one, is not a text field, and the
            // later kinds are tried.
            const QString edycja = Attribute(edit, "edycja").value_or(QString());
            if (edycja.isEmpty())
                return false;
            pole.edycja = Bytes(edycja, 63);
            pole.format = TextAttribute(edit, "format", 63);
            const auto just = Attribute(edit, "just");
            // just stays 0 when the attribute is absent; any present value maps through
            // AlignmentFromKeyword, so an unknown word gives JustLewo.
            pole.just = just ? AlignmentFromKeyword(Bytes(*just, -1)) : 0;
            pole.nieKreskuj = BoolAttributeOr(edit, "nie_kreskuj", false);
            pole.tekst = Bytes(OwnText(edit), 255);
            pole.rodzaj = TRodzajPola::Tekst;
            return true;
        }))
        return true;

    if (attempt([&] {
            const DOMElement *memo = Child(element, "memo");
            const QString format = Attribute(memo, "format").value_or(QString());
            if (format.isEmpty())
                return false;
            const std::int32_t linijek = IntAttribute(memo, "linijek");
            // Line counts outside 1..MaxLinijek reject the block instead of clamping it, e.g.
            // linijek="500" leaves the field to the later kinds.
            if (linijek < 1 || linijek > MaxLinijek)
                return false;
            pole.format = Bytes(format, 63);
            pole.linijek = linijek;
            pole.wcieciePW = IntAttributeOr(memo, "wcieciePW", 0);
            pole.tekst = Bytes(OwnText(memo), 255);
            pole.rodzaj = TRodzajPola::Blok;
            return true;
        }))
        return true;

    if (attempt([&] {
            // A missing rect child gives a null element whose attribute reads as missing, so this
            // attempt throws and counts as failed.
            pole.grubosc = IntAttribute(Child(element, "rect"), "grubosc");
            pole.rodzaj = TRodzajPola::Prostokat;
            return true;
        }))
        return true;

    if (attempt([&] {
            const DOMElement *circle = Child(element, "circle");
            const std::int32_t grubosc = IntAttribute(circle, "grubosc");
            const std::int32_t rozstaw = IntAttribute(circle, "rozstaw");
            // Only the upper bound is checked here; rozstaw is required even for a circle drawn as
            // a line.
            if (rozstaw > MaxRozstaw)
                return false;
            pole.grubosc = grubosc;
            pole.rozstaw = rozstaw;
            pole.rodzaj = TRodzajPola::Elipsa;
            return true;
        }))
        return true;

    return attempt([&] {
        pole.brzeg = IntAttribute(Child(element, "pasek"), "brzeg");
        pole.rodzaj = TRodzajPola::Pasek;
        return true;
    });
}

std::unique_ptr<TDokPole> ReadField(const DOMElement *element)
{
    auto pole = std::make_unique<TDokPole>();
    pole->nazwa = TextAttribute(element, "nazwa");
    pole->zakres = TextAttribute(element, "zakres");
    // A missing position or size throws out of ReadField, and ReadPage records an empty slot for
    // the field.
    std::tie(pole->x, pole->y) = Coords(Child(element, "pozycja"));
    std::tie(pole->w, pole->h) = Coords(Child(element, "rozmiar"));

    const auto optionalGroup = [&](const char *name, std::int32_t &value, std::uint8_t flag) {
        try {
            value = IntAttribute(element, name);
            // The flag is set only after the value parsed, so an unreadable grupa_x leaves both
            // the value and the flag untouched.
            pole->grupy |= flag;
        } catch (const ValueMissing &) {
        }
    };
    optionalGroup("grupa_x", pole->grupaX, MaGrupaX);
    optionalGroup("grupa_y", pole->grupaY, MaGrupaY);
    optionalGroup("nrkol_y", pole->nrkolY, MaNrkolY);
    pole->nieDrukuj = BoolAttributeOr(element, "nie_drukuj", false);

    // A field with no recognisable content is returned as null, which ReadPage stores just like a
    // failed field.
    if (!TryContent(*pole, element))
        return nullptr;
    return pole;
}

std::unique_ptr<TDokStrona> ReadPage(const DOMElement *element)
{
    auto strona = std::make_unique<TDokStrona>();
    strona->numer = IntAttribute(element, "numer");
    // A negative page number counts as unreadable, so BuildDocument stores a null page.
    if (strona->numer < 0)
        throw ValueMissing();
    for (const DOMElement *poleElement : Children(element, "pole")) {
        try {
            strona->pola.push_back(ReadField(poleElement));
        } catch (const ValueMissing &) {
            // The null slot keeps each later field at its file-order index.
            strona->pola.push_back(nullptr);
        }
    }
    return strona;
}

std::unique_ptr<TDokDokument> BuildDocument(const DOMElement *root, bool withPages)
{
    auto dokument = std::make_unique<TDokDokument>();
    // A missing nazwa element leaves the name empty.
    dokument->nazwa = Bytes(OwnText(Child(root, "nazwa")), -1);
    try {
        std::tie(dokument->szerokosc, dokument->wysokosc) = Coords(Child(root, "rozmiar"));
    } catch (const ValueMissing &) {
        // The page size is the one value whose absence rejects the whole template.
        throw XmlError("Wzór dokumentu nie określa rozmiaru strony.");
    }
    // Every drawing divides by the page size.
    if (dokument->szerokosc <= 0 || dokument->wysokosc <= 0)
        throw XmlError("Wzór dokumentu określa niepoprawny rozmiar strony.");
    // Without pages the format list stays unloaded and the page list stays empty.
    if (!withPages)
        return dokument;

    std::vector<std::unique_ptr<TDokFormat>> formats;
    for (const DOMElement *formatElement : Children(root, "format")) {
        try {
            formats.push_back(ReadFormat(formatElement));
        } catch (const ValueMissing &) {
            // Failed formats keep their place as null entries, which IndexOf skips.
            formats.push_back(nullptr);
        }
    }
    dokument->formaty.LoadOwned(std::move(formats));

    for (const DOMElement *stronaElement : Children(root, "strona")) {
        try {
            dokument->strony.push_back(ReadPage(stronaElement));
        } catch (const ValueMissing &) {
            dokument->strony.push_back(nullptr);
        }
    }
    return dokument;
}

} // namespace

std::unique_ptr<TDokDokument> ReadTemplate(const std::string &xmlBytes, bool withPages)
{
    const XmlDocument document =
        LoadXmlFromMemory(QByteArray::fromStdString(xmlBytes), QStringLiteral("wzór dokumentu"));
    const DOMElement *root = document.Root();
    // The root must be exactly the element dokument; anything else is rejected before any field is
    // read.
    if (!root || !XMLString::equals(root->getTagName(), XName("dokument")))
        throw XmlError("To nie jest wzór dokumentu: brak elementu \"dokument\".");
    return BuildDocument(root, withPages);
}

std::unique_ptr<TDokDokument> LoadTemplateFile(const QString &path)
{
    const QFileInfo info(path);
    // The size limit is checked only for a regular file; any other path is left to ReadWholeFile.
    if (info.isFile() && info.size() > MaxTemplateFileSize)
        throw StreamReadError("template file too large");
    // Always reads the pages as well, through ReadTemplate's default.
    return ReadTemplate(ReadWholeFile(path));
}

} // namespace werdana

#pragma once

// Loading and saving XML documents with Xerces-C. Files from outside are
// parsed in a safe form: no external entity, DTD or schema named by the file
// is ever read, entity expansion is limited, and only our own schema is used
// for validation, and elements may nest at most XmlMaxNesting deep.
// Failures throw XmlError with the parser's message.

#include <QByteArray>
#include <QString>

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMNode.hpp>

namespace werdana {

// The schema that validated loads are checked against.
inline constexpr char XmlSchemaFileName[] = "sou1_00.xsd";

// How deep elements may nest in a loaded document, the root counting as 1.
// Our files nest a few levels; the parser slows down sharply with depth and
// writing a document out recurses once per level, so a load stops at the
// first element past this.
inline constexpr int XmlMaxNesting = 64;

// Owns one DOM document and the encoding it declares (SaveXml writes it back
// in that encoding).
class XmlDocument
{
public:
    XmlDocument() = default;
    XmlDocument(xercesc::DOMDocument *document, QString encoding);
    ~XmlDocument();
    XmlDocument(XmlDocument &&other) noexcept;
    XmlDocument &operator=(XmlDocument &&other) noexcept;
    XmlDocument(const XmlDocument &) = delete;
    XmlDocument &operator=(const XmlDocument &) = delete;

    // A new document that holds only its root element.
    static XmlDocument Create(const QString &rootName, const QString &encoding = QStringLiteral("UTF-8"));

    xercesc::DOMDocument *get() const { return m_document; }
    xercesc::DOMElement *Root() const;
    bool isNull() const { return m_document == nullptr; }

    QString Encoding() const { return m_encoding; }
    void SetEncoding(const QString &encoding) { m_encoding = encoding; }

private:
    xercesc::DOMDocument *m_document = nullptr;
    QString m_encoding;
};

// Sets Xerces up once per process; safe to call from any thread. Every
// function below calls it.
void EnsureXmlPlatform();

// Throws StreamReadError when the file cannot be read, XmlError when it is
// not well-formed or nests elements deeper than XmlMaxNesting.
XmlDocument LoadXml(const QString &path);
// name is only used in error messages.
XmlDocument LoadXmlFromMemory(const QByteArray &bytes, const QString &name = QString());

// Loads the file, points its root element (which must be named rootName) at
// sou1_00.xsd and loads it again validated against that schema, taken from
// schemaFolder (default: the program's folder).
XmlDocument LoadXmlValidated(const QString &path, const QString &rootName, const QString &schemaFolder = QString());

// Creates or replaces the file (throws StreamWriteError when it cannot be
// written); true when the written file is not empty.
bool SaveXml(const XmlDocument &document, const QString &path);
QByteArray SaveXmlToMemory(const XmlDocument &document);

// XMLCh is UTF-16, as QString is: no transcoding needed.
inline QString XmlString(const XMLCh *text)
{
    return text ? QString::fromUtf16(text) : QString();
}
// Valid while text lives.
inline const XMLCh *XmlChars(const QString &text)
{
    return reinterpret_cast<const XMLCh *>(text.utf16());
}

QString ElementName(const xercesc::DOMElement *element);
// Empty when the attribute is missing.
QString Attribute(const xercesc::DOMElement *element, const QString &name);
bool HasAttribute(const xercesc::DOMElement *element, const QString &name);
void SetAttribute(xercesc::DOMElement *element, const QString &name, const QString &value);
QString TextContent(const xercesc::DOMNode *node);
void SetTextContent(xercesc::DOMNode *node, const QString &text);
xercesc::DOMElement *AppendElement(xercesc::DOMElement *parent, const QString &name);
// Element children by name (any name when name is empty).
xercesc::DOMElement *FirstChildElement(const xercesc::DOMNode *parent, const QString &name = QString());
xercesc::DOMElement *NextSiblingElement(const xercesc::DOMElement *element, const QString &name = QString());

} // namespace werdana

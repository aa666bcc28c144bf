#include "Xml.h"

#include "Errors.h"
#include "FileIO.h"
#include "Messages.h"
#include "Support.h"

#include <QDir>
#include <QFileInfo>

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/XMLGrammarPool.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLEntityResolver.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>
#include <xercesc/validators/DTD/DTDEntityDecl.hpp>
#include <xercesc/validators/common/Grammar.hpp>

using namespace xercesc;

namespace werdana {

namespace {

// Our documents declare no entities of their own; a low limit stops nested
// entity bombs after a few steps.
constexpr XMLSize_t EntityExpansionLimit = 64;

// Together the replacement texts of a document's own entities may hold this
// many characters. With the expansion limit this bounds what entities can
// add to a document (a few large entities, each expanded many times, would
// otherwise grow a small file a thousandfold): at most 64 x 4,096 characters
// in all, a few hundred kilobytes.
constexpr XMLSize_t EntityTextLimit = 4096;

struct EntityTextTooLarge
{
};

struct NestedTooDeep
{
};

class GuardedDOMParser : public XercesDOMParser
{
public:
    void entityDecl(const DTDEntityDecl &decl, const bool isPEDecl, const bool isIgnored) override
    {
        XercesDOMParser::entityDecl(decl, isPEDecl, isIgnored);
        if (decl.isExternal())
            return;
        m_entityText += decl.getValueLen();
        if (m_entityText > EntityTextLimit)
            throw EntityTextTooLarge();
    }

    // Counts the elements the scanner reports, those from entities included,
    // whatever the encoding of the text.
    void startElement(const XMLElementDecl &decl, const unsigned int urlId, const XMLCh *const prefix,
        const RefVectorOf<XMLAttr> &attributes, const XMLSize_t attributeCount, const bool isEmpty,
        const bool isRoot) override
    {
        if (m_depth + 1 > XmlMaxNesting)
            throw NestedTooDeep();
        XercesDOMParser::startElement(decl, urlId, prefix, attributes, attributeCount, isEmpty, isRoot);
        if (!isEmpty)
            ++m_depth;
    }

    void endElement(const XMLElementDecl &decl, const unsigned int urlId, const bool isRoot,
        const XMLCh *const prefix) override
    {
        XercesDOMParser::endElement(decl, urlId, isRoot, prefix);
        --m_depth;
    }

private:
    XMLSize_t m_entityText = 0;
    int m_depth = 0;
};

// Remembers the first error or fatal error; warnings are ignored.
class FirstErrorHandler : public ErrorHandler
{
public:
    void warning(const SAXParseException &) override {}
    void error(const SAXParseException &e) override { remember(e); }
    void fatalError(const SAXParseException &e) override { remember(e); }
    void resetErrors() override { m_message.clear(); }

    bool failed() const { return !m_message.isEmpty(); }
    const QString &message() const { return m_message; }

private:
    void remember(const SAXParseException &e)
    {
        if (!m_message.isEmpty())
            return;
        m_message = QStringLiteral("%1 (line %2, column %3)")
                        .arg(XmlString(e.getMessage()))
                        .arg(e.getLineNumber())
                        .arg(e.getColumnNumber());
    }

    QString m_message;
};

// Nothing a document names from outside is ever read: external entities,
// external DTD subsets and schemas. An empty source stands in for each, so
// that the parse goes on without them (our own schema is loaded directly).
class RefusingEntityResolver : public XMLEntityResolver
{
public:
    InputSource *resolveEntity(XMLResourceIdentifier *) override
    {
        static const XMLByte nothing[] = {0};
        return new MemBufInputSource(nothing, 0, "refused");
    }
};

XmlError failure(const QString &name, const QString &detail)
{
    return XmlError((name.isEmpty() ? detail : name + QStringLiteral(": ") + detail).toStdString());
}

// A DOM parser set up in the safe form; one object per parse.
class SafeParser
{
public:
    SafeParser()
    {
        m_security.setEntityExpansionLimit(EntityExpansionLimit);
        m_parser.setSecurityManager(&m_security);
        m_parser.setXMLEntityResolver(&m_resolver);
        m_parser.setDisableDefaultEntityResolution(true);
        m_parser.setLoadExternalDTD(false);
        m_parser.setLoadSchema(false);
        m_parser.setErrorHandler(&m_errors);
        m_parser.setDoNamespaces(true);
        m_parser.setCreateEntityReferenceNodes(false);
        m_parser.setIncludeIgnorableWhitespace(true);
        m_parser.setValidationScheme(XercesDOMParser::Val_Never);
        m_parser.setDoSchema(false);
    }

    // Validates against the schema file only, whatever the document names.
    void useSchema(const QString &schemaPath)
    {
        std::string schema;
        try {
            schema = ReadWholeFile(schemaPath);
        } catch (const StreamReadError &) {
            throw XmlError("Cannot read the schema " + schemaPath.toStdString());
        }
        MemBufInputSource source(reinterpret_cast<const XMLByte *>(schema.data()), schema.size(),
            XmlChars(QFileInfo(schemaPath).absoluteFilePath()));
        m_parser.setValidationScheme(XercesDOMParser::Val_Always);
        m_parser.setDoSchema(true);
        m_parser.setSkipDTDValidation(true);
        m_parser.setValidationConstraintFatal(true);
        m_parser.useCachedGrammarInParse(true);
        Grammar *grammar = nullptr;
        try {
            grammar = m_parser.loadGrammar(source, Grammar::SchemaGrammarType, true);
        } catch (const XMLException &e) {
            throw XmlError("Schema " + schemaPath.toStdString() + ": " + XmlString(e.getMessage()).toStdString());
        }
        if (!grammar || m_errors.failed())
            throw XmlError("Schema " + schemaPath.toStdString() + ": " + m_errors.message().toStdString());
    }

    XmlDocument parse(const QByteArray &bytes, const QString &name)
    {
        const QString systemId = name.isEmpty() ? QStringLiteral("memory") : name;
        MemBufInputSource source(
            reinterpret_cast<const XMLByte *>(bytes.constData()), XMLSize_t(bytes.size()), XmlChars(systemId));
        try {
            m_parser.parse(source);
        } catch (const EntityTextTooLarge &) {
            throw failure(name, QStringLiteral("the entities declared in the document are too large"));
        } catch (const NestedTooDeep &) {
            throw failure(name, QStringLiteral("elements nested deeper than %1 levels").arg(XmlMaxNesting));
        } catch (const OutOfMemoryException &) {
            throw failure(name, QStringLiteral("out of memory"));
        } catch (const XMLException &e) {
            throw failure(name, XmlString(e.getMessage()));
        } catch (const DOMException &e) {
            throw failure(name, XmlString(e.getMessage()));
        }
        if (m_errors.failed())
            throw failure(name, m_errors.message());
        DOMDocument *document = m_parser.adoptDocument();
        if (!document)
            throw failure(name, QStringLiteral("no document"));
        const XMLCh *encoding = document->getXmlEncoding();
        return XmlDocument(document, encoding && *encoding ? XmlString(encoding) : QStringLiteral("UTF-8"));
    }

private:
    SecurityManager m_security;
    RefusingEntityResolver m_resolver;
    FirstErrorHandler m_errors;
    GuardedDOMParser m_parser;
};

} // namespace

XmlDocument LoadXmlFromMemory(const QByteArray &bytes, const QString &name)
{
    EnsureXmlPlatform();
    SafeParser parser;
    return parser.parse(bytes, name);
}

XmlDocument LoadXml(const QString &path)
{
    WaitCursor wait;
    const std::string bytes = ReadWholeFile(path);
    return LoadXmlFromMemory(QByteArray(bytes.data(), qsizetype(bytes.size())), path);
}

XmlDocument LoadXmlValidated(const QString &path, const QString &rootName, const QString &schemaFolder)
{
    WaitCursor wait;
    XmlDocument plain = LoadXml(path);
    DOMElement *root = plain.Root();
    if (!root || ElementName(root) != rootName)
        throw XmlError(path.toStdString() + ": the root element is not " + rootName.toStdString());

    static const XMLCh xsiNamespace[] = u"http://www.w3.org/2001/XMLSchema-instance";
    const QString schemaName = QString::fromLatin1(XmlSchemaFileName);
    root->setAttributeNS(XMLUni::fgXMLNSURIName, u"xmlns:xsi", xsiNamespace);
    root->setAttributeNS(xsiNamespace, u"xsi:noNamespaceSchemaLocation", XmlChars(schemaName));
    const QByteArray marked = SaveXmlToMemory(plain);

    const QString folder = schemaFolder.isEmpty() ? ProgramDataFolder() : schemaFolder;
    SafeParser parser;
    parser.useSchema(QDir(folder).filePath(schemaName));
    return parser.parse(marked, path);
}

} // namespace werdana

/*
 * Owns Xerces DOM documents, writes them out, and gives the rest of the program small helpers for
 * names, attributes, text and child elements, the readers tolerating null. Every entry point first
 * makes sure Xerces is initialised. A document is serialised by an LS serializer into a memory
 * buffer, which SaveXml then writes to disk. QString and XMLCh share UTF-16, so names pass to
 * Xerces as pointers into the QString, valid only while that string lives.
 */
#include "Xml.h"

#include "Errors.h"
#include "FileIO.h"
#include "Messages.h"

#include <QFileInfo>

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufFormatTarget.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLNetAccessor.hpp>

#include <memory>
#include <mutex>

using namespace xercesc;

namespace werdana {

namespace {

DOMImplementation *lsImplementation()
{
    // "LS" asks for an implementation with the Load and Save feature, which provides the
    // serializer and output objects used below.
    static const XMLCh features[] = u"LS";
    return DOMImplementationRegistry::getDOMImplementation(features);
}

struct SerializerReleaser
{
    void operator()(DOMLSSerializer *s) const { s->release(); }
};

struct OutputReleaser
{
    void operator()(DOMLSOutput *o) const { o->release(); }
};

} // namespace

void EnsureXmlPlatform()
{
    static std::once_flag once;
    // If Initialize throws, call_once counts the call as not done, so the next call tries again.
    std::call_once(once, [] {
        try {
            XMLPlatformUtils::Initialize();
        } catch (const XMLException &e) {
            throw XmlError("Xerces cannot start: " + XmlString(e.getMessage()).toStdString());
        }
        // Documents never reach out to the network.
        delete XMLPlatformUtils::fgNetAccessor;
        XMLPlatformUtils::fgNetAccessor = nullptr;
    });
}

XmlDocument::XmlDocument(DOMDocument *document, QString encoding)
    : m_document(document), m_encoding(std::move(encoding))
{
}

XmlDocument::~XmlDocument()
{
    if (m_document)
        m_document->release();
}

XmlDocument::XmlDocument(XmlDocument &&other) noexcept
    : m_document(std::exchange(other.m_document, nullptr)), m_encoding(std::move(other.m_encoding))
{
}

XmlDocument &XmlDocument::operator=(XmlDocument &&other) noexcept
{
    if (this != &other) {
        // The document held so far is released before the other one's is taken over.
        if (m_document)
            m_document->release();
        m_document = std::exchange(other.m_document, nullptr);
        m_encoding = std::move(other.m_encoding);
    }
    return *this;
}

XmlDocument XmlDocument::Create(const QString &rootName, const QString &encoding)
{
    EnsureXmlPlatform();
    try {
        DOMDocument *document = lsImplementation()->createDocument(nullptr, XmlChars(rootName), nullptr);
        return XmlDocument(document, encoding);
    } catch (const DOMException &e) {
        throw XmlError("Cannot create an XML document: " + XmlString(e.getMessage()).toStdString());
    }
}

DOMElement *XmlDocument::Root() const
{
    return m_document ? m_document->getDocumentElement() : nullptr;
}

QByteArray SaveXmlToMemory(const XmlDocument &document)
{
    EnsureXmlPlatform();
    if (document.isNull())
        throw XmlError("No XML document to write");
    // A document with no declared encoding is written as UTF-8.
    const QString encoding = document.Encoding().isEmpty() ? QStringLiteral("UTF-8") : document.Encoding();
    try {
        std::unique_ptr<DOMLSSerializer, SerializerReleaser> serializer(lsImplementation()->createLSSerializer());
        std::unique_ptr<DOMLSOutput, OutputReleaser> output(lsImplementation()->createLSOutput());
        MemBufFormatTarget target;
        output->setByteStream(&target);
        output->setEncoding(XmlChars(encoding));
        if (!serializer->write(document.get(), output.get()))
            throw XmlError("The XML document cannot be written as " + encoding.toStdString());
        // The buffer belongs to target, which dies at the end of this block, so its bytes are
        // copied into the QByteArray here.
        return QByteArray(reinterpret_cast<const char *>(target.getRawBuffer()), qsizetype(target.getLen()));
    } catch (const XMLException &e) {
        throw XmlError(XmlString(e.getMessage()).toStdString());
    } catch (const DOMException &e) {
        throw XmlError(XmlString(e.getMessage()).toStdString());
    }
}

bool SaveXml(const XmlDocument &document, const QString &path)
{
    WaitCursor wait;
    const QByteArray bytes = SaveXmlToMemory(document);
    WriteWholeFile(path, std::string(bytes.constData(), std::size_t(bytes.size())));
    // The result checks the file on disk after writing, not the buffer.
    return QFileInfo(path).size() > 0;
}

QString ElementName(const DOMElement *element)
{
    return element ? XmlString(element->getTagName()) : QString();
}

QString Attribute(const DOMElement *element, const QString &name)
{
    return element ? XmlString(element->getAttribute(XmlChars(name))) : QString();
}

bool HasAttribute(const DOMElement *element, const QString &name)
{
    return element && element->hasAttribute(XmlChars(name));
}

void SetAttribute(DOMElement *element, const QString &name, const QString &value)
{
    // Unlike the readers above, the setters and AppendElement need a non-null element or node.
    element->setAttribute(XmlChars(name), XmlChars(value));
}

QString TextContent(const DOMNode *node)
{
    return node ? XmlString(node->getTextContent()) : QString();
}

void SetTextContent(DOMNode *node, const QString &text)
{
    node->setTextContent(XmlChars(text));
}

DOMElement *AppendElement(DOMElement *parent, const QString &name)
{
    // The child is created by the parent's own document, as appendChild requires, and added as the
    // parent's last child.
    DOMElement *child = parent->getOwnerDocument()->createElement(XmlChars(name));
    parent->appendChild(child);
    return child;
}

namespace {

bool matches(const DOMNode *node, const QString &name)
{
    if (node->getNodeType() != DOMNode::ELEMENT_NODE)
        return false;
    // getNodeName gives the qualified name, prefix included, so a prefixed element must be asked
    // for with its prefix.
    return name.isEmpty() || XMLString::equals(node->getNodeName(), XmlChars(name));
}

} // namespace

DOMElement *FirstChildElement(const DOMNode *parent, const QString &name)
{
    // Text, comment and other non-element children are skipped; a null parent gives null.
    for (DOMNode *node = parent ? parent->getFirstChild() : nullptr; node; node = node->getNextSibling())
        if (matches(node, name))
            return static_cast<DOMElement *>(node);
    return nullptr;
}

DOMElement *NextSiblingElement(const DOMElement *element, const QString &name)
{
    // Only later siblings are searched, so looping with the same name visits each matching element
    // once, in document order.
    for (DOMNode *node = element ? element->getNextSibling() : nullptr; node; node = node->getNextSibling())
        if (matches(node, name))
            return static_cast<DOMElement *>(node);
    return nullptr;
}

} // namespace werdana

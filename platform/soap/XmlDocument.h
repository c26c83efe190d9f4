#pragma once

#include <QString>
#include <memory>

namespace soap {

// An XML document held by reference count (the embedded schema of a data set): a holder releases its
// reference when it is destroyed, and the document lives on while another holder keeps it.
class XmlDocument {
public:
    explicit XmlDocument(QString xml) : m_xml(std::move(xml)) {}
    // The document's outermost element and its content, as XML text.
    const QString& xml() const { return m_xml; }

private:
    QString m_xml;
};

using XmlDocumentRef = std::shared_ptr<const XmlDocument>;

}  // namespace soap

/*
 * Keeps the registered data classes, enumerations, arrays and simple types in vectors of
 * unique_ptr, so pointers handed out stay valid, and indexes them by namespace and XML name;
 * classes are also indexed by C++ type. Registering the same thing again is ignored, while a
 * conflicting registration throws SoapError, and claimName keeps one kind per XML name across the
 * four categories. classOf and enumOf throw when a type is unknown; the find functions return null
 * instead.
 */
#include "platform/soap/TRemotableTypeRegistry.h"

#include "platform/soap/AttributeText.h"

namespace soap {

QString TypeRef::schemaName() const {
    switch (kind) {
        case Kind::String:
            return QStringLiteral("string");
        case Kind::Int:
            return QStringLiteral("int");
        case Kind::Long:
            return QStringLiteral("long");
        case Kind::Short:
            return QStringLiteral("short");
        case Kind::UnsignedByte:
            return QStringLiteral("unsignedByte");
        case Kind::Double:
            return QStringLiteral("double");
        case Kind::Boolean:
            return QStringLiteral("boolean");
        case Kind::Decimal:
            return QStringLiteral("decimal");
        case Kind::DateTime:
            return QStringLiteral("dateTime");
        case Kind::AnyType:
            return QStringLiteral("anyType");
        case Kind::XmlDocument:
            // XmlDocument reports the name "schema".
            return QStringLiteral("schema");
        case Kind::Base64Binary:
            return QStringLiteral("base64Binary");
        case Kind::Class:
        case Kind::Enumeration:
            return xmlName;
    }
    return {};
}

// Without an ArrayItemName attribute the item's schema name is used, so an int array's items are
// named "int".
QString MemberInfo::itemName() const {
    const QString item = parseAttributeText(externalText).value(QStringLiteral("ArrayItemName"));
    return item.isEmpty() ? type.schemaName() : item;
}

// The first registration records the kind. The same kind again passes, and the insert rewrites an
// equal entry. A class followed by an enumeration under the same namespace and name throws.
void TRemotableTypeRegistry::claimName(const QString& ns, const QString& xmlName, const char* kind) {
    const auto existing = m_kindByName.constFind(key(ns, xmlName));
    if (existing != m_kindByName.cend() && qstrcmp(*existing, kind) != 0) {
        throw SoapError(
            QStringLiteral("The XML name %1 of namespace %2 is already registered for another kind of type")
                .arg(xmlName, ns));
    }
    m_kindByName.insert(key(ns, xmlName), kind);
}

void TRemotableTypeRegistry::RegisterXSClass(ClassInfo info) {
    // The same C++ type under the same namespace and name is ignored; under another name it
    // throws.
    if (const auto* known = classInfo(info.type)) {
        if (known->ns == info.ns && known->xmlName == info.xmlName) return;
        throw SoapError(
            QStringLiteral("The class %1 is already registered as %2").arg(info.className, known->xmlName));
    }
    // Two modules declaring one type each would give two classes of one name: refused rather than left to
    // whichever was registered first.
    if (const auto* same = findClass(info.ns, info.xmlName); same && same->className == info.className) {
        throw SoapError(QStringLiteral("The type %1 of namespace %2 is declared by two classes")
                            .arg(info.xmlName, info.ns));
    }
    claimName(info.ns, info.xmlName, "class");
    m_classes.push_back(std::make_unique<ClassInfo>(std::move(info)));
    const ClassInfo* stored = m_classes.back().get();
    m_classByType.emplace(stored->type, stored);
    // The first class registered for a name stays the one that findClass and classOf return.
    if (!m_classByName.contains(key(stored->ns, stored->xmlName)))
        m_classByName.insert(key(stored->ns, stored->xmlName), stored);
}

void TRemotableTypeRegistry::RegisterXSInfo(EnumInfo info) {
    if (const auto* known = findEnum(info.ns, info.xmlName)) {
        // A repeat is ignored when it names the same type, and throws otherwise.
        if (known->type == info.type) return;
        throw SoapError(QStringLiteral("The enumeration %1 of namespace %2 is already registered")
                            .arg(info.xmlName, info.ns));
    }
    claimName(info.ns, info.xmlName, "enumeration");
    m_enums.push_back(std::make_unique<EnumInfo>(std::move(info)));
    m_enumByName.insert(key(m_enums.back()->ns, m_enums.back()->xmlName), m_enums.back().get());
}

void TRemotableTypeRegistry::RegisterArray(ArrayInfo info) {
    if (const auto* known = findArray(info.ns, info.xmlName)) {
        // A repeat is ignored when its item type is equal, and throws otherwise.
        if (known->itemType == info.itemType) return;
        throw SoapError(
            QStringLiteral("The array %1 of namespace %2 is already registered").arg(info.xmlName, info.ns));
    }
    claimName(info.ns, info.xmlName, "array");
    m_arrays.push_back(std::make_unique<ArrayInfo>(std::move(info)));
    m_arrayByName.insert(key(m_arrays.back()->ns, m_arrays.back()->xmlName), m_arrays.back().get());
}

void TRemotableTypeRegistry::RegisterSimpleType(SimpleTypeInfo info) {
    if (const auto* known = findSimpleType(info.ns, info.xmlName)) {
        // A repeat is ignored when its base is equal, and throws otherwise.
        if (known->base == info.base) return;
        throw SoapError(QStringLiteral("The simple type %1 of namespace %2 is already registered")
                            .arg(info.xmlName, info.ns));
    }
    claimName(info.ns, info.xmlName, "simple type");
    m_simpleTypes.push_back(std::make_unique<SimpleTypeInfo>(std::move(info)));
    m_simpleTypeByName.insert(key(m_simpleTypes.back()->ns, m_simpleTypes.back()->xmlName),
                              m_simpleTypes.back().get());
}

const ClassInfo* TRemotableTypeRegistry::classInfo(std::type_index type) const {
    const auto found = m_classByType.find(type);
    return found == m_classByType.end() ? nullptr : found->second;
}

const ClassInfo* TRemotableTypeRegistry::findClass(const QString& ns, const QString& xmlName) const {
    // value() yields a null pointer for an unknown key.
    return m_classByName.value(key(ns, xmlName));
}

const EnumInfo* TRemotableTypeRegistry::findEnum(const QString& ns, const QString& xmlName) const {
    return m_enumByName.value(key(ns, xmlName));
}

const ArrayInfo* TRemotableTypeRegistry::findArray(const QString& ns, const QString& xmlName) const {
    return m_arrayByName.value(key(ns, xmlName));
}

const SimpleTypeInfo* TRemotableTypeRegistry::findSimpleType(const QString& ns,
                                                             const QString& xmlName) const {
    return m_simpleTypeByName.value(key(ns, xmlName));
}

const ClassInfo& TRemotableTypeRegistry::classOf(const TypeRef& type) const {
    if (const auto* info = findClass(type.ns, type.xmlName)) return *info;
    throw SoapError(
        QStringLiteral("The type %1 of namespace %2 is not registered").arg(type.xmlName, type.ns));
}

const EnumInfo& TRemotableTypeRegistry::enumOf(const TypeRef& type) const {
    if (const auto* info = findEnum(type.ns, type.xmlName)) return *info;
    throw SoapError(
        QStringLiteral("The enumeration %1 of namespace %2 is not registered").arg(type.xmlName, type.ns));
}

// A function-local static, constructed on the first call and shared by every caller.
TRemotableTypeRegistry& RemClassRegistry() {
    static TRemotableTypeRegistry registry;
    return registry;
}

}  // namespace soap

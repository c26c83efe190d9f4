/*
 * Turns a parsed catalogue into the text of a C++ header and source that declare and register its
 * data classes, enumerations, simple types, arrays and service interfaces. generate checks that
 * the module and cpp-namespace are set, then builds a Generator. The Generator indexes every
 * declared type of the catalogue and its imports by namespace key and XML name, and rewrites uses
 * of named arrays into arrays of their item. It then checks the types and interfaces and writes
 * the header and the source. Every type reference goes through resolve, which throws with the file
 * and line when a name is unknown, ambiguous or misused, so a failing catalogue yields no
 * Generated at all.
 */
#include "Emitter.h"

#include <QHash>
#include <QSet>
#include <QTextStream>
#include <map>
#include <stdexcept>

namespace soapgen {

namespace {

// Every check ends here. The message becomes "file:line: message", for example "orders.cat:12:
// unknown type Foo", and is thrown as std::runtime_error out of generate.
[[noreturn]] void fail(const QString& file, int line, const QString& message) {
    throw std::runtime_error(QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(message).toStdString());
}

// A type a member refers to, resolved against every catalogue.
struct Resolved {
    // Kind Builtin also covers simple types. A simple type resolves to its built-in, with simple
    // holding its own XML name, so wire kinds and flag defaults treat it as the built-in while
    // itemCppType still names the alias.
    enum class Kind { Builtin, Class, Enumeration, NamedArray, Simple } kind = Kind::Builtin;
    QString name;          // built-in name or XML name
    QString key;           // namespace key (classes, enumerations and simple types)
    QString cppNamespace;  // of the catalogue that declares it
    QString simple;        // a simple type's XML name (kind Builtin, name its built-in)
};

// Accessor names that would be C++ keywords take a trailing underscore; the wire name never changes.
QString accessorName(const QString& name) {
    // Besides C++ keywords, the set holds Qt's emit, signals, slots and foreach. Only the getter
    // takes the underscore: a member "delete" gets delete_(), while setdelete, Fdelete and
    // delete_Specified keep the bare name because they are prefixed.
    static const QSet<QString> keywords{
        QStringLiteral("and"),      QStringLiteral("auto"),     QStringLiteral("bool"),
        QStringLiteral("break"),    QStringLiteral("case"),     QStringLiteral("catch"),
        QStringLiteral("char"),     QStringLiteral("class"),    QStringLiteral("const"),
        QStringLiteral("default"),  QStringLiteral("delete"),   QStringLiteral("do"),
        QStringLiteral("double"),   QStringLiteral("else"),     QStringLiteral("enum"),
        QStringLiteral("float"),    QStringLiteral("for"),      QStringLiteral("if"),
        QStringLiteral("int"),      QStringLiteral("long"),     QStringLiteral("namespace"),
        QStringLiteral("new"),      QStringLiteral("not"),      QStringLiteral("operator"),
        QStringLiteral("or"),       QStringLiteral("private"),  QStringLiteral("public"),
        QStringLiteral("return"),   QStringLiteral("short"),    QStringLiteral("signed"),
        QStringLiteral("static"),   QStringLiteral("struct"),   QStringLiteral("switch"),
        QStringLiteral("template"), QStringLiteral("this"),     QStringLiteral("throw"),
        QStringLiteral("try"),      QStringLiteral("typename"), QStringLiteral("union"),
        QStringLiteral("unsigned"), QStringLiteral("using"),    QStringLiteral("virtual"),
        QStringLiteral("void"),     QStringLiteral("while"),    QStringLiteral("emit"),
        QStringLiteral("signals"),  QStringLiteral("slots"),    QStringLiteral("foreach")};
    return keywords.contains(name) ? name + u'_' : name;
}

// The C++ namespace of a namespace key.
QString cppIdentifier(const QString& key) {
    // '@' is dropped and every other character that is not a letter, digit or '_' becomes '_'. For
    // example, "ns-v2" becomes "ns_v2", and a key starting with a digit such as "2x" becomes
    // "_2x". An empty key stays empty.
    QString id;
    for (const QChar c : key) {
        if (c != u'@') id += (c.isLetterOrNumber() || c == u'_') ? c : u'_';
    }
    if (!id.isEmpty() && id[0].isDigit()) id.prepend(u'_');
    return accessorName(id);  // "@default" is the namespace default_
}

// Backslashes are doubled before quotes are escaped, so the backslashes added for quotes are not
// doubled again. For example, a"b becomes QStringLiteral("a\"b").
QString literal(const QString& text) {
    QString escaped = text;
    escaped.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    return QStringLiteral("QStringLiteral(\"%1\")").arg(escaped);
}

class Generator {
public:
    // Imports are indexed after the catalogue, so a name declared both here and in an import is
    // reported at the import's file and line. Only non-fragment imports add an include, because a
    // fragment generates no header. normalize must come after all indexing, since a named array
    // may be declared in any catalogue.
    Generator(const Catalogue& catalogue, const std::vector<Catalogue>& imports) : m_cat(catalogue) {
        index(catalogue);
        for (const auto& imported : imports) index(imported);
        for (const auto& imported : imports) {
            if (!imported.isFragment()) m_includes.append(imported.header);
        }
        normalize();
    }

    // The checks run over all types and interfaces before any text is built, so member errors
    // surface first. header and source then resolve the same types again while writing.
    Generated run() {
        for (const auto& type : m_cat.types) checkType(type);
        for (const auto& iface : m_cat.interfaces) checkInterface(iface);
        Generated out;
        out.header = header();
        out.source = source();
        return out;
    }

private:
    // What the index holds for one key and name. item is set only for NamedArray, base only for
    // Simple, and element only for Class.
    struct Declared {
        Resolved::Kind kind;
        QString cppNamespace;
        TypeExpr item;  // a named array's item
        QString base;   // a simple type's built-in
        bool element = false;
    };

    // Enumerations, classes, named arrays and simple types share one index. A class and an
    // enumeration with the same name and key are therefore a duplicate.
    void index(const Catalogue& catalogue) {
        for (const auto& decl : catalogue.enums)
            add(catalogue, decl.ns, decl.name,
                {Resolved::Kind::Enumeration, catalogue.cppNamespace, {}, {}, false}, decl.line);
        for (const auto& decl : catalogue.types) {
            add(catalogue, decl.ns, decl.name,
                {Resolved::Kind::Class, catalogue.cppNamespace, {}, {}, decl.element}, decl.line);
        }
        for (const auto& decl : catalogue.arrays) {
            add(catalogue, decl.ns, decl.name,
                {Resolved::Kind::NamedArray, catalogue.cppNamespace, decl.item, {}, false}, decl.line);
        }
        for (const auto& decl : catalogue.simples) {
            add(catalogue, decl.ns, decl.name,
                {Resolved::Kind::Simple, catalogue.cppNamespace, {}, decl.base, false}, decl.line);
        }
    }

    void add(const Catalogue& catalogue, const QString& key, const QString& name, const Declared& declared,
             int line) {
        // The index key is the namespace key and the name joined by a newline; key "tns" and name
        // "Order" give "tns\nOrder". m_keysByName gathers every key under which a bare name
        // exists, so keyOf can detect ambiguity.
        const QString full = key + u'\n' + name;
        if (m_declared.contains(full))
            fail(catalogue.file, line, QStringLiteral("%1{%2} is declared twice").arg(name, key));
        m_declared.insert(full, declared);
        m_keysByName[name].append(key);
    }

    // A use of a named array becomes an array of its item that carries the array's name and namespace.
    void normalize() {
        // Suppose `array OrderLines = Line[]` is declared under key "tns". A member typed
        // OrderLines becomes type Line with array=true, arrayName "OrderLines" and arrayKey "tns".
        // Writing OrderLines[] is rejected. Built-ins return before keyOf, so they never need a
        // key.
        const auto rewrite = [&](TypeExpr& type, int line) {
            if (isBuiltin(type.name)) return;
            const QString key = keyOf(type, line);
            const Declared& declared = m_declared[key + u'\n' + type.name];
            if (declared.kind != Resolved::Kind::NamedArray) return;
            if (type.array) fail(m_cat.file, line, QStringLiteral("an array of the array %1").arg(type.name));
            TypeExpr item = declared.item;
            item.array = true;
            item.arrayName = type.name;
            item.arrayKey = key;
            type = item;
        };
        // Only this catalogue's own types and operations are rewritten. Declarations from imports
        // only feed the index.
        for (auto& type : m_cat.types) {
            for (auto& member : type.members) rewrite(member.type, member.line);
        }
        for (auto& iface : m_cat.interfaces) {
            for (auto& op : iface.operations) {
                for (auto& param : op.params) rewrite(param.type, param.line);
                if (op.result) rewrite(op.result->type, op.line);
            }
        }
    }

    // An explicit {Key} is taken as written. A bare name must exist under exactly one key: if
    // Address is declared under both "tns" and "common", the member must be written Address{tns}
    // or Address{common}.
    QString keyOf(const TypeExpr& type, int line) const {
        if (!type.key.isEmpty()) return type.key;
        const QStringList keys = m_keysByName.value(type.name);
        if (keys.isEmpty()) fail(m_cat.file, line, QStringLiteral("unknown type %1").arg(type.name));
        if (keys.size() > 1) {
            fail(m_cat.file, line,
                 QStringLiteral("%1 exists in %2; write it with its namespace in braces")
                     .arg(type.name, keys.join(QStringLiteral(", "))));
        }
        return keys.first();
    }

    // After normalize, a named array can only reach here as the item of another array or of a
    // named array, which is rejected. A simple type returns as Builtin, with its base as the name
    // and its own name in simple.
    Resolved resolve(const TypeExpr& type, int line) const {
        if (isBuiltin(type.name)) {
            if (!type.key.isEmpty())
                fail(m_cat.file, line, QStringLiteral("a built-in type has no namespace"));
            return {Resolved::Kind::Builtin, type.name, {}, {}, {}};
        }
        const QString key = keyOf(type, line);
        const auto found = m_declared.constFind(key + u'\n' + type.name);
        if (found == m_declared.cend())
            fail(m_cat.file, line, QStringLiteral("unknown type %1{%2}").arg(type.name, key));
        if (found->kind == Resolved::Kind::Simple)
            return {Resolved::Kind::Builtin, found->base, key, found->cppNamespace, type.name};
        if (found->kind == Resolved::Kind::NamedArray)
            fail(m_cat.file, line, QStringLiteral("the array %1 used as an item").arg(type.name));
        return {found->kind, type.name, key, found->cppNamespace, {}};
    }

    // Only a class declared with element has an element class; the lookup uses the resolved key
    // and name.
    bool hasElement(const Resolved& type) const {
        return type.kind == Resolved::Kind::Class && m_declared.value(type.key + u'\n' + type.name).element;
    }

    // Enumerations and the numeric, boolean, decimal and dateTime built-ins count as values for
    // flag defaults. Classes, string, anyType, xml and base64Binary count as references. decimal
    // and dateTime count as values even though they are held by pointer.
    static bool isValueType(const Resolved& type) {
        if (type.kind == Resolved::Kind::Enumeration) return true;
        if (type.kind == Resolved::Kind::Class) return false;
        return type.name != u"string" && type.name != u"anyType" && type.name != u"xml" &&
               type.name != u"base64Binary";
    }

    // These are the types held by pointer: classes, decimal and dateTime. The destructor frees
    // them and the field initializer sets them to nullptr.
    static bool isObject(const Resolved& type) {
        return type.kind == Resolved::Kind::Class || type.name == u"decimal" || type.name == u"dateTime";
    }

    // An explicit @N overrides every mark. With the default Defaults: a plain int gets 1, int?
    // gets 5 and int! gets 0, while a plain string gets 5 and string! gets 4. string? is rejected.
    // Arrays always count as references, so int[]! gets 4. The lowest bit (1) is what decides
    // whether a _Specified flag exists.
    quint32 flagsOf(const MemberDecl& member, const Resolved& type, const Defaults& defaults) const {
        if (member.flags) return *member.flags;
        const bool value = isValueType(type) && !member.type.array;
        if (member.mark == u'!') return value ? defaults.requiredValue : defaults.requiredReference;
        if (member.mark == u'?') {
            if (!value) fail(m_cat.file, member.line, QStringLiteral("? marks value members only"));
            return defaults.nillableValue;
        }
        return value ? defaults.value : defaults.reference;
    }

    // For example, cppNamespace "bindings", key "tns" and class Order give
    // "::bindings::tns::Order". The leading :: keeps the name from being resolved relative to a
    // namespace.
    QString qualified(const Resolved& type) const {
        return QStringLiteral("::%1::%2::%3").arg(type.cppNamespace, cppIdentifier(type.key), type.name);
    }

    // A simple type is named by its alias in the namespace of the catalogue that declares it. A
    // class is named as a pointer and an enumeration by value. Other built-ins use the table
    // below.
    QString itemCppType(const Resolved& type) const {
        if (!type.simple.isEmpty())
            return QStringLiteral("::%1::%2::%3")
                .arg(type.cppNamespace, cppIdentifier(type.key), type.simple);
        if (type.kind != Resolved::Kind::Builtin)
            return qualified(type) + (type.kind == Resolved::Kind::Class ? QStringLiteral("*") : QString());
        static const QHash<QString, QString> builtins{
            {QStringLiteral("string"), QStringLiteral("QString")},
            {QStringLiteral("int"), QStringLiteral("qint32")},
            {QStringLiteral("long"), QStringLiteral("qint64")},
            {QStringLiteral("short"), QStringLiteral("qint16")},
            {QStringLiteral("unsignedByte"), QStringLiteral("quint8")},
            {QStringLiteral("double"), QStringLiteral("double")},
            {QStringLiteral("boolean"), QStringLiteral("bool")},
            {QStringLiteral("decimal"), QStringLiteral("::soap::TXSDecimal*")},
            {QStringLiteral("dateTime"), QStringLiteral("::soap::TXSDateTime*")},
            {QStringLiteral("anyType"), QStringLiteral("QVariant")},
            {QStringLiteral("xml"), QStringLiteral("::soap::XmlDocumentRef")},
            {QStringLiteral("base64Binary"), QStringLiteral("QByteArray")}};
        return builtins.value(type.name);
    }

    QString cppType(const MemberDecl& member, const Resolved& type) const {
        // For example, Order[] becomes QList<::bindings::tns::Order*> and int[] becomes
        // QList<qint32>.
        return member.type.array ? QStringLiteral("QList<%1>").arg(itemCppType(type)) : itemCppType(type);
    }

    // Held by reference in accessors: texts, variants, lists and documents.
    static bool byReference(const MemberDecl& member, const Resolved& type) {
        // These types are returned by const reference from getters and passed by const reference
        // to setters and in-parameters. Everything else, including pointers and enumerations, is
        // copied by value.
        return member.type.array || type.name == u"string" || type.name == u"anyType" ||
               type.name == u"xml" || type.name == u"base64Binary";
    }

    // Produces the text that follows a field's name. Lists, strings, variants, documents and byte
    // arrays are default-constructed. Enumerations are brace-initialised, pointers start as
    // nullptr, boolean starts as false and other numbers start as 0.
    static QString initializer(const Resolved& type, bool array) {
        if (array) return {};
        if (type.kind == Resolved::Kind::Enumeration) return QStringLiteral("{}");
        if (type.kind == Resolved::Kind::Class || type.name == u"decimal" || type.name == u"dateTime")
            return QStringLiteral(" = nullptr");
        if (type.name == u"boolean") return QStringLiteral(" = false");
        if (type.name == u"string" || type.name == u"anyType" || type.name == u"xml" ||
            type.name == u"base64Binary")
            return {};
        return QStringLiteral(" = 0");
    }

    // A member named like its type is rejected because C++ would read its getter as a constructor.
    // Marks that only make sense on operations are rejected on members. Resolving each member here
    // surfaces unknown or ambiguous types before writing starts.
    void checkType(const TypeDecl& type) const {
        QSet<QString> names;
        for (const auto& member : type.members) {
            if (member.name == type.name)
                fail(m_cat.file, member.line, QStringLiteral("a member named like its type"));
            if (names.contains(member.name))
                fail(m_cat.file, member.line, QStringLiteral("a repeated member %1").arg(member.name));
            names.insert(member.name);
            resolve(member.type, member.line);
            if (member.returnName || member.methodFlags || member.element || !member.direction.isEmpty())
                fail(m_cat.file, member.line, QStringLiteral("a mark of operations on a member"));
        }
    }

    // An element result must resolve to a single class declared with element. Under freight
    // records, return= and method@ are rejected because registerInterface writes a fixed method
    // record. Directions remain allowed on parameters.
    void checkInterface(const InterfaceDecl& iface) const {
        for (const auto& op : iface.operations) {
            for (const auto& param : op.params) {
                resolve(param.type, param.line);
                if (param.returnName || param.methodFlags || param.element)
                    fail(m_cat.file, op.line, QStringLiteral("a mark of results on a parameter"));
            }
            if (!op.result) continue;
            const Resolved result = resolve(op.result->type, op.line);
            if (op.result->element && (op.result->type.array || !hasElement(result)))
                fail(m_cat.file, op.line, QStringLiteral("%1 declares no element class").arg(result.name));
            if (iface.records == u"freight" && (op.result->returnName || op.result->methodFlags))
                fail(m_cat.file, op.line, QStringLiteral("the freight records fix the method record"));
        }
    }

    // A class owns something when any member, or array of members, holds a pointer (class,
    // decimal, dateTime) or an XML document. The header's destructor declaration and the source's
    // definition both use this test, so they agree.
    bool owns(const TypeDecl& type) const {
        for (const auto& member : type.members) {
            const Resolved resolved = resolve(member.type, member.line);
            if (isObject(resolved) || resolved.name == u"xml") return true;
        }
        return false;
    }

    // --- header ---

    QString header() const {
        QString text;
        QTextStream out(&text);
        // Only the catalogue's file name, not its path, goes into the banner. Headers of
        // non-fragment imports are included so that classes of other catalogues can be named by
        // their qualified names here.
        out << "// Generated by nubra-soapgen from " << m_cat.file.section(u'/', -1)
            << "; edit the catalogue, not this file.\n";
        out << "#pragma once\n\n#include <QList>\n#include <QString>\n#include <QVariant>\n\n";
        out << "#include \"platform/soap/DataClassSupport.h\"\n#include "
               "\"platform/soap/TInvokableClassRegistry.h\"\n";
        out << "#include \"platform/soap/TXSDateTime.h\"\n#include \"platform/soap/TXSDecimal.h\"\n";
        out << "#include \"service_bindings/ServiceNamespaces.h\"\n";
        for (const QString& include : m_includes) out << "#include \"" << include << "\"\n";
        out << "\nnamespace " << m_cat.cppNamespace << " {\n\n";
        // Every class is declared first: members refer to each other by pointer, in any order.
        std::map<QString, QStringList> forward;
        // std::map orders the namespaces by name, so the output does not depend on hashing. Within
        // one namespace, classes keep their catalogue order.
        for (const auto& type : m_cat.types) forward[cppIdentifier(type.ns)].append(type.name);
        for (const auto& [ns, names] : forward) {
            out << "namespace " << ns << " {\n";
            for (const QString& name : names) out << "class " << name << ";\n";
            out << "}  // namespace " << ns << "\n";
        }
        for (const auto& decl : m_cat.enums) {
            // Enumerators are the catalogue's value names as written, one enum class per
            // enumeration in the namespace of its key.
            out << "\nnamespace " << cppIdentifier(decl.ns) << " {\nenum class " << decl.name << " { "
                << decl.values.join(QStringLiteral(", ")) << " };\n}  // namespace " << cppIdentifier(decl.ns)
                << "\n";
        }
        for (const auto& decl : m_cat.simples) {
            // For example, `simple Hash = base64Binary` becomes `using Hash = QByteArray;` in the
            // namespace of its key.
            out << "\nnamespace " << cppIdentifier(decl.ns) << " {\n// The simple type " << decl.name
                << ", held as its built-in.\nusing " << decl.name << " = "
                << itemCppType({Resolved::Kind::Builtin, decl.base, {}, {}, {}}) << ";\n}  // namespace "
                << cppIdentifier(decl.ns) << "\n";
        }
        // Data classes follow the enumerations and aliases because members may hold those by
        // value, which needs complete types. Class members are pointers, so the forward
        // declarations are enough for them.
        for (const auto& type : m_cat.types) dataClass(out, type);
        for (const auto& iface : m_cat.interfaces) interfaceClass(out, iface);
        out << "\n// Registers the interfaces, then the enumerations, arrays and classes of this "
               "catalogue.\n";
        // This declaration must match the definition that source() writes, including parameter
        // types and order.
        out << "void register" << m_cat.module
            << "(::soap::TRemotableTypeRegistry& types, ::soap::TInvokableClassRegistry& "
               "interfaces,\n    const ::service_bindings::ServiceNamespaces& ns);\n";
        out << "\n}  // namespace " << m_cat.cppNamespace << "\n";
        return text;
    }

    // For a member "Qty : int?", this writes a getter qint32 Qty() const, a setter setQty(qint32
    // value) that also sets FQty_Specified to true, and bool Qty_Specified() const. It also adds
    // the private fields qint32 FQty = 0 and bool FQty_Specified = false. Fields are collected
    // separately so that all accessors come first.
    void dataClass(QTextStream& out, const TypeDecl& type) const {
        const QString ns = cppIdentifier(type.ns);
        out << "\nnamespace " << ns << " {\nclass " << type.name
            << " : public ::soap::TRemotable {\npublic:\n";
        if (owns(type)) out << "    ~" << type.name << "() override;\n";
        QString fields;
        for (const auto& member : type.members) {
            const Resolved resolved = resolve(member.type, member.line);
            const QString cpp = cppType(member, resolved);
            const bool ref = byReference(member, resolved);
            const QString name = accessorName(member.name);
            const bool optional = (flagsOf(member, resolved, type.defaults) & 1) != 0;
            const QString param =
                ref ? QStringLiteral("const %1& value").arg(cpp) : QStringLiteral("%1 value").arg(cpp);
            out << "    " << (ref ? QStringLiteral("const %1&").arg(cpp) : cpp) << ' ' << name
                << "() const { return F" << member.name << "; }\n";
            out << "    void set" << member.name << '(' << param << ") { F" << member.name << " = value;"
                << (optional ? QStringLiteral(" F%1_Specified = true;").arg(member.name) : QString())
                << " }\n";
            if (optional)
                out << "    bool " << member.name << "_Specified() const { return F" << member.name
                    << "_Specified; }\n";
            fields += QStringLiteral("    %1 F%2%3;\n")
                          .arg(cpp, member.name, initializer(resolved, member.type.array));
            if (optional) fields += QStringLiteral("    bool F%1_Specified = false;\n").arg(member.name);
        }
        if (!fields.isEmpty()) out << "\nprivate:\n" << fields;
        out << "};\n";
        if (type.element) {
            // The element class adds nothing to the type; it exists as a distinct C++ type that
            // the source registers separately.
            out << "// The global element " << type.name << " of the same namespace.\nclass " << type.name
                << "Element : public " << type.name << " {};\n";
        }
        out << "}  // namespace " << ns << "\n";
    }

    // inout and out parameters are passed by non-const reference so an implementation can write
    // back. In-parameters follow byReference.
    QString paramType(const MemberDecl& param) const {
        const Resolved resolved = resolve(param.type, param.line);
        const QString cpp = cppType(param, resolved);
        if (!param.direction.isEmpty()) return cpp + u'&';
        return byReference(param, resolved) ? QStringLiteral("const %1&").arg(cpp) : cpp;
    }

    // Interfaces become abstract classes of pure virtual methods. A result marked element returns
    // a pointer to the Element class, and array results return a QList.
    void interfaceClass(QTextStream& out, const InterfaceDecl& iface) const {
        out << "\n// The service interface " << iface.name << " " << iface.guid
            << ": the bindings declare and register it; no proxy or endpoint is part of them.\n";
        out << "class " << iface.name << " {\npublic:\n    virtual ~" << iface.name << "() = default;\n";
        for (const auto& op : iface.operations) {
            QStringList params;
            for (const auto& param : op.params)
                params.append(paramType(param) + u' ' + accessorName(param.name));
            QString result = QStringLiteral("void");
            if (op.result) {
                const Resolved type = resolve(op.result->type, op.line);
                result = op.result->element ? qualified(type) + QStringLiteral("Element*")
                                            : cppType(*op.result, type);
            }
            out << "    virtual " << result << ' ' << op.name << '(' << params.join(QStringLiteral(", "))
                << ") = 0;\n";
        }
        out << "};\n";
    }

    // --- source ---

    QString typeRef(const Resolved& type) const {
        // Produces code evaluated inside the register function, where builtin, classRef and
        // enumRef are local lambdas. resolve never yields NamedArray or Simple, so those cases
        // give no text.
        switch (type.kind) {
            case Resolved::Kind::Builtin:
                return QStringLiteral("builtin(Kind::%1)").arg(kindName(type));
            case Resolved::Kind::Class:
                return QStringLiteral("classRef(%1, %2)").arg(literal(type.key), literal(type.name));
            case Resolved::Kind::Enumeration:
                return QStringLiteral("enumRef(%1, %2)").arg(literal(type.key), literal(type.name));
            case Resolved::Kind::NamedArray:
            case Resolved::Kind::Simple:
                break;
        }
        return {};
    }

    // The namespace of an array of the type: the item's, or the serialization-arrays namespace for built-ins.
    static QString arrayKey(const Resolved& item) {
        return item.kind == Resolved::Kind::Builtin ? QStringLiteral("@arrays") : item.key;
    }

    static QString arrayXmlName(const Resolved& item) {
        // For example, int gives ArrayOfint, Order gives ArrayOfOrder and xml gives ArrayOfschema.
        // A simple type resolves to its built-in, so Hash[] gives ArrayOfbase64Binary under
        // "@arrays".
        return QStringLiteral("ArrayOf") + (item.name == u"xml" ? QStringLiteral("schema") : item.name);
    }

    // An array's item element is named after the item type. For a simple type, that is the
    // built-in's name.
    static QString defaultItemName(const Resolved& item) { return item.name; }

    QString source() const {
        QString text;
        QTextStream out(&text);
        out << "// Generated by nubra-soapgen from " << m_cat.file.section(u'/', -1)
            << "; edit the catalogue, not this file.\n";
        // The source defines destructors first, then one registerClass<i> per class in an
        // anonymous namespace, then the register function. The local lambdas are marked
        // [[maybe_unused]] because a catalogue may need none of them.
        out << "#include \"" << m_cat.header << "\"\n\n#include <QUuid>\n\nnamespace " << m_cat.cppNamespace
            << " {\n";
        for (const auto& type : m_cat.types) destructor(out, type);
        out << "\nnamespace {\n";
        for (std::size_t i = 0; i < m_cat.types.size(); ++i) registerClass(out, m_cat.types[i], i);
        out << "\n}  // namespace\n";
        out << "\nvoid register" << m_cat.module
            << "(::soap::TRemotableTypeRegistry& types, ::soap::TInvokableClassRegistry& "
               "interfaces,\n    const ::service_bindings::ServiceNamespaces& ns) {\n";
        out << "    using Kind = ::soap::TypeRef::Kind;\n"
               "    [[maybe_unused]] const auto builtin = [](Kind kind) { return "
               "::soap::TypeRef::builtin(kind); };\n"
               "    [[maybe_unused]] const auto classRef = [&](const QString& key, const QString& name) {\n"
               "        return ::soap::TypeRef::ofClass(ns.uri(key), name);\n    };\n"
               "    [[maybe_unused]] const auto enumRef = [&](const QString& key, const QString& name) {\n"
               "        return ::soap::TypeRef::ofEnum(ns.uri(key), name);\n    };\n"
               "    (void)interfaces;\n";
        // types goes unused only in a module that has interfaces and nothing else.
        if (m_cat.types.empty() && m_cat.enums.empty() && m_cat.arrays.empty() && m_cat.simples.empty())
            out << "    (void)types;  // a module of interfaces only\n";
        for (const auto& iface : m_cat.interfaces) registerInterface(out, iface);
        for (const auto& decl : m_cat.enums) {
            QStringList values;
            for (const QString& value : decl.values) values.append(literal(value));
            const QString cpp =
                QStringLiteral("::%1::%2::%3").arg(m_cat.cppNamespace, cppIdentifier(decl.ns), decl.name);
            out << "    types.RegisterXSInfo({typeid(" << cpp << "), " << literal(decl.name) << ", ns.uri("
                << literal(decl.ns) << "), " << literal(decl.name) << ",\n        {"
                << values.join(QStringLiteral(", ")) << "}});\n";
        }
        for (const auto& decl : m_cat.simples) {
            out << "    types.RegisterSimpleType({" << literal(decl.name) << ", ns.uri(" << literal(decl.ns)
                << "), " << literal(decl.name) << ", "
                << typeRef({Resolved::Kind::Builtin, decl.base, {}, {}, {}}) << "});\n";
        }
        registerArrays(out);
        // uri adapts ns for registerClass<i>. It is written only when there are classes, since
        // nothing else uses it.
        if (!m_cat.types.empty())
            out << "    const ::soap::NamespaceUri uri = [&ns](const QString& key) { return ns.uri(key); "
                   "};\n";
        // The index i matches the numbering used when the registerClass functions were written
        // above, so each call reaches its class.
        for (std::size_t i = 0; i < m_cat.types.size(); ++i)
            out << "    registerClass" << i << "(types, uri);\n";
        out << "}\n\n}  // namespace " << m_cat.cppNamespace << "\n";
        return text;
    }

    // For example, members Lines : Line[], Total : decimal and Doc : xml give freeArray(FLines),
    // then freeObject(FTotal), then FDoc.reset(). Lists are handled first, then single pointers,
    // then documents, whatever the member order.
    void destructor(QTextStream& out, const TypeDecl& type) const {
        if (!owns(type)) return;
        const QString cls = QStringLiteral("%1::%2").arg(cppIdentifier(type.ns), type.name);
        out << "\n" << cls << "::~" << type.name << "() {\n";
        QStringList arrays, objects, documents;
        for (const auto& member : type.members) {
            const Resolved resolved = resolve(member.type, member.line);
            if (resolved.name == u"xml") {
                documents.append(QStringLiteral("    F%1.reset();\n").arg(member.name));
            } else if (isObject(resolved)) {
                (member.type.array ? arrays : objects)
                    .append(QStringLiteral("    ::soap::%1(F%2);\n")
                                .arg(member.type.array ? QStringLiteral("freeArray")
                                                       : QStringLiteral("freeObject"),
                                     member.name));
            }
        }
        out << arrays.join(QString()) << objects.join(QString()) << documents.join(QString()) << "}\n";
    }

    // Each array type is registered once per key and name. Named arrays go first under their own
    // names. Arrays used by members, parameters and results follow. Two members typed Order[]
    // register ArrayOfOrder{tns} once, and a member typed with a named array finds it already
    // done.
    void registerArrays(QTextStream& out) const {
        QSet<QString> done;
        const auto registerArray = [&](const QString& name, const QString& key, const Resolved& item) {
            if (done.contains(key + u'\n' + name)) return;
            done.insert(key + u'\n' + name);
            out << "    types.RegisterArray({" << literal(name) << ", ns.uri(" << literal(key) << "), "
                << literal(name) << ", " << typeRef(item) << "});\n";
        };
        for (const auto& decl : m_cat.arrays)
            registerArray(decl.name, decl.ns, resolve(decl.item, decl.line));
        const auto use = [&](const MemberDecl& member) {
            if (!member.type.array) return;
            const Resolved item = resolve(member.type, member.line);
            if (member.type.arrayName.isEmpty()) {
                registerArray(arrayXmlName(item), arrayKey(item), item);
            } else {
                registerArray(member.type.arrayName, member.type.arrayKey, item);
            }
        };
        for (const auto& type : m_cat.types) {
            for (const auto& member : type.members) use(member);
        }
        for (const auto& iface : m_cat.interfaces) {
            for (const auto& op : iface.operations) {
                for (const auto& param : op.params) use(param);
                if (op.result) use(*op.result);
            }
        }
    }

    // A C string literal of the key or name, or nullptr.
    static QString cString(const QString& text) {
        // A null QString becomes nullptr in the row. An empty but non-null one becomes "".
        return text.isNull() ? QStringLiteral("nullptr") : u'"' + text + u'"';
    }

    // One function per class: its members are one constant table (names, kinds, flags and the access
    // functions), which the run-time turns into member records in a loop. Code per member would make the
    // freight family's thousands of members the largest part of the build.
    void registerClass(QTextStream& out, const TypeDecl& type, std::size_t index) const {
        // Each row holds, in order: wire name, kind, the type's key and name, array flag, array
        // key, flags, item name, getter, setter, and the _Specified reader. The reader is present
        // only when flag bit 1 is set, because only then does the class declare a _Specified
        // field.
        const QString cls =
            QStringLiteral("::%1::%2::%3").arg(m_cat.cppNamespace, cppIdentifier(type.ns), type.name);
        out << "\nvoid registerClass" << index
            << "(::soap::TRemotableTypeRegistry& types, const ::soap::NamespaceUri& uri) {\n"
            << "    using C = " << cls << ";\n";
        if (!type.members.empty()) {
            out << "    using K = ::soap::TypeRef::Kind;\n    static constexpr ::soap::MemberRow rows[] = "
                   "{\n";
            for (const auto& member : type.members) {
                const Resolved resolved = resolve(member.type, member.line);
                const quint32 flags = flagsOf(member, resolved, type.defaults);
                const QString name = accessorName(member.name);
                // Built-ins, including simple types resolved to their built-in, carry no key or
                // type name in the row.
                const bool named = resolved.kind != Resolved::Kind::Builtin;
                QString itemName;
                // For example, an Order[] member gives item name "Order", item=Line gives "Line",
                // and item=- gives an empty name. That empty name is turned into a null string
                // here so the row carries nullptr and no item name is registered. Non-array
                // members keep a null item name.
                if (member.type.array) itemName = member.itemName.value_or(defaultItemName(resolved));
                if (itemName.isEmpty()) itemName = QString();
                out << "        {\"" << member.name << "\", K::" << kindName(resolved) << ", "
                    << cString(named ? resolved.key : QString()) << ", "
                    << cString(named ? resolved.name : QString()) << ", "
                    << (member.type.array ? "true" : "false") << ", "
                    << cString(member.type.array ? arrayKey(resolved) : QString()) << ", " << flags << ", "
                    << cString(itemName) << ",\n         &::soap::getMember<C, &C::" << name
                    << ">, &::soap::setMember<C, &C::" << name << ", &C::set" << member.name << ">, "
                    << ((flags & 1)
                            ? QStringLiteral("&::soap::memberSpecified<C, &C::%1_Specified>").arg(member.name)
                            : QStringLiteral("nullptr"))
                    << "},\n";
            }
            out << "    };\n";
        }
        // appendMembers is written only when rows was declared, that is, when the class has
        // members.
        out << "    auto info = ::soap::classRecord<C>(" << literal(type.name) << ", uri(" << literal(type.ns)
            << "), " << literal(type.name) << ");\n";
        if (!type.members.empty()) out << "    ::soap::appendMembers(info, rows, uri);\n";
        out << "    types.RegisterXSClass(std::move(info));\n";
        if (type.element) {
            // The element class has the type's members and is registered after it under the same XML name.
            out << "    auto element = *types.classInfo(typeid(C));\n"
                << "    element.type = typeid(" << cls << "Element);\n"
                << "    element.className = " << literal(type.name + QStringLiteral("Element")) << ";\n"
                << "    element.create = [] { return new " << cls << "Element; };\n"
                << "    types.RegisterXSClass(std::move(element));\n";
        }
        out << "}\n";
    }

    // Names the enumerator of ::soap::TypeRef::Kind used in rows and builtin() calls. Classes and
    // enumerations are chosen by kind, built-ins by name.
    static QString kindName(const Resolved& type) {
        if (type.kind == Resolved::Kind::Class) return QStringLiteral("Class");
        if (type.kind == Resolved::Kind::Enumeration) return QStringLiteral("Enumeration");
        static const QHash<QString, QString> kinds{
            {QStringLiteral("string"), QStringLiteral("String")},
            {QStringLiteral("int"), QStringLiteral("Int")},
            {QStringLiteral("long"), QStringLiteral("Long")},
            {QStringLiteral("short"), QStringLiteral("Short")},
            {QStringLiteral("unsignedByte"), QStringLiteral("UnsignedByte")},
            {QStringLiteral("double"), QStringLiteral("Double")},
            {QStringLiteral("boolean"), QStringLiteral("Boolean")},
            {QStringLiteral("decimal"), QStringLiteral("Decimal")},
            {QStringLiteral("dateTime"), QStringLiteral("DateTime")},
            {QStringLiteral("anyType"), QStringLiteral("AnyType")},
            {QStringLiteral("xml"), QStringLiteral("XmlDocument")},
            {QStringLiteral("base64Binary"), QStringLiteral("Base64Binary")}};
        return kinds.value(type.name);
    }

    // The parameter record of the freight family's rules: strings and "?" values nillable; complex types,
    // arrays and enumerations with the namespace of their type; other values without a record.
    std::pair<quint32, QString> freightRecord(const MemberDecl& param, const Resolved& type) const {
        // With no @N: a string gets flags 4 and QString(), and int? gets 4 and QString(). A class
        // Order{tns} gets 4 and the code QString("[Namespace=\"" + ns.uri(QStringLiteral("tns")) +
        // "\"]"). An enumeration or simple type gets 0 with its namespace, and a plain int gets 0
        // and QString(). Arrays also name their item after the type, ignoring item=.
        QStringList attributes;
        quint32 flags = 0;
        if (param.type.array) {
            flags = 4;
            attributes << QStringLiteral("Namespace=\\\"\" + ns.uri(%1) + \"\\\"")
                              .arg(literal(param.type.arrayKey.isEmpty() ? arrayKey(type)
                                                                         : param.type.arrayKey))
                       << QStringLiteral("ArrayItemName=\\\"%1\\\"").arg(defaultItemName(type));
        } else if (type.kind == Resolved::Kind::Class) {
            flags = 4;
            attributes << QStringLiteral("Namespace=\\\"\" + ns.uri(%1) + \"\\\"").arg(literal(type.key));
        } else if (type.kind == Resolved::Kind::Enumeration || !type.simple.isEmpty()) {
            attributes << QStringLiteral("Namespace=\\\"\" + ns.uri(%1) + \"\\\"").arg(literal(type.key));
        } else if (type.name == u"string" || param.mark == u'?') {
            flags = 4;
        }
        // An explicit @N replaces only the flags; the namespace and item attributes stay as
        // computed.
        if (param.flags) flags = *param.flags;
        const QString text =
            attributes.isEmpty()
                ? QStringLiteral("QString()")
                : QStringLiteral("QString(\"[%1]\")").arg(attributes.join(QStringLiteral(", ")));
        return {flags, text};
    }

    // Outside the freight records, a parameter or result registers the item name it was given (item=Name).
    static QString itemAttribute(const MemberDecl& param) {
        // Both a missing item= and item=- produce QString(), so no item name is registered.
        if (!param.itemName || param.itemName->isEmpty()) return QStringLiteral("QString()");
        return literal(QStringLiteral("[ArrayItemName=\"%1\"]").arg(*param.itemName));
    }

    void registerInterface(QTextStream& out, const InterfaceDecl& iface) const {
        const bool freight = iface.records == u"freight";
        // The records rule is checked here, while the source is written, rather than in
        // checkInterface.
        if (!iface.records.isEmpty() && !freight)
            fail(m_cat.file, iface.line, QStringLiteral("unknown records rule %1").arg(iface.records));
        out << "    {\n        ::soap::InterfaceInfo info;\n        info.name = " << literal(iface.name)
            << ";\n"
            << "        info.iid = QUuid(" << literal(iface.guid) << ");\n"
            << "        info.ns = ns.uri(" << literal(iface.ns) << ");\n"
            << "        info.encoding = " << literal(iface.encoding) << ";\n";
        if (!iface.action.isEmpty()) {
            // An action containing ':' is used as written, for example "urn:svc:Submit". Otherwise
            // it is appended to the interface's namespace URI at run time, so "Submit" becomes
            // info.ns + "Submit".
            out << "        info.defaultSoapAction = "
                << (iface.action.contains(u':') ? literal(iface.action)
                                                : QStringLiteral("info.ns + %1").arg(literal(iface.action)))
                << ";\n";
        }
        if (iface.document) out << "        info.invokeOptions = ::soap::ioDocument;\n";
        for (const auto& op : iface.operations) {
            out << "        {\n            ::soap::MethodInfo method;\n            method.name = "
                << literal(op.name) << ";\n";
            for (const auto& param : op.params) {
                const Resolved type = resolve(param.type, param.line);
                const auto [flags, attributes] =
                    freight ? freightRecord(param, type)
                            : std::pair<quint32, QString>{param.flags.value_or(0), itemAttribute(param)};
                const QString direction = param.direction == u"inout" ? QStringLiteral("InOut")
                                          : param.direction == u"out" ? QStringLiteral("Out")
                                                                      : QStringLiteral("In");
                out << "            method.params.push_back({" << literal(param.name) << ", " << typeRef(type)
                    << ", " << (param.type.array ? "true" : "false")
                    << ", ::soap::ParamDirection::" << direction << ", " << flags << ", " << attributes
                    << "});\n";
            }
            if (op.result) {
                const Resolved type = resolve(op.result->type, op.line);
                // The result is named "return" unless return=Name is given, and it is always
                // registered with direction Out. Under freight records, checkInterface has already
                // rejected return= and method@, so the fixed ReturnName (for example
                // "SubmitResult"), resultFlags 5 and flags 4 are written exactly once.
                QString name = QStringLiteral("return");
                quint32 flags = op.result->flags.value_or(0);
                QString attributes = itemAttribute(*op.result);
                if (op.result->returnName) {
                    name = *op.result->returnName;
                    out << "            method.attributes = "
                        << literal(QStringLiteral("[ReturnName=\"%1\"]").arg(name)) << ";\n";
                }
                if (op.result->methodFlags)
                    out << "            method.resultFlags = " << *op.result->methodFlags << ";\n";
                if (freight) {
                    name = op.name + QStringLiteral("Result");
                    out << "            method.attributes = "
                        << literal(QStringLiteral("[ReturnName=\"%1\"]").arg(name)) << ";\n"
                        << "            method.resultFlags = 5;\n";
                    flags = 4;
                    attributes = freightRecord(*op.result, type).second;
                }
                out << "            method.result = ::soap::ParamInfo{" << literal(name) << ", "
                    << typeRef(type) << ", " << (op.result->type.array ? "true" : "false")
                    << ", ::soap::ParamDirection::Out, " << flags << ", " << attributes << "};\n";
            }
            out << "            info.methods.push_back(std::move(method));\n        }\n";
        }
        out << "        interfaces.RegisterInterface(std::move(info));\n    }\n";
    }

    // m_declared maps "key\nname" to its declaration across this catalogue and its imports.
    // m_keysByName lists the keys each bare name is declared under. m_includes holds the headers
    // of non-fragment imports, in import order.
    Catalogue m_cat;  // a copy: uses of named arrays are rewritten
    QHash<QString, Declared> m_declared;
    QHash<QString, QStringList> m_keysByName;
    QStringList m_includes;
};

}  // namespace

Generated generate(const Catalogue& catalogue, const std::vector<Catalogue>& imports) {
    if (catalogue.module.isEmpty() || catalogue.cppNamespace.isEmpty()) {
        fail(catalogue.file, 1, QStringLiteral("a catalogue names its module and cpp-namespace"));
    }
    return Generator(catalogue, imports).run();
}

}  // namespace soapgen

#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The model of a contract catalogue, as the catalogue notation writes it (see README.md beside this file).
namespace soapgen {

// A type as written: a built-in, or a type or enumeration by XML name with an optional namespace key
// ({Key}), possibly as an array ([]).
struct TypeExpr {
    QString name;
    QString key;
    bool array = false;
    // Set for a use of a named array (`array Name = Item[]`): the array type's XML name and namespace key.
    QString arrayName;
    QString arrayKey;
};

// A member, parameter or result: its name, type and marks.
struct MemberDecl {
    QString name;
    TypeExpr type;
    QChar mark;                       // '?', '!' or none
    std::optional<quint32> flags;     // @N: an explicit flag word
    std::optional<QString> itemName;  // item=Name; an empty name (item=-) registers none
    QString direction;                // parameters: "", "inout" or "out"
    // Results only: the method record's ReturnName (return=Name) and flag word (method@N), and whether the
    // result is the element class of its type (element).
    std::optional<QString> returnName;
    std::optional<quint32> methodFlags;
    bool element = false;
    int line = 0;
};

// The default flag words of the members that follow a `defaults` line.
struct Defaults {
    quint32 reference = 5;  // string, complex, array, anyType, XML document
    quint32 value = 1;  // int, long, short, unsignedByte, double, boolean, decimal, dateTime, enumerations
    quint32 nillableValue = 5;      // a value marked ?
    quint32 requiredReference = 4;  // a reference marked !
    quint32 requiredValue = 0;      // a value marked !
};

struct TypeDecl {
    QString ns;
    QString name;
    std::vector<MemberDecl> members;
    Defaults defaults;
    bool element = false;  // also declare the element class of the global element of the same name
    int line = 0;
};

struct EnumDecl {
    QString ns;
    QString name;
    QStringList values;
    int line = 0;
};

// A named array type (`array Name = Item[]`), registered under its own XML name rather than "ArrayOf" and
// the item's name.
struct ArrayDecl {
    QString ns;
    QString name;
    TypeExpr item;
    int line = 0;
};

// A named simple type (`simple Name = base64Binary`): held as its built-in, registered under its own XML
// name.
struct SimpleDecl {
    QString ns;
    QString name;
    QString base;
    int line = 0;
};

// A generic type written once and used for many payloads: `template RetornoOf(T): ... Objeto T ...`.
struct Template {
    QString parameter;
    std::vector<MemberDecl> members;
};

struct OperationDecl {
    QString name;
    std::vector<MemberDecl> params;
    std::optional<MemberDecl> result;
    int line = 0;
};

struct InterfaceDecl {
    QString name;
    QString guid;
    QString ns;
    QString encoding;
    QString action;  // literal when it holds ':', else appended to the namespace
    bool document = false;
    QString records;  // "freight": method and parameter records by the freight family's rules
    std::vector<OperationDecl> operations;
    int line = 0;
};

struct Catalogue {
    QString file;
    QString module;        // names the registration function
    QString cppNamespace;  // the C++ namespace of everything generated
    QString header;        // the generated header's include path: service_bindings/<module>.h
    std::vector<EnumDecl> enums;
    std::vector<TypeDecl> types;
    std::vector<InterfaceDecl> interfaces;
    std::vector<ArrayDecl> arrays;
    std::vector<SimpleDecl> simples;
    QHash<QString, Template> templates;                          // also usable by importing catalogues
    QHash<QString, std::vector<OperationDecl>> operationGroups;  // `operations Name`, used by `use Name`

    // A catalogue without a module line is a fragment: templates and operation groups that other
    // catalogues import, generating nothing itself.
    bool isFragment() const { return module.isEmpty(); }
};

// Reads a catalogue; templates and operation groups of `imports` may be used. Throws std::runtime_error
// naming the file and line of what it cannot read.
Catalogue parseCatalogue(const QString& path, const std::vector<Catalogue>& imports = {});

// The built-in types of the notation.
bool isBuiltin(const QString& name);

}  // namespace soapgen

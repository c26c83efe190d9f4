/*
 * Parses a soapgen catalogue file into a Catalogue of namespaced enums, types, templates, arrays,
 * simple types, operation groups and interfaces. Parser::run reads the file and gathers each
 * declaration with its indented continuation lines, and statementAt then dispatches on the first
 * word. Declarations depend on state set by earlier lines: the current namespace, the type
 * defaults and the elements switch apply to what follows. element, template uses and
 * operation-group uses must name something declared before, here or in an import. Any error throws
 * a runtime_error whose text begins with the file and line.
 */
#include "Catalogue.h"

#include <QFile>
#include <QRegularExpression>
#include <stdexcept>

namespace soapgen {

namespace {

[[noreturn]] void fail(const QString& file, int line, const QString& message) {
    throw std::runtime_error(QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(message).toStdString());
}

class Parser {
public:
    // The imports are held by reference and must outlive run().
    Parser(QString file, const std::vector<Catalogue>& imports)
        : m_file(std::move(file)), m_imports(imports) {
        m_catalogue.file = m_file;
    }

    Catalogue run() {
        QFile input(m_file);
        if (!input.open(QIODevice::ReadOnly | QIODevice::Text))
            fail(m_file, 0, QStringLiteral("cannot be read"));
        const QStringList lines = QString::fromUtf8(input.readAll()).split(u'\n');
        // A declaration starts at the line's first column; indented lines continue it.
        QString statement;
        int statementLine = 0;
        // One step past the last line acts as a head line with no text, so the final statement is
        // flushed.
        for (int i = 0; i <= lines.size(); ++i) {
            const QString line = i < lines.size() ? stripComment(lines[i]) : QString();
            // A blank or comment line is neither a continuation nor a new head, so it neither ends
            // a statement nor adds to it.
            const bool continuation = !line.trimmed().isEmpty() && line[0].isSpace();
            if (i == lines.size() || (!continuation && !line.trimmed().isEmpty())) {
                if (!statement.isEmpty()) statementAt(statement, statementLine);
                statement = line.trimmed();
                statementLine = i + 1;
            } else if (continuation) {
                if (statement.isEmpty())
                    fail(m_file, i + 1, QStringLiteral("an indented line continues nothing"));
                // Inside interface and operations blocks each continuation keeps its own line,
                // which the block parsers later split on '\n'. Elsewhere lines join with a space,
                // so a type's members may run over several lines.
                statement += m_inInterface ? u'\n' + line.trimmed() : u' ' + line.trimmed();
            }
            // This is set after the head is taken, so the continuations that follow see the block
            // kind of their own statement.
            if (!continuation && !line.trimmed().isEmpty())
                m_inInterface = line.startsWith(u"interface ") || line.startsWith(u"operations ");
        }
        // Generated headers are included by this path (the build puts them under generated/).
        if (!m_catalogue.isFragment())
            m_catalogue.header = QStringLiteral("service_bindings/%1.h").arg(m_catalogue.module);
        return m_catalogue;
    }

private:
    // A comment is a whole line starting with '#' ('#' also occurs in SOAP actions).
    static QString stripComment(const QString& line) {
        return line.trimmed().startsWith(u'#') ? QString() : line;
    }

    void statementAt(const QString& text, int line) {
        m_line = line;
        // The keyword is the first word. For an interface or operations block, the rest still
        // holds the operation lines after the first '\n'.
        const QString keyword = text.section(u' ', 0, 0);
        const QString rest = text.section(u' ', 1).trimmed();
        if (keyword == u"module") {
            m_catalogue.module = rest;
        } else if (keyword == u"cpp-namespace") {
            m_catalogue.cppNamespace = rest;
        } else if (keyword == u"elements") {
            m_allElements = true;
        } else if (keyword == u"element") {
            markElement(rest);
        } else if (keyword == u"namespace") {
            m_ns = rest;
        } else if (keyword == u"defaults") {
            parseDefaults(rest);
        } else if (keyword == u"enum") {
            parseEnum(rest);
        } else if (keyword == u"type") {
            parseType(rest);
        } else if (keyword == u"template") {
            parseTemplate(rest);
        } else if (keyword == u"interface") {
            parseInterface(rest);
        } else if (keyword == u"operations") {
            parseOperationGroup(rest);
        } else if (keyword == u"array") {
            parseArray(rest);
        } else if (keyword == u"simple") {
            parseSimple(rest);
        } else {
            // Keywords are matched whole and with their letter case.
            fail(m_file, line, QStringLiteral("unknown declaration \"%1\"").arg(keyword));
        }
    }

    // Only types already declared in this catalogue under the current namespace can be marked, so
    // an element line must follow its type.
    void markElement(const QString& name) {
        for (auto& type : m_catalogue.types) {
            if (type.ns == m_ns && type.name == name) {
                type.element = true;
                return;
            }
        }
        fail(m_file, m_line,
             QStringLiteral("no type %1 in namespace %2 to declare an element of").arg(name, m_ns));
    }

    void requireNamespace() {
        if (m_ns.isEmpty()) fail(m_file, m_line, QStringLiteral("a declaration before any namespace line"));
    }

    // Each pair, e.g. value=2, sets one default, and a pair without '=' or without a number fails.
    // The defaults reach only types declared later, because parseType copies them.
    void parseDefaults(const QString& text) {
        for (const QString& pair : text.split(u' ', Qt::SkipEmptyParts)) {
            const QString name = pair.section(u'=', 0, 0);
            bool ok = false;
            const quint32 value = pair.section(u'=', 1).toUInt(&ok);
            if (!ok) fail(m_file, m_line, QStringLiteral("defaults take name=number pairs"));
            if (name == u"reference")
                m_defaults.reference = value;
            else if (name == u"value")
                m_defaults.value = value;
            else if (name == u"nillable-value")
                m_defaults.nillableValue = value;
            else if (name == u"required-reference")
                m_defaults.requiredReference = value;
            else if (name == u"required-value")
                m_defaults.requiredValue = value;
            else
                fail(m_file, m_line, QStringLiteral("unknown default \"%1\"").arg(name));
        }
    }

    void parseEnum(const QString& text) {
        requireNamespace();
        const qsizetype colon = text.indexOf(u':');
        if (colon < 0) fail(m_file, m_line, QStringLiteral("an enumeration lists its values after a colon"));
        // "Color: Red, Green" yields the values Red and Green. An empty or repeated name, as in
        // "Red,,Green", fails.
        EnumDecl decl{m_ns, text.left(colon).trimmed(), {}, m_line};
        for (const QString& value : text.mid(colon + 1).split(u',')) {
            if (value.trimmed().isEmpty()) fail(m_file, m_line, QStringLiteral("an empty value name"));
            if (decl.values.contains(value.trimmed()))
                fail(m_file, m_line, QStringLiteral("a repeated value name"));
            decl.values.append(value.trimmed());
        }
        m_catalogue.enums.push_back(decl);
    }

    std::vector<MemberDecl> parseMembers(const QString& text, const QChar separator) {
        std::vector<MemberDecl> members;
        // Blank parts are skipped, so a trailing separator is allowed.
        for (const QString& part : text.split(separator, Qt::SkipEmptyParts)) {
            if (!part.trimmed().isEmpty()) members.push_back(parseMember(part.trimmed()));
        }
        return members;
    }

    // Name Type[marks] [@N] [item=Name|-] [inout|out]
    MemberDecl parseMember(const QString& text) {
        // For example, "rows Row{Code}[]? @3 item=Line out" gives name rows, type Row keyed Code,
        // an array, mark '?', flags 3, item name Line and direction out.
        static const QRegularExpression form(QStringLiteral(
            R"(^(\S+)\s+([A-Za-z_][A-Za-z0-9_]*)(?:\{([^}]+)\})?(\[\])?([?!])?((?:\s+\S+)*)$)"));
        const auto match = form.match(text);
        if (!match.hasMatch())
            fail(m_file, m_line, QStringLiteral("cannot read the member \"%1\"").arg(text));
        MemberDecl member;
        member.name = match.captured(1);
        member.type.name = match.captured(2);
        member.type.key = match.captured(3);
        member.type.array = !match.captured(4).isEmpty();
        if (!match.captured(5).isEmpty()) member.mark = match.captured(5)[0];
        member.line = m_line;
        for (const QString& option : match.captured(6).split(u' ', Qt::SkipEmptyParts)) {
            if (option.startsWith(u'@')) {
                bool ok = false;
                member.flags = option.mid(1).toUInt(&ok);
                if (!ok) fail(m_file, m_line, QStringLiteral("a flag word is a number"));
            } else if (option.startsWith(u"item=")) {
                const QString item = option.mid(5);
                // 'item=-' gives an empty item name.
                member.itemName = item == u"-" ? QString() : item;
            } else if (option == u"inout" || option == u"out") {
                member.direction = option;
            } else if (option.startsWith(u"return=")) {
                member.returnName = option.mid(7);
            } else if (option.startsWith(u"method@")) {
                bool ok = false;
                member.methodFlags = option.mid(7).toUInt(&ok);
                if (!ok) fail(m_file, m_line, QStringLiteral("a flag word is a number"));
            } else if (option == u"element") {
                member.element = true;
            } else {
                fail(m_file, m_line, QStringLiteral("unknown mark \"%1\"").arg(option));
            }
        }
        return member;
    }

    void parseType(const QString& text) {
        requireNamespace();
        const qsizetype colon = text.indexOf(u':');
        const qsizetype equals = text.indexOf(u'=');
        TypeDecl decl;
        decl.ns = m_ns;
        decl.defaults = m_defaults;
        decl.line = m_line;
        // After an elements line every later type is an element, and nothing turns that off.
        decl.element = m_allElements;
        // The template form is chosen when '=' comes before any colon, because a member option
        // such as item=X may hold '=' after the colon.
        if (equals > 0 && (colon < 0 || equals < colon)) {
            // type Name = Template(Argument)
            static const QRegularExpression use(QStringLiteral(R"(^(\w+)\((.+)\)$)"));
            decl.name = text.left(equals).trimmed();
            const auto match = use.match(text.mid(equals + 1).trimmed());
            const Template* found = match.hasMatch() ? findTemplate(match.captured(1)) : nullptr;
            if (!found) {
                fail(m_file, m_line,
                     QStringLiteral("unknown template use \"%1\"").arg(text.mid(equals + 1).trimmed()));
            }
            const Template& pattern = *found;
            // The argument is read as a nameless member, e.g. Paged(Row[]) gives type Row as an
            // array. Each template member typed by the parameter takes that type, and it is an
            // array if either side is.
            const MemberDecl argument = parseMember(QStringLiteral("_ ") + match.captured(2).trimmed());
            for (MemberDecl member : pattern.members) {
                if (member.type.name == pattern.parameter) {
                    const bool array = argument.type.array || member.type.array;
                    member.type = argument.type;
                    member.type.array = array;
                }
                // Copied members carry the line of the use rather than that of the template.
                member.line = m_line;
                decl.members.push_back(member);
            }
        } else {
            if (colon < 0) fail(m_file, m_line, QStringLiteral("a type lists its members after a colon"));
            decl.name = text.left(colon).trimmed();
            decl.members = parseMembers(text.mid(colon + 1), u';');
        }
        m_catalogue.types.push_back(decl);
    }

    void parseTemplate(const QString& text) {
        static const QRegularExpression head(QStringLiteral(R"(^(\w+)\((\w+)\)\s*:(.*)$)"));
        const auto match = head.match(text);
        if (!match.hasMatch())
            fail(m_file, m_line, QStringLiteral("a template is written Name(Parameter): members"));
        // A template with a name already declared here replaces the earlier one. Templates need no
        // namespace.
        m_catalogue.templates.insert(match.captured(1),
                                     {match.captured(2), parseMembers(match.captured(3), u';')});
    }

    // This catalogue is searched before the imports, which are tried in order, so a local name
    // hides an imported one.
    const Template* findTemplate(const QString& name) const {
        if (const auto found = m_catalogue.templates.constFind(name); found != m_catalogue.templates.cend())
            return &*found;
        for (const auto& imported : m_imports) {
            if (const auto found = imported.templates.constFind(name); found != imported.templates.cend())
                return &*found;
        }
        return nullptr;
    }

    const std::vector<OperationDecl>* findGroup(const QString& name) const {
        if (const auto found = m_catalogue.operationGroups.constFind(name);
            found != m_catalogue.operationGroups.cend())
            return &*found;
        for (const auto& imported : m_imports) {
            if (const auto found = imported.operationGroups.constFind(name);
                found != imported.operationGroups.cend())
                return &*found;
        }
        return nullptr;
    }

    // array Name = Item[]
    void parseArray(const QString& text) {
        requireNamespace();
        const qsizetype equals = text.indexOf(u'=');
        if (equals < 0) fail(m_file, m_line, QStringLiteral("an array is written Name = Item[]"));
        const MemberDecl item = parseMember(QStringLiteral("_ ") + text.mid(equals + 1).trimmed());
        // Only a plain Item[] is accepted, with no '?' or '!' mark, flag word or item option.
        if (!item.type.array || item.mark != QChar() || item.flags || item.itemName)
            fail(m_file, m_line, QStringLiteral("an array is written Name = Item[]"));
        TypeExpr type = item.type;
        type.array = false;
        // The stored item type has its array mark cleared, e.g. Rows = Row[] stores Row.
        m_catalogue.arrays.push_back({m_ns, text.left(equals).trimmed(), type, m_line});
    }

    // simple Name = built-in
    void parseSimple(const QString& text) {
        requireNamespace();
        const qsizetype equals = text.indexOf(u'=');
        const QString base = text.mid(equals + 1).trimmed();
        // Only a name isBuiltin accepts can be the base of a simple type.
        if (equals < 0 || !isBuiltin(base))
            fail(m_file, m_line, QStringLiteral("a simple type is written Name = built-in"));
        m_catalogue.simples.push_back({m_ns, text.left(equals).trimmed(), base, m_line});
    }

    std::vector<OperationDecl> parseOperations(const QStringList& lines) {
        static const QRegularExpression operation(QStringLiteral(R"(^(\w+)\((.*)\)\s*(?::\s*(.+))?$)"));
        std::vector<OperationDecl> operations;
        for (const QString& line : lines) {
            if (line.startsWith(u"use ")) {
                const auto* group = findGroup(line.mid(4).trimmed());
                if (!group)
                    fail(m_file, m_line, QStringLiteral("no operation group \"%1\"").arg(line.mid(4)));
                // A use line copies the group's operations in at that point. The group must be
                // declared earlier, here or in an import.
                operations.insert(operations.end(), group->begin(), group->end());
                continue;
            }
            const auto match = operation.match(line);
            if (!match.hasMatch())
                fail(m_file, m_line, QStringLiteral("cannot read the operation \"%1\"").arg(line));
            OperationDecl op;
            op.name = match.captured(1);
            // Every operation of a block gets the block's head line, since a statement keeps only
            // its first line number.
            op.line = m_line;
            op.params = parseMembers(match.captured(2), u',');
            // The result is read as a member named result, so it takes the same marks and options
            // as a parameter.
            if (!match.captured(3).isEmpty())
                op.result = parseMember(QStringLiteral("result ") + match.captured(3).trimmed());
            operations.push_back(op);
        }
        return operations;
    }

    // operations Name, then one indented line per operation: operations several interfaces share.
    void parseOperationGroup(const QString& text) {
        const QStringList lines = text.split(u'\n');
        // Groups need no namespace, and a later group with the same name replaces the earlier one.
        m_catalogue.operationGroups.insert(lines.first().trimmed(), parseOperations(lines.mid(1)));
    }

    // interface Name {GUID} key=value... then one indented line per operation: Name(params): Result
    void parseInterface(const QString& text) {
        requireNamespace();
        const QStringList lines = text.split(u'\n');
        InterfaceDecl decl;
        decl.ns = m_ns;
        decl.line = m_line;
        // The head holds a name and an identifier, then key=value options or the bare word
        // document.
        const QStringList head = lines.first().split(u' ', Qt::SkipEmptyParts);
        if (head.size() < 2)
            fail(m_file, m_line, QStringLiteral("an interface has a name and an identifier"));
        decl.name = head[0];
        decl.guid = head[1];
        for (const QString& option : head.mid(2)) {
            // An option without '=' has its whole text as its name and an empty value, so only
            // document may stand alone.
            const QString name = option.section(u'=', 0, 0), value = option.section(u'=', 1);
            if (name == u"encoding")
                decl.encoding = value;
            else if (name == u"action")
                decl.action = value;
            else if (name == u"records")
                decl.records = value;
            else if (option == u"document")
                decl.document = true;
            else
                fail(m_file, m_line, QStringLiteral("unknown interface option \"%1\"").arg(option));
        }
        decl.operations = parseOperations(lines.mid(1));
        m_catalogue.interfaces.push_back(decl);
    }

    QString m_file;
    const std::vector<Catalogue>& m_imports;
    Catalogue m_catalogue;
    QString m_ns;
    Defaults m_defaults;
    // The head line of the statement being parsed, used by every failure message.
    int m_line = 0;
    bool m_inInterface = false;
    bool m_allElements = false;
};

}  // namespace

// The built-in type names a simple type may rest on.
bool isBuiltin(const QString& name) {
    static const QStringList builtins{
        QStringLiteral("string"),  QStringLiteral("int"),          QStringLiteral("long"),
        QStringLiteral("short"),   QStringLiteral("unsignedByte"), QStringLiteral("double"),
        QStringLiteral("boolean"), QStringLiteral("decimal"),      QStringLiteral("dateTime"),
        QStringLiteral("anyType"), QStringLiteral("xml"),          QStringLiteral("base64Binary")};
    return builtins.contains(name);
}

Catalogue parseCatalogue(const QString& path, const std::vector<Catalogue>& imports) {
    return Parser(path, imports).run();
}

}  // namespace soapgen

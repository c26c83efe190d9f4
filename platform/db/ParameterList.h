#pragma once

#include <QString>
#include <QStringList>

#include "DbExport.h"

namespace db {

// An ordered list of key=value lines whose keys are looked up without regard to case,
// as a database component's connection parameters are.
class NUBRA_DB_EXPORT ParameterList {
public:
    ParameterList() = default;
    explicit ParameterList(QStringList lines) : m_lines(std::move(lines)) {}

    // Lines separated by CR LF (a trailing separator and bare LF are accepted).
    static ParameterList fromText(const QString& text);
    QString toText() const;  // every line followed by CR LF

    const QStringList& lines() const { return m_lines; }
    bool contains(const QString& key) const { return indexOf(key) >= 0; }
    QString value(const QString& key) const;  // empty when absent
    void setValue(const QString& key, const QString& value);
    void remove(const QString& key);
    void clear() { m_lines.clear(); }
    bool isEmpty() const { return m_lines.isEmpty(); }

private:
    int indexOf(const QString& key) const;
    QStringList m_lines;
};

}  // namespace db

/*
 * Finds the value given for a statement's parameter, first at its expected position, then through
 * a name hash built on the first miss.
 */
#include "ParameterValues.h"

#include "DatabaseError.h"

namespace db {

const BoundValue& ParameterValues::at(qsizetype position, const QString& name) {
    if (position < m_params.size() && FoldedName::same(m_params[position].name, name))
        return m_params[position];
    if (m_byName.isEmpty())
        for (const BoundValue& param : m_params)
            if (!m_byName.contains(FoldedName{param.name})) m_byName.insert(FoldedName{param.name}, &param);
    const BoundValue* found = m_byName.value(FoldedName{name});
    if (!found) throw DatabaseError(QStringLiteral("No value for parameter '%1'").arg(name));
    return *found;
}

}  // namespace db

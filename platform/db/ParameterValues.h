#pragma once

#include <QHash>
#include <QList>

#include "DbExport.h"
#include "FoldedName.h"
#include "ValueTypes.h"

namespace db {

// The values given for a statement's parameters, found by name without regard to case. They nearly always
// come in the statement's own order (the layer lists them as the statement names them); any other order is
// found through a hash built on the first miss.
class NUBRA_DB_EXPORT ParameterValues {
public:
    explicit ParameterValues(const QList<BoundValue>& params) : m_params(params) {}

    // The value of the statement's parameter at `position`, named `name`; throws DatabaseError
    // "No value for parameter 'name'" when none was given.
    const BoundValue& at(qsizetype position, const QString& name);

private:
    const QList<BoundValue>& m_params;
    QHash<FoldedName, const BoundValue*> m_byName;
};

}  // namespace db

#pragma once

#include <QStringList>

#include "DbExport.h"

namespace db {

class Query;

// The insert, modify and delete statements through which a query's cached changes reach the database.
// A statement names the record's new values by field name and its values as read from the database
// as :OLD_<field name>.
class NUBRA_DB_EXPORT UpdateSql {
public:
    enum class Kind { Modify, Insert, Delete };

    QStringList& insertSql() { return m_insert; }
    QStringList& modifySql() { return m_modify; }
    QStringList& deleteSql() { return m_delete; }
    const QStringList& sql(Kind kind) const;

    void setInsertSql(QStringList sql) { m_insert = std::move(sql); }
    void setModifySql(QStringList sql) { m_modify = std::move(sql); }
    void setDeleteSql(QStringList sql) { m_delete = std::move(sql); }

private:
    QStringList m_insert;
    QStringList m_modify;
    QStringList m_delete;
};

}  // namespace db

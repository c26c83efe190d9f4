#pragma once

#include <QHash>

#include "DbExport.h"
#include "Driver.h"
#include "SqlDialect.h"

namespace db {

// What every driver's connection does with a statement of the ERP's dialect before its database sees it:
// translates it through the driver's dialect (each text once; a translation holding a secret is never
// kept), runs a plain statement as its one step, and an anonymous block as one unit of work. A block that
// raises leaves nothing behind; its COMMIT makes everything done so far on the connection permanent, as in
// the ERP's database, and the rest of the block is a unit of its own. A block that only reads takes no
// write lock. The ERP's database counts a block that ran as one row done, whatever it changed, so that an
// update-statement set may use a block and is not taken for one whose row has vanished.
class NUBRA_DB_EXPORT TranslatingConnection : public DriverConnection {
public:
    explicit TranslatingConnection(const SqlDialect& dialect) : m_dialect(dialect) {}

    ResultSet execute(const QString& sql, const QList<BoundValue>& params) final;
    QList<ResultSet> executeRepeatedly(const QString& sql, const QList<BoundValue>& params, int times) final;
    void applyRowChange(const QString& sql, const QList<BoundValue>& params,
                        const QString& whenNoRowChanged) final;

protected:
    // Runs one translated SQL step with the statement's parameters.
    virtual ResultSet runStep(const TranslatedStep& step, const QList<BoundValue>& params) = 0;
    // Runs a plain statement's step `times` times (executeRepeatedly).
    virtual QList<ResultSet> runStepRepeatedly(const TranslatedStep& step, const QList<BoundValue>& params,
                                               int times);
    // Runs a step that must change a row (applyRowChange); a driver may leave checking it for later.
    virtual void runRowChange(const TranslatedStep& step, const QList<BoundValue>& params,
                              const QString& whenNoRowChanged);

private:
    void runBlock(const QList<TranslatedStep>& steps, const QList<BoundValue>& params);
    TranslatedSql translated(const QString& sql);

    const SqlDialect& m_dialect;
    // The same statements come back again and again.
    QHash<QString, TranslatedSql> m_translations;
};

}  // namespace db

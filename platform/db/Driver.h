#pragma once

#include <QList>
#include <QString>
#include <memory>

#include "DbExport.h"
#include "ParameterList.h"
#include "ResultSet.h"
#include "TransactionControl.h"
#include "ValueTypes.h"

namespace db {

// One open connection of a driver. Statements are written in the ERP's (Oracle) dialect;
// the driver translates what its database does not speak; its transaction and savepoints are those of
// TransactionControl. Every failure throws DatabaseError.
class NUBRA_DB_EXPORT DriverConnection : public TransactionControl {
public:
    // Runs one statement or anonymous block and returns its rows (empty for anything but a query) and the
    // rows it changed (one for a block, as the ERP's database counts it). Each cell carries its kind: a
    // date-time, stored or computed (SYSDATE, TO_DATE, a date plus a number), is a date-time cell holding the
    // platform's day number (DayNumber.h) until it is read. Turning every date of a large result into a local
    // date-time when it is read from the database is what would make opening it slow.
    virtual ResultSet execute(const QString& sql, const QList<BoundValue>& params) = 0;
    // Runs a query `times` times with the same parameters and returns each run's result in order: for a
    // read whose every run differs, as a sequence's next values. A driver whose statements cost a round
    // trip each sends the runs together.
    virtual QList<ResultSet> executeRepeatedly(const QString& sql, const QList<BoundValue>& params,
                                               int times) = 0;

    // Runs the write of one record's change (an update-statement set's insert, update or delete), which must
    // change a row: one that changes none fails with `whenNoRowChanged` (the row was deleted or changed by
    // someone else). With writes deferred, a driver may find either failure later, as a deferred insert's.
    virtual void applyRowChange(const QString& sql, const QList<BoundValue>& params,
                                const QString& whenNoRowChanged) = 0;

    virtual QString userName() const = 0;

    // Inside a transaction its caller can lose whole, a record's change (applyRowChange) need not be
    // answered before the next statement: a driver may then send it on with a later statement or the
    // commit, where a failing one rolls the whole transaction back and is reported. Off unless asked for;
    // a driver whose statements cost no round trip ignores it.
    virtual void setWritesDeferred(bool /*deferred*/) {}
};

// Opens connections from a database component's parameter list.
class NUBRA_DB_EXPORT Driver {
public:
    virtual ~Driver() = default;
    virtual std::unique_ptr<DriverConnection> connect(const ParameterList& params) = 0;
};

}  // namespace db

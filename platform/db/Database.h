#pragma once

#include <QList>
#include <QObject>
#include <functional>

#include "DatabaseHandle.h"
#include "DbExport.h"
#include "ParameterList.h"
#include "ResultSet.h"
#include "ValueTypes.h"

namespace db {

class DriverConnection;
class Query;

// A named database component. Queries name it (without regard to case) and run on its connection, which is
// either a host's handle it was attached to, or a connection of its own opened from its parameter list on
// first use. Neither detaching nor closing ever closes a host's connection.
class NUBRA_DB_EXPORT Database : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(Database&)>;

    explicit Database(QObject* parent = nullptr);
    ~Database() override;

    // The live database component of that name, found without regard to case; null when there is none.
    static Database* find(const QString& databaseName);
    // As find, but throws "Unknown database: <name>" when there is none.
    static Database& named(const QString& databaseName);

    QString databaseName() const { return m_databaseName; }
    void setDatabaseName(const QString& name) { m_databaseName = name; }
    QString driverName() const { return m_driverName; }
    void setDriverName(const QString& name) { m_driverName = name; }
    ParameterList& params() { return m_params; }
    const ParameterList& params() const { return m_params; }

    // Runs after the component opened a connection of its own, never on attach. When it throws,
    // the new connection is closed again and the error goes on to whoever wanted the connection.
    void setAfterConnect(Handler handler) { m_afterConnect = std::move(handler); }

    // Adopts a host's connection; throws "Database handle owned by a different session" for a foreign handle.
    void attach(DatabaseHandle handle);
    // Drops the adopted handle (closing this component's data sets); the host's connection stays open.
    void detach();
    DatabaseHandle handle() const { return m_handle; }
    bool isAttached() const { return isConnected() && !m_ownsHandle; }
    bool isConnected() const { return m_handle != DatabaseHandle::None; }

    // Opens a connection of its own when there is none yet.
    void open();
    // Closes every data set, then its own connection or, when attached, lets go of the host's.
    void close();

    // Runs one statement or anonymous block of the ERP's dialect on the component's connection (opening one
    // first when there is none): its rows and the rows it changed, without a data set of its own. For a
    // statement run once per line of a long run, where a query's fields and events cost more than the
    // statement.
    ResultSet execute(const QString& sql, const QList<BoundValue>& params = {});
    // The same query run `times` times, its runs sent together (DriverConnection::executeRepeatedly).
    QList<ResultSet> executeRepeatedly(const QString& sql, int times);

    // The driver's connection every query of this component uses; opens one first when there is none. The
    // layer's own classes (Query, UnitOfWork, GroupCommit), tests and benchmarks use it; the screens go
    // through execute, the transaction calls and a UnitOfWork made from the component.
    DriverConnection& connection();

    bool inTransaction();
    void startTransaction();
    void commit();
    void rollback();

    void closeDataSets();
    QList<Query*> dataSets() const { return m_dataSets; }

private:
    friend class Query;
    void addDataSet(Query* query);
    void removeDataSet(Query* query);
    void releaseHandle();

    QString m_databaseName;
    QString m_driverName = QStringLiteral("ORACLE");
    ParameterList m_params;
    Handler m_afterConnect;
    DatabaseHandle m_handle = DatabaseHandle::None;
    bool m_ownsHandle = false;
    QList<Query*> m_dataSets;
};

}  // namespace db

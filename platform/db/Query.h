#pragma once

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "DbExport.h"
#include "Field.h"
#include "Param.h"
#include "UpdateSql.h"

namespace db {

class Database;

enum class DataSetState { Inactive, Browse, Edit, Insert };

// Options of Query::locate.
enum class LocateOption { CaseInsensitive = 0x1, PartialKey = 0x2 };
Q_DECLARE_FLAGS(LocateOptions, LocateOption)

// A query on a named database: SQL as a list of lines with named (:NAME) and numbered (:1) parameters,
// its rows held in memory once open, a cursor over them, editing states and, with cached updates,
// a cache of changes applied through an update-statement set.
class NUBRA_DB_EXPORT Query : public QObject {
    Q_OBJECT
public:
    using Event = std::function<void(Query&)>;
    // Handlers of the data set's events. A "before" handler that throws stops the operation.
    struct Events {
        Event beforeOpen, afterOpen, afterClose;
        Event beforeEdit, afterEdit;
        Event beforeInsert, onNewRecord, afterInsert;
        Event beforePost, afterPost, afterCancel;
        Event beforeDelete, afterDelete;
        Event afterScroll;
    };

    explicit Query(QObject* parent = nullptr);
    ~Query() override;

    QString databaseName() const { return m_databaseName; }
    void setDatabaseName(const QString& name);
    Database& database();

    // SQL. Changing it closes nothing by itself; parameters are re-read, keeping the values of those
    // whose name is still there.
    const QStringList& sql() const { return m_sql; }
    const QString& sqlText() const { return m_sqlText; }
    void setSql(const QStringList& lines);
    void setSql(const QString& text) { setSql(QStringList{text}); }
    void clearSql() { setSql(QStringList()); }
    void addSql(const QString& line);

    QList<Param>& params() { return m_params; }
    Param& paramByName(const QString& name);
    Param* findParam(const QString& name);

    void open();
    void close();
    void refresh();  // closes and opens again, staying on the same row number when it can
    void execSql();
    bool isActive() const { return m_state != DataSetState::Inactive; }
    qint64 rowsAffected() const { return m_rowsAffected; }

    int fieldCount() const { return static_cast<int>(m_fields.size()); }
    Field& field(int index) { return *m_fields.at(static_cast<size_t>(index)); }
    const Field& field(int index) const { return *m_fields.at(static_cast<size_t>(index)); }
    Field& fieldByName(const QString& name) const;
    Field* findField(const QString& name) const;

    // Navigation. Moving posts a pending edit first.
    void first();
    void last();
    void next();
    void prior();
    void moveTo(int row);  // 0-based
    bool bof() const { return m_bof; }
    bool eof() const { return m_eof; }
    bool isEmpty() const { return recordCount() == 0; }
    int recordCount() const;
    int currentRow() const { return m_current; }  // -1 when empty
    int recNo() const { return m_current + 1; }
    bool locate(const QString& fieldNames, const QVariantList& values, LocateOptions options = {});
    // A cell of any record, read in place (as grids do); null outside the rows and columns held.
    QVariant valueAt(int row, int column) const;

    DataSetState state() const { return m_state; }
    bool isEditing() const { return m_state == DataSetState::Edit || m_state == DataSetState::Insert; }
    bool canModify() const { return m_cachedUpdates || m_updateObject; }
    void edit();    // on an empty data set, begins an insert
    void insert();  // before the current record
    void append();  // after the last record
    void post();
    void cancel();
    void deleteRecord();
    void checkBrowseMode();  // posts a pending edit

    bool cachedUpdates() const { return m_cachedUpdates; }
    void setCachedUpdates(bool cached) { m_cachedUpdates = cached; }
    UpdateSql* updateObject() const { return m_updateObject; }
    // Borrowed, not owned: the update-statement set must outlive the query (or be unset first).
    void setUpdateObject(UpdateSql* updateObject) { m_updateObject = updateObject; }
    bool updatesPending() const;
    // Runs the cached changes through the update statements as one unit: all of them or, when one fails,
    // none (the cache is kept so the user can correct and try again).
    void applyUpdates();
    void commitUpdates();  // the applied changes become the records as read; others stay pending
    void cancelUpdates();  // the cached changes are undone

    Events& events() { return m_events; }

Q_SIGNALS:
    void stateChanged();
    void dataSetChanged();        // opened, closed, rows added or removed
    void currentChanged();        // the cursor moved
    void recordChanged(int row);  // values of a record changed

private:
    friend class Field;
    friend class Database;
    struct Private;  // the rows, the cache of changes and the update plans

    // For the fields: the current record's value, its value as read (or as editing began), and a write.
    QVariant currentValue(int column) const;
    QVariant oldValue(int column) const;
    void writeField(int index, const QVariant& value);
    // For the database component going away first: the query no longer reaches it.
    void forgetDatabase() { m_database = nullptr; }

    QList<BoundValue> boundParams() const;
    void setState(DataSetState state);
    void setCurrent(int row);
    void resetEdges();
    void fire(const Event& event) {
        if (event) event(*this);
    }
    void requireActive() const;
    void requireEditing() const;
    void beginInsert(int position);
    void detachFromDatabase();

    QString m_databaseName;
    Database* m_database = nullptr;  // while open
    QStringList m_sql;
    QString m_sqlText;  // the lines joined, as every open and execSql sends them
    QList<Param> m_params;
    std::vector<std::unique_ptr<Field>> m_fields;
    std::unique_ptr<Private> d;
    int m_current = -1;
    bool m_bof = true;
    bool m_eof = true;
    DataSetState m_state = DataSetState::Inactive;
    bool m_cachedUpdates = false;
    UpdateSql* m_updateObject = nullptr;
    qint64 m_rowsAffected = 0;
    Events m_events;
};

}  // namespace db

Q_DECLARE_OPERATORS_FOR_FLAGS(db::LocateOptions)

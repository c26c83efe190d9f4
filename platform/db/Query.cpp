#include "Query.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include "Database.h"
#include "DatabaseError.h"
#include "Driver.h"
#include "FoldedName.h"
#include "RowValues.h"
#include "SqlTokenizer.h"
#include "UnitOfWork.h"

namespace db {

namespace {

const QString kApplySavepoint = QStringLiteral("apply_updates");
// Room between the places of two neighbouring records: about thirty records can be inserted one after
// another at the same spot before the places are spread out again.
constexpr qint64 kPlaceGap = qint64(1) << 32;

ParamType paramTypeOf(FieldKind kind) {
    switch (kind) {
        case FieldKind::Number:
            return ParamType::Number;
        case FieldKind::DateTime:
            return ParamType::DateTime;
        case FieldKind::LargeText:
            return ParamType::LargeText;
        case FieldKind::Binary:
            return ParamType::Binary;
        case FieldKind::Text:
            break;
    }
    return ParamType::Text;
}

// Two column names may be alike (a join of tables with the same column): the later ones get a suffix.
QString uniqueFieldName(const QString& name, const QHash<FoldedName, int>& taken) {
    QString candidate = name;
    for (int suffix = 1; taken.contains(FoldedName{candidate}); ++suffix)
        candidate = name + QLatin1Char('_') + QString::number(suffix);
    return candidate;
}

// A value locate looks for, read once rather than for every row.
struct LocateKey {
    explicit LocateKey(const QVariant& wanted)
        : value(wanted), text(variantText(wanted)), number(wanted.toDouble(&numeric)) {}
    QVariant value;
    QString text;
    bool numeric = false;
    double number;
};

bool valuesMatch(const QVariant& value, const LocateKey& wanted, LocateOptions options) {
    if (value.isNull() || wanted.value.isNull()) return value.isNull() && wanted.value.isNull();
    const Qt::CaseSensitivity cs =
        options.testFlag(LocateOption::CaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    if (options.testFlag(LocateOption::PartialKey)) return variantText(value).startsWith(wanted.text, cs);
    // A cell that holds a number compares as one (1 finds 1.0); a text is never read as a number.
    if (wanted.numeric && value.typeId() != QMetaType::QString) {
        bool numeric = false;
        const double number = value.toDouble(&numeric);
        if (numeric) return number == wanted.number;
    }
    return variantText(value).compare(wanted.text, cs) == 0;
}

}  // namespace

// What a query holds while open: its records, those deleted in the cache, the cache's pending changes and
// the update statements worked out for its fields.
struct Query::Private {
    enum class RowStatus { Unmodified, Modified, Inserted };
    // A record's place in row order, where cancelling the cache puts a deleted record back. Records are kept
    // sorted by it, so a record is found by binary search; a record added between two others takes a place
    // between theirs, and the serial tells it apart from a deleted record that held the same place.
    struct RowKey {
        qint64 place = 0;
        quint64 serial = 0;
        friend auto operator<=>(const RowKey&, const RowKey&) = default;
    };
    struct Row {
        RowValues values;
        RowValues original;  // as read from the database; :OLD_ values
        RowStatus status = RowStatus::Unmodified;
        RowKey key{};
        // What the last successful applyUpdates wrote of the record, until committed or cancelled: a pointer,
        // as only changed records ever have it.
        std::shared_ptr<const RowValues> applied{};
    };
    struct UpdatePlan {
        struct Binding {
            QString name;
            int field = 0;
            bool old = false;  // :OLD_NAME, the value as read
            ParamType type = ParamType::Unknown;
        };
        QStringList lines;
        QString statement;
        QList<Binding> bindings;
    };

    explicit Private(Query& query) : q(query) {}

    const Row* currentRecord() const;
    int rowIndexOf(const RowKey& key) const;
    // The key of a record at that place, with a serial no record has had.
    RowKey keyAt(qint64 place) { return {place, nextSerial++}; }
    RowKey keyForNewRow(int index);
    void renumberRows();
    void setStatus(Row& row, RowStatus status);
    void applyNow(UpdateSql::Kind kind, const Row& row);
    const UpdatePlan& updatePlan(UpdateSql::Kind kind);
    void runUpdate(UpdateSql::Kind kind, const Row& row);
    void setUpFields(const QList<ColumnInfo>& columns);
    void putFieldsAside();

    Query& q;
    QHash<FoldedName, int> paramIndex;
    QHash<FoldedName, int> fieldIndex;
    // The columns the fields were made for, and the fields of the query while it is closed: a query opened
    // again on the same columns (a lookup run line after line) gets them back rather than new ones.
    QList<ColumnInfo> fieldColumns;
    std::vector<std::unique_ptr<Field>> closedFields;
    std::array<UpdatePlan, 3> updatePlans;  // by UpdateSql::Kind
    QList<Row> rows;
    QList<Row> deletedRows;
    // The records in rows whose status is not Unmodified, in row order: the cache works on these only.
    std::set<RowKey> pending;
    quint64 nextSerial = 0;
    RowValues editSnapshot;
    // A record the query adds starts as this one, and the records it edits are packed one after another
    // into the blocks of its own builder: a hundred thousand new lines make no allocation each.
    RowValues emptyRecord;
    RowValues::Builder editedRecords{0};
};

Query::Query(QObject* parent) : QObject(parent), d(std::make_unique<Private>(*this)) {}

Query::~Query() {
    detachFromDatabase();
}

void Query::setDatabaseName(const QString& name) {
    if (isActive()) close();
    m_databaseName = name;
}

Database& Query::database() {
    return m_database ? *m_database : Database::named(m_databaseName);
}

void Query::setSql(const QStringList& lines) {
    m_sql = lines;
    m_sqlText = lines.join(QLatin1Char('\n'));
    QList<Param> params;
    QHash<FoldedName, int> index;
    for (const QString& name : parameterNames(sqlText())) {
        const Param* previous = findParam(name);
        index.insert(FoldedName{name}, static_cast<int>(params.size()));
        params.append(previous ? *previous : Param(name));
    }
    m_params = params;
    d->paramIndex = index;
}

void Query::addSql(const QString& line) {
    setSql(m_sql + QStringList{line});
}

Param* Query::findParam(const QString& name) {
    const int index = d->paramIndex.value(FoldedName{name}, -1);
    return index < 0 ? nullptr : &m_params[index];
}

Param& Query::paramByName(const QString& name) {
    if (Param* param = findParam(name)) return *param;
    throw DatabaseError(QStringLiteral("%1: Parameter '%2' not found").arg(objectName(), name));
}

QList<BoundValue> Query::boundParams() const {
    QList<BoundValue> bound;
    for (const Param& param : m_params)
        if (param.isBound()) bound.append(param.bound());
    return bound;
}

void Query::open() {
    if (isActive()) return;
    fire(m_events.beforeOpen);
    Database& db = database();
    ResultSet result = db.connection().execute(sqlText(), boundParams());
    m_database = &db;
    db.addDataSet(this);

    d->setUpFields(result.columns);
    // A closed query holds no records: those just read take their places in order, none of them pending.
    d->rows.reserve(result.rows.size());
    for (RowValues& values : result.rows) {
        const Private::RowKey key = d->keyAt(d->rows.size() * kPlaceGap);
        d->rows.append(Private::Row{values, std::move(values), Private::RowStatus::Unmodified, key});
    }
    m_current = d->rows.isEmpty() ? -1 : 0;
    m_bof = true;
    m_eof = d->rows.isEmpty();
    setState(DataSetState::Browse);
    Q_EMIT dataSetChanged();
    Q_EMIT currentChanged();
    fire(m_events.afterOpen);
    if (!d->rows.isEmpty()) fire(m_events.afterScroll);
}

void Query::close() {
    if (!isActive()) return;
    detachFromDatabase();
    d->rows.clear();
    d->deletedRows.clear();
    d->pending.clear();
    d->putFieldsAside();
    m_current = -1;
    m_bof = m_eof = true;
    setState(DataSetState::Inactive);
    Q_EMIT dataSetChanged();
    fire(m_events.afterClose);
}

void Query::detachFromDatabase() {
    if (m_database) m_database->removeDataSet(this);
    m_database = nullptr;
}

void Query::refresh() {
    const int row = m_current;
    close();
    open();
    if (row > 0 && !d->rows.isEmpty()) moveTo(qMin(row, recordCount() - 1));
}

void Query::execSql() {
    if (m_sql.isEmpty()) throw DatabaseError(QStringLiteral("No SQL statement available"));
    m_rowsAffected = database().connection().execute(sqlText(), boundParams()).rowsAffected;
}

int Query::recordCount() const {
    return static_cast<int>(d->rows.size());
}

QVariant Query::valueAt(int row, int column) const {
    if (row < 0 || row >= recordCount() || column < 0 || column >= fieldCount()) return {};
    return d->rows[row].values.at(column);
}

QVariant Query::currentValue(int column) const {
    const auto* record = d->currentRecord();
    return record ? record->values.at(column) : QVariant();
}

QVariant Query::oldValue(int column) const {
    if (isEditing()) return d->editSnapshot.at(column);
    const auto* record = d->currentRecord();
    return record ? record->original.at(column) : QVariant();
}

Field* Query::findField(const QString& name) const {
    if (m_fields.empty()) return nullptr;
    const int index = d->fieldIndex.value(FoldedName{name}, -1);
    return index < 0 ? nullptr : m_fields[static_cast<size_t>(index)].get();
}

Field& Query::fieldByName(const QString& name) const {
    if (Field* field = findField(name)) return *field;
    throw DatabaseError(QStringLiteral("%1: Field '%2' not found").arg(objectName(), name));
}

void Query::requireActive() const {
    if (!isActive())
        throw DatabaseError(
            QStringLiteral("%1: Cannot perform this operation on a closed dataset").arg(objectName()));
}

void Query::requireEditing() const {
    if (!isEditing())
        throw DatabaseError(QStringLiteral("%1: Dataset not in edit or insert mode").arg(objectName()));
}

void Query::setState(DataSetState state) {
    if (m_state == state) return;
    m_state = state;
    Q_EMIT stateChanged();
}

void Query::setCurrent(int row) {
    if (row == m_current) return;
    m_current = row;
    Q_EMIT currentChanged();
    fire(m_events.afterScroll);
}

// After rows came or went the cursor sits on a record, so neither edge is reached, unless none is left:
// a loop on eof() then neither stops short of the remaining rows nor runs on an empty set.
void Query::resetEdges() {
    m_bof = m_eof = d->rows.isEmpty();
}

const Query::Private::Row* Query::Private::currentRecord() const {
    return q.m_current >= 0 && q.m_current < rows.size() ? &rows[q.m_current] : nullptr;
}

void Query::checkBrowseMode() {
    if (isEditing()) post();
}

void Query::first() {
    requireActive();
    checkBrowseMode();
    setCurrent(d->rows.isEmpty() ? -1 : 0);
    m_bof = true;
    m_eof = d->rows.isEmpty();
}

void Query::last() {
    requireActive();
    checkBrowseMode();
    setCurrent(recordCount() - 1);
    m_eof = true;
    m_bof = d->rows.isEmpty();
}

void Query::next() {
    requireActive();
    checkBrowseMode();
    if (m_current + 1 < recordCount()) {
        setCurrent(m_current + 1);
        m_bof = m_eof = false;
    } else {
        m_eof = true;
    }
}

void Query::prior() {
    requireActive();
    checkBrowseMode();
    if (m_current > 0) {
        setCurrent(m_current - 1);
        m_bof = m_eof = false;
    } else {
        m_bof = true;
    }
}

void Query::moveTo(int row) {
    requireActive();
    checkBrowseMode();
    if (d->rows.isEmpty()) return;
    setCurrent(qBound(0, row, recordCount() - 1));
    m_bof = m_eof = false;
}

bool Query::locate(const QString& fieldNames, const QVariantList& values, LocateOptions options) {
    requireActive();
    checkBrowseMode();
    QList<const Field*> fields;
    for (const QString& name : fieldNames.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        fields.append(&fieldByName(name.trimmed()));
    if (fields.size() != values.size())
        throw DatabaseError(QStringLiteral("%1: Locate needs one value per field").arg(objectName()));
    const std::vector<LocateKey> keys(values.cbegin(), values.cend());
    for (int row = 0; row < recordCount(); ++row) {
        bool matches = true;
        for (int i = 0; i < fields.size() && matches; ++i)
            matches = valuesMatch(d->rows[row].values.at(fields[i]->index()), keys[i], options);
        if (matches) {
            moveTo(row);
            return true;
        }
    }
    return false;
}

void Query::edit() {
    requireActive();
    if (isEditing()) return;
    if (d->rows.isEmpty()) return append();
    if (!canModify())
        throw DatabaseError(QStringLiteral("%1: Cannot modify a read-only dataset").arg(objectName()));
    fire(m_events.beforeEdit);
    d->editSnapshot = d->rows[m_current].values;
    setState(DataSetState::Edit);
    fire(m_events.afterEdit);
}

void Query::insert() {
    beginInsert(qMax(m_current, 0));
}

void Query::append() {
    beginInsert(-1);
}

void Query::beginInsert(int position) {
    requireActive();
    checkBrowseMode();
    if (!canModify())
        throw DatabaseError(QStringLiteral("%1: Cannot modify a read-only dataset").arg(objectName()));
    fire(m_events.beforeInsert);
    if (d->emptyRecord.size() != fieldCount()) d->emptyRecord = RowValues(fieldCount());
    const RowValues& empty = d->emptyRecord;
    const int row = position < 0 ? recordCount() : position;
    d->rows.insert(row, Private::Row{empty, empty, Private::RowStatus::Unmodified, d->keyForNewRow(row)});
    d->setStatus(d->rows[row], Private::RowStatus::Inserted);
    d->editSnapshot = empty;
    m_current = row;
    m_bof = m_eof = false;
    setState(DataSetState::Insert);
    Q_EMIT dataSetChanged();
    Q_EMIT currentChanged();
    fire(m_events.onNewRecord);
    fire(m_events.afterInsert);
    fire(m_events.afterScroll);
}

void Query::writeField(int index, const QVariant& value) {
    requireEditing();
    Field& target = field(index);
    if (target.isReadOnly())
        throw DatabaseError(QStringLiteral("Field '%1' cannot be modified").arg(target.fieldName()));
    d->rows[m_current].values.set(index, value);
    target.m_modified = true;
    Q_EMIT recordChanged(m_current);
}

void Query::post() {
    if (!isEditing()) return;
    fire(m_events.beforePost);
    Private::Row& row = d->rows[m_current];
    row.values.squeeze(d->editedRecords);
    const bool inserting = m_state == DataSetState::Insert;
    if (m_cachedUpdates) {
        if (!inserting && row.status == Private::RowStatus::Unmodified && row.values != d->editSnapshot)
            d->setStatus(row, Private::RowStatus::Modified);
    } else {
        d->applyNow(inserting ? UpdateSql::Kind::Insert : UpdateSql::Kind::Modify, row);
        row.original = row.values;
        d->setStatus(row, Private::RowStatus::Unmodified);
    }
    for (const auto& field : m_fields) field->m_modified = false;
    setState(DataSetState::Browse);
    Q_EMIT recordChanged(m_current);
    fire(m_events.afterPost);
}

void Query::cancel() {
    if (!isEditing()) return;
    const bool inserting = m_state == DataSetState::Insert;
    if (inserting) {
        d->pending.erase(d->rows[m_current].key);
        d->rows.removeAt(m_current);
        m_current = qMin(m_current, recordCount() - 1);
        resetEdges();
        Q_EMIT dataSetChanged();
    } else {
        d->rows[m_current].values = d->editSnapshot;
        Q_EMIT recordChanged(m_current);
    }
    for (const auto& field : m_fields) field->m_modified = false;
    setState(DataSetState::Browse);
    Q_EMIT currentChanged();
    fire(m_events.afterCancel);
    if (inserting) fire(m_events.afterScroll);  // the new record is gone: another one, or none, is current
}

void Query::deleteRecord() {
    requireActive();
    if (m_state == DataSetState::Insert) return cancel();
    if (d->rows.isEmpty())
        throw DatabaseError(
            QStringLiteral("%1: Cannot perform this operation on an empty dataset").arg(objectName()));
    checkBrowseMode();
    if (!canModify())
        throw DatabaseError(QStringLiteral("%1: Cannot modify a read-only dataset").arg(objectName()));
    fire(m_events.beforeDelete);
    Private::Row row = d->rows[m_current];
    row.applied.reset();  // the deletion itself is still to be applied, also for a row applied as changed
    if (!m_cachedUpdates)
        d->applyNow(UpdateSql::Kind::Delete, row);
    else if (row.status != Private::RowStatus::Inserted)
        d->deletedRows.append(row);
    d->pending.erase(row.key);
    d->rows.removeAt(m_current);
    m_current = qMin(m_current, recordCount() - 1);
    resetEdges();
    Q_EMIT dataSetChanged();
    Q_EMIT currentChanged();
    fire(m_events.afterDelete);
    fire(m_events.afterScroll);  // also when none is left: the screen's buttons follow the empty list
}

void Query::Private::applyNow(UpdateSql::Kind kind, const Row& row) {
    if (!q.m_updateObject)
        throw DatabaseError(QStringLiteral("%1: Cannot modify a read-only dataset").arg(q.objectName()));
    runUpdate(kind, row);
}

// The statement of that kind with each of its parameters tied to a field, worked out once for as long as
// the statement's lines and the query's fields stay the same: the cache runs it for every changed record.
const Query::Private::UpdatePlan& Query::Private::updatePlan(UpdateSql::Kind kind) {
    UpdatePlan& plan = updatePlans[static_cast<size_t>(kind)];
    const QStringList& lines = q.m_updateObject->sql(kind);
    if (plan.lines == lines && !plan.statement.isNull()) return plan;
    QString statement = lines.join(QLatin1Char('\n'));
    if (statement.trimmed().isEmpty()) throw DatabaseError(QStringLiteral("No SQL statement available"));
    static const QString kOldPrefix = QStringLiteral("OLD_");
    QList<UpdatePlan::Binding> bindings;
    for (const QString& name : parameterNames(statement)) {
        const bool old = name.startsWith(kOldPrefix, Qt::CaseInsensitive);
        const Field& source = q.fieldByName(old ? name.mid(kOldPrefix.size()) : name);
        bindings.append({name, source.index(), old, paramTypeOf(source.kind())});
    }
    plan = UpdatePlan{lines, std::move(statement), std::move(bindings)};
    return plan;
}

void Query::Private::runUpdate(UpdateSql::Kind kind, const Row& row) {
    const UpdatePlan& plan = updatePlan(kind);
    QList<BoundValue> values;
    values.reserve(plan.bindings.size());
    for (const UpdatePlan::Binding& binding : plan.bindings)
        values.append(
            (binding.old ? row.original : row.values).boundAt(binding.field, binding.name, binding.type));
    // A row that is no longer there (deleted or changed by someone else) must not pass for saved.
    q.database().connection().applyRowChange(plan.statement, values, QStringLiteral("Update failed"));
}

bool Query::updatesPending() const {
    return !d->deletedRows.isEmpty() || !d->pending.empty();
}

void Query::applyUpdates() {
    requireActive();
    checkBrowseMode();
    if (!updatesPending()) return;
    if (!m_updateObject)
        throw DatabaseError(QStringLiteral("%1: Cannot modify a read-only dataset").arg(objectName()));
    // One statement is all or nothing by itself; several are one unit, undone together when one fails.
    const bool several = d->deletedRows.size() + static_cast<qsizetype>(d->pending.size()) > 1;
    std::optional<UnitOfWork> unit;
    if (several) unit.emplace(database().connection(), kApplySavepoint);
    for (const Private::Row& row : std::as_const(d->deletedRows)) d->runUpdate(UpdateSql::Kind::Delete, row);
    for (const Private::RowKey& key : d->pending) {
        const Private::Row& row = d->rows.at(d->rowIndexOf(key));
        d->runUpdate(
            row.status == Private::RowStatus::Inserted ? UpdateSql::Kind::Insert : UpdateSql::Kind::Modify,
            row);
    }
    if (unit) unit->commit();
    for (Private::Row& row : d->deletedRows) row.applied = std::make_shared<const RowValues>(row.values);
    for (const Private::RowKey& key : d->pending) {
        Private::Row& row = d->rows[d->rowIndexOf(key)];
        row.applied = std::make_shared<const RowValues>(row.values);
    }
}

void Query::commitUpdates() {
    // Only what the last applyUpdates wrote is in the database: a change never applied, or made since,
    // stays in the cache rather than pass for saved.
    for (auto it = d->pending.begin(); it != d->pending.end();) {
        Private::Row& row = d->rows[d->rowIndexOf(*it)];
        ++it;  // the status change below may take the record out of the pending set
        if (!row.applied) continue;
        row.original = *std::exchange(row.applied, nullptr);
        d->setStatus(
            row, row.values == row.original ? Private::RowStatus::Unmodified : Private::RowStatus::Modified);
    }
    d->deletedRows.removeIf([](const Private::Row& row) { return row.applied != nullptr; });
}

void Query::cancelUpdates() {
    cancel();
    // Every record as read goes back to its place with its values as read, deleted ones (changed before
    // they were deleted, perhaps) included; records added in the cache go.
    const auto restore = [](Private::Row& row) {
        row.values = row.original;
        row.status = Private::RowStatus::Unmodified;
        row.applied.reset();
    };
    for (auto key = d->pending.crbegin(); key != d->pending.crend(); ++key) {
        const int index = d->rowIndexOf(*key);
        if (d->rows[index].status == Private::RowStatus::Inserted)
            d->rows.removeAt(index);
        else
            restore(d->rows[index]);
    }
    d->pending.clear();
    for (Private::Row& row : d->deletedRows) {
        restore(row);
        const auto place = std::lower_bound(
            d->rows.begin(), d->rows.end(), row.key,
            [](const Private::Row& held, const Private::RowKey& key) { return held.key < key; });
        d->rows.insert(place, std::move(row));
    }
    d->deletedRows.clear();
    m_current = qMin(qMax(m_current, 0), recordCount() - 1);
    resetEdges();
    Q_EMIT dataSetChanged();
    Q_EMIT currentChanged();
}

void Query::Private::setUpFields(const QList<ColumnInfo>& columns) {
    const bool sameColumns = !closedFields.empty() &&
                             std::equal(columns.cbegin(), columns.cend(), fieldColumns.cbegin(),
                                        fieldColumns.cend(), [](const ColumnInfo& a, const ColumnInfo& b) {
                                            return a.kind == b.kind && a.name == b.name;
                                        });
    if (sameColumns) {
        // As new: what a screen set on them belongs to the last opening.
        for (const auto& field : closedFields) {
            field->m_displayLabel.clear();
            field->m_readOnly = false;
            field->m_visible = true;
            field->m_modified = false;
        }
        q.m_fields = std::move(closedFields);
        return;
    }
    closedFields.clear();
    fieldIndex.clear();
    updatePlans = {};  // they name fields by index
    for (const ColumnInfo& column : columns) {
        const int index = static_cast<int>(q.m_fields.size());
        QString name = uniqueFieldName(column.name, fieldIndex);
        fieldIndex.insert(FoldedName{name}, index);
        q.m_fields.push_back(std::make_unique<Field>(q, index, std::move(name), column.kind));
    }
    fieldColumns = columns;
}

// A closed query has no fields to find; its own stay aside, with their names' index, for its next opening.
void Query::Private::putFieldsAside() {
    closedFields = std::move(q.m_fields);
    q.m_fields.clear();
}

int Query::Private::rowIndexOf(const RowKey& key) const {
    const auto found =
        std::lower_bound(rows.cbegin(), rows.cend(), key,
                         [](const Row& row, const RowKey& wanted) { return row.key < wanted; });
    Q_ASSERT(found != rows.cend() && found->key == key);
    return static_cast<int>(found - rows.cbegin());
}

// The place for a record about to go before d->rows[index] (or after the last one): halfway between its
// neighbours, spreading every place out again when there is no room left between them.
Query::Private::RowKey Query::Private::keyForNewRow(int index) {
    const auto placeBetween = [this, index]() -> std::optional<qint64> {
        const bool hasBefore = index > 0, hasAfter = index < q.recordCount();
        if (!hasBefore && !hasAfter) return 0;
        if (!hasAfter) return rows[index - 1].key.place + kPlaceGap;
        if (!hasBefore) return rows[index].key.place - kPlaceGap;
        const qint64 before = rows[index - 1].key.place, after = rows[index].key.place;
        if (after - before < 2) return std::nullopt;
        return before + (after - before) / 2;
    };
    std::optional<qint64> place = placeBetween();
    if (!place) {
        renumberRows();
        place = placeBetween();
    }
    return keyAt(*place);
}

// Gives the records, deleted ones among them, places evenly spread in their present order.
void Query::Private::renumberRows() {
    QList<Row*> all;
    all.reserve(rows.size() + deletedRows.size());
    for (Row& row : rows) all.append(&row);
    for (Row& row : deletedRows) all.append(&row);
    std::stable_sort(all.begin(), all.end(), [](const Row* a, const Row* b) { return a->key < b->key; });
    for (qsizetype i = 0; i < all.size(); ++i) all[i]->key = keyAt(i * kPlaceGap);
    pending.clear();
    for (const Row& row : std::as_const(rows))
        if (row.status != RowStatus::Unmodified) pending.insert(row.key);
}

void Query::Private::setStatus(Row& row, RowStatus status) {
    row.status = status;
    if (status == RowStatus::Unmodified)
        pending.erase(row.key);
    else
        pending.insert(row.key);
}

}  // namespace db

#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "DbExport.h"
#include "Query.h"

namespace db {

// Links data-aware controls to a query: they follow the query through it, and it tells of state changes.
class NUBRA_DB_EXPORT DataSource : public QObject {
    Q_OBJECT
public:
    explicit DataSource(QObject* parent = nullptr) : QObject(parent) {}

    Query* dataSet() const { return m_dataSet; }
    // Linked controls are told of the new data set as of one that opened; the state handler runs when the
    // state differs from the previous data set's.
    void setDataSet(Query* query);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    DataSetState state() const { return m_dataSet ? m_dataSet->state() : DataSetState::Inactive; }

    // While held, the linked controls are not told of rows added, changed or moved (a long run adding rows
    // one by one would otherwise have them re-read the whole data set each time); state changes still
    // reach them. catchUpControls() has them re-read the data set now, releaseControls() at the last
    // release. Holds nest.
    void holdControls() { ++m_holds; }
    void releaseControls();
    void catchUpControls() { Q_EMIT dataSetChanged(); }
    bool controlsHeld() const { return m_holds > 0; }

    // The screen's handler of the data set's state changes.
    void setOnStateChange(std::function<void(DataSource&)> handler) { m_onStateChange = std::move(handler); }

Q_SIGNALS:
    void stateChanged();
    void dataSetChanged();
    void currentChanged();
    void recordChanged(int row);

private:
    void announceState();
    void forward(void (DataSource::*signal)());

    QPointer<Query> m_dataSet;
    bool m_enabled = true;
    int m_holds = 0;
    std::function<void(DataSource&)> m_onStateChange;
    QList<QMetaObject::Connection> m_connections;
};

}  // namespace db

/*
 * Links a DataSource to one Query by keeping the list of its signal connections and relaying the
 * query's signals as its own. While controls are held, data-set, current and record signals are
 * dropped, but state changes always pass through announceState, which runs the screen's handler
 * before emitting stateChanged. The last releaseControls makes up for dropped signals with one
 * dataSetChanged.
 */
#include "DataSource.h"

namespace db {

void DataSource::setDataSet(Query* query) {
    // Taken before the switch so the handler runs only on a real change: replacing an inactive
    // query with none gives Inactive both times and announces nothing.
    const DataSetState previous = state();
    // The old query's connections go first, so its signals no longer reach this source.
    for (const auto& connection : std::as_const(m_connections)) disconnect(connection);
    m_connections.clear();
    m_dataSet = query;
    if (query) {
        m_connections = {
            connect(query, &Query::stateChanged, this, &DataSource::announceState),
            connect(query, &Query::dataSetChanged, this, [this] { forward(&DataSource::dataSetChanged); }),
            connect(query, &Query::currentChanged, this, [this] { forward(&DataSource::currentChanged); }),
            connect(query, &Query::recordChanged, this,
                    [this](int row) {
                        // Dropped while held; the dataSetChanged at the last release stands in for
                        // them.
                        if (!controlsHeld()) Q_EMIT recordChanged(row);
                    }),
        };
    }
    // The controls now show another data set, or none: its records, its fields, its state.
    Q_EMIT dataSetChanged();
    if (state() != previous) announceState();
}

void DataSource::releaseControls() {
    // The count check keeps an unmatched release from going below zero; with two holds, the first
    // release leaves one and emits nothing.
    if (m_holds > 0 && --m_holds == 0) Q_EMIT dataSetChanged();
}

void DataSource::forward(void (DataSource::*signal)()) {
    if (!controlsHeld()) (this->*signal)();
}

void DataSource::announceState() {
    if (m_onStateChange) m_onStateChange(*this);
    Q_EMIT stateChanged();
}

}  // namespace db

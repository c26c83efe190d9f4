#include "DataSource.h"

namespace db {

void DataSource::setDataSet(Query* query) {
    for (const auto& connection : std::as_const(m_connections)) disconnect(connection);
    m_connections.clear();
    m_dataSet = query;
    if (!query) return;
    m_connections = {
        connect(query, &Query::stateChanged, this,
                [this] {
                    if (m_onStateChange) m_onStateChange(*this);
                    Q_EMIT stateChanged();
                }),
        connect(query, &Query::dataSetChanged, this, &DataSource::dataSetChanged),
        connect(query, &Query::currentChanged, this, &DataSource::currentChanged),
        connect(query, &Query::recordChanged, this, &DataSource::recordChanged),
    };
}

}  // namespace db

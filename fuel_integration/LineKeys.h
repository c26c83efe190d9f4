#pragma once

#include <QList>

namespace epta {

// The keys of the lines an import appends, taken from their sequence a hundred at a time: on a server each
// line's key would otherwise cost a round trip of its own. Keys an import leaves unused are skipped, as a
// sequence's cached values are when a session ends.
class LineKeys {
public:
    double next();

private:
    QList<double> m_reserved;
    qsizetype m_next = 0;
};

}  // namespace epta

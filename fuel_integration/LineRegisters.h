#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QVariant>
#include <utility>

namespace db {
class Database;
}

namespace epta {

// The registers a run checks every line against, read once as the run starts: the plate parameters by plate
// and product, and the active employees. A run of many lines then asks the database nothing per line for
// them, which on a server saves two round trips a line. A register another workstation changes during the
// run counts from the next run.
class LineRegisters {
public:
    struct PlateParameter {
        bool needsCostObject = false;  // the plate's account keeps its costs by cost object
        QVariant costObject;
    };

    static LineRegisters read(const db::Database& database);

    // The first parameter of the plate (written without blanks) for the product, or none.
    const PlateParameter* plateParameter(const QString& plate, const QString& product) const;
    // Whether the code, a number's text, names an active employee; a text that is no number names none.
    bool isActiveEmployee(const QString& code) const;

private:
    QHash<std::pair<QString, QString>, PlateParameter> m_plateParameters;
    QSet<double> m_activeEmployees;
};

}  // namespace epta

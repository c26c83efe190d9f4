/*
 * Reads the plate parameters and the active employees into hash tables, and answers every later
 * lookup from memory. read runs the two queries in turn; plateParameter and isActiveEmployee never
 * touch the database.
 */
#include "LineRegisters.h"

#include "EptaStatements.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"

namespace epta {

namespace {

void openQuery(db::Query& query, const QString& databaseName, const QStringList& sql) {
    query.setDatabaseName(databaseName);
    query.setSql(sql);
    query.open();
}

}  // namespace

LineRegisters LineRegisters::read(const db::Database& database) {
    const QString databaseName = database.databaseName();
    LineRegisters registers;
    db::Query plates;
    openQuery(plates, databaseName, sql::parametrosDasPlacas());
    for (plates.first(); !plates.eof(); plates.next()) {
        // In the parameters' order, so the first of a plate and product is the one kept.
        const std::pair key(plates.field(0).asString(), plates.field(1).asString());
        // A later row for the same plate and product is ignored, so duplicates keep the first.
        if (!registers.m_plateParameters.contains(key))
            registers.m_plateParameters.insert(key,
                                               {plates.field(2).asFloat() == 1, plates.field(3).value()});
    }
    db::Query employees;
    openQuery(employees, databaseName, sql::funcionariosAtivos());
    for (employees.first(); !employees.eof(); employees.next())
        registers.m_activeEmployees.insert(employees.field(0).asFloat());
    return registers;
}

const LineRegisters::PlateParameter* LineRegisters::plateParameter(const QString& plate,
                                                                   const QString& product) const {
    const auto found = m_plateParameters.constFind(std::pair(plate, product));
    // The pointer points into the hash and stays valid as long as this object lives.
    return found == m_plateParameters.constEnd() ? nullptr : &*found;
}

bool LineRegisters::isActiveEmployee(const QString& code) const {
    bool isNumber = false;
    // Blanks around the code are trimmed; an empty or non-numeric text leaves isNumber false.
    const double number = code.trimmed().toDouble(&isNumber);
    return isNumber && m_activeEmployees.contains(number);
}

}  // namespace epta

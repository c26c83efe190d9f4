// Every way a value reaches the ERP database converts it alike: a parameter of the library's statement, an
// argument a stored routine keeps and writes with a statement of its own, a stored routine's result and a
// built-in's result. As in the ERP's database, an empty text is null on every one of them: stored as null,
// found by IS NULL, read as null.

#include <gtest/gtest.h>

#include <functional>

#include "ErpTestDatabase.h"

namespace {

// The value as the text of an SQL literal, so that it reaches a routine or a built-in as itself (a bound
// empty text would already be null before it got there).
QString literal(const QVariant& value) {
    if (value.isNull()) return QStringLiteral("NULL");
    if (value.typeId() != QMetaType::QString) return value.toString();
    return u'\'' + value.toString().replace(u'\'', QStringLiteral("''")) + u'\'';
}

class ValueConversion : public ::testing::Test {
protected:
    static constexpr const char* kTable = "NUBRA_FIS.INCONSISTENCIA_CONTABILIZACAO";

    // A path writes one value into a column of the session's inconsistency table.
    using Path = std::function<void(db::DriverConnection&, const QString& column, const QVariant& value)>;

    static void throughAParameter(db::DriverConnection& on, const QString& column, const QVariant& value) {
        query(on, QStringLiteral("INSERT INTO %1 (%2) VALUES (:VALOR)").arg(kTable, column),
              {{QStringLiteral("VALOR"), value, db::ParamType::Unknown}});
    }
    // ADICIONA_INCONSISTENCIA keeps its arguments; GRAVA_INCONSISTENCIA binds them to its own statement.
    static void throughARoutinesOwnStatement(db::DriverConnection& on, const QString& column,
                                             const QVariant& value) {
        QStringList arguments(6, QStringLiteral("NULL"));
        arguments[column == QLatin1String("CHAVE") ? 2 : 5] = literal(value);
        query(on, QStringLiteral("BEGIN NUBRA_FIS.PKG_INCONSISTENCIA_CONTABIL.ADICIONA_INCONSISTENCIA(%1); "
                                 "NUBRA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA; "
                                 "NUBRA_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA; END;")
                      .arg(arguments.join(QStringLiteral(", "))));
    }
    static void throughARoutinesResult(db::DriverConnection& on, const QString& column,
                                       const QVariant& value) {
        query(on, QStringLiteral("INSERT INTO %1 (%2) SELECT NUBRA.PKG_ERRO.MENSAGEM_ERRO(%3) FROM DUAL")
                      .arg(kTable, column, literal(value)));
    }
    static void throughABuiltinsText(db::DriverConnection& on, const QString& column, const QVariant& value) {
        query(on, QStringLiteral("INSERT INTO %1 (%2) SELECT SUBSTR(%3, 1) FROM DUAL")
                      .arg(kTable, column, literal(value)));
    }
    static void throughABuiltinsChoice(db::DriverConnection& on, const QString& column,
                                       const QVariant& value) {
        query(on, QStringLiteral("INSERT INTO %1 (%2) SELECT NVL(%3, NULL) FROM DUAL")
                      .arg(kTable, column, literal(value)));
    }

    ErpTestDatabase database;
    std::unique_ptr<db::DriverConnection> connection = database.connect();
};

}  // namespace

TEST_F(ValueConversion, EveryPathStoresAndReadsTheSameValue) {
    const struct {
        const char* path;
        Path write;
    } paths[] = {
        {"a parameter of the library's statement", throughAParameter},
        {"an argument a routine writes with its own statement", throughARoutinesOwnStatement},
        {"a routine's result", throughARoutinesResult},
        {"a built-in's text", throughABuiltinsText},
        {"a built-in's choice of argument", throughABuiltinsChoice},
    };
    const struct {
        const char* value;
        const char* column;
        QVariant written;
        QVariant read;
    } values[] = {
        {"an empty text", "DESCRICAO_ERRO", QString(""), QVariant()},
        {"a text", "DESCRICAO_ERRO", QStringLiteral("Conta d'água sem saldo"),
         QStringLiteral("Conta d'água sem saldo")},
        {"a blank", "DESCRICAO_ERRO", QStringLiteral(" "), QStringLiteral(" ")},
        {"characters of one to four bytes", "DESCRICAO_ERRO", QStringLiteral("a é € 😀"),
         QStringLiteral("a é € 😀")},
        {"half a character at the end", "DESCRICAO_ERRO", QStringLiteral("fim") + QChar(0xD83D),
         QStringLiteral("fim\uFFFD")},
        {"null", "DESCRICAO_ERRO", QVariant(), QVariant()},
        {"a whole number", "CHAVE", qlonglong(42), qlonglong(42)},
        {"a fraction", "CHAVE", 2.5, 2.5},
    };
    for (const auto& path : paths) {
        for (const auto& value : values) {
            SCOPED_TRACE(std::string(value.value) + " through " + path.path);
            const QString column = QLatin1String(value.column);
            query(*connection, QStringLiteral("DELETE FROM %1").arg(kTable));
            path.write(*connection, column, value.written);
            const db::ResultSet stored =
                query(*connection,
                      QStringLiteral("SELECT %2, CASE WHEN %2 IS NULL THEN 1 ELSE 0 END SEM_VALOR FROM %1")
                          .arg(kTable, column));
            ASSERT_EQ(stored.rows.size(), 1);
            EXPECT_EQ(stored.rows.first()[0], value.read);
            EXPECT_EQ(stored.rows.first()[1].toInt(), value.read.isNull() ? 1 : 0)
                << "as the database sees it";
        }
    }
}

// NUBRA_FRO.PKG_IMPORTACAO_DADOS_EPTA: turns the lines of an imported supply file into stock requisitions
// (one requisition with one item per line) and cancels them again.
//
// Both procedures are all-or-nothing on their own: any refusal undoes what they wrote before it is raised,
// even when the caller's transaction goes on and commits. Neither changes the import's situation; the screen
// does that after a successful call. Processing refuses lines that already carry a requisition and undo
// refuses lines that carry none, so a retried call never books a supply twice or cancels what was not booked.

#include <QDateTime>
#include <QRegularExpression>
#include <optional>

#include "Routine.h"
#include "RoutineTransactions.h"
#include "SqlStatement.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/DayNumber.h"

namespace erp {

namespace {

// Names the four known situation codes for messages. Any other code is shown as it stands.
QString situationName(const QString& code) {
    if (code == QLatin1String("P")) return QStringLiteral("Pendente");
    if (code == QLatin1String("I")) return QStringLiteral("Importado");
    if (code == QLatin1String("R")) return QStringLiteral("Processado");
    if (code == QLatin1String("C")) return QStringLiteral("Cancelado");
    return code;
}

struct Header {
    QVariant id;
    QVariant companyCode;
};

// The import, refused unless it is in the one situation the operation starts from.
Header importInSituation(RoutineCall& call, const QString& expected, const QString& operation) {
    // The routine's only argument is the import's id. A null id is refused before any query.
    const QVariant id = call.arguments[0];
    if (id.isNull()) raiseApplicationError(QStringLiteral("Importação não informada."));
    SqlStatement header(
        call.connection,
        QStringLiteral("SELECT CODIGO_EMPRESA, SITUACAO FROM \"NUBRA_FRO.IMPORTACAO_DADOS_EPTA\" "
                       "WHERE ID_IMPORTACAO_DADOS_EPTA = ?"),
        {id});
    if (!header.next())
        raiseApplicationError(QStringLiteral("Importação %1 não encontrada.").arg(id.toString()));
    const QString situation = header.value(1).toString();
    if (situation != expected)
        raiseApplicationError(
            QStringLiteral("A importação %1 não pode ser %2: sua situação é %3 e deveria ser %4.")
                .arg(id.toString(), operation, situationName(situation), situationName(expected)));
    // The company code is column 0 of the header row; every requisition of the import is booked
    // under it.
    return {id, header.value(0)};
}

struct Line {
    QVariant id;
    int position = 0;  // 1 for the first line of the file
    QString plate;     // characters 4 to 10 of the vehicle identification, without spaces
    QString product;
    QString quantity;
    QVariant date;
    QVariant requisitionYear;
    QVariant requisitionNumber;
    QString validationMessage;

    // A null or zero number both mean "no requisition", so a line whose number was set to 0 is
    // treated as unbooked.
    bool hasRequisition() const { return !requisitionNumber.isNull() && requisitionNumber.toDouble() != 0; }
    // Year and number joined by a slash, used only in refusal messages.
    QString requisition() const {
        return requisitionYear.toString() + QLatin1Char('/') + requisitionNumber.toString();
    }
};

// Lines come in id order, and each line's position counts from 1 in that order.
QList<Line> linesOf(RoutineCall& call, const QVariant& importId) {
    SqlStatement query(
        call.connection,
        QStringLiteral("SELECT ID_IMPORTACAO_DADOS_EPTA_ITEM, IDENTIFICACAO_VEICULO, "
                       "IDENTIFICADOR_PRODUTO, QUANTIDADE, DATA_ABASTECIMENTO, ANO_REQUISICAO, "
                       "NUMERO_REQUISICAO, MENSAGEM_ERRO "
                       "FROM \"NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM\" "
                       "WHERE ID_IMPORTACAO_DADOS_EPTA = ? ORDER BY ID_IMPORTACAO_DADOS_EPTA_ITEM"),
        {importId});
    QList<Line> lines;
    while (query.next()) {
        Line line;
        line.id = query.value(0);
        line.position = int(lines.size()) + 1;
        // mid(3, 7) takes the 4th to 10th characters: "V01ABC 123X" gives "ABC 123", then
        // "ABC123". A shorter text gives fewer characters.
        line.plate = query.value(1).toString().mid(3, 7).remove(QLatin1Char(' '));
        line.product = query.value(2).toString();
        line.quantity = query.value(3).toString();
        line.date = query.value(4);
        line.requisitionYear = query.value(5);
        line.requisitionNumber = query.value(6);
        // Trimmed so that a message of blanks counts as no validation error.
        line.validationMessage = query.value(7).toString().trimmed();
        lines.append(line);
    }
    return lines;
}

// Puts the line's position and plate in front of the reason, as in "Linha 3 (placa ABC123): ...",
// and raises it as an application error.
[[noreturn]] void refuseLine(const Line& line, const QString& reason) {
    raiseApplicationError(
        QStringLiteral("Linha %1 (placa %2): %3").arg(line.position).arg(line.plate, reason));
}

// A quantity as EPTA writes it: digits with an optional decimal comma or point, blanks around ignored.
std::optional<double> quantityOf(const QString& text) {
    // Anchored, so "12", "12,5" and " 3.75 " pass, while "1.", ".5", "-2" and "1.234,5" fail.
    static const QRegularExpression number(QStringLiteral("^\\d+([.,]\\d+)?$"));
    const QString trimmed = text.trimmed();
    if (!number.match(trimmed).hasMatch()) return std::nullopt;
    const double value = QString(trimmed).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    if (value <= 0) return std::nullopt;
    return value;
}

// Reads the first parameter row by id. The LEFT JOIN tells an unset movement type (column 0 null)
// from one that is not registered (column 1 null).
QVariant requisitionMovementType(RoutineCall& call) {
    SqlStatement parameters(
        call.connection, QStringLiteral("SELECT P.CODIGO_TIPO_MOVIMENTACAO_REQ, T.CODIGO_TIPO_MOVIMENTACAO "
                                        "FROM \"NUBRA_FRO.PARAMETRO_EPTA\" P "
                                        "LEFT JOIN \"NUBRA_MAT.TIPO_MOVIMENTACAO\" T "
                                        "ON T.CODIGO_TIPO_MOVIMENTACAO = P.CODIGO_TIPO_MOVIMENTACAO_REQ "
                                        "ORDER BY P.ID_PARAMETRO_EPTA LIMIT 1"));
    // No parameter row and a row with no type give the same refusal.
    if (!parameters.next() || parameters.value(0).isNull())
        raiseApplicationError(QStringLiteral(
            "Tipo de movimentação das requisições não informado nos parâmetros da integração."));
    if (parameters.value(1).isNull())
        raiseApplicationError(
            QStringLiteral("O tipo de movimentação %1 dos parâmetros da integração não está cadastrado.")
                .arg(parameters.value(0).toString()));
    return parameters.value(1);
}

// What one line books: the plate parameter of its plate and product.
struct Booking {
    // Material, account, cost object and vehicle all come from the plate parameter row.
    QVariant material;
    QVariant account;
    QVariant costObject;
    QVariant vehicle;  // the target vehicle, else the plate's own
    double quantity = 0;
};

// Checks in a fixed order: already booked, validation errors, product mapping, plate parameter,
// cost object, quantity, date. The first failing check refuses the line before anything is written
// for it.
Booking bookingOf(StatementCache& statements, const Line& line) {
    if (line.hasRequisition())
        refuseLine(line, QStringLiteral("já possui a requisição %1; a importação não é processada de novo.")
                             .arg(line.requisition()));
    if (!line.validationMessage.isEmpty())
        refuseLine(line,
                   QStringLiteral("possui erros de validação; valide a importação antes de processá-la."));

    SqlStatement& mapping =
        statements(QStringLiteral("SELECT CODIGO_MATERIAL_PARA FROM \"NUBRA_FRO.MATERIAL_DE_PARA_EPTA\" "
                                  "WHERE CODIGO_MATERIAL_DE = ? ORDER BY ID_MATERIAL_DE_PARA_EPTA LIMIT 1"),
                   {line.product});
    // A product with no mapping row and one whose target is null get different messages.
    if (!mapping.next())
        refuseLine(line,
                   QStringLiteral("o produto %1 não possui Material De configurado.").arg(line.product));
    if (mapping.value(0).isNull())
        refuseLine(line,
                   QStringLiteral("o produto %1 não possui Material Para configurado.").arg(line.product));

    SqlStatement& parameter =
        statements(QStringLiteral("SELECT CODIGO_MATERIAL_PARA, CODIGO_CONTA_CONTABIL, POSSUI_CENTRO_CUSTO, "
                                  "NULLIF(CODIGO_OBJETO_CUSTO, 0), "
                                  "COALESCE(NULLIF(CODIGO_EQUIPAMENTO_PARA, 0), "
                                  "NULLIF(CODIGO_EQUIPAMENTO, 0)) "
                                  "FROM \"NUBRA_FRO.V_MATERIAL_DE_PARA_EPTA_PLACA\" "
                                  "WHERE PLACA_SEM_ESPACO = ? AND CODIGO_MATERIAL_DE = ? "
                                  "ORDER BY ID_PARAMETRO_PLACA_EPTA LIMIT 1"),
                   {line.plate, line.product});
    if (!parameter.next())
        refuseLine(line,
                   QStringLiteral("a placa e o produto %1 não estão parametrizados.").arg(line.product));
    // The view's fifth column already prefers the target equipment over the plate's own. NULLIF
    // turns a 0 code into none.
    Booking booking{parameter.value(0), parameter.value(1), parameter.value(3), parameter.value(4)};
    // POSSUI_CENTRO_CUSTO 1 demands a cost object. A 0 code was made null by NULLIF, so it is
    // refused too.
    if (parameter.value(2).toInt() == 1 && booking.costObject.isNull())
        refuseLine(line, QStringLiteral(
                             "a conta contábil da placa exige um objeto de custo, que não foi informado."));

    const std::optional<double> quantity = quantityOf(line.quantity);
    if (!quantity)
        refuseLine(line, QStringLiteral("a quantidade \"%1\" não é um número maior que zero.")
                             .arg(line.quantity.trimmed()));
    booking.quantity = *quantity;
    if (line.date.isNull()) refuseLine(line, QStringLiteral("a data do abastecimento não foi informada."));
    return booking;
}

void bookLine(StatementCache& statements, const QString& user, const Header& header,
              const QVariant& movementType, const Line& line, const Booking& booking) {
    // The inclusion time is now, while the requisition's year comes from the supply date.
    const double now = db::toDayNumber(QDateTime::currentDateTime());
    const int year = db::fromDayNumber(line.date.toDouble()).date().year();
    // The next number within that year: with 7 and 12 already booked, the next is 13, and the
    // first of a year gets 1.
    const QVariant number =
        statements(QStringLiteral("SELECT COALESCE(MAX(NUMERO_REQUISICAO), 0) + 1 "
                                  "FROM \"NUBRA_MAT.REQUISICAO\" WHERE ANO_REQUISICAO = ?"),
                   {year})
            .firstValue();
    // Booked as situation 'A' with origin 'EPTA', linked back to the import line by its id.
    statements(QStringLiteral("INSERT INTO \"NUBRA_MAT.REQUISICAO\" (ANO_REQUISICAO, NUMERO_REQUISICAO, "
                              "CODIGO_EMPRESA, CODIGO_TIPO_MOVIMENTACAO, DATA_REQUISICAO, SITUACAO, ORIGEM, "
                              "ID_IMPORTACAO_DADOS_EPTA_ITEM, USUARIO_INCLUSAO, DATA_INCLUSAO) "
                              "VALUES (?, ?, ?, ?, ?, 'A', 'EPTA', ?, ?, ?)"),
               {year, number, header.companyCode, movementType, line.date, line.id, user, now})
        .runToEnd();
    // Each requisition gets exactly one item, at sequence 1.
    statements(
        QStringLiteral("INSERT INTO \"NUBRA_MAT.REQUISICAO_ITEM\" (ANO_REQUISICAO, NUMERO_REQUISICAO, "
                       "SEQUENCIA, CODIGO_MATERIAL, QUANTIDADE, CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO, "
                       "CODIGO_EQUIPAMENTO) VALUES (?, ?, 1, ?, ?, ?, ?, ?)"),
        {year, number, booking.material, booking.quantity, booking.account, booking.costObject,
         booking.vehicle})
        .runToEnd();
    // Writing the year and number onto the line is what lets a retry refuse it and an undo find
    // it.
    statements(QStringLiteral("UPDATE \"NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM\" SET ANO_REQUISICAO = ?, "
                              "NUMERO_REQUISICAO = ? WHERE ID_IMPORTACAO_DADOS_EPTA_ITEM = ?"),
               {year, number, line.id})
        .runToEnd();
}

// The requisition is kept and marked 'C' rather than deleted. The line's link is cleared, so the
// line can be processed again.
void cancelLine(StatementCache& statements, const QString& user, const Line& line) {
    if (!line.hasRequisition()) refuseLine(line, QStringLiteral("não possui requisição a desfazer."));
    const QVariant situation =
        statements(QStringLiteral("SELECT SITUACAO FROM \"NUBRA_MAT.REQUISICAO\" "
                                  "WHERE ANO_REQUISICAO = ? AND NUMERO_REQUISICAO = ?"),
                   {line.requisitionYear, line.requisitionNumber})
            .firstValue();
    // A null situation is refused as a requisition that does not exist.
    if (situation.isNull())
        refuseLine(line, QStringLiteral("a requisição %1 não existe.").arg(line.requisition()));
    // Any situation other than 'A' is reported as already cancelled.
    if (situation.toString() != QLatin1String("A"))
        refuseLine(line, QStringLiteral("a requisição %1 já está cancelada.").arg(line.requisition()));
    statements(
        QStringLiteral("UPDATE \"NUBRA_MAT.REQUISICAO\" SET SITUACAO = 'C', USUARIO_CANCELAMENTO = ?, "
                       "DATA_CANCELAMENTO = ? WHERE ANO_REQUISICAO = ? AND NUMERO_REQUISICAO = ?"),
        {user, db::toDayNumber(QDateTime::currentDateTime()), line.requisitionYear, line.requisitionNumber})
        .runToEnd();
    statements(QStringLiteral("UPDATE \"NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM\" SET ANO_REQUISICAO = NULL, "
                              "NUMERO_REQUISICAO = NULL WHERE ID_IMPORTACAO_DADOS_EPTA_ITEM = ?"),
               {line.id})
        .runToEnd();
}

// Runs one line's work, naming the line in a database failure that is not already a message of ours.
template <typename Work>
void forLine(const Line& line, Work work) {
    // Messages starting with ORA-20 pass on unchanged. Any other database failure, such as a
    // failed constraint, is raised again with the line's position and plate in front.
    try {
        work();
    } catch (const db::DatabaseError& error) {
        if (error.message().startsWith(QStringLiteral("ORA-20"))) throw;
        refuseLine(line, error.message());
    }
}

// Opens the unit first, so the first refused line leaves the routine before the commit, and the
// unit undoes the lines booked before it.
QVariant processarImportacao(RoutineCall& call) {
    RoutineUnit unit(call.connection, "processar_importacao_epta");
    const Header header = importInSituation(call, QStringLiteral("I"), QStringLiteral("processada"));
    const QVariant movementType = requisitionMovementType(call);
    StatementCache statements(call.connection);  // finalized before the unit rolls back on a refusal
    const QString& user = call.session.connection.userName;
    // bookingOf runs inside the lambda before bookLine, so a line's checks finish before any of
    // its writes, and any failure is named after that line.
    for (const Line& line : linesOf(call, header.id))
        forLine(line,
                [&] { bookLine(statements, user, header, movementType, line, bookingOf(statements, line)); });
    // Reached only when every line has been booked; an import with no lines commits with nothing
    // written.
    unit.commit();
    return {};
}

QVariant desfazerImportacao(RoutineCall& call) {
    RoutineUnit unit(call.connection, "desfazer_importacao_epta");
    // Undo starts only from the processed situation 'R', which the screen sets after a successful
    // processing.
    const Header header = importInSituation(call, QStringLiteral("R"), QStringLiteral("desfeita"));
    StatementCache statements(call.connection);  // finalized before the unit rolls back on a refusal
    const QString& user = call.session.connection.userName;
    for (const Line& line : linesOf(call, header.id))
        forLine(line, [&] { cancelLine(statements, user, line); });
    unit.commit();
    return {};
}

}  // namespace

// Each entry gives the routine's full name, its argument count of 1, and its handler.
QList<Routine> importRoutines() {
    return {
        {"NUBRA_FRO.PKG_IMPORTACAO_DADOS_EPTA.PROCESSAR_IMPORTACAO", 1, processarImportacao},
        {"NUBRA_FRO.PKG_IMPORTACAO_DADOS_EPTA.DESFAZER_IMPORTACAO", 1, desfazerImportacao},
    };
}

}  // namespace erp

// NUBRA.PKG_ERRO: the message the user reads for a raw error text.

#include <QRegularExpression>

#include "Routine.h"
#include "SqlStatement.h"

namespace erp {

namespace {

// 1. A registered text contained in the raw text gives its message; the longest (most specific) wins.
// 2. An application error (ORA-20000 to ORA-20999) is already written for the user: its own text is shown,
//    without the code.
// 3. Anything else is shown as it came, so the user still learns what went wrong.
QVariant mensagemErro(RoutineCall& call) {
    const QVariant& raw = call.arguments[0];
    if (raw.isNull()) return {};
    const QString text = raw.toString();
    const QVariant registered =
        selectValue(call.connection,
                    QStringLiteral("SELECT MENSAGEM_USUARIO FROM \"NUBRA.TRADUCAO_ERRO\" "
                                   "WHERE INSTR(?1, TEXTO_ORIGINAL) > 0 "
                                   "ORDER BY LENGTH(TEXTO_ORIGINAL) DESC, ID_TRADUCAO_ERRO"),
                    {text});
    if (!registered.isNull()) return registered;
    static const QRegularExpression applicationError(QStringLiteral("ORA-20\\d{3}: *([^\\r\\n]*)"));
    const QRegularExpressionMatch match = applicationError.match(text);
    if (match.hasMatch()) return match.captured(1);
    return text;
}

}  // namespace

QList<Routine> errorRoutines() {
    return {{"NUBRA.PKG_ERRO.MENSAGEM_ERRO", 1, mensagemErro}};
}

}  // namespace erp

#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QThread>
#include <memory>

#include "HostDatabase.h"

// What drills of real hosts share: hosts stopped at named moments (the test hooks NUBRA_FAULT_POINT and
// NUBRA_PAUSE_POINT), and scripts that must pass.

// The clerk's scripts of the drills: a new import of the valid sample file, an import of it into the
// current import, the same file imported again over its lines, and processing (or undoing) the current
// import.
inline const char* const kImport =
    "click B_Adiciona\nfile epta/abastecimentos_validos.txt\nclick B_Importar\nclose\n";
inline const char* const kImportIntoCurrent =
    "click B_Alterar\nfile epta/abastecimentos_validos.txt\nclick B_Importar\nclose\n";
inline const char* const kReimport =
    "click B_Alterar\nfile epta/abastecimentos_validos.txt\nanswer yes\nclick B_Importar\n"
    "expect message Atenção! Arquivo já importado! Desejá realmente sobrepor as informações?\nclose\n";
inline const char* const kProcessOrUndo = "click B_Alterar\nanswer yes\nclick B_Processar\nclose\n";

// A host started with one test hook armed (NUBRA_FAULT_POINT or NUBRA_PAUSE_POINT).
inline std::unique_ptr<QProcess> startArmed(const HostRun& host, const QString& script, const char* variable,
                                            const char* point, const QString& name = QStringLiteral("script"),
                                            QStringList arguments = {}) {
    qputenv(variable, point);
    std::unique_ptr<QProcess> started = host.start(script, std::move(arguments), name);
    qunsetenv(variable);
    return started;
}

// Waits until the process stopped itself at its pause point; false when it ended instead.
inline bool waitUntilPaused(const QProcess& process) {
    const QString stat = QStringLiteral("/proc/%1/stat").arg(process.processId());
    for (int attempt = 0; attempt < 1200; ++attempt) {
        QFile file(stat);
        if (!file.open(QIODevice::ReadOnly)) return false;
        const QByteArray fields = file.readAll();
        const qsizetype state = fields.lastIndexOf(')') + 2;  // after the command name, which may hold blanks
        if (state < fields.size() && fields.at(state) == 'T') return true;
        QThread::msleep(50);
    }
    return false;
}

inline void runOk(const HostRun& host, const QString& script, const QStringList& arguments = {}) {
    const HostRun::Result result = host.run(script, arguments);
    ASSERT_EQ(result.exitCode, 0) << script.toStdString() << "\n" << result.output.toStdString();
}

// An import as the drills compare it (the database holds one).
struct ImportState {
    QString situation;
    int lines;
    int activeRequisitions;  // of EPTA lines
    bool named;
    bool fileStored;

    bool operator==(const ImportState&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const ImportState& s) {
    return out << s.situation.toStdString() << ", " << s.lines << " lines, " << s.activeRequisitions
               << " active requisitions, " << (s.named ? "named" : "unnamed") << ", "
               << (s.fileStored ? "file stored" : "no file");
}

inline ImportState stateOf(const HostRun& host) {
    const QString db = host.database();
    return {scalar(db, "SELECT SITUACAO FROM NUBRA_FRO.IMPORTACAO_DADOS_EPTA").toString(),
            scalar(db, "SELECT COUNT(*) FROM NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM").toInt(),
            scalar(db, "SELECT COUNT(*) FROM NUBRA_MAT.REQUISICAO WHERE ORIGEM = 'EPTA' AND SITUACAO = 'A'")
                .toInt(),
            !scalar(db, "SELECT NOME_ARQUIVO FROM NUBRA_FRO.IMPORTACAO_DADOS_EPTA").isNull(),
            !scalar(db, "SELECT ARQUIVO_IMPORTADO FROM NUBRA_FRO.IMPORTACAO_DADOS_EPTA").isNull()};
}

// Every line holds its own requisition, and no line was booked twice over the drill.
inline void expectEachSupplyBookedOnce(const HostRun& host, int lines) {
    const QString db = host.database();
    EXPECT_EQ(scalar(db,
                     "SELECT COUNT(DISTINCT ID_IMPORTACAO_DADOS_EPTA_ITEM) FROM NUBRA_MAT.REQUISICAO "
                     "WHERE ORIGEM = 'EPTA' AND SITUACAO = 'A'")
                  .toInt(),
              lines);
    EXPECT_EQ(scalar(db,
                     "SELECT COUNT(*) FROM NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM I "
                     "JOIN NUBRA_MAT.REQUISICAO R ON R.ANO_REQUISICAO = I.ANO_REQUISICAO "
                     "AND R.NUMERO_REQUISICAO = I.NUMERO_REQUISICAO AND R.SITUACAO = 'A'")
                  .toInt(),
              lines);
}

#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "IntegracaoEPTAFixture.h"
#include "fuel_integration/U_IntegracaoEPTADetalhe.h"
#include "platform/ui/widgets/ProgressLog.h"
#include "platform/ui/widgets/SpeedButton.h"

using Detalhe = TF_IntegracaoEPTADetalhe;

// Sample supply files of the demo database: every line valid, lines failing the validation's checks, and a
// record whose date the reader refuses.
inline const QString kValidos = QStringLiteral("abastecimentos_validos.txt");
inline const QString kComErros = QStringLiteral("abastecimentos_com_erros.txt");
inline const QString kDataInvalida = QStringLiteral("abastecimentos_data_invalida.txt");

// The detail screen opened through the main screen's commands, over a fresh demo database and its sample
// supply files.
class IntegracaoEPTADetalheScreen : public IntegracaoEPTAScreen {
protected:
    using IntegracaoEPTAScreen::IntegracaoEPTAScreen;

    QString folder() {
        return session.scalar(QStringLiteral("SELECT CAMINHO_ARQUIVO_EPTA FROM NUBRA_FRO.PARAMETRO_EPTA"))
            .toString();
    }
    QString sample(const QString& name) { return QDir(folder()).filePath(name); }

    // Runs `steps` inside the detail screen the next modal window opens, then closes it as B_Sair would.
    void inDetail(std::function<void(Detalhe&)> steps) {
        desktop.answerModal([steps](QDialog& dialog) {
            auto& detalhe = static_cast<Detalhe&>(dialog);
            steps(detalhe);
            detalhe.B_Sair->click();
        });
    }

    // A new import of `file` through "Adiciona", the detail screen's "Importar" and its file dialog.
    void importNew(
        const QString& file, std::function<void(Detalhe&)> then = [](Detalhe&) {}) {
        desktop.answerFileDialog(file);
        inDetail([then](Detalhe& detalhe) {
            detalhe.B_Importar->click();
            then(detalhe);
        });
        window->B_Adiciona->click();
    }

    // The import the main list stands on, opened through "Altera".
    void openCurrent(std::function<void(Detalhe&)> steps) {
        inDetail(std::move(steps));
        window->B_Alterar->click();
    }

    QVariant headerValue(const char* column) {
        return session.scalar(
            QStringLiteral("SELECT %1 FROM NUBRA_FRO.IMPORTACAO_DADOS_EPTA "
                           "WHERE ID_IMPORTACAO_DADOS_EPTA = (SELECT "
                           "MAX(ID_IMPORTACAO_DADOS_EPTA) FROM NUBRA_FRO.IMPORTACAO_DADOS_EPTA)")
                .arg(QLatin1String(column)));
    }

    int count(const QString& from) {
        return session.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + from).toInt();
    }

    // The stored validation message of every line, in the file's order.
    QStringList lineMessages() {
        db::Query lines;
        lines.setDatabaseName(boundary::kDataBaseName);
        lines.setSql(
            QStringLiteral("SELECT MENSAGEM_ERRO FROM NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM "
                           "ORDER BY ID_IMPORTACAO_DADOS_EPTA_ITEM"));
        lines.open();
        return column(lines, "MENSAGEM_ERRO");
    }

    static QStringList logOf(const Detalhe& detalhe) {
        QStringList lines;
        const ui::ProgressLogModel& log = detalhe.richProgresso->lines();
        for (int i = 0; i < log.lineCount(); ++i) lines << log.text(i);
        return lines;
    }

    static QColor lastLogColour(const Detalhe& detalhe) {
        const ui::ProgressLogModel& log = detalhe.richProgresso->lines();
        return log.colour(log.lineCount() - 1);
    }

    static QString situacao(const Detalhe& detalhe) {
        return detalhe.MainTable->fieldByName(QStringLiteral("SITUACAO")).asString();
    }

    static QString writeFile(const QTemporaryDir& dir, const char* name, const QByteArray& bytes) {
        const QString path = dir.filePath(QLatin1String(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QByteArray sampleBytes(const QString& name) {
        QFile file(sample(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
};

// The detail screen's suite, on the embedded file and on a server database.
using IntegracaoEPTADetalheTest = OnEveryBackend<IntegracaoEPTADetalheScreen>;

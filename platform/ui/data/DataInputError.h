#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace ui {

// A typed value a control cannot take (an incomplete mask, an impossible date), in the user's words.
class DataInputError : public std::exception {
public:
    explicit DataInputError(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}
    const char* what() const noexcept override { return m_utf8.constData(); }
    const QString& message() const { return m_message; }

    // The refusal of a masked value typed only in part.
    static DataInputError incompleteMask() {
        return DataInputError(
            QStringLiteral("Valor de entrada inválido. Use a tecla Esc para abandonar as alterações."));
    }

private:
    QString m_message;
    QByteArray m_utf8;
};

}  // namespace ui

// The shown card's one-time code, beside or under its display: the current code, the
// seconds it stays valid and a small countdown that runs down with them.
// It never shows the secret. A card without a code hides the bar; a code
// line that cannot be read shows why, in place of the code.
#pragma once

#include "otp/OtpUri.h"

#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

class CCard;

class COtpCodeBar : public QWidget {
public:
    explicit COtpCodeBar(QWidget* parent = nullptr);
    ~COtpCodeBar() override;

    // Follows the code of `card` (null: none), read from its notes now.
    void showCard(const CCard* card);
    // Whether the card shown has a code line, readable or not.
    bool hasCode() const { return m_hasLine; }
    // The seconds since 1970 the bar counts with; tests give their own.
    void setClock(std::function<std::int64_t()> clock);

    // What the bar shows: the code in two groups ("287 082"), the seconds left, or the problem.
    QString codeText() const { return m_code; }
    int secondsLeft() const { return m_secondsLeft; }
    QString problem() const { return m_problem; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void tick();

    std::function<std::int64_t()> m_clock;
    QTimer m_timer;
    bool m_hasLine = false;
    std::optional<OtpParameters> m_parameters;
    QString m_code;
    int m_secondsLeft = 0;
    QString m_problem;
};

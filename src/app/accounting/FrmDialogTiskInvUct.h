#pragma once

#include "app/accounting/DialogTiskUctu.h"
#include "visual/forms/TKForm.h"

#include <QDateTime>

class QRadioButton;

// "Tisk inventarizace účtů": the account inventory at the end of the
// range's last part period or at the working date, for the chosen class,
// group or account, or all accounts.
class TFormDialogTiskInvUct : public TKForm {
    Q_OBJECT
public:
    explicit TFormDialogTiskInvUct(QWidget* owner = nullptr);

    void Nastav(int ducobDo, const TVyberUctu& vyber);
    // The print variables: the part period and the last second of its end
    // or of the working date, and the account prefix.
    struct TPromenne {
        int DucobDo = 0;
        int Obdobi = 0;
        QDateTime Do;
        QString Prefix;
    };
    TPromenne Promenne() const;
    void TiskniInventuru();

    QRadioButton* RBStavDucob() const { return FStavDucob; }
    QRadioButton* RBStavDatum() const { return FStavDatum; }
    TBoxVolbaUctu* BoxTisknout() const { return FVolba; }

protected:
    void keyPressEvent(QKeyEvent* udalost) override;

private:
    int FDucobDo = 0;
    QRadioButton* FStavDucob = nullptr;
    QRadioButton* FStavDatum = nullptr;
    TBoxVolbaUctu* FVolba = nullptr;
};

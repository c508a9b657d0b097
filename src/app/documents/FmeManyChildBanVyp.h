#pragma once

#include "app/viewers/lists/FmeManyChild.h"

class QLabel;
class TKLabel;

// The bank statements of one bank account (class OBDOPEBV) with their
// quick view: the account, name, number and date, the amounts the user
// entered from the bank's statement with the closing balance they give,
// and who issued, printed and posted the statement and when.
class TFmManyChildBanVyp : public TFmManyChild {
    Q_OBJECT
public:
    explicit TFmManyChildBanVyp(QWidget* owner);

    TKLabel* LblKonecnyZustatek() const { return FKonecny; }
    // The moment the flag of the current statement was switched on, as
    // its label shows it.
    QString DatumPriznaku(const QString& priznak) const;

    void SetParentObjekt(const TKDatObjekt* objekt) override;

protected:
    QString DejPoradi() const override;
    // QueryObjektAfterScroll: the closing balance and the flags' authors
    // and moments.
    void PriPrazdnemRadku() override;

private:
    void NactiPriznaky(const QString& id);

    struct TPriznak {
        QString Jmeno;
        QLabel* Kdo;
        TKLabel* Kdy;
    };
    TKLabel* FKonecny = nullptr;
    std::vector<TPriznak> FPriznaky;
};

#pragma once

#include "nonvisual/datasets/TKWQuery.h"

// One account assignment (TUCSOU) by its ID, with its accounts and name
// following the current row.
class TKWQueryUcetSouvzt : public TKWQuery {
    Q_OBJECT
public:
    explicit TKWQueryUcetSouvzt(TComponent* owner = nullptr);
    ~TKWQueryUcetSouvzt() override;

    QString sIdSouvzt() const { return FIdSouvzt; }
    // A text that is no ID is refused with ELumraValidValue.
    void SetsIdSouvzt(const QString& value);
    QString Nazev() const { return FNazev; }
    QString UcetMD() const { return FUcetMD; }
    QString UcetDal() const { return FUcetDal; }

protected:
    void DoBeforeOpen() override;
    void DoAfterScroll() override;

private:
    QString FIdSouvzt = QStringLiteral("0");
    QString FNazev;
    QString FUcetMD;
    QString FUcetDal;
};

#pragma once

#include "nonvisual/queries/TKWQueryTridaDokla.h"

// Bank statements: the own bank account they are filed under gives them
// their number series, its evidence account on both sides, its currency
// and, when they have none, their name. A statement is outside the VAT
// agenda and pairs on both sides; its payer is the anonymous organisation
// until rows say otherwise.
class TKWQueryTridaDoklBanVyp : public TKWQueryTridaDokla {
    Q_OBJECT
public:
    explicit TKWQueryTridaDoklBanVyp(TComponent* owner = nullptr);
    ~TKWQueryTridaDoklBanVyp() override;

    static const TKWQueTridaClass Trida_;
    static QString DejPrefixTridy() { return QStringLiteral("OBDOPEBV"); }

    // The currency of the account; the home currency for a closed query.
    QString GetMenaPedok();

    void PripojFieldy(bool init) override;
    void NastavReadOnlyFieldu(quint8 stav) override;
    void OtecChange(TField* field) override;
    void MenaDoklaChange(TField* field) override;

protected:
    void DoOnNewRecord() override;
    void DoBeforePost() override;

private:
    bool Inicializuje() const { return VNovemZaznamu || FInicializuje; }
    void PrevezmiZUctu(const QString& idUctu);

    TField* FFldMenaPedok = nullptr;
    bool FInicializuje = false;
};

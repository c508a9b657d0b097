#pragma once

#include "app/viewers/summary/FramRP.h"
#include "app/viewers/summary/FramRPPanelRadku.h"

class TKLabelAdresa;
class TKWQueryTridaDokla;

// The base of the accounting documents' summary frames: the rows every
// document shows (state, total and currency, people, accounts, account
// sides, the VAT panel and the counter-party). A member adds the rows it
// shows, in its order; NaplnDoklad fills those it added.
class TFrameRPDoklad : public TFrameRP {
    Q_OBJECT
public:
    explicit TFrameRPDoklad(QWidget* parent = nullptr);
    ~TFrameRPDoklad() override;

    // The VAT panel, shown only for documents in the VAT agenda.
    TPanelRadkuRP* PanelAgenda() const { return FPanelAgenda; }

protected:
    TKWQueryTridaDokla* Doklad() const;

    void PridejStav(TPanelRadkuRP* panel);
    void PridejCelkem(TPanelRadkuRP* panel, const QString& popisek = QStringLiteral("Celkem"));
    void PridejOsoby(TPanelRadkuRP* panel);
    void PridejUcty(TPanelRadkuRP* panel);
    void PridejStrany(TPanelRadkuRP* panel);
    // The VAT panel; its first two rows are the member's to fill.
    void PridejPanelDph(TPanelRadkuRP* panel);
    void PridejProtistranu(TPanelRadkuRP* panel);

    void NaplnDoklad();

    TPanelRadkuRP::TRadek FStav;
    TPanelRadkuRP::TRadek FCelkem;
    TPanelRadkuRP::TRadek FMena;
    TPanelRadkuRP::TRadek FZalozil;
    TPanelRadkuRP::TRadek FZodpovida;
    TPanelRadkuRP::TRadek FUcty;
    TPanelRadkuRP::TRadek FStranaParov;
    TPanelRadkuRP::TRadek FStranaZasob;
    TPanelRadkuRP::TRadek FDatPlneni;
    TPanelRadkuRP::TRadek FObdobiDph;
    TPanelRadkuRP::TRadek FCenyZadavat;
    TPanelRadkuRP::TRadek FTypPlneni;
    TPanelRadkuRP::TRadek FDodavatel;
    TKLabelOdkazNaObjekt* FActor = nullptr;
    TKLabelAdresa* FAdresaActora = nullptr;

private:
    // The code-list text of the column's first character, the default for null.
    QString TextPrvnihoZnaku(const QString& jmeno, const QString& vychozi, const QString& ciselnik) const;

    TPanelRadkuRP* FPanelAgenda = nullptr;
};

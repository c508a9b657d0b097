#pragma once

#include "app/viewers/lists/FmeManyView.h"
#include "platform/Currency.h"

class QAction;
class TFrameSklObrPoh;

// The stock cards a holder keeps: one row per product of a warehouse, or
// per currency of a cash desk ("OBPDSKPE"), with the current card's
// turnovers and movements beside the list. "Skladem" hides the cards with
// nothing in stock; a cash desk's list starts on its default currency.
class TFmManyViewProduObr : public TFmManyView {
    Q_OBJECT
public:
    explicit TFmManyViewProduObr(QWidget* owner);
    ~TFmManyViewProduObr() override;

    void SetKodTridyAktual(const QString& kod) override;
    void SetMasterObjekt(const TKDatObjekt* objekt) override;
    void NactiIni(TKIniFile* ini) override;
    void UlozIni(TKIniFile* ini) override;
    // After the host's set-up: the turnover frame applies its period.
    void PoInicializaci();

    // "Skladem": only cards with a quantity or a value.
    bool Skladem() const;
    void SetSkladem(bool skladem);

    // "Výčetka": the current currency's balance at the cash desk, the total
    // the denomination count is to reach; false, with the user told, when
    // the desk has no balance of it.
    bool ActVycetkaMenyExecute();
    Currency CelkemVycetky() const { return FCelkemVycetky; }

    TFrameSklObrPoh* FrameSklObrPoh() const { return FFrame; }
    QAction* ActVycetkaMeny() const { return FActVycetka; }
    QAction* KXItemFiltrNeprazdne() const { return FItemSkladem; }

protected:
    void QueSeznamDOAfterScroll() override;
    void RefrEnabAkce() override;
    void UpravZadostVyhledavace(TKZadostOVyhledavac& zadost) override;

private:
    TFrameSklObrPoh* FFrame = nullptr;
    QAction* FActVycetka = nullptr;
    QAction* FItemSkladem = nullptr;
    Currency FCelkemVycetky;
};

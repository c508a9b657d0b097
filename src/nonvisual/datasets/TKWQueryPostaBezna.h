#pragma once

#include "nonvisual/datasets/TKWQueryKomunikace.h"

// The class query of ordinary letters: once a letter is dated its postal
// services, salutation and text no longer change; only a letter being sent
// has a salutation, several addressees and a text of its own.
class TKWQueryPostaBezna : public TKWQueryKomunikace {
    Q_OBJECT
public:
    explicit TKWQueryPostaBezna(TComponent* owner = nullptr);

    static const TKWQueTridaClass Trida_;
    static QString KodObsluhovaneTridy() { return QStringLiteral("OBKOBP"); }

    void PripojFieldy(bool init) override;
    void NastavReadOnlyFieldu(quint8 stav) override;
    bool NazevEditovatelny() override;
    void DatVznikChange(TField* field) override;
    bool OpravduFieldKopirovat(const TField* field, bool sablonaSkutecna) override;

    // DO_POSTA "D": a received letter.
    bool JeDorucena();
    void SetDorucena(bool value);
    bool JeViceStran();
    void SetViceStran(bool value);
    TField* DejFldVlastniText() { return FldVlastniTextPosta; }

    TDataSetNotifyEvent OnViceStranChange;
    TDataSetNotifyEvent OnVlastniTextChange;

    TField* FldDoPosta = nullptr;
    TField* FldViceStranPosta = nullptr;
    TField* FldOsloveniPosta = nullptr;
    TField* FldVlastniTextPosta = nullptr;

private:
    bool JeOdesilana() const;
};

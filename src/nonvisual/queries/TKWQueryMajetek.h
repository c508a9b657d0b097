#pragma once

#include "nonvisual/queries/TKWQueryPredmet.h"
#include "platform/Currency.h"

#include <QString>

// The class query of fixed assets (class "OBPRMJ", their row in TMAJET
// besides the item's): the asset's state from its life flags, the fields
// each state leaves editable, the balance of its acquisition account and
// what its card (TKARMA) holds.
class TKWQueryMajetek : public TKWQueryPredmet {
    Q_OBJECT
public:
    explicit TKWQueryMajetek(TComponent* owner = nullptr);
    ~TKWQueryMajetek() override;

    static const TKWQueTridaClass Trida_;
    static QString KodObsluhovaneTridy() { return QStringLiteral("OBPRMJ"); }

    // 0 kept only physically, 1 acquisition not started, 2 being acquired,
    // 3 in use, 4 retired from the accounting register.
    quint8 DejStav() const;
    // The state by the form of evidence and the life flags of any row.
    static quint8 StavZHodnot(const QString& formaEvid, bool vyrazen, bool uzivani, bool porizeni);
    static QString DejTextStavu(quint8 stav);
    QString DejTextStavu() const { return DejTextStavu(DejStav()); }
    Currency DejBilanciUctuPoriz();
    bool MaKartu();
    // The next part period to be written into the card, 0 when none was
    // accounted yet.
    int DejDalsiObdobiKarty();

    void PripojFieldy(bool init) override;
    void NastavReadOnlyFieldu(quint8 stav) override;

private:
    QString IdMajetku() const;

    TField* FldStartPorizeni = nullptr;
    TField* FldStartUzivani = nullptr;
    TField* FldVyrazen = nullptr;
    TField* FldFormaEvid = nullptr;
};

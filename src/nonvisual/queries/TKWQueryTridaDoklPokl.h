#pragma once

#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "platform/Currency.h"

#include <memory>

class TKDatObjPokladna;

// Cash documents (receipts and issues of a cash desk): the document takes
// its number series, evidence account and direction from the desk it is
// filed under, may not be dated on or before the desk's last closing and is
// written only in a currency the desk accepts. The cash currency may differ
// from the document currency; its rate is kept in units of the document
// currency.
class TKWQueryTridaDoklPokl : public TKWQueryTridaDokla {
    Q_OBJECT
public:
    explicit TKWQueryTridaDoklPokl(TComponent* owner = nullptr);
    ~TKWQueryTridaDoklPokl() override;

    static const TKWQueTridaClass Trida_;
    static QString DejPrefixTridy() { return QStringLiteral("OBDOPEPO"); }

    // The desk of the current row (loaded after every scroll and parent change).
    TKDatObjPokladna* Pokladna() const { return FPokladna.get(); }

    bool GetJednoradkovy() const;
    void SetJednoradkovy(bool value);
    // A receipt ("P"): money comes into the desk.
    bool JePrijem() const;
    QString GetMenaPedok() const;
    // Locks the direction of a document being inserted; the viewer's
    // document-kind selector sets it.
    void SetZamknoutPV(bool value);
    // The sum of the rows' quantities: the amount of a one-row document.
    Currency DejSumuMnozstvi();

    void PripojFieldy(bool init) override;
    void NastavReadOnlyFieldu(quint8 stav) override;
    void OtecChange(TField* field) override;
    void MenaDoklaChange(TField* field) override;
    QString DejIdPrPenMeny() override;
    void NastavVytisten(bool vytisten) override;

protected:
    void DoOnNewRecord() override;
    void DoBeforeInsert() override;
    void DoBeforeEdit() override;
    void DoBeforePost() override;
    void DoAfterScroll() override;
    void DoAfterClose() override;

private:
    void PrijemVydejChange(TField* field);
    void MenaPedokChange(TField* field);
    void NactiPokladnu();
    void NastavSmerDokladu();
    void PosunDatumZaUzaverku();
    void NastavKursPedok();
    double KursJednotkyMeny(const QString& mena);
    void NastavReadOnlyKursu();
    // The checks of the desk before a save; false stops the save.
    bool ZkontrolujPokladnu();
    bool DatumPoUzaverce();
    // New records are being filled with defaults: the handlers stay quiet.
    bool Inicializuje() const { return VNovemZaznamu || FInicializuje; }

    std::unique_ptr<TKDatObjPokladna> FPokladna;
    TField* FFldJednoradkovy = nullptr;
    TField* FFldPrijemVydej = nullptr;
    TField* FFldMenaPedok = nullptr;
    bool FZamknoutPV = false;
    bool FInicializuje = false;
};

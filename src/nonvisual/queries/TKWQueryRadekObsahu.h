#pragma once

#include "nonvisual/framework/TKWQuery.h"
#include "nonvisual/queries/KCenyRadku.h"

#include <QChar>
#include <QString>

class TDataSource;
class TKDphObdobi;
class TKWQueryProdukt;
class TKWQueryTridaDokla;

// One content row of an accounting document: its TDOKOB row joined to its
// item row in TDOKOV, with the item's external comment in TDOKOW. It reads
// the document's price mode, VAT period and rates from the header query it
// is bound to, locks the header record from its first change until the
// row is posted, cancelled or deleted, inserts and deletes the row under
// the server's document lock and keeps the row's sixteen linked prices
// (TKCenyRadku).
class TKWQueryRadekObsahu : public TKWQuery {
    Q_OBJECT
public:
    explicit TKWQueryRadekObsahu(TComponent* owner = nullptr);
    ~TKWQueryRadekObsahu() override;

    QString GetKodTridy() override { return FKodTridy; }
    void SetKodTridy(const QString& value) override;
    TDataSource* DsDoklad() const { return FDsDoklad; }
    // Re-reads the header; a missing one is not an error here.
    void SetDsDoklad(TDataSource* value);

    TDataSetNotifyEvent OnRefreshPanel;
    TDataSetNotifyEvent OnRefrPredkontace;
    TDataSetNotifyEvent OnRefrCastky;

    // Whether the row's SQL is settled.
    bool PozadujRefr();
    QString IdRadku() const { return FIdRadku; }
    void SetIdRadku(const QString& id);
    void RefrHlava(bool povinne);
    TDataSet* DejDoklad() const;
    QString IdDokladu() const { return FIdDokladu; }
    QChar RezimCen() const { return FCeny.RezimCen; }

    QChar GetTypPolozky();
    void SetTypPolozky(QChar typ);
    QString GetIdParDokladu();
    void SetIdParDokladu(const QString& id);
    QString GetIdProdu();
    QString GetUcelDodavky();
    void SetUcelDodavky(const QString& ucel);
    int DejDecCena();
    int DejDecMnoz();
    void NastavFormatyCisel();
    void NactiZaznamZTDOKOW(const QString& idPolozky);
    void UlozZaznamDoTDOKOW();
    void ZamkniHlavicku();
    bool HlavickaZamcena() const { return FHlavickaZamcena; }
    QString DejIdProUsrInfo() override;
    // The product query, made on first use.
    TKWQueryProdukt* ProduktQuery();

    // The row's prices (read-only; change them through the setters).
    const TKCenyRadku& Ceny() const { return FCeny; }
    void SetCkJednBez(double value);
    void SetSlevaProc(Currency value);
    void SetSlJednBez(Currency value);
    void SetCnJednBez(double value);
    void SetCkJednVcet(double value);
    void SetSlJednVcet(Currency value);
    void SetCnJednVcet(double value);
    void SetDphCelk(Currency value);
    void SetMnozstvi(Currency value);
    void SetCnCelkBez(Currency value);
    void SetCnCelkVcet(Currency value);
    void SetDphAutoCalc(bool value);
    bool JeAutoDph() const;
    bool LzeMenitCastky();
    void RefrOstatni();
    void NactiCastky();
    void UlozCastky();
    void VynulujCastky() { FCeny.Vynuluj(); }
    // The row's VAT kind (its VAT pre-contation's, or the header's default).
    int DruhDph() const { return FDruhDph; }
    void SetDruhDph(int druh) { FDruhDph = druh; }

    // The external comment of the row's item (EXT_KOMENT_DOKOW).
    QString ExtKoment;
    // An existing item that the next insert joins instead of making one.
    QString IdPolozkyPredvolene;
    // Whether posting demands a product.
    bool KontrolaProduktu = true;
    // Bit 0: VAT computed automatically.
    int Priznaky = 1;

    // The row's amount without VAT in the home currency.
    virtual Currency DejCastkuNM();
    virtual void IdProduChange(TField* field);
    virtual void IdPardoChange(TField* field);
    virtual void IdDokpuZChange(TField* field);
    virtual void UcelDodavkyChange(TField* field);
    virtual void RefreshPanel();

    void PripojFieldy(bool init) override;

protected:
    void DoBeforeOpen() override;
    void DoAfterScroll() override;
    void DoAfterRefresh() override;
    void DoAfterClose() override;
    void DoBeforeInsert() override;
    void DoBeforeEdit() override;
    void DoBeforeDelete() override;
    void DoOnNewRecord() override;
    void DoBeforePost() override;
    void DoAfterPost() override;
    void DoAfterCancel() override;
    void DoAfterDelete() override;
    void DoJoinedInsert(QString& condition) override;
    bool HasJoinedInsert() const override { return true; }
    void DoJoinedDelete() override;
    bool HasJoinedDelete() const override { return true; }
    void DoPostDependent() override;
    TUnsavedChange DoUnsavedChange(TUnsavedChange defaultAnswer) override;

private:
    TKWQueryTridaDokla* Hlavicka() const;
    QString Text(const QString& jmeno) const;
    void Zapis(TField* pole, const QVariant& hodnota);
    bool Edituje() const;
    bool JePenezni() const;
    bool InterniBezKurzu();
    bool ZmenaPovolena(bool stejna);
    void OdemkniHlavicku();
    void ZkontrolujPokladni(const char* operace);
    QString DejDfltUcelDodavky();
    void NactiDruhDph();

    QString FKodTridy;
    TDataSource* FDsDoklad = nullptr;
    QString FIdDokladu;
    QString FIdRadku;
    bool FSqlUstalen = false;
    bool FHlavickaZamcena = false;
    bool FVkladaNovy = false;
    TKDphObdobi* FDphObdobi = nullptr;
    TKCenyRadku FCeny;
    int FDruhDph = 0;
    TKWQueryProdukt* FProdukt = nullptr;
    TField* FldIdDokob = nullptr;
    TField* FldIdDokov = nullptr;
    TField* FldNazevDokov = nullptr;
    TField* FldIdProdu = nullptr;
    TField* FldIdPardo = nullptr;
    TField* FldUcelDodavky = nullptr;
    TField* FldTypPol = nullptr;
    TField* FldIdDokpuZ = nullptr;
    TField* FldIdDokpuD = nullptr;
    TField* FldDecMnoz = nullptr;
    TField* FldDecCena = nullptr;
    TField* FldJednZakl = nullptr;
    TField* FldJednDph = nullptr;
    TField* FldMnoz = nullptr;
};

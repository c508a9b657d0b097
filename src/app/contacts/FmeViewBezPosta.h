#pragma once

#include "app/contacts/model/KBeznaPosta.h"
#include "app/contacts/FmeViewKomunikace.h"

#include <QList>
#include <memory>
#include <QString>

class QGroupBox;
class QLabel;
class QTabWidget;
class TDataSource;
class TFramObchPrilezitost;
class TKWQuery;
class TFmManyViewObjct;
class TKCheckBox;
class TKDBCheckBox;
class TKDBEdit;
class TKDBEditObjekt;
class TKDBMemo;
class TKMemo;
class TKWQueryPostaBezna;

// The viewer of an ordinary (paper) letter ("OBKOBP"), sent or received,
// to one contact or, as a bulk letter, to the contacts related to it as
// addressees (relation 200). It prints the letter, envelopes and address
// labels for every addressee, and fills a new letter from the object it
// was made from.
class TFmViewBezPosta : public TFmViewKomunikace {
    Q_OBJECT
public:
    explicit TFmViewBezPosta(QWidget* owner);
    ~TFmViewBezPosta() override;

    static void Registruj();

    TKWQueryPostaBezna* QuePosta() const { return FQuePosta; }
    QWidget* TabShAdresati() const { return FTabShAdresati; }
    // Null before the addressee tab was first shown.
    TFmManyViewObjct* FmManyViewAdresati() const { return FAdresati; }
    TKDBEditObjekt* EdProtistrana() const { return FEdProtistrana; }
    TKMemo* MemoDoplnek() const { return FMemoDoplnek; }
    TKMemo* MemoPoznamka() const { return FMemoPoznamka; }
    QLabel* LblOsloveni() const { return FLblOsloveni; }
    QLabel* LblPozdrzeno() const { return FLblPozdrzeno; }
    QGroupBox* GrpAdresa() const { return FGrpAdresa; }
    QGroupBox* GrpHromadny() const { return FGrpHromadny; }
    TKCheckBox* ChBoxOdesl() const { return FChBoxOdesl; }
    TKDBMemo* MemoText() const { return FMemoText; }
    TKDBCheckBox* ChBoxVlastniText() const { return FChBoxVlastniText; }
    QTabWidget* PgCtrParametry() const { return FPgCtrParametry; }
    TFramObchPrilezitost* FramObchPril() const { return FObchPril; }
    // "Kontrola pravopisu" under the tools: the letter's own text in the
    // dictionary of its language, while it is edited.
    QAction* KXItemKontrolaPravopisu() const { return FKontrolaPravopisu; }
    void KXItemKontrolaPravopisuClick();

    // Whom the prints go to: a bulk letter's addressees, else its counterparty.
    QList<KBeznaPosta::TAdresat> AdresatiDopisu();
    // The letter for the chosen addressees, one page each (batch for a
    // bulk letter).
    void ActPrintDopisExecute();
    void TiskObalky(const QString& idActor) override;
    void ActPrintStitekAkterExecute() override;
    QString SelectAdresTisku(qint64 idActor) override;

    void PredvyplnNovyObjekt() override;
    void QueObjektNewRecord(TDataSet* dataSet) override;
    void QueObjektBeforePost(TDataSet* dataSet) override;
    void DoPostDependent(TDataSet* dataSet) override;
    // A bulk letter made from a folder (or for the related contacts) offers
    // to take the master's contacts as its addressees.
    void PoZalozeniObjektu() override;
    // The master's contacts that are no addressees yet become addressees.
    void ZadavatObsah(const TKDatObjekt& master);
    void NactiDataPoZmeneObjektu() override;
    void RefrEnabEdit() override;
    void ResetEnabVisib() override;

private:
    enum class TTisk { Dopis, Obalka, Stitek };

    void VytvorDetail();
    void VytvorZalozkuAdresatu();
    void ObnovAdresaty();
    void QuePostaViceStranChange();
    void ChBoxOdeslClick();
    // The text editor shows the letter's own text, or (read-only) its
    // template's when the letter takes the template's text.
    void PrepniZdrojTextu(bool vlastniText);
    // Ticking "Vlastní text" starts the letter's text from the template's;
    // clearing it drops the letter's text.
    void KDBChBoxVlastniTextClick();
    // The template's text, its query (re)opened for the letter's template.
    QString TextPredlohy();
    void NactiObchPril();
    void VytvorKontroluPravopisu();
    // Only the letter's own text is checked: the template's is not the letter's.
    void NastavKontroluPravopisu();
    void NastavHromadny(bool hromadny);
    void NastavTiskoveAkce(bool hromadny);
    // The addressees the user lets print, in the list's order; with two or
    // more the batch dialog asks for each.
    QList<qint64> VyberAdresaty(const QList<KBeznaPosta::TAdresat>& adresati, bool obalky);
    // The letter's addressees; told and empty when there are none.
    QList<KBeznaPosta::TAdresat> NactiAdresaty();
    qint64 IdDopisu() const;

    TKWQueryPostaBezna* FQuePosta = nullptr;
    QGroupBox* FGrpAdresa = nullptr;
    QGroupBox* FGrpHromadny = nullptr;
    TKDBEditObjekt* FEdProtistrana = nullptr;
    TKDBEdit* FEdOsloveni = nullptr;
    QLabel* FLblOsloveni = nullptr;
    TKMemo* FMemoDoplnek = nullptr;
    TKMemo* FMemoPoznamka = nullptr;
    QLabel* FLblPoznamka = nullptr;
    QLabel* FLblTypPosty = nullptr;
    TKDBCheckBox* FChBoxHromadny = nullptr;
    TKDBCheckBox* FChBoxVlastniText = nullptr;
    TKCheckBox* FChBoxOdesl = nullptr;
    TKDBEdit* FEdDatum = nullptr;
    QLabel* FLblPozdrzeno = nullptr;
    TKDBMemo* FMemoText = nullptr;
    QTabWidget* FPgCtrParametry = nullptr;
    TFramObchPrilezitost* FObchPril = nullptr;
    TKWQuery* FQueSablona = nullptr;
    std::unique_ptr<TDataSource> FDsSablona;
    qint64 FIdSablonyTextu = 0;
    QAction* FKontrolaPravopisu = nullptr;
    QWidget* FTabShAdresati = nullptr;
    TFmManyViewObjct* FAdresati = nullptr;
    QMetaObject::Connection FZmenaZalozky;
    // The addressees of the running envelope or label print.
    QList<KBeznaPosta::TAdresat> FAdresatiTisku;
    TTisk FTisk = TTisk::Dopis;
};

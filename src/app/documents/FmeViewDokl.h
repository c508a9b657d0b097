#pragma once

#include "app/viewers/base/FmeView.h"
#include "app/viewers/base/TKActCinnostObjct.h"

#include <QDate>

#include <memory>
#include <vector>

namespace KSplatnostFaktury {
struct TFormaUhrady;
}

class IRamecPrirazenychTextu;
class QLabel;
class QSplitter;
class QTabWidget;
class QWidget;
class TKRadioButtonDialog;
class TDataSource;
class TFrameDokladObratyUctu;
class TKDataControl;
class TKDBComboBox;
class TKDBComboDruhDph;
class TKDBEdit;
class TKDBRichEdit;
class TKWQuery;
class TKWQueryTisk;
class TKWQueryTridaDokla;

// Checks the counter-party's receivables limits of a document paid by
// bank transfer: past due first, then all. Asking, each exceeded limit is a
// question whose Yes is logged with the document as the user's consent and
// anything else refuses (false); not asking, the user is only told.
bool KontrolaLimituPohl(const QString& idDokla, bool dotaz);

// The questions and choices of the checks before issuing (the gallery shows
// them as the issue asks them): an exceeded receivables limit, the rows
// lacking pre-contations, the empty document's choice (with "Pokračovat"
// for a document with a pairing side) and the VAT number's validation by
// the days since it was last validated (99999: never).
QString DotazPrekrocenLimit(bool poSplatnosti, double limit);
QString DotazChybiPredkontace(int pocet);
void NastavVolbuPrazdnehoDokladu(TKRadioButtonDialog& dialog, bool sParovanim);
void NastavVolbuOvereniVatNo(TKRadioButtonDialog& dialog, int stariOvereni);

// Issues a document or takes its issue back ("VYSTAVEN_DOKLA"): the
// confirmation, the checks before issuing in their order (an empty
// document, the pre-contations' messages, the counter-party's VAT number,
// missing pre-contations, the bank statement's control sums), the server's
// switch and the follow-ups (cash payment, print, letter). Taking back
// runs no check and no follow-up. The server decides: a refused switch
// shows its message and nothing follows.
class TKActCinnostVystavit : public TKActCinnostObjct {
    Q_OBJECT
public:
    explicit TKActCinnostVystavit(TComponent* owner = nullptr);
    ~TKActCinnostVystavit() override;

    TKActCinnost* NovaInstance(TComponent* owner) const override;
    bool ExecuteCinnost() override;
    // Allowed only for a document that is not a template.
    void ZmenaStavuObjektu(TDataSet* dataSet) override;

    // The follow-up question of the print after a switch (posting shares
    // it): prints the class's default definition and marks the document
    // printed when the print succeeded.
    static void NabidniTisk(TKActCinnost& akce, std::unique_ptr<TKWQueryTisk>& tisk);

protected:
    QString FormatHintu() const override { return QStringLiteral("Vystavit %1 \"%2\""); }
    int PadHintu() const override { return 4; }

private:
    // An invoice's date of taxable supply against its delivery notes'.
    void KontrolaDnePlneni();
    // The checks before issuing, in their order; false stops the issue.
    // Stornovat is set by the empty document's choice.
    bool KontrolyPredVystavenim(bool& stornovat);
    bool KontrolaPrazdnehoDokladu(bool& stornovat);
    bool KontrolaVatNo();
    // An issued delivery note's rows below the firm's minimal margin: the
    // user's consent, told to the recipient the settings name.
    bool KontrolaMarzi();
    void NasledneKroky(bool stornovat);
    void OtevriDopis();

    std::unique_ptr<TKWQueryTisk> FTisk;
};

// Posts a document into the journal or takes the posting back
// ("ZAUCTOVAN_DOKLA"), after asking when rows lack a base pre-contation;
// a fresh posting offers the print. Not for delivery notes and advances.
class TKActCinnostZauctovat : public TKActCinnostObjct {
    Q_OBJECT
public:
    explicit TKActCinnostZauctovat(TComponent* owner = nullptr);
    ~TKActCinnostZauctovat() override;

    TKActCinnost* NovaInstance(TComponent* owner) const override;
    bool ExecuteCinnost() override;
    bool JeProTridu(const QString& kodTridy, bool presne) const override;
    void ZmenaStavuObjektu(TDataSet* dataSet) override;

protected:
    QString FormatHintu() const override { return QStringLiteral("Zaúčtovat %1 \"%2\""); }
    int PadHintu() const override { return 4; }

private:
    std::unique_ptr<TKWQueryTisk> FTisk;
};

// The base of the viewers of accounting documents: the object viewer with
// the pages every document has ("Obs&ah", "Předkontace", "Rekapitulace",
// "Párovaní", "Úč.deník", "Texty"), each built when first shown and loaded
// again only for another document or after a change, the issue-state
// label, the print of the accounting document and the question whether to
// issue it on closing. A kind's viewer gives its data class and document
// query, builds its "Detail" page and hands over its state label.
// Construction fails (ExceptLumravia) when the query is no document query:
// a viewer without one would fail at its first use.
class TKDBEditObjekt;
class TKDBText;

class TFmViewDokl : public TFmView {
    Q_OBJECT
public:
    TFmViewDokl(QWidget* owner, const QString& kodTridy, TKWQueryTridaDokla* query);
    ~TFmViewDokl() override;

    // A document made from its container's list (a cash desk, a warehouse)
    // is offered that container's templates only.
    static void OmezSablonyNaRodice(TKBaseZadostOprohlizec& zadost);

    TKWQueryTridaDokla* QueDoklad() const { return FQueDoklad; }
    QWidget* TabShObsah() const { return FTabShObsah; }
    QWidget* TabShPredkontace() const { return FTabShPredkontace; }
    QWidget* TabShObratyUctu() const { return FTabShObratyUctu; }
    QWidget* TabShParovani() const { return FTabShParovani; }
    QTabWidget* KPageConParovani() const { return FKPageConParovani; }
    QWidget* TabShParovDilci() const { return FTabShParovDilci; }
    QWidget* TabShPlatKal() const { return FTabShPlatKal; }
    QWidget* TabShDenik() const { return FTabShDenik; }
    QWidget* TabShDoplnTexty() const { return FTabShDoplnTexty; }
    // The VAT recapitulation below "Rekapitulace" (made with its page).
    QWidget* KPnlRekapPage() const { return FKPnlRekapPage; }
    QTabWidget* KPgCtrRekap() const { return FKPgCtrRekap; }
    QWidget* TabShRekapOperMena() const { return FTabShRekapOperMena; }
    // The document's currency, default values and other parameters above
    // the VAT recapitulation, and its VAT parameters as the recapitulation's
    // first page (made with their page).
    QWidget* KPnlRekapDetaily() const { return FKPnlRekapDetaily; }
    QWidget* TabShRekapNastavDph() const { return FTabShRekapNastavDph; }
    TKDBEdit* EdKurs() const { return FEdKurs; }
    // The VAT numbers of the document's own firm and of its counter-party,
    // offered as the firm's, resp. the counter-party's registered numbers,
    // and the default VAT kind of new rows (made with their page).
    TKDBComboBox* CmbVatNoOwn() const { return FCmbVatNoOwn; }
    TKDBComboBox* CmbVatNoActor() const { return FCmbVatNoActor; }
    TKDBComboDruhDph* KDBCmbDrDphVychozi() const { return FKDBCmbDrDphVychozi; }
    QWidget* EdKrokZaokr() const { return FEdKrokZaokr; }
    TKWQuery* QueMenaVlastni() const { return FQueMenaVlastni.get(); }
    TKWQuery* QueMenaOper() const { return FQueMenaOper.get(); }
    // The frame of a page; null before the page was first shown.
    QWidget* FramePage(QWidget* page) const;
    // The texts page's frame, null until it was first shown (or without
    // the stock agenda).
    IRamecPrirazenychTextu* RamecTextu() const;
    QLabel* LblStav() const { return FLblStav; }
    void SetLblStav(QLabel* label);
    // The kind's label of the name: "Dobropis" in red for a tax credit note.
    QLabel* LblNazev() const { return FLblNazev; }
    void SetLblNazev(QLabel* label) { FLblNazev = label; }
    // The texts panel above the internal notes (made with its page) and the
    // splitters that size it and the recapitulation's panels.
    QWidget* PanelText() const { return FPanelText; }
    QSplitter* SplitterText() const { return FSplitterText; }
    QSplitter* SplitterRekap() const { return FSplitterRekap; }
    // The internal notes of the texts page and the link that appends a
    // dated text block to them ("Přidat text").
    TKDBRichEdit* RichPoznamky() const { return FRichPoznamky; }
    QLabel* KLblPridatText() const { return FKLblPridatText; }
    void KLblPridatTextClick();

    // The user's heights of the texts panel, the details strip and the VAT
    // recapitulation, kept under the viewer's class; the journal's own
    // settings with them.
    void NactiFormProperty() override;
    void UlozFormProperty() override;

    // The issue state into the state label ("Vystaveno" with the day, or
    // "Rozpracováno").
    virtual void RefrStavVystaveni();
    // The counter-party's VAT numbers follow the edit; a document the point
    // of sale made is edited there: here only by a top administrator
    // (neither the edit action nor a control's edit).
    void RefrEnabEdit() override;
    bool ZamcenProdejnimMistem() const;
    void NactiDataPoZmeneObjektu() override;
    // The document query's reports: its currency changed (the operative
    // currency's caption follows), its VAT parameters changed (the default
    // VAT kind's list follows; a kind's viewer adds its own combos).
    virtual void QueObjektMenaDoklaChange(TKWQueryTridaDokla* query);
    virtual void QueDokladResetCmbDruhyDPH(TKWQueryTridaDokla* query);
    // While the document is edited, the VAT-kind combo lists the kinds of
    // the document's supply type, counter-party's state, VAT period by the
    // date of supply and destination area.
    void NastavParametryDruhuDph(TKDBComboDruhDph* combo, TKWQueryTridaDokla* query) const;
    // Every page is read again when next shown.
    void OznacStrankyKObnove();
    // The counter-party's VAT numbers offered while the document is edited
    // and has a counter-party; none otherwise.
    void NaplnVatNoAktera();
    // Prints the accounting document ("Tisk účetního dokladu").
    void ActPrintUcetniDokladExecute();
    // The header's totals from the rows ("Přepočet částek (refresh hlavičky)").
    void ItMnObjektPrepocetCastekClick();
    // The same document in the general document viewer, modally; the pages
    // are read again afterwards ("Zobrazit jako obecný doklad").
    void KActQueViewAsDokladExecute();
    // The bank statement's stored import file as plain text ("Zobrazit
    // zdroj importu").
    void ItMnSouborUkazImpTextClick();
    // The one window dividing an amount between periods ("Rozdělit částku do
    // období").
    void KXItemRozdelCastkuDoObdobiClick();
    QAction* ItMnSouborUkazImpText() const { return FItMnSouborUkazImpText; }
    QAction* KXItemRozdelCastkuDoObdobi() const { return FKXItemRozdelCastkuDoObdobi; }
    QAction* ActPrintUcetniDoklad() const { return FActPrintUcetniDoklad; }
    QAction* ItMnObjektPrepocetCastek() const { return FItMnObjektPrepocetCastek; }
    QAction* KActQueViewAsDoklad() const { return FKActQueViewAsDoklad; }
    // "Při vystavení dokl. žádat potvrzení": the preference it shows and sets.
    QAction* KXItemVystDoklPotvrdit() const { return FKXItemVystDoklPotvrdit; }

    // What each page holds: made on the page's first load (VytvorObsah...)
    // and given the document again for another document (novy) or after a
    // change (NactiObsah..., none where the page holds only its text). A
    // page's own frame replaces its pair.
    static QWidget* VytvorObsahStrankyObsah(TFmViewDokl& viewer, QWidget* page);
    static void NactiObsahStrankyObsah(TFmViewDokl& viewer, QWidget* frame, bool novy);
    static QWidget* VytvorObsahStrankyPredkontace(TFmViewDokl& viewer, QWidget* page);
    static void NactiObsahStrankyPredkontace(TFmViewDokl& viewer, QWidget* frame, bool novy);
    // The account turnovers' place and the VAT recapitulation below it.
    static QWidget* VytvorObsahStrankyRekapitulace(TFmViewDokl& viewer, QWidget* page);
    static void NactiObsahStrankyRekapitulace(TFmViewDokl& viewer, QWidget* frame, bool novy);
    static QWidget* VytvorObsahStrankyParovani(TFmViewDokl& viewer, QWidget* page);
    static void NactiObsahStrankyParovani(TFmViewDokl& viewer, QWidget* frame, bool novy);
    // The document's payment calendar (a bank statement's: the rows it pays).
    static QWidget* VytvorObsahStrankyKalendar(TFmViewDokl& viewer, QWidget* page);
    static void NactiObsahStrankyKalendar(TFmViewDokl& viewer, QWidget* frame, bool novy);
    static QWidget* VytvorObsahStrankyDenik(TFmViewDokl& viewer, QWidget* page);
    static void NactiObsahStrankyDenik(TFmViewDokl& viewer, QWidget* frame, bool novy);
    static QWidget* VytvorObsahStrankyTexty(TFmViewDokl& viewer, QWidget* page);
    static void NactiObsahStrankyTexty(TFmViewDokl& viewer, QWidget* frame, bool novy);

protected:
    // The detail tab's page inside a scroll area: a document's header is
    // taller than a small window and scrolls rather than squeezing its rows
    // over each other.
    QWidget* VytvorRolovanyDetail();
    // A read-only text and an object edit of the class, bound as Pole binds.
    TKDBText* PoleText(QWidget* rodic, const char* sloupec);
    TKDBEditObjekt* PoleObjekt(QWidget* rodic, const char* sloupec, const char* kodTridy);
    // A data-aware control bound to the column of the viewer's record and
    // named after it.
    template <class TPrvek>
    TPrvek* Pole(TPrvek* prvek, const char* sloupec)
    {
        prvek->setObjectName(QLatin1String("DB") + QLatin1String(sloupec));
        prvek->SetDataSource(DsObjekt());
        prvek->SetDataField(QLatin1String(sloupec));
        return prvek;
    }
    // A kind's own page, built on its first showing and loaded as the
    // base's pages are; the page is added to the viewer's tabs.
    using TVytvorStranku = QWidget* (*)(TFmViewDokl&, QWidget*);
    using TNactiStranku = void (*)(TFmViewDokl&, QWidget*, bool);
    QWidget* PridejStranku(const char* jmeno, const QString& titulek, TVytvorStranku vytvor, TNactiStranku nacti);
    void DoClose(TCloseAction& action) override;
    // A new invoice or advance invoice issued to a customer tells when the
    // customer's receivables are over a limit; then the user chooses how to
    // go on (a batch request, which fills the document itself, asks nothing).
    void PoZalozeniObjektu() override;
    // A new document starts with the VAT type, the purpose and the other
    // mandatory choices as their code lists say.
    void QueObjektNewRecord(TDataSet* dataSet) override;
    // A document made from another document takes its date (an invoice
    // from an advance the later of it and the advance's payment; a cash,
    // bank or warehouse document keeps its own) and its counter-party's
    // number.
    void PredvyplnNovyObjekt() override;
    // The choice after the first save ("Volba postupu"): the content page
    // with the row editor, the product offer, the rows of another document
    // or the rows there already; the last choice is offered next time. A
    // kind with other ways replaces it.
    virtual void NabidniZadaniObsahu();
    // Another session's change of the document (an issue, a posting) is
    // read again before the pages and the state label follow it.
    void QueObjektSQLQuovaEvent(TSQLQuovaDataSet* dataSet, TSQLQuovaEvent* event) override;
    // The free text of the texts page is stored with the document.
    void QueObjektAfterPost(TDataSet* dataSet) override;
    // While the document is edited, its payment takes what the form of
    // payment allows: the counter-party's account and the symbols cleared
    // where they do not apply, the money account of another class replaced
    // by the own organisation's default, or cleared where none applies.
    void UplatniFormuUhrady(const KSplatnostFaktury::TFormaUhrady& pravidla);
    // The record's value of the field as text, empty for none.
    QString Hodnota(const char* pole) const;

private:
    struct TStranka;
    void VytvorStranky();
    void VytvorMenuDokladu();
    // Loads the current page when it was not loaded for this document or
    // is marked for refresh.
    void NactiStranku(QWidget* page);
    TStranka* Stranka(QWidget* page) const;
    // Outside the VAT agenda (a received invoice excepted) the VAT
    // recapitulation is hidden and its queries stay closed.
    void NactiRekapitulaci();
    static QWidget* VytvorDetailyRekapitulace(TFmViewDokl& viewer, QWidget* rodic);
    static QWidget* VytvorParametryDph(TFmViewDokl& viewer, QWidget* rodic);
    // The rate is typed only when it is chosen by hand ("R"): the rule of
    // the document's value, or of the combo's while the document is edited.
    void NastavEditKurzu(const QString& zpusob);
    // The remembered heights onto the splitters made so far; the user's
    // drag is remembered (the recapitulation's only while it shows).
    void NastavVyskyPanelu();
    void ZapamatujVyskuTextu();
    void ZapamatujVyskyRekapitulace();
    bool EditujeDoklad() const;
    // Rows go into a stored document only: entering the content page of a
    // new one says so (the page is still shown).
    void VstupDoObsahu();
    void ZobrazDobropis(bool dobropis);
    // The first day of the firm's accounting periods (none without periods).
    static QDate PrvniDenObdobi();
    // The VAT rates and numbers are the document's only in the VAT agenda
    // (an advance keeps them outside it too).
    void PripojParametryDph(bool pripojit);

    // Unset heights (-1) keep the panel's designed height.
    static constexpr int VychoziVyskaTextu = 259;
    int FVyskaPanelText = VychoziVyskaTextu;
    int FVyskaRekapDetaily = -1;
    int FVyskaRekapPage = -1;
    QWidget* FPanelText = nullptr;
    QSplitter* FSplitterText = nullptr;
    QSplitter* FSplitterRekap = nullptr;

    TKWQueryTridaDokla* FQueDoklad = nullptr;
    QWidget* FTabShObsah = nullptr;
    QWidget* FTabShPredkontace = nullptr;
    QWidget* FTabShObratyUctu = nullptr;
    QWidget* FTabShParovani = nullptr;
    QTabWidget* FKPageConParovani = nullptr;
    QWidget* FTabShParovDilci = nullptr;
    QWidget* FTabShPlatKal = nullptr;
    QWidget* FTabShDenik = nullptr;
    QWidget* FTabShDoplnTexty = nullptr;
    QLabel* FLblStav = nullptr;
    QLabel* FLblNazev = nullptr;
    std::vector<std::unique_ptr<TStranka>> FStranky;
    QAction* FActPrintUcetniDoklad = nullptr;
    QAction* FItMnObjektPrepocetCastek = nullptr;
    QAction* FKActQueViewAsDoklad = nullptr;
    QAction* FKXItemVystDoklPotvrdit = nullptr;
    QAction* FItMnSouborUkazImpText = nullptr;
    QAction* FKXItemRozdelCastkuDoObdobi = nullptr;
    std::unique_ptr<TKWQueryTisk> FTiskDokladu;
    QWidget* FKPnlRekapPage = nullptr;
    TFrameDokladObratyUctu* FObratyUctu = nullptr;
    QTabWidget* FKPgCtrRekap = nullptr;
    QWidget* FTabShRekapOperMena = nullptr;
    QWidget* FKPnlRekapDetaily = nullptr;
    QWidget* FTabShRekapNastavDph = nullptr;
    TKDBEdit* FEdKurs = nullptr;
    TKDBComboBox* FCmbVatNoOwn = nullptr;
    TKDBComboBox* FCmbVatNoActor = nullptr;
    TKDBComboDruhDph* FKDBCmbDrDphVychozi = nullptr;
    std::vector<TKDataControl*> FParametryDph;
    TKDBRichEdit* FRichPoznamky = nullptr;
    QLabel* FKLblPridatText = nullptr;
    QWidget* FEdKrokZaokr = nullptr;
    std::unique_ptr<TKWQuery> FQueMenaVlastni;
    std::unique_ptr<TKWQuery> FQueMenaOper;
    std::unique_ptr<TDataSource> FDsMenaVlastni;
    std::unique_ptr<TDataSource> FDsMenaOper;
};

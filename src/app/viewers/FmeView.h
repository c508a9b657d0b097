#pragma once

#include "platform/Currency.h"
#include "platform/data/TDataSource.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/forms/IViewObjct.h"
#include "visual/forms/TKForm.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QLabel;
class QTabWidget;
class QTimer;
class TKDatObjekt;
class TKDatovaTrida;
class TKVazba;
class TKWQueryTrida;
class TSQLQuovaDataSet;
class TSQLQuovaEvent;

// The receivables and payables of an object's actor and the warning the
// viewer shows about them: negative totals are netted against the other
// side, and overdue amounts above 10 currency units are told.
struct TKSaldoKontaktu {
    Currency PohlNormal;
    Currency ZavazNormal;
    Currency PohlPoSplat;
    Currency ZavazPoSplat;

    // Moves negative amounts to the other side, in the system's order.
    void Zapocti();
    // "P/Z po splatnosti", "Pohledávky po splatnosti", "Závazky po
    // splatnosti" or empty.
    QString Varovani() const;
    // The label's hint: the receivables when sales (or economic) data may
    // be shown, the payables when purchase (or economic) data may.
    QString Napoveda(bool infoEkonom, bool infoProdej, bool infoNakup) const;
};

// The base of every object viewer: one window that shows one object of
// TOBJCT (the current object) through its class query, with the tabs
// "Detail", "Text" (when the descendant asks for it) and "Souvisí", the
// caption of the object and its class, the receivables warning of its
// actor, its entry in the "Objekty" menu and the open log (TOBJES). It
// follows the server's events: another session's change reloads it, a
// delete closes it, both only while it is not being edited. A viewer is
// made by the viewer opener only (KOtviracProhlizecu.h), which hands it
// the request through Pripojit and then lets it initialise itself from
// the event loop (CMViewerInit), so that the opener returns first.
class TFmView : public TKForm, public IViewObjct {
    Q_OBJECT
public:
    // The descendant gives the data class it serves (raises ExceptLumravia
    // for an empty or unknown one) and whether it wants the text tab; it
    // makes its object query and hands it over by SetQueObjekt.
    TFmView(QWidget* owner, const QString& kodTridyVieweru, bool zalozkaText);
    ~TFmView() override;

    // The class-level check of a request, before any viewer exists: false
    // when nothing is to be opened (the reason has been told). The
    // descendant's amendment of the request runs in it.
    static bool ZpracujZadost(TKBaseZadostOprohlizec& zadost,
                              const std::function<void(TKBaseZadostOprohlizec&)>& upravZadost = {});

    TKDatovaTrida* GetTridaVieweru() const { return FTridaVieweru; }
    TKWQueryTrida* QueObjekt() const { return FQueObjekt; }
    TDataSource* DsObjekt() const { return FDsObjekt.get(); }
    QTabWidget* PgCtrViewObjct() const { return FPgCtrViewObjct; }
    QWidget* TabShDetail() const { return FTabShDetail; }
    QWidget* TabShText() const { return FTabShText; }
    QWidget* TabShSouvisi() const { return FTabShSouvisi; }
    QLabel* LblZPwarning() const { return FLblZPwarning; }
    QLabel* LblModalWarning() const { return FLblModalWarning; }
    bool Inicializovan() const { return FInicializovan; }
    bool NovyObjekt() const { return FNovyObjekt; }
    bool Modalni() const { return FModalni; }
    TKZadostOprohlizec* Zadost() const { return FZadost; }
    TTBXItemProhlizec* PolozkaOkna() const { return FPolozkaOkna; }
    // The id of the open-log row of the current object; 0 while none.
    qint64 IdLogOtevreni() const { return FIdLogOtevreni; }
    const TKSaldoKontaktu& Saldo() const { return FSaldo; }

    // IViewObjct.
    TKDatObjekt* GetAktObj() override { return FAktObj.get(); }
    void SetAktObj(const TKDatObjekt* objekt) override;
    TKDatObjekt* GetMasterObj() override { return FMasterObj.get(); }
    void SetMasterObj(const TKDatObjekt* objekt) override;
    TKVazba* GetVazba() override { return FVazba.get(); }
    void SetAktVazba(const TKVazba* vazba) override;
    bool JePrispendlen() const override { return FPrispendlen; }
    void SetPrispendlen(bool value) override { FPrispendlen = value; }
    TDataSource* GetSeznam() override { return FSeznam; }
    void SetSeznam(TDataSource* seznam) override;
    QWidget* GetForm() override { return this; }
    void Pripojit(TKBaseZadostOprohlizec& zadost) override;
    int ShowProhlizec(bool modalne) override;
    bool JeObjektEditovan(const QString& id) override;

    // The current object's class code (the window's class code for the help).
    QString DejKodTridy() const override;
    // Reloads what depends on the current object: the receivables, the
    // caption and every tab.
    virtual void NactiDataPoZmeneObjektu();
    // Builds the caption and gives it to the window, its "Objekty" item and
    // a tab that hosts the viewer.
    virtual void ObnovTitulek(QString& titulek);
    // The caption of the current state (ObnovTitulek without setting it).
    QString SestavTitulek() const;

    // Where the receivables of an actor come from (the payments agenda
    // sets it); unset, no warning is shown.
    static std::function<bool(const QString& idActor, TKSaldoKontaktu& saldo)>& NactiSaldoKontaktu();

    // The initialisation the opener posts: editing in mode 3, a new object
    // in modes 4 to 7.
    virtual void CMViewerInit();

protected:
    // The descendant's object query (not owned; usually a child component).
    void SetQueObjekt(TKWQueryTrida* query);
    // A server event of the object query.
    virtual void QueObjektSQLQuovaEvent(TSQLQuovaDataSet* dataSet, TSQLQuovaEvent* event);

    void DoClose(TCloseAction& action) override;
    void DoShow() override;
    void Activate() override;

private:
    void VytvorZalozky(bool zalozkaText);
    bool VarujPriZavirani(const QString& operace) const;
    bool NactiObjekt(const TKDatObjekt& objekt);
    void OtevritQuery();
    void NactiSaldo();
    void RestartujTimer();
    void TimerOtevreni();
    qint64 LogujOtevreni();
    void LogujZavreni();

    TKDatovaTrida* FTridaVieweru = nullptr;
    TKWQueryTrida* FQueObjekt = nullptr;
    std::unique_ptr<TDataSource> FDsObjekt;
    QTabWidget* FPgCtrViewObjct = nullptr;
    QWidget* FTabShDetail = nullptr;
    QWidget* FTabShText = nullptr;
    QWidget* FTabShSouvisi = nullptr;
    QLabel* FLblZPwarning = nullptr;
    QLabel* FLblModalWarning = nullptr;
    QPointer<TTBXItemProhlizec> FPolozkaOkna;
    QPointer<QTimer> FTimerOtevreni;
    qint64 FIdLogOtevreni = 0;

    std::unique_ptr<TKDatObjekt> FAktObj;
    std::unique_ptr<TKDatObjekt> FMasterObj;
    std::unique_ptr<TKVazba> FVazba;
    QPointer<TDataSource> FSeznam;
    // The caller's request when modal, else the copy that FVlastniZadost holds.
    TKZadostOprohlizec* FZadost = nullptr;
    std::unique_ptr<TKZadostOprohlizec> FVlastniZadost;
    TKSaldoKontaktu FSaldo;

    bool FNovyObjekt = false;
    bool FInicializovan = false;
    bool FInicializuje = false;
    bool FZavira = false;
    bool FModalni = false;
    bool FPrispendlen = false;
    quint8 FPriznakyZadosti = 0;
};

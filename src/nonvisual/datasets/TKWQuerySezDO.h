#pragma once

#include "nonvisual/datasets/TKWQuery.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class TKBaseZadostOprohlizec;
class TKFilter;
class TKFilterFullText;
class TKVazba;
class TKWQuerySezDO;
class TKZadostOVyhledavac;
class TSQLQuovaEvent;

// A viewer that follows the current row of an object list (pinned to it).
class IKNavazanyProhlizec {
public:
    virtual ~IKNavazanyProhlizec();
    virtual bool JePrispendlen() = 0;
    // Whether the viewer may leave its object (it saves or cancels edits).
    virtual bool MuzeOpustitObjekt() = 0;
    virtual bool PrijmeObjekt(TKDatObjekt* objekt) = 0;
    virtual TKDatObjekt* GetMasterObj() = 0;
    virtual TKVazba* GetVazba() = 0;
    virtual void SetAktObj(TKDatObjekt* objekt) = 0;
    virtual void SetMasterObj(TKDatObjekt* objekt) = 0;
    virtual void SetAktVazba(TKVazba* vazba) = 0;
    virtual void NastavSeznam(TKWQuerySezDO* seznam) = 0;
};

// Text colours of a row by its deadlines, as the grid takes them (blue,
// green, red bytes from the lowest): the system's window text, red and
// fuchsia.
constexpr int BarvaTextuOkna = int(0xFF000008);
constexpr int BarvaPoTerminu = 0x0000FF;
constexpr int BarvaPredTerminem = 0xFF00FF;

// Asked before a server event refreshes the list; false defers the refresh.
using TOnRefrOnEvent =
    std::function<bool(TKWQuerySezDO* seznam, const QString& eventName, const QString& eventParam)>;

// The list of the objects of one class behind the folder views, module
// windows, related-object lists and search results: optionally only the
// objects related to a master object, narrowed by six filters, full-text
// words and a search folder's definition. It builds its SELECT in
// Stabilizuj from the class's texts, follows the server's change events and
// can be saved as a search folder. Filter texts are conditions of the
// user's own statement: they run on the user's login, so the server's row
// rights apply to them as to the rest of the list.
class TKWQuerySezDO : public TKWQuery {
    Q_OBJECT
public:
    explicit TKWQuerySezDO(TComponent* owner = nullptr);
    ~TKWQuerySezDO() override;

    QString GetKodTridy() override;
    void SetKodTridy(const QString& value) override;
    QString NazevTridy() const;
    QString NazevPropojeni() const;
    int MasterTypVazby() const { return FMasterTypVazby; }
    void SetMasterTypVazby(int value);
    QString MasterIdObjct() const;
    void SetMasterIdObjct(const QString& value);
    // The master as the caller holds it: a stable one's header is taken
    // as it is, not read again.
    void SetMaster(const TKDatObjekt& master);
    QChar MasterNalehavost() const { return FMasterNalehavost; }
    void SetMasterNalehavost(QChar value);
    QString StranaSeskup() const { return FStranaSeskup; }
    // "A" or "B" in either case; anything else is refused with a warning.
    void SetStranaSeskup(const QString& value);
    int Color() const;
    bool SeznamKomplet() const { return FSeznamKomplet; }
    void SetSeznamKomplet(bool value);
    QString SeznamFieldu() const { return FSeznamFieldu; }
    void SetSeznamFieldu(const QString& value);
    // Fields of the class's list columns this list leaves out (by name);
    // ignored with a complete list or a field list of the list's own.
    QStringList BezFieldu() const { return FBezFieldu; }
    void SetBezFieldu(const QStringList& nazvy);
    bool ZobrazSablony() const { return FZobrazSablony; }
    void SetZobrazSablony(bool value);
    bool VyhlSlozkaObsah() const { return FVyhlSlozkaObsah; }
    void SetVyhlSlozkaObsah(bool value) { FVyhlSlozkaObsah = value; }
    QString PopisFiltru() const;
    void SetFilterVybPole(const QString& value) override;

    // The filters take a copy of the given filter (null clears).
    void SetFilterFullText(const TKFilterFullText* filter);
    void SetFilterKontext(const TKFilter* filter);
    void SetFilterPanel(const TKFilter* filter);
    void SetFilterUziv(const TKFilter* filter);

    bool Stabilizuj() override;
    void RefrAktObj() override;
    void PripojFieldy(bool init) override;
    QString GetIdObjektu() override;
    void SetIdObjektu(const QString& value) override;
    QDateTime DejCasNacteni() override { return CasNacteni; }
    QString GetTiskSestFiltPopis() override;
    QString GetTiskSestNadpis() override;
    QString DejIdProUsrInfo() override;
    TKDatObjekt* DejPredchoziObjekt(const QString& fieldName) override;
    TKDatObjekt* DejDalsiObjekt(const QString& fieldName) override;
    void SetHledanyText(const QString& text) override;
    void SetOrder(const QString& value) override;

    QString DejIdVazby();
    TKVazba* DejVazbu();
    int DejStavVazby();
    void NavazProhlizec(IKNavazanyProhlizec* prohlizec, bool odpojit);
    void NaplnZadostOprohlizec(TKBaseZadostOprohlizec* zadost, quint8 rezim);
    void NaplnZadostDleRezimu(TKBaseZadostOprohlizec* zadost, int kod);
    void InitPodleZadostiOVyhl(TKZadostOVyhledavac* zadost);
    bool JeVyhlSlozka() const;
    bool JeBezFiltru() const;
    QString DejPrvniPoddotaz() const { return PrvniPoddotaz; }
    void NastavPrvniPoddotaz(const QString& text);
    QString DejPopisAktObjektu();
    // The current row's text colour by the deadline of its process (of its
    // stage): red once the day is past, fuchsia within the class's warning
    // days before it.
    int BarvaDleProcesu();
    int BarvaDleEtapy();
    // The same for a row the dataset need not be on (a grid paints every
    // row): its class, stage and the deadline of its process (proces) or stage.
    int BarvaDleTerminu(const QString& kodTridy, qint64 idEtapy, const QDateTime& termin, bool proces);
    // The image of the current row: its class's icon for its ID and type;
    // the type (or -1) without the ID or the type column.
    int DejIndexObrazku();
    void ZapniOvladaciPrvky();
    // Refuses a statement that needs the full-text system while it is off.
    void CtrCmdFulltext(const QString& text);

    // Saves the list's definition as a new search folder; its ID goes to
    // idSlozky (empty on failure, which is reported, never raised).
    void VytvorVyhlSlozku(const QString& nazev, const QString& kodTridySlozky, QString& idSlozky, qint64 idOtce);
    // Refreshes the list for a server event unless OnRefrOnEvent defers it.
    void RefrOnSqlEvent(const QString& eventName, const QString& eventParam);

    TOnRefrOnEvent OnRefrOnEvent;

    std::unique_ptr<TKFilterFullText> FilterFullTxt;
    std::unique_ptr<TKFilter> FilterKontext;
    std::unique_ptr<TKFilter> FilterPanel;
    std::unique_ptr<TKFilter> FilterDalsi;
    std::unique_ptr<TKFilter> FilterUziv;
    std::unique_ptr<TKFilter> FilterVyhlSlozky;
    TKDatObjekt* MasterObjekt = nullptr;
    TKVazba* AktVazba = nullptr;
    QString IdMasteruSeznamu;
    bool MaMastera = false;
    bool PovolitVlozeni = false;
    QDateTime CasNacteni;
    QString PrvniPoddotaz;
    QString RazeniSlozky;
    // The folder's stored column layout (ini text) as read with its order
    // for the master, until the grid takes it for the list's first opening.
    std::optional<QString> PoradiSloupcu;
    // The folder (id) and its content order type read with the layout.
    std::optional<std::pair<QString, QString>> TypObsahuSlozky;
    // The folder (id) and its name read with the layout, until the folder
    // name strip takes it for the list's first showing.
    std::optional<std::pair<QString, QString>> NazevSlozky;
    bool OdlozenyRefresh = false;
    std::vector<IKNavazanyProhlizec*> NavazaneProhlizece;
    TField* FldDtlEndStgObjct = nullptr;
    TField* FldDtlEndProcObjct = nullptr;
    TField* FldIdStageObjct = nullptr;
    // The class of the last row whose image was computed.
    TKDatovaTrida* TridaRadku = nullptr;
    bool OvladaciPrvkyVypnuty = false;

protected:
    void Loaded() override;
    // TOBJCT's own IMG_IND_OBJCT of a complete list is a hidden column: the
    // computed image takes its place in the grid, also for fields kept
    // across a close (dsoKeepFields), which a class change makes anew.
    void InternalInitFieldDefs() override;
    void CreateFields() override;
    void DataEvent(TDataEvent event, qintptr info) override;
    void DoBeforeScroll() override;
    void DoAfterScroll() override;
    void DoOnNewRecord() override;
    void DoBeforePost() override;
    void DoBeforeCancel() override;
    void InternalOpen() override;
    void InternalRefresh() override;
    void DoJoinedDelete() override;
    bool HasJoinedDelete() const override { return true; }
    TUnsavedChange DoUnsavedChange(TUnsavedChange defaultAnswer) override;
    void DoSQLQuovaEvent(TSQLQuovaEvent* event) override;

private:
    void PoZmeneMastera(const QString& value);
    void PriZmeneFiltru();
    // Clears Stabilizovano and rebuilds unless the component is loading.
    void Prestav();
    void NastavFiltr(TKFilter* cil, const TKFilter* zdroj, const QString& jmeno);
    void NavazTridu();
    QString SestavPrikaz(const QString& idMastera);
    QString ObjektovyPrikaz();
    QString SloupceVazeb(const QString& idMastera);
    void NastavRazeni(const QString& idMastera);
    QString TypObsahu(const QString& idSlozky);
    bool VazbaZRadku(const QString& id);
    // Reads the search folder's definition; its master ID.
    QString NactiVyhlSlozku();
    void NactiRazeniSlozky();
    void NastavParametrMastera(const QString& id);
    void ZapisPomalyPrikaz(double sekund);
    bool JeUzivatel(const QString& id) const;
    void UlozVyhlSlozku(const QString& idSlozky);
    void ObnovAktualniRadek();
    // Reads the list again and stays on the current object while it is listed.
    void ObnovNaRadku();
    void NastavTitulky();
    int BarvaDleTerminu(TField* termin, bool proces);
    TKDatovaTrida* DejTriduRadku();

    std::unique_ptr<TKDatObjekt> FAktObjekt;
    std::unique_ptr<TKDatObjekt> FUlozenyObjekt;
    std::unique_ptr<TKDatObjekt> FMasterObjekt;
    std::unique_ptr<TKVazba> FAktVazba;
    QString FKodTridy;
    int FMasterTypVazby = 0;
    QChar FMasterNalehavost = QLatin1Char('3');
    QString FStranaSeskup = QStringLiteral("B");
    bool FSeznamKomplet = false;
    QString FSeznamFieldu;
    QStringList FBezFieldu;
    bool FZobrazSablony = false;
    bool FVyhlSlozkaObsah = true;
    QString FVzorekText;
    quint8 FVzorekTyp = 3;
    // Warning days by class code and setting, read once per build: the
    // colours are asked for every painted row.
    std::map<QString, int> FDnyVarovani;
    bool FTitulkyNastaveny = false;
};

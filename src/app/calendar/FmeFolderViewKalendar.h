#pragma once

#include "app/viewers/lists/FmeFolderView.h"
#include "nonvisual/calendar/TBoldData.h"
#include "visual/actions/TKActCinnost.h"
#include "visual/calendar/KDBCalendar3.h"
#include "visual/calendar/KWCalenNavig.h"

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <memory>

class QLabel;
class QSplitter;
class QToolBar;
class TFormVazbaUkol;
class TFrameSeznamUkolu;
class TKDatObjekt;
class TKRichEdit;
class TKVazba;
class TKWQueryUdalosti;

// The calendar of one owner as the folder view "SYS_KALENDAR": a user's or
// a group's calendar (its calendar links on side A, in mode 0 also those
// of its groups), or the time allocation of any other object (the links
// with it on side B). Beside it the owner's task list; the month navigator
// goes into the module window's side panel. Entries are opened, created,
// moved and resized, objects dropped in, links removed; the calendar
// refreshes by the server's relation events.
class TFmFolderViewKalendar : public TFmFolderView {
    Q_OBJECT
public:
    explicit TFmFolderViewKalendar(QWidget* owner);
    ~TFmFolderViewKalendar() override;

    // The registry's factory of the view.
    static TKTridaFolderView Trida();
    // The view under "SYS_KALENDAR" and its two activities.
    static void Registruj();

    // The colour of an entry (0x00BBGGRR) by whether its time row is the
    // primary one, its kind and state (TKWQueryUdalosti); vlastniPrihlaseny:
    // the calendar shown is the logged-in user's.
    static quint32 BarvaZaznamu(bool primarni, int druh, int stav, bool vlastniPrihlaseny);
    // The span's end: one at midnight after the start belongs to the day before.
    static TDateTime KonecZaznamu(TDateTime od, TDateTime doCasu);
    // The title of the owner's calendar.
    static QString TitulekKalendare(const QString& kodTridy, const QString& nazev);
    // The refusal of a move or resize, for the entry's kind.
    static QString TextOdmitnutiPresunu(int druh, const QString& skupina, const QString& autor);

    TKDBCalendar3* Kalendar() const { return FKalendar; }
    TKWCalenNavigator* Navigator() const { return FNavigator; }
    QLabel* PanelJakoFNP() const { return FTitulek; }
    TFrameSeznamUkolu* FrameUkoly() const { return FUkoly; }
    QAction* Akce(const char* jmeno) const;
    quint8 Rezim() const { return FRezim; }
    void SetRezim(quint8 rezim);
    bool NavigatorPropojen() const { return FNavigatorPropojen; }
    void SetNavigatorPropojen(bool value) { FNavigatorPropojen = value; }
    bool CekaRefresh() const { return FCekaRefresh; }
    // The loaded entries' count by pass, for the title and tests.
    const TCalendar3RecordBuffer& Zaznamy() const { return FKalendar->Data(); }

    // Loads the visible range; false when it is loaded and not forced.
    bool FillData(bool vynutit);
    void RefreshData() override;
    void ZobrazSlozku(const TKDatObjekt* slozka, int typVazby, QTreeWidgetItem* uzel, const QString& kodTridy,
                      quint8 rezimVyberu) override;
    QWidget* DejDetail() override;
    void NactiIni(TKIniFile& nastaveni, const QString& prefixSekce) override;
    void UlozIni(TKIniFile& nastaveni) override;
    void NactiPreference(TKMemIniData* preference, const QString& sekce) override;
    void ZpracujUdalost(TSQLQuovaEvent* udalost, bool oknoAktivni, bool zobrazeny) override;
    void ObnovPoNavratu() override;
    TKVazba* GetVazba() override;
    TKDatObjekt* GetAktObj() override;
    void ActDelPropojeniExecute() override;
    void ActDelObjektExecute() override;
    void KXSubMnPopUpPopup() override;
    void Aktivuj() override;

    // The calendar's events, public for the hosts' and tests' drive.
    void KalendarClickEvent(const TCalendar3Record& zaznam, Qt::MouseButton tlacitko, Qt::KeyboardModifiers shift,
                            TDateTime cas, bool dvojklik);
    void KalendarEndInternalDragEvent(const TCalendar3Record& zaznam, bool& prijmout);
    // Inserts an object dropped or picked (the insertion's sides by the owner).
    bool VlozDoKalendare(const QString& idObjektu, TDateTime cas);
    bool VlozDoUkolu(const QString& idObjektu);

private:
    void Postav();
    QAction* NovaAkce(const char* jmeno, const QString& titulek, void (TFmFolderViewKalendar::*obsluha)());
    void NactiPruchod(bool skupiny);
    bool FiltrujZaznam(TDateTime& od, TDateTime& doCasu);
    void PridejZaznam(bool skupiny, TDateTime od, TDateTime doCasu, TCalendar3RecordBuffer& zaznamy);
    QString PlainText(const QString& poznamka);
    void NastavAktualni(const QString& idVazby, const QString& idObjektu, quint8 zdroj);
    void VymazAktualni();
    bool PotvrdCiziKalendar();
    TFormVazbaUkol& FormVazba();
    void OtevriZaznam(const QString& kodTridy, int druhUdalosti, const QString& idVazby, const QString& idObjektu);
    void SetViewType(TCalendar3ViewType typ);
    void NastavZaskrtnutiRozsahu();
    void ObnovData();
    void SynchronizujNavigator();
    void PrevezmiZNavigatoru();
    void JdiNaDen(TDateTime den);
    void ZobrazUkoly(bool zobrazit);

    void ActDen();
    void ActTyden();
    void ActMesic();
    void ActPracovniDny();
    void ActDnes();
    // "Roční kalendář": the picked day in the day view.
    void ActRocniKalendar();
    void ActZitra();
    void ActNovaUdalost();
    void ActNovyUkol();
    void ActZobrazovatUkoly();
    void ActKalendarProhlizec();
    void ActKalendarVlozitObjekt();
    void ActUkolyVlozitObjekt();
    void ActPridatUzivatele();

    TKDBCalendar3* FKalendar = nullptr;
    QSplitter* FSplitter = nullptr;
    TFrameSeznamUkolu* FUkoly = nullptr;
    QLabel* FTitulek = nullptr;
    QToolBar* FLista = nullptr;
    QPointer<TKWCalenNavigator> FNavigator;
    std::unique_ptr<TKWQueryUdalosti> FUdalosti;
    std::unique_ptr<TKVazba> FAktVazba;
    std::unique_ptr<TKDatObjekt> FAktObjekt;
    std::unique_ptr<TFormVazbaUkol> FFormVazba;
    std::unique_ptr<TKRichEdit> FPrevodnik;
    TBoldData FTucne;
    TCalendar3Record FPravyKlik;
    TDateTime FNactenoOd = -1;
    TDateTime FNactenoDo = -1;
    TDateTime FCasKliknuti = -1;
    quint8 FRezim = 0;
    quint8 FZdrojVyberu = 0;
    // Where the popup opened: 1 the calendar, 2 the task list.
    quint8 FKontextPopup = 1;
    bool FNavigatorPropojen = true;
    bool FSledujeNavigator = false;
    bool FCekaRefresh = false;
    QString FSekce;
};

// The object into the owner's calendar or task list from another module
// (a drop on a folder-tree node); another's calendar is asked about first.
bool VlozObjektDoKalendare(const QString& idObjektu, const QString& idVlastnika, const QDateTime& start);
bool VlozObjektDoUkolu(const QString& idObjektu, const QString& idVlastnika, const QDate& start);

// "Vložit do kalendáře...": the current object into a calendar the user
// chooses (his own with Shift).
class TKActCinnostInsToKal : public TKActCinnost {
    Q_OBJECT
public:
    explicit TKActCinnostInsToKal(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override;
    bool ExecuteCinnost() override;
    void SetAktObjekt(const TKDatObjekt* objekt) override;
};

// "Vložit do úkolů...": the current object as a task of a user chosen as
// its solver (himself with Shift); the mail send action uses it too.
class TKActCinnostInsToTaskList : public TKActCinnost {
    Q_OBJECT
public:
    explicit TKActCinnostInsToTaskList(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override;
    bool ExecuteCinnost() override;
    void SetAktObjekt(const TKDatObjekt* objekt) override;
};

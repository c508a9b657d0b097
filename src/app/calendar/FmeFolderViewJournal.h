#pragma once

#include "app/viewers/lists/FmeFolderView.h"
#include "nonvisual/calendar/KWCalUtils.h"
#include "visual/calendar/KWCalenNavig.h"
#include "visual/calendar/KWTimeAxis.h"

#include <QDateTime>
#include <QPointer>
#include <memory>

class QAction;
class QLabel;
class TKComboTreeView;
class TKDatObjekt;
class TKJournalDataSet;
class TKSQLQuovaEventAction;
class TKTreeVsechnyTridy;
class TKVazba;

// The journal " Deník" as the folder view "SYS_JOURNAL": which objects the
// shown user (the folder object) opened in viewers over a day, a week or a
// month, one row an object and one bar an opening, along the time axis.
// The navigator in the module window's side panel keeps in step with the
// axis both ways; a class narrows the rows; a double click opens the
// object. The server's "@UK_CHANGE_OBJES" of the shown user refreshes it.
class TFmFolderViewJournal : public TFmFolderView {
    Q_OBJECT
public:
    explicit TFmFolderViewJournal(QWidget* owner);
    ~TFmFolderViewJournal() override;

    static TKTridaFolderView Trida();
    static void Registruj();

    // The row's caption: a document's number and its name cut to 30, else
    // the name cut to 42 (the cut ends with "...").
    static QString TitulekRadku(const QString& kodTridy, const QString& cislo, const QString& nazev);
    // The end of an opening; one without an end runs until now on the day
    // of the rebuild (bezi), else an hour.
    static TDateTime KonecZaznamu(TDateTime od, TDateTime doCasu, TDateTime ted, bool& bezi);

    TKWTimeAxis* TimeAxis() const { return FOsa; }
    TKWCalenNavigator* Navigator() const { return FNavigator; }
    TKComboTreeView* ComboTridy() const { return FComboTridy; }
    TKTreeVsechnyTridy* StromTrid() const { return FStromTrid; }
    QLabel* PanelJakoFNP() const { return FTitulek; }
    QAction* Akce(const char* jmeno) const;
    bool BeziDoTed() const { return FBeziDoTed; }
    bool CekaRefresh() const { return FCekaRefresh; }
    // The server's changes are heard once the event thread has registered.
    bool SlysiZmeny() const;
    // Now, as the rebuild sees it (tests set it).
    std::function<TDateTime()> Ted;

    // Reads the interval of the axis; rebuilds when the row count changed or
    // when forced; with dny the navigator's bold days too.
    void FillData(bool dny, bool vynutit);
    void RefreshData() override;
    void ZobrazSlozku(const TKDatObjekt* slozka, int typVazby, QTreeWidgetItem* uzel, const QString& kodTridy,
                      quint8 rezimVyberu) override;
    QWidget* DejDetail() override;
    void NactiIni(TKIniFile& nastaveni, const QString& prefixSekce) override;
    void UlozIni(TKIniFile& nastaveni) override;
    void ZpracujUdalost(TSQLQuovaEvent* udalost, bool oknoAktivni, bool zobrazeny) override;
    void ObnovPoNavratu() override;
    bool LzeFiltrovat() override { return false; }
    bool LzeVkladat() override { return false; }
    TKVazba* GetVazba() override;
    TKDatObjekt* GetAktObj() override;

    void ActJournalRozsah(TTimeAxisViewType typ);
    // "Dnes" and "Včera": the day (its week's Monday, its month's first).
    void JdiNaDen(int posun);
    void TimeAxisAxisClickEvent(const TAxisDataRecord& rec, Qt::MouseButton button, bool doubleClick);
    void TimeAxisRefreshEvent();
    void ZmenaTridy();

private:
    void Postav();
    bool JeVybranaTrida() const;
    void PridejZaznam(TDateTime ted);
    void SynchronizujNavigator();
    void PrevezmiZNavigatoru();
    void AktualizujTitulek();
    void NastavZaskrtnuti();
    QString VybranaTrida() const;

    std::unique_ptr<TKJournalDataSet> FDenik;
    std::unique_ptr<TKDatObjekt> FAktObjekt;
    std::unique_ptr<TKVazba> FAktVazba;
    std::unique_ptr<TKSQLQuovaEventAction> FUdalost;
    QPointer<TKWCalenNavigator> FNavigator;
    TKWTimeAxis* FOsa = nullptr;
    QLabel* FTitulek = nullptr;
    TKComboTreeView* FComboTridy = nullptr;
    TKTreeVsechnyTridy* FStromTrid = nullptr;
    TAxisData FRadky;
    TDayList FDny;
    int FPocetRadku = -1;
    bool FBeziDoTed = false;
    bool FMeniSlozku = true;
    bool FSynchronizuje = false;
    QDateTime FPosledniRefresh;
    bool FCekaRefresh = false;
    QString FPriponaUzivatele;
    QString FPriponaTridy;
};

#pragma once

#include "app/viewers/lists/FmeFolderView.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"

#include <QDate>
#include <QPointer>
#include <QString>

class QActionGroup;
class QCalendarWidget;
class QLabel;
class TKDBGrid;

// The calendar of one owner (a user, a group, an asset) as a folder view,
// code "SYS_KALENDAR": the owner's entries (relations of type 182) whose
// primary time row meets the shown day, week or month, by their start,
// with a month navigator the window places into its detail panel. The
// calendar module window shows it for the logged-in user.
class TFmFolderViewKalendar : public TFmFolderView {
    Q_OBJECT
public:
    // The shown span.
    enum TRozsah { krDen, krTyden, krMesic };

    explicit TFmFolderViewKalendar(QWidget* owner);
    ~TFmFolderViewKalendar() override;

    // The registry's factory of the view.
    static TKTridaFolderView Trida();

    TKDBGrid* Grid() const { return FGrid; }
    QCalendarWidget* Navigator() const;
    QLabel* Titulek() const { return FTitulek; }
    TRozsah Rozsah() const { return FRozsah; }
    void SetRozsah(TRozsah rozsah);
    QDate Datum() const { return FDatum; }
    void SetDatum(const QDate& datum);
    // The first and the day after the last day shown.
    QDate Od() const;
    QDate Do() const;
    // The list's condition: entries whose primary time row meets the span.
    static QString PodminkaObdobi(const QDate& od, const QDate& doDne);

    void ZobrazSlozku(const TKDatObjekt* slozka, int typVazby, QTreeWidgetItem* uzel, const QString& kodTridy,
                      quint8 rezimVyberu) override;
    QWidget* DejDetail() override;
    void NactiIni(TKIniFile& nastaveni, const QString& prefixSekce) override;
    void UlozIni(TKIniFile& nastaveni) override;
    void Aktivuj() override;

private:
    void Postav();
    void NactiObdobi();

    TKWQuerySezDO FSeznam;
    TKDBGrid* FGrid = nullptr;
    // The window's detail panel holds it while the view is shown; the view
    // owns it and takes it along when it goes.
    QPointer<QCalendarWidget> FNavigator;
    QLabel* FTitulek = nullptr;
    QActionGroup* FRozsahy = nullptr;
    TRozsah FRozsah = krTyden;
    QDate FDatum = QDate::currentDate();
    QString FSekce;
};

#pragma once

#include "visual/filters/TKWTabBar.h"

#include <QPointer>
#include <memory>

class TAction;
class TDataSource;
class TKDatovaTrida;
class TKFilter;
class TKFilterAL;
class TKFiltrSection;
class TKSetFilterParams;
class TKWQuerySezDO;

// The filter panel of a list: a section bar with the general, the standard
// and the saved filter section. It asks the main window for their frames
// and hands their three filters to the list's three filter slots.
class TKPanelFiltry : public TKWTabBar {
    Q_OBJECT
public:
    explicit TKPanelFiltry(QWidget* parent = nullptr);
    ~TKPanelFiltry() override;

    QString KodTridy() const { return FKodTridy; }
    // An unknown class code raises the data dictionary's error and changes
    // nothing.
    void SetKodTridy(const QString& value);
    TKWQuerySezDO* QueData() const;
    void SetQueData(TKWQuerySezDO* value);
    // Enabled only while applying the filters makes sense; not owned.
    TAction* ObsluznaAction() const { return FObsluznaAction; }
    void SetObsluznaAction(TAction* value) { FObsluznaAction = value; }

    TKFiltrSection* Sekce(quint8 druh) const;
    QWidget* FrameFiltrObecny() const { return FFrameObecny; }
    QWidget* FrameFiltrStand() const { return FFrameStand; }
    QWidget* FrameFiltrUloz() const { return FFrameUloz; }

    void VytvorFiltry();
    void SetAktivniSekce(quint8 druh);
    // Bits 1 general, 2 saved, 4 standard.
    void VychoziStavSekci(quint8 maska);
    void ObnovSekce(quint8 maska);
    // The filter of the section of the kind; raises without one.
    TKFilter* DejFiltr(quint8 druh) const;
    QString DejFiltPole(quint8 druh, const QString& pole) const;
    TKFilterAL* DejFilterAL(quint8 druh) const;
    void SetDockObecny(QWidget* dock);
    void SetDockStandard(QWidget* dock);
    // A search request's stored parameters into the sections.
    void NastavParametry(TKSetFilterParams* zadost);
    // The filters of the sections that have a frame into the list's slots.
    void PredejFiltry(TKWQuerySezDO* seznam) const;
    // The enabling of ObsluznaAction after a section's change.
    void ObnovObsluznouAkci();

    void SetActiveSection(TKWTabSection* section) override;

private:
    void StavDat();
    void PredejTriduADataset();
    // One creation step: a failure frees what it made and is told.
    void Krok(QPointer<QWidget>& frame, TKFiltrSection* sekce, QWidget* dock,
              const std::function<QWidget*()>& vyroba, const char* jmeno, bool nahradit);

    std::unique_ptr<TDataSource> FZdroj;
    int FPosledniStav = 0;
    TKFiltrSection* FSekceObecny;
    TKFiltrSection* FSekceStand;
    TKFiltrSection* FSekceUloz;
    QString FKodTridy;
    QPointer<QWidget> FFrameObecny;
    QPointer<QWidget> FFrameStand;
    QPointer<QWidget> FFrameUloz;
    TAction* FObsluznaAction = nullptr;
    QPointer<QWidget> FDockObecny;
    QPointer<QWidget> FDockStandard;
    const TKDatovaTrida* FDatovaTridaStand = nullptr;
    bool FCaptionNastaven = false;
    const TKDatovaTrida* FDatovaTrida = nullptr;
};

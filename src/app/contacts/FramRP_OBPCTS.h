#pragma once

#include "app/viewers/summary/FramRP.h"
#include "app/viewers/summary/FramRPPanelRadku.h"

#include <memory>

class QModelIndex;
class QTabWidget;
class TDataSource;
class TKDBGrid;
class TKRichEdit;
class TKWQuerySezDO;
class TKWQueryUkol;

// The summary of a task: when and by whom it was given, to whom (its first
// task relation: solver, term, priority and state), its kind, number and
// parent; the assignment text of that relation and the related objects on
// two pages. A task without a task relation shows none of the relation's
// values. A double click in the related objects narrows them to the
// clicked one's class, and the next one widens them again.
class TFrameRP_OBPCTS : public TFrameRP {
    Q_OBJECT
public:
    explicit TFrameRP_OBPCTS(QWidget* parent = nullptr);
    ~TFrameRP_OBPCTS() override;

    // The tasks' summary wherever a task is listed.
    static QString DejKodTridy() { return QStringLiteral("OBPCTS"); }

    QTabWidget* KPgCtrRpUkol() const { return FStranky; }
    TKRichEdit* RichZadani() const { return FZadani; }
    QWidget* KTabShSouvisi() const { return FTabSouvisi; }
    TKWQuerySezDO* QueSouvisi() const { return FQueSouvisi.get(); }
    TKDBGrid* KDBGrUkolSouvisi() const { return FGrSouvisi; }
    void KDBGrUkolSouvisiDblClick(const QModelIndex& bunka);
    // The task relation found for the shown task; empty without one.
    const QString& IdVazby() const { return FIdVazby; }
    QString HodnotaRadku(const QString& popisek) const;

protected:
    void NactiAzobraz() override;

private:
    void NactiVazbu();
    void KPgCtrRpUkolChange();
    void KTabShZadaniRefreshObsahu();
    void KTabShSouvisiRefreshObsahu();

    std::unique_ptr<TKWQueryUkol> FQue;
    TPanelRadkuRP::TRadek FVytvoreno;
    TPanelRadkuRP::TRadek FTermin;
    TPanelRadkuRP::TRadek FZadavatel;
    TPanelRadkuRP::TRadek FResitel;
    TPanelRadkuRP::TRadek FDruh;
    TPanelRadkuRP::TRadek FCislo;
    TPanelRadkuRP::TRadek FNadrazeny;
    TPanelRadkuRP::TRadek FDatUskut;
    TPanelRadkuRP::TRadek FStav;
    TPanelRadkuRP::TRadek FPriorita;
    QTabWidget* FStranky = nullptr;
    TKRichEdit* FZadani = nullptr;
    QWidget* FTabSouvisi = nullptr;
    std::unique_ptr<TKWQuerySezDO> FQueSouvisi;
    std::unique_ptr<TDataSource> FDsSouvisi;
    TKDBGrid* FGrSouvisi = nullptr;
    QString FIdVazby;
};

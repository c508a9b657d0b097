#pragma once

#include "app/viewers/base/FmeView.h"

#include <memory>

class IFrameVazbaUkol;
class QAction;
class TFrameEventUcastnici;
class TKWQueryUdalost;

// The viewer of a calendar event ("OBPCCE"): its name, the calendar link
// through which it reaches the user (the link frame), and for a meeting
// the participants with their answers. An invited user who has not
// answered may decline afterwards; the event's author is told why.
class TFmViewUdalost : public TFmView {
    Q_OBJECT
public:
    explicit TFmViewUdalost(QWidget* owner);
    ~TFmViewUdalost() override;

    static void Registruj();

    TKWQueryUdalost* QueUdalost() const { return FQueUdalost; }
    IFrameVazbaUkol* FrameVazbaKal() const { return FVazbaKal.get(); }
    // Null until the participants' tab was first shown.
    TFrameEventUcastnici* FrameUcastnici() const { return FUcastnici; }
    QWidget* TabShUcastnici() const { return FTabShUcastnici; }
    bool UcastniciViditelni() const;
    QAction* ActUcastnici() const { return FActUcastnici; }
    QAction* ActOdmitnout() const { return FActOdmitnout; }

    void NactiDataPoZmeneObjektu() override;
    // A meeting's kind in the caption is "Schůzka (více účastníků)".
    void ObnovTitulek(QString& titulek) override;
    void QueObjektNewRecord(TDataSet* dataSet) override;
    void DoPostDependent(TDataSet* dataSet) override;
    void QueObjektAfterPost(TDataSet* dataSet) override;
    void PredvyplnNovyObjekt() override;
    bool ZkontrolujUlozeni() override;

    void ActUcastniciExecute();
    void ActOdmitnoutExecute();
    void TabShUcastniciRefreshObsahu();

private:
    void VytvorDetail();
    void VytvorAkce();
    void NactiKalendarniVazbu();
    void NastavTitulekDetailu();
    void ObarviMenuSablony();
    void RefreshActions();
    void UkazUcastniky(bool ukazat);
    void QueUdalostAfterEdit();
    void QueUdalostBeforeCancel();

    TKWQueryUdalost* FQueUdalost = nullptr;
    std::unique_ptr<IFrameVazbaUkol> FVazbaKal;
    QWidget* FTabShUcastnici = nullptr;
    TFrameEventUcastnici* FUcastnici = nullptr;
    QAction* FActUcastnici = nullptr;
    QAction* FActOdmitnout = nullptr;
    // The participants are written after the event's save has ended, each
    // on his own: one refused must not undo the event.
    bool FUlozitUcastniky = false;
};

#pragma once

#include "app/viewers/base/FmeView.h"

#include <memory>

class IFrameVazbaUkol;
class TFrameTaskUcastnici;
class TFrameUkolyStrom;
class TKDBEditObjekt;
class TKWQueryUkol;

// The viewer of a task ("OBPCTS"): its name, actor, customer order and
// parent, the task link through which it reaches its solver's task list
// (the link frame), and its subtasks as a tree with their summaries.
class TFmViewUkol : public TFmView {
    Q_OBJECT
public:
    explicit TFmViewUkol(QWidget* owner);
    ~TFmViewUkol() override;

    static void Registruj();

    TKWQueryUkol* QueUkol() const { return FQueUkol; }
    IFrameVazbaUkol* FrameVazbaUkol() const { return FVazbaUkol.get(); }
    QWidget* TabSheetUcastnici() const { return FTabUcastnici; }
    QWidget* TabSheetPodUkoly() const { return FTabPodUkoly; }
    TFrameTaskUcastnici* FrameUcastnici() const { return FUcastnici; }
    // Null until the subtasks' tab was first shown.
    TFrameUkolyStrom* FrameStrom() const { return FStrom; }
    TKDBEditObjekt* EdAkter() const { return FEdAkter; }
    TKDBEditObjekt* EdObjednavka() const { return FEdObjednavka; }
    TKDBEditObjekt* EdOtec() const { return FEdOtec; }

    void NactiDataPoZmeneObjektu() override;
    void QueObjektNewRecord(TDataSet* dataSet) override;
    // The task's process runs over the link's start and planned end.
    void QueObjektBeforePost(TDataSet* dataSet) override;
    void QueObjektPostDependent(TDataSet* dataSet) override;
    void PredvyplnNovyObjekt() override;
    bool ZkontrolujUlozeni() override;

    void TabSheetPodUkolyRefreshObsahu();

private:
    void VytvorDetail();
    void VytvorZalozky();
    TKDBEditObjekt* NovyEditObjektu(const char* jmeno, const QString& pole, const QString& kodTridy);
    void NactiUkolovouVazbu();
    void QueryUkolAfterEdit();
    void QueryUkolBeforeCancel();
    void NastavPole(const QString& jmeno, const QString& hodnota);

    TKWQueryUkol* FQueUkol = nullptr;
    std::unique_ptr<IFrameVazbaUkol> FVazbaUkol;
    TKDBEditObjekt* FEdAkter = nullptr;
    TKDBEditObjekt* FEdObjednavka = nullptr;
    TKDBEditObjekt* FEdOtec = nullptr;
    QWidget* FTabUcastnici = nullptr;
    QWidget* FTabPodUkoly = nullptr;
    TFrameTaskUcastnici* FUcastnici = nullptr;
    TFrameUkolyStrom* FStrom = nullptr;
};

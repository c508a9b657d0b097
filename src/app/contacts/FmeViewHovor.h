#pragma once

#include "app/viewers/base/FmeView.h"
#include "app/viewers/base/TKActCinnostObjct.h"

class TKDBEditObjekt;
class TKDBMemo;
class TKWQueryHovor;

// The viewer of a phone call ("OBKOHV"): who spoke with whom and when,
// the counterparty's numbers (rebuilt by the call's query), the call's
// type and notes; a new call takes its counterparty or related object from
// the object it was made from.
class TFmViewHovor : public TFmView {
    Q_OBJECT
public:
    explicit TFmViewHovor(QWidget* owner);

    static void Registruj();

    TKWQueryHovor* QueHovor() const { return FQueHovor; }
    TKDBEditObjekt* EdProtistrana() const { return FEdProtistrana; }
    TKDBEditObjekt* EdOsoba() const { return FEdOsoba; }
    TKDBMemo* MemoSpoje() const { return FMemoSpoje; }

    void PredvyplnNovyObjekt() override;
    void QueObjektBeforePost(TDataSet* dataSet) override;

private:
    void VytvorDetail();

    TKWQueryHovor* FQueHovor = nullptr;
    TKDBEditObjekt* FEdProtistrana = nullptr;
    TKDBEditObjekt* FEdOsoba = nullptr;
    TKDBMemo* FMemoSpoje = nullptr;
};

// "Vytočení telefonního čísla": tells the counterparty's number is to be
// dialled; it places no call and changes nothing.
class TKActCinnostDialNum : public TKActCinnostObjct {
    Q_OBJECT
public:
    explicit TKActCinnostDialNum(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override;
    bool ExecuteCinnost() override;

protected:
    QString FormatHintu() const override;
};

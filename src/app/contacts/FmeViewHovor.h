#pragma once

#include "app/contacts/FmeViewKomunikace.h"
#include "app/viewers/base/TKActCinnostObjct.h"

class QDateTimeEdit;
class QGroupBox;
class TKBoxProcProperty;
class TKCheckBox;
class TKComboUzivatel;
class TKDBEditObjekt;
class TKDBMemo;
class TFmManyViewObjct;
class TKWQueryHovor;
class QPushButton;

// The viewer of a phone call ("OBKOHV"): who spoke with whom and when,
// the counterparty's numbers (rebuilt by the call's query), the call's
// type and notes; a new call takes its counterparty or related object from
// the object it was made from.
class TFmViewHovor : public TFmViewKomunikace {
    Q_OBJECT
public:
    explicit TFmViewHovor(QWidget* owner);

    static void Registruj();

    TKWQueryHovor* QueHovor() const { return FQueHovor; }
    TKDBEditObjekt* EdProtistrana() const { return FEdProtistrana; }
    TKDBEditObjekt* EdOsoba() const { return FEdOsoba; }
    TKDBMemo* MemoSpoje() const { return FMemoSpoje; }
    TKCheckBox* ChBoxNaplanovano() const { return FChBoxNaplanovano; }
    TKComboUzivatel* ComboSpojovatel() const { return FSpojovatel; }
    QDateTimeEdit* SpojitOd() const { return FSpojitOd; }
    QDateTimeEdit* SpojitDo() const { return FSpojitDo; }
    TKBoxProcProperty* BoxVlastnosti() const { return FVlastnosti; }
    QWidget* TabShSubjekty() const { return FTabSubjekty; }
    QPushButton* BtnDalsiKontakty() const { return FBtnDalsiKontakty; }
    // The tab's list once shown, else null.
    TFmManyViewObjct* SeznamKontaktu() const { return FSeznamKontaktu; }

    // The planning group after the call's state: a stored planned call
    // shows its window and connector, read-only; a new or edited call may
    // be planned while the box is ticked.
    void RefreshPlanovani();
    void NactiDataPoZmeneObjektu() override;
    void RefrEnabEdit() override;

    void QueObjektBeforePost(TDataSet* dataSet) override;

protected:
    void DoClose(TCloseAction& action) override;

private:
    void VytvorDetail();
    QGroupBox* VytvorPlanovani(QWidget* rodic);
    void ChBoxNaplanovanoChange();
    void VytvorZalozkuKontaktu();
    // "Kontakty": every object linked with the call, the list made on the
    // tab's first showing.
    void TabShSubjektyRefreshObsahu();

    TKWQueryHovor* FQueHovor = nullptr;
    TKDBEditObjekt* FEdProtistrana = nullptr;
    TKDBEditObjekt* FEdOsoba = nullptr;
    TKDBMemo* FMemoSpoje = nullptr;
    TKCheckBox* FChBoxNaplanovano = nullptr;
    TKComboUzivatel* FSpojovatel = nullptr;
    QDateTimeEdit* FSpojitOd = nullptr;
    QDateTimeEdit* FSpojitDo = nullptr;
    QGroupBox* FGrpPlanovani = nullptr;
    TKBoxProcProperty* FVlastnosti = nullptr;
    QWidget* FTabSubjekty = nullptr;
    QPushButton* FBtnDalsiKontakty = nullptr;
    TFmManyViewObjct* FSeznamKontaktu = nullptr;
    bool FObnovujePlanovani = false;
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

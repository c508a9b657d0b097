#pragma once

#include "app/viewers/base/FmeView.h"

#include <QString>

class QLineEdit;
class QPlainTextEdit;
class TFramePlatebniKalendar;
class TKDBEdit;
class TKBoxProcProperty;
class TKDBEditObjekt;
class TKWQueryPlatPrikaz;

// "Prohlížeč platebního příkazu" (OBDMSMPL): the order under its own bank
// account (fixed once a new order has one), its kind and summing, the
// account's number and bank code, the recapitulation of its rows, the
// payment calendar of its rows, and the data its last export wrote. The
// file menu's export exports it; its print sends it printed.
class TFmViewPlatPrikaz : public TFmView {
    Q_OBJECT
public:
    explicit TFmViewPlatPrikaz(QWidget* owner);
    ~TFmViewPlatPrikaz() override;

    static void Registruj();

    // An order made from an account chooses among that account's templates.
    void Pripojit(TKBaseZadostOprohlizec& zadost) override;

    void NactiDataPoZmeneObjektu() override;
    void RefreshBanUctu();
    void RefreshRekapitulace();
    // "Tisk standardní": the order printed by the sending activity, which
    // then offers to mark it as sent.
    void ActPrintStdPlaprExecute();
    // The contents tab: the calendar of the saved order.
    void TabShObsahRefreshObsahu();

    TKWQueryPlatPrikaz* QuePlatPrikaz() const { return FQuery; }
    TKDBEditObjekt* DbEdBanUc() const { return FBanUc; }
    QLineEdit* EdCisloBanUc() const { return FCisloUctu; }
    QLineEdit* EdSwift() const { return FSwift; }
    QLineEdit* KEditPocetRadku() const { return FPocet; }
    QLineEdit* KEditVydeje() const { return FVydeje; }
    QLineEdit* KEditPrijmy() const { return FPrijmy; }
    TKDBEdit* KDBTextDatOdeslan() const { return FOdeslano; }
    TKBoxProcProperty* KBoxProcProperty() const { return FVlastnosti; }
    QWidget* TabShObsah() const { return FTabShObsah; }
    QWidget* TabShExpData() const { return FTabShExpData; }
    QPlainTextEdit* ExpData() const { return FExpData; }
    TFramePlatebniKalendar* FrameKalendar() const { return FKalendar; }

protected:
    void PredvyplnNovyObjekt() override;
    void InitNovyObjekt() override;
    void QueObjektNewRecord(TDataSet* dataSet) override;
    void ActObjExportExecute() override;
    void RefrEnabEdit() override;

private:
    void VytvorDetail();
    void VytvorZalozky();
    void ObnovExportovanaData();
    // The order as the server holds it after it went out.
    void ObnovPoOdeslani();
    bool VkladaSe() const;
    bool JeSablona() const;

    TKWQueryPlatPrikaz* FQuery = nullptr;
    TKDBEditObjekt* FBanUc = nullptr;
    QLineEdit* FCisloUctu = nullptr;
    QLineEdit* FSwift = nullptr;
    QLineEdit* FPocet = nullptr;
    QLineEdit* FVydeje = nullptr;
    QLineEdit* FPrijmy = nullptr;
    TKDBEdit* FOdeslano = nullptr;
    TKBoxProcProperty* FVlastnosti = nullptr;
    QWidget* FTabShObsah = nullptr;
    QWidget* FTabShExpData = nullptr;
    QPlainTextEdit* FExpData = nullptr;
    TFramePlatebniKalendar* FKalendar = nullptr;
    QMetaObject::Connection FZmenaZalozky;
};

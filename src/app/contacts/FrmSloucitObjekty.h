#pragma once

#include "visual/forms/TKForm.h"

#include <QString>
#include <memory>

class QLabel;
class QPushButton;
class QTimer;
class TFrameRPcache;
class TKDatObjekt;
class TKEditObjekt;
class TKSQLConnection;

// "Sloučit objekty": for an object that is to disappear (the liquidated
// one, left) the user picks the target that takes over its relations
// (right), both shown with their summaries and numbers of relations; the
// sides may be swapped. The dialog changes no data: its caller merges the
// pair it hands back.
class TFormSloucitObjekty : public TKForm {
    Q_OBJECT
public:
    TFormSloucitObjekty(QWidget* owner, TKSQLConnection& session);
    ~TFormSloucitObjekty() override;

    // The liquidated object; an empty one is only reported.
    void SetAktObj(const TKDatObjekt* objekt);
    const TKDatObjekt& Likvidovany() const { return *FLikvidovany; }
    // The target shown on the right, or null.
    const TKDatObjekt* DejCil() const;
    TKEditObjekt* EdObjCil() const { return FEdObjCil; }
    QPushButton* BtnSloucit() const { return FBtnSloucit; }
    QPushButton* BtnOtocit() const { return FBtnOtocit; }
    QLabel* LbLikvidovany() const { return FLbLikvidovany; }
    QLabel* LbCilovy() const { return FLbCilovy; }
    QLabel* StTxtLikvidovany() const { return FStTxtLikvidovany; }
    QLabel* PocetLikvidovany() const { return FPocet[0]; }
    QLabel* PocetCilovy() const { return FPocet[1]; }
    QTimer* Casovac() const { return FCasovac; }

    // What the debounce timer does: the target follows the edit.
    void CasovacVyprsel();
    void OtocitStrany();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Vytvor();
    void Zobraz(int strana, const TKDatObjekt& objekt);
    void NastavTitulek();
    void NastavTextyStran(const TKDatObjekt& objekt);
    void ObnovTlacitka();

    TKSQLConnection& FSession;
    std::unique_ptr<TKDatObjekt> FLikvidovany;
    std::unique_ptr<TKDatObjekt> FCil;
    std::unique_ptr<TFrameRPcache> FCache[2];
    QWidget* FPanelSouhrnu[2] = {};
    QLabel* FPocet[2] = {};
    QLabel* FLbLikvidovany = nullptr;
    QLabel* FLbCilovy = nullptr;
    QLabel* FLblVyberCil = nullptr;
    QLabel* FStTxtLikvidovany = nullptr;
    QLabel* FStTxtCilovy = nullptr;
    TKEditObjekt* FEdObjCil = nullptr;
    QPushButton* FBtnSloucit = nullptr;
    QPushButton* FBtnOtocit = nullptr;
    QTimer* FCasovac = nullptr;
};

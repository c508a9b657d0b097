#pragma once

#include "visual/forms/TKForm.h"

class QGroupBox;
class QPushButton;
class QRadioButton;
class TKComboObjekt;
class TKFilter;

// "Kalendář uživatele / skupiny": whose calendar to work with, the user's
// own, another user's or a group's. The callers narrow the users to those
// whose calendars the logged-in user may look into. The last user chosen
// is kept in the form's settings of the user.
class TFormDialogKalVolbaUserGrp : public TKForm {
    Q_OBJECT
public:
    explicit TFormDialogKalVolbaUserGrp(QWidget* owner);
    ~TFormDialogKalVolbaUserGrp() override;

    // Which users the list offers.
    void SetFilterKontext(const TKFilter* filter);
    // The login user chooses the own calendar, a user or a group object
    // its list; another class leaves the radios; empty changes nothing.
    void SetIdVybrane(const QString& id);
    // The chosen owner; empty while nothing is chosen.
    QString DejIdVybrane() const;
    void SetNadpis(const QString& text);

    void NactiFormProperty() override;
    void UlozFormProperty() override;

    QGroupBox* KGrpBoxKalendar() const { return FGrpBox; }
    QRadioButton* RBKalMuj() const { return FRBMuj; }
    QRadioButton* RBKalUzivatele() const { return FRBUzivatele; }
    QRadioButton* RBKalSkupiny() const { return FRBSkupiny; }
    TKComboObjekt* KCoVybUzivatel() const { return FUzivatel; }
    TKComboObjekt* KCoVybSkupina() const { return FSkupina; }
    QPushButton* BtnOK() const { return FBtnOK; }

    // The radios' and the lists' change: only the chosen radio's list is
    // shown, and OK waits for a complete choice.
    void RBClick();
    void KCoVybChange();

private:
    static QString Sekce() { return QStringLiteral("TFormDialogKalVolbaUserGrp"); }

    QGroupBox* FGrpBox = nullptr;
    QRadioButton* FRBMuj = nullptr;
    QRadioButton* FRBUzivatele = nullptr;
    QRadioButton* FRBSkupiny = nullptr;
    TKComboObjekt* FUzivatel = nullptr;
    TKComboObjekt* FSkupina = nullptr;
    QPushButton* FBtnOK = nullptr;
};

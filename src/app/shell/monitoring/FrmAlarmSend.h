#pragma once

#include "app/shell/monitoring/KAlarmy.h"
#include "visual/forms/TKForm.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QTreeWidget;
class TKComboCiselnik;
class TKSQLConnection;

// "Tvorba alarmu": a short message to chosen users, each of whom gets one
// alarm. The list shows who works with the system now (refreshed every 20
// seconds, keeping the checks); a message type of the alarm texts fills
// the text, "Přidat nový text" opens their code list. Non-modal; its
// opener keeps the one instance.
class TFormAlarmSend : public TKForm {
    Q_OBJECT
public:
    TFormAlarmSend(QWidget* owner, TKSQLConnection& spojeni);
    ~TFormAlarmSend() override;

    // Checks the first recipient of the user ID.
    void OznacAdresata(const QString& idUzivatele);
    // The recipient list again, keeping the checks and the selection.
    void NactiAdresaty();
    void NactiTypyZprav();
    // A click on a type: its text, or the code list for "CFG".
    void TypZpravyClick();
    // The code list of the alarm texts, modal; the types are read again.
    void EditujTexty();
    // One alarm to every checked recipient in list order (actSendExecute).
    void CreateAlarm();
    bool MuzeOdeslat() const;
    // The checked recipients' IDs in list order.
    QStringList OznaceneId() const;
    void VybratVse();
    void ZrusitVyber();
    void InvertovatVyber();

    QTreeWidget* Seznam() const { return FSeznam; }
    QButtonGroup* Rozsah() const { return FRozsah; }
    QComboBox* ComTyp() const { return FComTyp; }
    QPlainTextEdit* MemoText() const { return FMemoText; }
    TKComboCiselnik* ComPriorita() const { return FComPriorita; }
    QCheckBox* ChBoxZavrit() const { return FChBoxZavrit; }
    QPushButton* BtnOdeslat() const { return FBtnOdeslat; }
    QTimer* Casovac() const { return FCasovac; }

protected:
    void NactiFormProperty() override;
    void UlozFormProperty() override;
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    void Vytvor();
    void ObnovOdeslat();
    void Oznac(Qt::CheckState (*stav)(Qt::CheckState));

    TKSQLConnection& FSpojeni;
    std::vector<TKTypAlarmu> FTypy;
    QTreeWidget* FSeznam = nullptr;
    QButtonGroup* FRozsah = nullptr;
    QComboBox* FComTyp = nullptr;
    QPlainTextEdit* FMemoText = nullptr;
    TKComboCiselnik* FComPriorita = nullptr;
    QCheckBox* FChBoxZavrit = nullptr;
    QPushButton* FBtnOdeslat = nullptr;
    QTimer* FCasovac = nullptr;
};

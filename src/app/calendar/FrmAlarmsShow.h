#pragma once

#include "app/shell/start/DmDbZakl.h"
#include "visual/forms/TKForm.h"

#include <QSet>
#include <memory>

class QAction;
class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QToolButton;
class TDataSource;
class TFormAlarmSend;
class TKDBGrid;
class TKSQLConnection;
class TKSQLQuovaEventAction;
class TKWQuery;

// "Zobrazení alarmů": the logged-in user's alarms, one window for the run.
// It comes up on every "@UK_ALARM" of the user (the event's parameter is
// the receiver's ID, ":" and the alarm's ID) and on the global actions'
// count of pending alarms, lists them for reading, answers their senders,
// opens the object an alarm points to and deletes them. Closing deletes
// only the alarms the user has seen: one that arrived unread stays.
class TFormAlarmsShow : public TKForm, public IOknoAlarmu {
    Q_OBJECT
public:
    TFormAlarmsShow(QWidget* owner, TKSQLConnection& spojeni);
    ~TFormAlarmsShow() override;

    // Lists the alarms; with one at least the window shows (modally when
    // asked), else it only comes to the front when it is showing.
    void ZobrazAlarmy(bool modalne) override;
    // The server's announcement of a new alarm: the window shows,
    // positioned on it.
    void NovyAlarm(const QString& parametr);

    void SmazAlarm();
    void SmazVse();
    void Odpovedet();
    void ZobrazObjekt();
    void ZobrazObjektPripominky();

    TKWQuery* Dotaz() const { return FDotaz.get(); }
    TKDBGrid* Mrizka() const { return FMrizka; }
    QPlainTextEdit* Text() const { return FText; }
    QToolButton* Tlacitko() const { return FTlacitko; }
    QCheckBox* SpojitOdpoved() const { return FSpojitOdpoved; }
    QAction* ActViewCalObj() const { return FActViewCalObj; }
    TFormAlarmSend* OknoOdpovedi() const { return FOdpoved; }

protected:
    void NactiFormProperty() override;
    void UlozFormProperty() override;
    void DoShow() override;
    void DoClose(TCloseAction& action) override;

private:
    void Vytvor();
    void OtevriDotaz();
    void PoPosunu();
    // Runs Delete_alarm for the current row; false when the server refused.
    bool SmazAktualni();
    qint64 IdAktualniho() const;
    QString Pole(const char* jmeno) const;

    TKSQLConnection& FSpojeni;
    QString FIdUzivatele;
    std::unique_ptr<TKWQuery> FDotaz;
    std::unique_ptr<TDataSource> FZdroj;
    std::unique_ptr<TKSQLQuovaEventAction> FUdalost;
    // The alarms whose text was shown: what closing the window deletes.
    QSet<qint64> FPrectene;
    // Walking the rows to delete them reads none of them.
    bool FProchazi = false;
    TKDBGrid* FMrizka = nullptr;
    QSplitter* FDelic = nullptr;
    int FVyskaTextu = 80;
    QPlainTextEdit* FText = nullptr;
    QToolButton* FTlacitko = nullptr;
    QCheckBox* FSpojitOdpoved = nullptr;
    QAction* FActSendBack = nullptr;
    QAction* FActViewObj = nullptr;
    QAction* FActViewCalObj = nullptr;
    TFormAlarmSend* FOdpoved = nullptr;
};

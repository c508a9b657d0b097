#pragma once

#include "app/shell/monitoring/KLogServeru.h"
#include "visual/forms/TKForm.h"

#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QPlainTextEdit;
class QTableView;
class QWidget;
class TDataSetModel;
class TDataSource;
class TKSQLConnection;
class TSQLQuovaDataSet;

// "LogViewer": the database server's log lines imported into TLGTBL,
// filtered by time, situation, application, user and message or context
// texts; "Načíst nový log" imports one of the server's CSV log files. Two
// toggles show or hide the filter panel and the detail of the current
// line. Shown modally after Otevri.
class TFormLogViewer : public TKForm {
    Q_OBJECT
public:
    TFormLogViewer(QWidget* owner, TKSQLConnection& spojeni);
    ~TFormLogViewer() override;

    // Opens the log table and fills the filter lists.
    void Otevri();
    int Spust();
    // The import: asks what to do with the rows there are, lets the user
    // choose the server's log file (the current one first) and imports it.
    void KXItemNacistNovyClick();
    // The filter of the controls as they stand.
    TKFiltrLogu Filtr() const;
    void FiltrChange();

    TSQLQuovaDataSet* QueLog() const { return FQueLog.get(); }
    QComboBox* ComSituace() const { return FComSituace; }
    QComboBox* ComAplikace() const { return FComAplikace; }
    QComboBox* ComUzivatel() const { return FComUzivatel; }
    QCheckBox* ChBoxOd() const { return FChBoxOd; }
    QCheckBox* ChBoxDo() const { return FChBoxDo; }
    QDateTimeEdit* DatOd() const { return FDatOd; }
    QDateTimeEdit* DatDo() const { return FDatDo; }
    QLineEdit* EdObsahuje() const { return FEdObsahuje; }
    QLineEdit* EdNeobsahuje() const { return FEdNeobsahuje; }
    QLineEdit* EdKontext() const { return FEdKontext; }
    QAction* ActNacistNovy() const { return FActNacistNovy; }
    QTableView* Mrizka() const { return FMrizka; }

protected:
    void NactiFormProperty() override;
    void UlozFormProperty() override;

private:
    void Vytvor();
    void NaplnSeznamyFiltru();
    void NaplnSeznam(QComboBox* seznam, const QStringList& hodnoty, bool situace);
    void NastavFiltr();
    void NastavSloupce();
    void UkazRadek();
    TKNacteniLogu VolbaNacteni();

    TKSQLConnection& FSpojeni;
    std::unique_ptr<TSQLQuovaDataSet> FQueLog;
    std::unique_ptr<TDataSource> FZdroj;
    TDataSetModel* FModel = nullptr;
    QWidget* FPnlFiltr = nullptr;
    QWidget* FPnlBott = nullptr;
    QCheckBox* FChBoxOd = nullptr;
    QCheckBox* FChBoxDo = nullptr;
    QDateTimeEdit* FDatOd = nullptr;
    QDateTimeEdit* FDatDo = nullptr;
    QComboBox* FComSituace = nullptr;
    QComboBox* FComAplikace = nullptr;
    QComboBox* FComUzivatel = nullptr;
    QLineEdit* FEdObsahuje = nullptr;
    QLineEdit* FEdNeobsahuje = nullptr;
    QLineEdit* FEdKontext = nullptr;
    QTableView* FMrizka = nullptr;
    QPlainTextEdit* FDetail = nullptr;
    QAction* FActNacistNovy = nullptr;
    bool FPlneni = false;
};

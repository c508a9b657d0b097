#pragma once

#include "visual/forms/TKForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class TKSQLConnection;

// "Nastavení aplikace spouštěné po exportu": the application, its
// parameters and the run mode of one station's section (or of every
// station's, "ALL_STATIONS") in the after-export settings of an export
// definition. OK writes them to the definition (the server lets only
// those who configure reports do so); "continue" tells the export whether
// to go on with the new values.
class TFormCfgApplAfterExport : public TKForm {
    Q_OBJECT
public:
    TFormCfgApplAfterExport(QWidget* owner, TKSQLConnection& session, const QString& idDefinice,
        const QString& sekce);

    // Shows the window through the modal runner; true when closed with OK
    // and the settings were written.
    bool Spust();
    bool Pokracovat() const;

    QLineEdit* EditAplikace() const { return FAplikace; }
    QLineEdit* EditParametry() const { return FParametry; }
    QComboBox* ComboRezim() const { return FRezim; }
    QCheckBox* KChBoxPokracovat() const { return FPokracovat; }
    QLabel* LblStanice() const { return FStanice; }

    // The settings' ini text with the section's three keys set.
    static QString UpravNastaveni(const QString& ini, const QString& sekce, const QString& aplikace,
        const QString& parametry, QChar rezim);

private:
    void Nacti();
    bool Uloz();

    TKSQLConnection& FSession;
    QString FIdDefinice;
    QString FSekce;
    QString FIni;
    QLabel* FStanice;
    QLineEdit* FAplikace;
    QLineEdit* FParametry;
    QComboBox* FRezim;
    QCheckBox* FPokracovat;
};

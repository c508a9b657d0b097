#pragma once

#include "visual/forms/TKForm.h"

class QLabel;
class QLineEdit;
class TKGlobInfo;
struct TNastaveniExportuStitku;

// "Nastavení tisku produktových štítků": this workstation's label export
// for its print program (folder, file name mask, program, parameters).
class TFormTiskExportStitku : public TKForm {
    Q_OBJECT
public:
    TFormTiskExportStitku(QWidget* owner, TKGlobInfo& glob, const QString& stanice);

    void NactiData();
    // Stores the settings and closes with OK; false (the user told) when
    // nothing could be stored.
    bool Uloz();
    TNastaveniExportuStitku Nastaveni() const;

    QLabel* LblNadpis() const { return FNadpis; }
    QLineEdit* EdtCesta() const { return FCesta; }
    QLineEdit* EdtMaska() const { return FMaska; }
    QLineEdit* EdtProgram() const { return FProgram; }
    QLineEdit* EdtParametry() const { return FParametry; }

private:
    QLineEdit* Pole(const QString& nazev);
    void VyberSlozku();
    void VyberProgram();

    TKGlobInfo& FGlob;
    QString FStanice;
    QLabel* FNadpis = nullptr;
    QLineEdit* FCesta = nullptr;
    QLineEdit* FMaska = nullptr;
    QLineEdit* FProgram = nullptr;
    QLineEdit* FParametry = nullptr;
};

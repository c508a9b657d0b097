#pragma once

#include "visual/forms/TKForm.h"

#include <memory>

class QPushButton;
class QTableWidget;
class TKMemIniData;
class TKSQLConnection;

// "Konfigurace LumraRS": the web systems the web portal serves (TWBSYS)
// and the profiles of the chosen system (TWPROF), with their codes and
// names. Top and mail administrators add systems and profiles and rename
// them (the server refuses anybody else); the others see them only. The
// system and profile last chosen are the user's common preferences
// (section "LUMRARS"), chosen again when the window is initialised.
class TFormCfgLumraRS : public TKForm {
    Q_OBJECT
public:
    TFormCfgLumraRS(QWidget* owner, TKSQLConnection& session, const QString& idUzivatele);
    ~TFormCfgLumraRS() override;

    // Reads the preferences, the systems and the profiles, and chooses the
    // last used system and profile (else the first).
    void Inicializuj();
    // Writes the added and renamed systems and profiles; false (and the
    // user told why) when a code or name is missing or the server refuses.
    bool Uloz();
    void PridejSystem();
    void PridejProfil();

    QString KodSystemu() const;
    QString KodProfilu() const;
    bool LzeMenit() const { return FLzeMenit; }
    QTableWidget* GridSystemy() const { return FSystemy; }
    QTableWidget* GridProfily() const { return FProfily; }
    QPushButton* BtnUlozit() const { return FBtnUlozit; }

private:
    void Vytvor();
    void NactiSystemy();
    void NactiProfily();
    void PoZmeneSystemu();
    void PoZmeneProfilu();
    bool UlozSeznam(QTableWidget* seznam, const QString& tabulka);
    void Chyba(const QString& text) const;

    TKSQLConnection& FSession;
    QString FIdUzivatele;
    std::unique_ptr<TKMemIniData> FPreference;
    bool FLzeMenit = false;
    bool FNacitani = false;
    QTableWidget* FSystemy = nullptr;
    QTableWidget* FProfily = nullptr;
    QPushButton* FBtnPridatSystem = nullptr;
    QPushButton* FBtnPridatProfil = nullptr;
    QPushButton* FBtnUlozit = nullptr;
};

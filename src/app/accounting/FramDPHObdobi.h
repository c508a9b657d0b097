#pragma once

#include "app/accounting/model/KObdobiDph.h"

#include <QFrame>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TDataSource;
class TKActCinnGlob;
class TKDBGrid;
class TKWQuery;

// The VAT periods: names, dates, rates, coefficients and the return each
// belongs to, edited in the panel below the list, closed through the VAT
// return and opened again; below them the address of the VAT-number check
// page and the months a check counts for. The accounting configuration
// attaches it on first showing its tab and asks it before the tab changes.
class TFrameDPHObdobi : public QFrame {
    Q_OBJECT
public:
    explicit TFrameDPHObdobi(QWidget* parent = nullptr);
    ~TFrameDPHObdobi() override;

    // Opens the periods on the first open one and reads the settings.
    void Pripojit();
    // Closes the lists and stores the settings that changed since they were
    // read (nothing when they were not read).
    void Odpojit();
    // A pending edit is saved, kept or dropped as the user answers; false
    // when it stays (the tab must not change).
    bool LzeOpustit();

    bool Edituje() const { return FEdituje; }
    TKWQuery* QueDaObdobi() const { return FQueObdobi.get(); }
    TKDBGrid* Grid() const { return FGrid; }
    QAction* Akce(const QString& jmeno) const;
    QLineEdit* EdtNazev() const { return FNazev; }
    QDateEdit* DtStart() const { return FStart; }
    QDateEdit* DtKonec() const { return FKonec; }
    QComboBox* CmbVykaz() const { return FVykaz; }
    QDoubleSpinBox* EdtZaklSazba() const { return FZakl; }
    QDoubleSpinBox* EdtSnizSazba() const { return FSniz; }
    QDoubleSpinBox* EdtZalKoef() const { return FZalKoef; }
    QLineEdit* EdtAdresa() const { return FAdresa; }
    QSpinBox* UpDownMesice() const { return FMesice; }

    // Closing computes and prints the VAT return and asks before it closes;
    // the shell's return by default, a test's own otherwise.
    std::function<void(QWidget* okno, int obdobi, const QString& dic)> OnUzavriObdobi;

private:
    void VytvorAkce();
    void VytvorPanel();
    void Proved(const char* rutina, const std::function<void()>& prikaz);
    void RefrEnab();
    void ZobrazObdobi();
    int AktIdi() const;
    bool AktUzavreno() const;
    void Nove();
    void Edituj();
    bool Uloz();
    void Zrus();
    void Uzavri();
    void Otevri();
    void Test();
    void Obnov(int idi);

    std::unique_ptr<TKWQuery> FQueObdobi;
    std::unique_ptr<TDataSource> FDsObdobi;
    std::unique_ptr<TKActCinnGlob> FPravo;
    TKDBGrid* FGrid = nullptr;
    QLineEdit* FNazev = nullptr;
    QDateEdit* FStart = nullptr;
    QDateEdit* FKonec = nullptr;
    QComboBox* FVykaz = nullptr;
    QDoubleSpinBox* FZakl = nullptr;
    QDoubleSpinBox* FSniz = nullptr;
    QDoubleSpinBox* FZalKoef = nullptr;
    QDoubleSpinBox* FVypKoef = nullptr;
    QLineEdit* FAdresa = nullptr;
    QSpinBox* FMesice = nullptr;
    bool FEdituje = false;
    bool FNove = false;
    bool FNacteno = false;
    TKObdobiDph::TNastaveni FNastaveni;
};

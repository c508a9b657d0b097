#pragma once

#include <QString>
#include <QWidget>

class QPushButton;
class QTableWidget;
class TKSQLConnection;

// A bank's exchange rates by currency and day (TKURZY): currency, the day
// the rate is valid from, the rate and the currency units it is for. The
// central bank's list also holds the rates stored without a bank, which is
// how its rates are kept. Who may change the rates (the server decides)
// adds and edits them in the list and saves them; the others only read.
// The owner connects the frame when it is shown (Pripojit) and disconnects
// it before it is freed (Odpojit).
class TFrameKurzMeny : public QWidget {
    Q_OBJECT
public:
    explicit TFrameKurzMeny(QWidget* parent = nullptr);

    // The bank (its object ID; empty for the central bank without one).
    void SetBanka(const QString& idBanky, bool centralni);
    QString IdBanky() const { return FIdBanky; }
    bool Centralni() const { return FCentralni; }
    bool Pripojeno() const { return FSession != nullptr; }
    void Pripojit(TKSQLConnection& session);
    void Odpojit();

    // A new row for a rate: today, one unit.
    void PridejRadek();
    // Writes the added and changed rows; false (and the user told why)
    // when a value is wrong or the server refuses it. The list is read
    // again after a save.
    bool Uloz();
    // Rows added or changed since the list was read.
    bool MaNeulozeneZmeny() const;

    bool LzeMenit() const { return FLzeMenit; }
    QTableWidget* Mrizka() const { return FMrizka; }
    QPushButton* BtnPridat() const { return FBtnPridat; }
    QPushButton* BtnUlozit() const { return FBtnUlozit; }

private:
    void Nacti();
    void OznacZmenu(int radek);
    bool UlozRadek(int radek);
    void Chyba(const QString& text) const;

    QString FIdBanky;
    bool FCentralni = true;
    TKSQLConnection* FSession = nullptr;
    bool FLzeMenit = false;
    bool FNacitani = false;
    QTableWidget* FMrizka;
    QPushButton* FBtnPridat;
    QPushButton* FBtnUlozit;
};

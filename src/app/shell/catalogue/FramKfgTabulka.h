#pragma once

#include "nonvisual/model/TKKfgTabulka.h"

#include <QString>
#include <QWidget>

class QPushButton;
class QTableWidget;
class QVBoxLayout;
class TKSQLConnection;

// A configuration table edited in its own list: rows are added, changed in
// their cells and deleted, and the added and changed rows are written by
// "Uložit" with bound values. Who may not change the table (the server
// decides, by its row security as well) only reads it. The configuration
// windows host it on a tab and ask DataUlozena before the tab changes or
// the window closes.
class TFrameKfgTabulka : public QWidget {
    Q_OBJECT
public:
    explicit TFrameKfgTabulka(TPopisKfg popis, QWidget* parent = nullptr);

    void Pripojit(TKSQLConnection& session);
    void Odpojit();
    bool Pripojeno() const { return FSession != nullptr; }
    // Narrows the rows (TKKfgTabulka's conditions); read again at once when
    // connected.
    void NastavRovnost(const QString& sloupec, qint64 hodnota);
    void NastavPlatnost(const QString& od, const QString& az, qint64 obdobi);
    void ZrusPodminku();
    // The list only shows the rows, to choose one by a double click.
    void NastavVolbu(bool volba);

    void PridejRadek();
    void SmazRadek();
    // Writes the added and changed rows; false (the user told why) when a
    // value is wrong or the server refuses it, with the rows kept.
    bool Uloz();
    bool MaNeulozeneZmeny() const;
    // Nothing waits to be saved, or the user had it saved or dropped; false
    // when he keeps it (Cancel) or the save failed.
    bool DataUlozena();

    // The current row's key; empty for none or a row not yet saved.
    QString AktKlic() const;
    bool NajdiKlic(const QString& klic);
    // A cell's text as the list shows it (a check box as "A" or "N").
    QString Hodnota(int radek, const QString& sloupec) const;
    void NastavHodnotu(int radek, const QString& sloupec, const QString& hodnota);

    bool LzeMenit() const { return FLzeMenit; }
    const TPopisKfg& Popis() const { return FModel.Popis(); }
    QTableWidget* Mrizka() const { return FMrizka; }
    QPushButton* BtnPridat() const { return FBtnPridat; }
    QPushButton* BtnSmazat() const { return FBtnSmazat; }
    QPushButton* BtnUlozit() const { return FBtnUlozit; }

Q_SIGNALS:
    void RadekZvolen(const QString& klic);
    void Vybrano(const QString& klic);

protected:
    // Subclasses put their own controls above or below the list.
    QVBoxLayout* Rozvrh() const { return FRozvrh; }

private:
    void Nacti();
    void VlozRadek(const QStringList& hodnoty, const QString& klic);
    void OznacZmenu(int radek);
    int Sloupec(const QString& jmeno) const;
    QStringList Hodnoty(int radek) const;
    bool UlozRadek(int radek);
    void ObnovTlacitka();
    void Chyba(const QString& text) const;

    TKKfgTabulka FModel;
    TKSQLConnection* FSession = nullptr;
    bool FVolba = false;
    bool FLzeMenit = false;
    bool FNacitani = false;
    QVBoxLayout* FRozvrh;
    QTableWidget* FMrizka;
    QPushButton* FBtnPridat;
    QPushButton* FBtnSmazat;
    QPushButton* FBtnUlozit;
};

#pragma once

#include "app/accounting/model/KObraty.h"

#include <QColor>
#include <QFrame>
#include <QString>
#include <memory>

class TDataSource;
class TKDBGrid;
class TKWQuery;

// The main ledger's turnovers of an account or a prefix per part period
// (opening balance, debit and credit turnover, closing balance, the lowest
// and highest account), narrowed to a centre or a division, with a host's
// extra condition. A load with nothing changed reads nothing.
class TFrameObraty : public QFrame {
    Q_OBJECT
public:
    explicit TFrameObraty(QWidget* parent = nullptr);
    ~TFrameObraty() override;

    QString Ucet() const { return FNastaveni.Ucet; }
    void SetUcet(const QString& ucet);
    int ObdobiOd() const { return FNastaveni.ObdobiOd; }
    void SetObdobiOd(int idi);
    int ObdobiDo() const { return FNastaveni.ObdobiDo; }
    void SetObdobiDo(int idi);
    // A centre clears the division and a division the centre.
    QString Stredisko() const { return FNastaveni.Stredisko; }
    void SetStredisko(const QString& stredisko);
    QString Usek() const { return FNastaveni.Usek; }
    void SetUsek(const QString& usek);
    QString Podminka() const { return FPodminka; }
    void SetPodminka(const QString& podminka);
    bool TitulekZalozky() const { return FTitulekZalozky; }
    void SetTitulekZalozky(bool value) { FTitulekZalozky = value; }
    bool JsemStabilni() const { return FStabilni; }

    // A valid colour becomes the grid's background.
    void NactiObraty(const QColor& barva = QColor());
    void Obnov();
    void Zavri();
    QString NadpisTisku() const;

    TKWQuery* QueObraty() const { return FQue.get(); }
    TKDBGrid* Grid() const { return FGrid; }
    int PocetNacteni() const { return FNacteni; }

private:
    void NastavSloupce();

    KObraty::TNastaveni FNastaveni;
    QString FPodminka;
    bool FStabilni = false;
    bool FTitulekZalozky = true;
    int FNacteni = 0;
    std::unique_ptr<TKWQuery> FQue;
    std::unique_ptr<TDataSource> FDs;
    TKDBGrid* FGrid = nullptr;
};

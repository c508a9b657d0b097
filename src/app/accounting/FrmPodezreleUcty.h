#pragma once

#include "visual/forms/TKForm.h"

#include <memory>

class QLabel;
class QPushButton;
class QTabWidget;
class TDataSource;
class TKComboDilciObdobi;
class TKComboUcObdobi;
class TKDBGrid;
class TKWQuery;

// "Kontrola podezřelých účtů": the accounts of a period no row of a
// statement counts, the synthetic accounts whose type does not fit their
// class, and the accounts whose balance has not the sign they ask. Before
// a statement is made the window shows only what is wrong with it, and
// "Pokračovat" lets the statement go on.
class TFormPodezreleUcty : public TKForm {
    Q_OBJECT
public:
    explicit TFormPodezreleUcty(QWidget* owner = nullptr);
    ~TFormPodezreleUcty() override;

    void SetObdobi(int idiUcObd);
    void SetDilciIndex(int index);
    // With a statement: "Pokračovat" shows, the period is fixed and every
    // list is read at once.
    void SetVykaz(const QString& idVykazu);
    // Whether any list has a row (with a statement).
    bool NicPodezreleho() const;
    QString NazevVykazu() const;
    void Obnov();
    void OtevriDetail(TKWQuery& seznam);

    QTabWidget* Zalozky() const { return FZalozky; }
    QTabWidget* ZalozkyZustatku() const { return FZustatky; }
    TKWQuery* QueHlVykazu() const { return FVykazy.Que.get(); }
    TKWQuery* QueNezarazene() const { return FNezarazene.Que.get(); }
    TKWQuery* QueDefinice() const { return FDefinice.Que.get(); }
    TKWQuery* QueZustatek(QChar znamenko) const;
    QPushButton* BtnPokracovat() const { return FPokracovat; }
    QLabel* LblBezHv() const { return FLblBezHv; }

private:
    struct TSeznam {
        std::unique_ptr<TKWQuery> Que;
        std::unique_ptr<TDataSource> Ds;
    };
    TKDBGrid* Mrizka(QWidget* rodic, const char* jmeno, TSeznam& seznam);
    void NactiNezarazene();
    void NactiZustatky();
    int ObdobiOd() const;
    int ObdobiDo() const;

    QString FVykaz;
    TSeznam FVykazy;
    TSeznam FNezarazene;
    TSeznam FDefinice;
    TSeznam FZustatekNula;
    TSeznam FZustatekKladny;
    TSeznam FZustatekZaporny;
    TKComboUcObdobi* FComboObdobi = nullptr;
    TKComboDilciObdobi* FComboDucobK = nullptr;
    QTabWidget* FZalozky = nullptr;
    QTabWidget* FZustatky = nullptr;
    QLabel* FLblBezHv = nullptr;
    QPushButton* FPokracovat = nullptr;
    QPushButton* FZavrit = nullptr;
};

// Runs the check: with a statement and nothing suspicious the information
// "Účty výkazu ... jsou OK" and true at once; else the window, true when
// "Pokračovat" closed it. Period 0 is the logged-in one.
bool KontrolaPodezrelychUctu(const QString& idVykazu, int idiUcObd, int dilciIndex, QWidget* vlastnik = nullptr);

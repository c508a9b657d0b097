#pragma once

#include "app/accounting/model/KSaldoKeDni.h"
#include "app/viewers/lists/FmeFolderView.h"

#include <memory>

class QCheckBox;
class QLineEdit;
class TDataSource;
class TKComboCiselnik;
class TKComboDilciObdobi;
class TKDBGrid;
class TKDatObjekt;
class TKEditObjekt;
class TKPageControl;
class TKTabSheet;
class TKVazba;
class TKWQuery;

// The open balances of receivables and payables at the end of a part
// period ("SYS_SALDO"): the pairable documents with a balance and their
// payment-calendar rows not settled by then, narrowed by the header. A
// change of the header marks both tabs; a tab reloads when shown.
class TFmFolderViewSaldo : public TFmFolderView {
    Q_OBJECT
public:
    explicit TFmFolderViewSaldo(QWidget* owner);
    ~TFmFolderViewSaldo() override;

    static TKTridaFolderView Trida();
    static void Registruj();

    void RefreshData() override;
    void ZobrazSlozku(const TKDatObjekt* slozka, int typVazby, QTreeWidgetItem* uzel, const QString& kodTridy,
                      quint8 rezimVyberu) override;
    bool LzeFiltrovat() override { return false; }
    bool LzeVkladat() override { return false; }
    TKVazba* GetVazba() override;
    TKDatObjekt* GetAktObj() override;

    // The header as the statements see it.
    TKZadaniSalda Zadani() const;
    QDate DateHranice() const;
    void ZavriDoklady();
    // The current part period of the settings, both tabs marked.
    void NastavAktObdobi();

    TKComboDilciObdobi* ComboDucobDo() const { return FDucobDo; }
    QCheckBox* ChBoxPouzeZauctovane() const { return FPouzeZauctovane; }
    QCheckBox* ChBoxPouzePoSplatnosti() const { return FPoSplatnosti; }
    TKEditObjekt* EditActor() const { return FActor; }
    QLineEdit* EditUcet() const { return FUcet; }
    QLineEdit* EditMena() const { return FMena; }
    TKComboCiselnik* ComboDruhUctu() const { return FDruhUctu; }
    TKPageControl* Stranky() const { return FStranky; }
    TKTabSheet* TabDoklady() const { return FTabDoklady; }
    TKTabSheet* TabKalendar() const { return FTabKalendar; }
    TKWQuery& QueDoklady() const { return *FQueDoklady; }
    TKWQuery& QueKalendar() const { return *FQueKalendar; }

private:
    void Postav();
    void ZmenaZahlavi();
    void NactiDoklady(TKTabSheet* stranka);
    void NactiKalendar(TKTabSheet* stranka);
    void Otevri(TKWQuery& dotaz, const QString& sql);

    std::unique_ptr<TKDatObjekt> FAktObjekt;
    std::unique_ptr<TKVazba> FAktVazba;
    std::unique_ptr<TKWQuery> FQueDoklady;
    std::unique_ptr<TKWQuery> FQueKalendar;
    std::unique_ptr<TDataSource> FDsDoklady;
    std::unique_ptr<TDataSource> FDsKalendar;
    TKComboDilciObdobi* FDucobDo = nullptr;
    QCheckBox* FPouzeZauctovane = nullptr;
    TKEditObjekt* FActor = nullptr;
    QLineEdit* FUcet = nullptr;
    QLineEdit* FMena = nullptr;
    QCheckBox* FPoSplatnosti = nullptr;
    TKComboCiselnik* FDruhUctu = nullptr;
    TKPageControl* FStranky = nullptr;
    TKTabSheet* FTabDoklady = nullptr;
    TKTabSheet* FTabKalendar = nullptr;
    TKDBGrid* FGridDoklady = nullptr;
    TKDBGrid* FGridKalendar = nullptr;
};

// The pairable documents with a balance on the synthetic account, in the
// open balances' view, modally.
void UkazParovatelneDoklady(QWidget* vlastnik, const QString& ucet);

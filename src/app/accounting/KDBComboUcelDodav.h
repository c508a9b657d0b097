#pragma once

#include <functional>

#include "app/accounting/model/KUcelyDodavky.h"
#include "visual/controls/LumraCustomComboBox.h"

#include <memory>

class TDataSource;
class TFieldDataLink;
class TKStdCiselnik;

// The supply purpose (code list "TUDORE") of a header object or of a
// content row: the list holds only the purposes the header's class allows
// and, on a row, those that fit its product and order. A stored purpose the
// list leaves out is still shown and selected.
class TKDBComboUcelDodav : public TLumraCustomComboBox {
    Q_OBJECT
public:
    explicit TKDBComboUcelDodav(QWidget* parent = nullptr);
    ~TKDBComboUcelDodav() override;

    TudKomuSlouzi KomuSlouzi() const { return FKomuSlouzi; }
    void SetKomuSlouzi(TudKomuSlouzi value) { FKomuSlouzi = value; }
    bool Reaguj() const { return FReaguj; }
    // Switched on, the list is built at once (while not yet filled).
    void SetReaguj(bool value);
    // On a row, also binds the row's product and order.
    void SetDataSourceRadku(TDataSource* value);
    // The header's data source; its dataset must be a class query.
    void SetDataSourceTrida(TDataSource* value);
    // The code of the shown purpose; null when no code has its text.
    QVariant DejHodnotu() const;
    // Builds the list when it is not filled yet and selects the bound value.
    void NaplnComboNastavPolozku();
    // Forgets the list and the row's product and order it was built for,
    // as a new combo has them (a window kept for its next opening).
    void Zapomen();

    // The class of the row's product where the window holds the product
    // already; without it the class is asked of the server.
    std::function<QString(const QString& idProduktu)> DejTriduProduktu;

private:
    TKKontextUcelu Kontext() const;
    void Napln();
    void VyberHodnotu();
    void ZmenaTridy();
    void ZmenaProduktu();
    void ZmenaObjednavky();
    QString TridaObjednavky(const QString& id) const;
    void UlozDoFieldu();

    TKStdCiselnik* FCiselnik = nullptr;
    TudKomuSlouzi FKomuSlouzi = TudKomuSlouzi::TudHlava;
    bool FReaguj = true;
    bool FNaplneno = false;
    QString FTrida;
    QString FIdProduktu;
    QString FTridaProduktu;
    // The last product whose class was asked: the empty new row between
    // two rows of one product asks it no more.
    QString FIdZnamehoProduktu;
    QString FTridaZnamehoProduktu;
    QString FIdObjednavky;
    QString FTridaObjednavky;
    std::unique_ptr<TKCmbFieldDataLink> FLinkTrida;
    std::unique_ptr<TFieldDataLink> FLinkProdukt;
    std::unique_ptr<TFieldDataLink> FLinkObjednavka;
};

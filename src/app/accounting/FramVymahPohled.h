#pragma once

#include "app/viewers/base/IFrameEditace.h"

#include <QWidget>
#include <memory>

class QComboBox;
class QRadioButton;
class QTabWidget;
class TDataSource;
class TFmManyViewObjct;
class TKBoxAdresa;
class TKDatObjekt;
class TKIniFile;
class TKWQuery;

// The creditor and the debtor of a receivable under collection, side by
// side: each the current one's address and the list of all of them (only
// the current relations or the former ones too), coloured by the state of
// the relation. A list loads when its tab shows, for another case file or
// after it was marked. Whether more creditors or debtors may exist at once
// is changed in the viewer's edit and stored with the case file.
class TFrameVymahPohled : public QWidget, public IFrameEditace {
    Q_OBJECT
public:
    enum TStrana { Veritel, Dluznik };

    explicit TFrameVymahPohled(QWidget* owner = nullptr);
    ~TFrameVymahPohled() override;

    // Null or an object without id closes the case file's row.
    void SetAktObj(const TKDatObjekt* objekt);
    void Obnov();
    void NactiFormProperty(TKIniFile*) {}
    void UlozFormProperty(TKIniFile*) {}

    void Edituj() override;
    void Zrus() override;
    bool MaZmeny() const override;
    bool LzeUlozit() override { return true; }
    void Uloz() override;

    TKWQuery& QueVymPohl() const { return *FQueVymPohl; }
    TKBoxAdresa* BoxAdresa(TStrana strana) const { return FStrany[strana].Box; }
    QTabWidget* PgCtr(TStrana strana) const { return FStrany[strana].Zalozky; }
    QComboBox* CoVice(TStrana strana) const { return FStrany[strana].Vice; }
    QRadioButton* RbVcetneDrivejsich(TStrana strana) const { return FStrany[strana].VcetneDrivejsich; }
    // Null until its tab was first shown.
    TFmManyViewObjct* Seznam(TStrana strana) const { return FStrany[strana].Seznam; }
    // How many times the list was (re)loaded.
    int PocetNacteni(TStrana strana) const { return FStrany[strana].Nacteni; }

private:
    struct TPolovina {
        QComboBox* Vice = nullptr;
        QTabWidget* Zalozky = nullptr;
        TKBoxAdresa* Box = nullptr;
        QWidget* StrankaSeznamu = nullptr;
        QRadioButton* VcetneDrivejsich = nullptr;
        TFmManyViewObjct* Seznam = nullptr;
        QString NactenoPro;
        bool Obnovit = true;
        int Nacteni = 0;
    };

    QWidget* VytvorPolovinu(TStrana strana);
    void ZobrazSeznam(TStrana strana);
    void ZobrazVice();
    bool UlozenoVice(TStrana strana) const;
    bool ZvolenoVice(TStrana strana) const;

    std::unique_ptr<TKDatObjekt> FSpis;
    std::unique_ptr<TKWQuery> FQueVymPohl;
    std::unique_ptr<TDataSource> FDsVymPohl;
    TPolovina FStrany[2];
    bool FEdituje = false;
};

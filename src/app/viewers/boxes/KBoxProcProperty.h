#pragma once

#include "visual/controls/KPanely.h"

#include <QCheckBox>
#include <QStringList>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QMenu;
class TDataSource;
class TFieldDataLink;
class TKProcPropItem;
class TKWQueryTrida;

// After a property was changed through the box: its code and new value.
using TNotifyOnChangeProp = std::function<void(QObject* sender, const QString& propName, bool propValue)>;

// The process properties of one data class as check boxes over the current
// object of a viewer: Boolean switches of the object's row that registered
// activities set and clear, each guarded by the user's right and logged.
class TKBoxProcProperty : public TKGroupBox {
    Q_OBJECT
public:
    explicit TKBoxProcProperty(QWidget* parent = nullptr);
    ~TKBoxProcProperty() override;

    const QStringList& Items() const { return FItems; }
    TDataSource* DataSource() const { return FDataSource; }
    // Raises when the source's dataset is no class query.
    void SetDataSource(TDataSource* value);
    const QString& KodTridy() const { return FKodTridy; }
    void SetKodTridy(const QString& value);
    int VerticalStep() const { return FVerticalStep; }
    void SetVerticalStep(int value);
    int TopMargin() const { return FTopMargin; }

    TNotifyOnChangeProp OnChangeProcProp;

    void NactiVlastnosti();
    void ObnovStav();
    void NastavPristupnost();
    TKProcPropItem* Polozka(const QString& kod) const;
    TKWQueryTrida* Query() const;
    // High enough for every shown property: the items are placed by hand.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class TKProcPropItem;
    void VytvorPolozky(const QStringList& kody);
    void SeradPolozky();
    void CtiZadosti(const QString& idObjct);
    void NactiUzivatele();
    bool JeSablona() const;

    QStringList FItems;
    std::vector<TKProcPropItem*> FPolozky;
    QStringList FSablonove; // the codes that may change a template
    TDataSource* FDataSource = nullptr;
    std::unique_ptr<TFieldDataLink> FLink;
    QString FKodTridy;
    int FVerticalStep = 16;
    int FTopMargin = 12;
    QString FIdPosledni;
    bool FMaZadost = false;
    // The internal users a request may go to: id and name.
    std::vector<std::pair<QString, QString>> FUzivatele;
};

// One process property of the box.
class TKProcPropItem : public QCheckBox {
    Q_OBJECT
public:
    TKProcPropItem(TKBoxProcProperty* box, const QString& kod);

    const QString& Kod() const { return FKod; }
    // The dataset's column holding the property; empty when the dictionary
    // has none.
    const QString& Sloupec() const { return FSloupec; }
    bool MaPopis() const { return FMaPopis; }
    bool Zakazana() const { return FZakazana; }
    bool MaZadost() const { return FMaZadost; }

    // 1 change, 2 dry-run test, 3 history, 4 a request to the user.
    void Nastavit(int prikaz, const QString& idUziv = QString());
    // Loads the hint: who asked for the property or who changed it last.
    void SetHintOK();
    // The right to change the property, as the server answers it for the
    // logged-in user (errors: none).
    bool MaPravo() const;
    QMenu* Menu() const { return FMenu; }

protected:
    void nextCheckState() override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    friend class TKBoxProcProperty;
    bool Zmenit();
    void Otestovat();
    void Historie();
    void Pozadat(const QString& idUziv);
    void Obarvi();
    QString DejHintZadosti() const;
    QString DejHintZmeny() const;
    // The activity whose right decides: a ticked row's reverse one.
    QString KodPrava(bool vcetneZauctovani) const;
    void FiltrujUzivatele();

    TKBoxProcProperty* FBox;
    QString FKod;
    QString FSloupec;
    bool FMaPopis = false;
    bool FZakazana = false;
    bool FMaZadost = false;
    bool FHintOK = false;
    QMenu* FMenu;
    QMenu* FMenuUzivatele;
};

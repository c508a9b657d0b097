#pragma once

#include "nonvisual/framework/KSQLArgs.h"

#include <QDateTime>
#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <memory>

class QAction;
class QFormLayout;
class QLabel;
class QTabWidget;
class QToolBar;
class TDataSource;
class TFrameProduktCiziUdaje;
class TKDBGrid;
class TKDatObjekt;
class TKIniFile;
class TKSQLConnection;
class TKWQuery;

// What tells a product's purchase lists from its sale lists to the frame:
// the class of a list, the statements of the lists and of an item's
// history with their parameter names, the history's start column, the
// partner's page, the settings' section with the lists' default width, and
// the statements of the print title, of the item and of the price valid
// now.
struct TStranaCenikuProduktu {
    QString KodTridy;
    QString SqlCeniky;
    QString SqlHistorie;
    const char* ParametrProduktu;
    const char* ParametrHistorie;
    const char* ZacatekCeny;
    const char* JmenoCizichUdaju;
    QString TitulekCizichUdaju;
    QString SekceIni;
    int SirkaCeniku;
    QString (*NadpisCeniku)(const QString& nazevProduktu);
    TKDotaz (*DotazIdPolozky)(const QString& idCeniku, const QString& idProduktu);
    TKDotaz (*DotazZacatekPlatne)(const QString& idPolozky);
};

// A product's purchase or sale price lists, as the product viewer shows
// them: every list that holds the product, the chosen list's detail and
// the partner's own data of the product, and the history of its prices in
// the chosen list placed on the price valid now, each by the user's right
// on the list. The side adds its detail, its price display and actions.
class TFrameProduktCeniky : public QWidget {
    Q_OBJECT
public:
    ~TFrameProduktCeniky() override;

    // Without the right to see the side's information no product is shown.
    void SetUkazInfo(bool ukaz) { FUkazInfo = ukaz; }
    void SetProdukt(const TKDatObjekt* produkt);
    // Reads the lists again, back on the chosen one.
    void Obnov();
    void NactiIni(TKIniFile* ini);
    void UlozIni(TKIniFile* ini);

    const TKDatObjekt& Produkt() const { return *FProdukt; }
    bool Sablona() const { return FSablona; }
    QString IdPolozky() const { return FIdPolozky; }
    TKWQuery* QueCeniky() const { return FQueCeniky.get(); }
    TKWQuery* QueHistorie() const { return FQueHistorie.get(); }
    QAction* Akce(const char* jmeno) const;
    QLabel* LblHistorie() const { return FLblHistorie; }
    TKDBGrid* KDBGridCeniky() const { return FGridCeniky; }
    TKDBGrid* KDBGridHistorie() const { return FGridHistorie; }
    QTabWidget* PgCtrlCeniky() const { return FStranky; }
    QWidget* TabShCiziUdaje() const { return FTabCizi; }
    TFrameProduktCiziUdaje* FrameCiziUdaje() const { return FCiziUdaje; }

protected:
    TFrameProduktCeniky(QWidget* owner, const TStranaCenikuProduktu& strana);

    // Lays the frame out with the named actions (made already) on the
    // lists' and the history's toolbars.
    void Sestav(std::initializer_list<const char*> nastrojeCeniku, std::initializer_list<const char*> nastrojeHistorie);
    // A toolbar button whose menu holds the named actions.
    void PridejNabidku(QToolBar* lista, const char* jmeno, const QString& text, std::initializer_list<const char*> akce);
    void Proved(const char* rutina, const std::function<void()>& akce);
    QString Pole(const char* jmeno) const;
    QString IdCeniku() const;
    // The list of the item: the item, the list with the user's rights on
    // it; nothing for no list.
    void NactiPolozku(const QString& idCeniku);
    // The item's history on the price valid now: the server finds its
    // start, the dataset goes to it by the value.
    void OtevriHistorii();
    void NactiSablonu(TKSQLConnection& session);
    // The partner's data of the product unless shown for him already.
    bool CiziUdajeUkazany(const QString& idSubjektu) const;
    void UkazCiziUdaje(const QString& idSubjektu);
    void UkazCenik(const char* rutina, bool modalne);
    const TKDatObjekt& Cenik() const { return *FCenik; }
    TDataSource* DsCeniky() const { return FDsCeniky.get(); }
    bool MuzeTvoritCeniky() const { return FMuzeTvoritCeniky; }
    bool MuzeCist() const { return FPravaR; }
    bool MuzePsat() const { return FPravaW; }
    bool MuzeMazat() const { return FPravaD; }

    virtual QWidget* VytvorDetail() = 0;
    virtual void VytvorPopis(QWidget* popis, QFormLayout* formular) = 0;
    virtual void QueCenikyAfterScroll() = 0;
    virtual void NastavAkce() = 0;
    virtual void OtevriCenik(const QString& idCeniku) = 0;
    virtual QString NadpisHistorie() const = 0;
    // What the side forgets of a product, and shows without one.
    virtual void ZapomenProdukt() = 0;
    virtual void UkazBezProduktu() = 0;
    // What the side reads of the product before its lists (the template
    // mark among it, NactiSablonu).
    virtual void NactiProdukt(TKSQLConnection& session) = 0;
    virtual void DoplnNastrojeCeniku(QToolBar*) {}
    virtual void DoplnNastrojeHistorie(QToolBar*) {}
    virtual void PridejStranky() {}

private:
    const TStranaCenikuProduktu FStrana;
    std::unique_ptr<TKDatObjekt> FProdukt;
    std::unique_ptr<TKDatObjekt> FCenik;
    std::unique_ptr<TKWQuery> FQueCeniky;
    std::unique_ptr<TDataSource> FDsCeniky;
    std::unique_ptr<TKWQuery> FQueHistorie;
    std::unique_ptr<TDataSource> FDsHistorie;
    bool FUkazInfo = true;
    bool FMuzeTvoritCeniky = false;
    bool FSablona = false;
    bool FPravaR = false, FPravaW = false, FPravaD = false;
    QString FIdPolozky;
    QString FIdCiziUdaju;
    TKDBGrid* FGridCeniky = nullptr;
    TKDBGrid* FGridHistorie = nullptr;
    QLabel* FLblHistorie = nullptr;
    QTabWidget* FStranky = nullptr;
    QWidget* FTabCizi = nullptr;
    TFrameProduktCiziUdaje* FCiziUdaje = nullptr;
};

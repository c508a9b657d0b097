#pragma once

#include "nonvisual/model/TKDatObjekt.h"
#include "platform/Currency.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <memory>

class QAction;
class QLabel;
class QToolButton;
class TDataSource;
class TKActCinnostVystavit;
class TKDBGrid;
class TKEditObjekt;
class TKWQueryObsDokov;
class TKWQueryObsah;
class TKWQueryRadekObsahu;
class TKWQuerySeznamObsahu;
class TKWQueryTridaDokla;

// Shows only the listed columns of the grid's open dataset, in the list's
// order, each with its caption where the field has none of its own.
struct TSloupec {
    const char* Pole;
    const char* Popis;
};
void UkazSloupce(TKDBGrid& grid, std::initializer_list<TSloupec> sloupce);

// One target document of the order batch form: its class, the document the
// user picks, creates or clears, its content and its issue. A delivery
// note takes the order rows themselves; any other target gets new content
// rows joined to them.
class TFrameCilDokl : public QWidget {
    Q_OBJECT
public:
    explicit TFrameCilDokl(QWidget* owner = nullptr);
    ~TFrameCilDokl() override;

    // The source and its actor (the form asks for it once for all its
    // targets): the actor of the search and of the preselection.
    void NastavZdrojovyObjekt(const TKDatObjekt& zdroj, const QString& idAktera);
    // The class (again the same does nothing); for a delivery note the
    // actor's single unissued one is preselected.
    void NastavTridu(const QString& kodTridy);
    // The target document (null clears it).
    void NastavDoklad(const QString& idDokladu);
    QString DejKodTridy() const { return FTrida; }
    QString IdDokladu() const { return FCil.Id(); }
    bool MaDoklad() const { return !FCil.Id().isEmpty(); }
    bool JeDodaciList() const;
    // Whether the target is issued, as the server has it now.
    bool JeVystaven() const;
    // Inside the caller's transaction: a target other than a delivery note
    // gets a new content row joined to the order row (false when the row
    // query could not post it); a delivery note the order rows themselves.
    bool PrenesRadek(const QString& idDokov, const QString& mena, int rezim, Currency dph, Currency cena,
                     double mnozstvi);
    void PriradRadky(const QStringList& idDokov);
    // Closes the target's document and row queries after a transfer.
    void UkonciPrenos();
    // The content read again.
    void Obnov();

    // Fired when the document is chosen or cleared in the number edit and
    // when a single unissued delivery note is preselected.
    std::function<void(TFrameCilDokl*)> OnJinyDokladVcili;

    TKEditObjekt* EdDoklCis() const { return FEdDoklCis; }
    QLabel* LblTrida() const { return FLblTrida; }
    QLabel* LblAkter() const { return FLblAkter; }
    TKDBGrid* GridObsah() const { return FGrid; }
    TKWQuerySeznamObsahu* QueObsah() const;
    QAction* ActNovyObj() const { return FActNovyObj; }
    QAction* ActClear() const { return FActClear; }
    QAction* ActViewObj() const { return FActViewObj; }
    QAction* ActVystavit() const { return FActVystavitUi; }

private:
    void Reload();
    void RefrAkce();
    void ActNovyObjExecute();
    void ActViewObjExecute();
    void OtevriDoklad();

    QString FTrida;
    TKDatObjekt FCil;
    TKDatObjekt FZdroj;
    QString FIdAkteraZdroje;
    QLabel* FLblTrida;
    TKEditObjekt* FEdDoklCis;
    QLabel* FLblAkter;
    QLabel* FLblDatum;
    QAction* FActNovyObj;
    QAction* FActClear;
    QAction* FActViewObj;
    QAction* FActVystavitUi;
    QToolButton* FBtnVystavit;
    std::unique_ptr<TKActCinnostVystavit> FActVystavit;
    std::unique_ptr<TKWQueryObsah> FQueObsah;
    std::unique_ptr<TKWQueryObsDokov> FQuePolozky;
    std::unique_ptr<TDataSource> FDsObsah;
    TKDBGrid* FGrid;
    std::unique_ptr<TKWQueryTridaDokla> FQueDoklad;
    std::unique_ptr<TDataSource> FDsDoklad;
    std::unique_ptr<TKWQueryRadekObsahu> FQueRadek;
};

#pragma once

#include <map>
#include <memory>

#include "app/documents/FmeManyChildDoklady.h"

class QAction;
class TFormDialogPenVyc;
class TKWQuery;

// The cash documents of one cash desk (class OBDOPEPO) with their quick
// view: the kind, the desk, the number and amount, the accounts, the date
// and the documents the cash document pays.
class TFmManyChildDoklPokl : public TFmManyChildDoklady {
    Q_OBJECT
public:
    explicit TFmManyChildDoklPokl(QWidget* owner);
    ~TFmManyChildDoklPokl() override;

    TKWQuery* QueParovani() const { return FQueParovani.get(); }
    TKDBGrid* GridParovani() const { return FGridParovani; }
    QAction* ActParovaniView() const { return FActParovani; }
    void ActParovaniViewExecute();
    QAction* ActPenVyc() const { return FActPenVyc; }
    // The count of the desk's default currency ("Peněžní výčetka") against
    // the balance of its issued documents; one count per currency is kept
    // for the list's life, so a repeated count shows the same one again.
    void ActPenVycExecute();
    TFormDialogPenVyc* PenVyc(const QString& idMeny) const;

protected:
    // Read at each use: the desk may have been closed meanwhile.
    TDateTime DatumUzaverky() override;
    void PripravRodice(const TKDatObjekt* objekt) override;
    void PriPrazdnemRadku() override;

private:
    void VytvorNahled();

    QString FIdPokladny;
    std::unique_ptr<TKWQuery> FQueParovani;
    std::unique_ptr<TDataSource> FDsParovani;
    TKDBGrid* FGridParovani = nullptr;
    QAction* FActParovani = nullptr;
    QAction* FActPenVyc = nullptr;
    std::map<QString, std::unique_ptr<TFormDialogPenVyc>> FPenVyc;
};

#pragma once

#include "app/documents/FmeManyChildDoklady.h"

class QAction;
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
};

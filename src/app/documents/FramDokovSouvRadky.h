#pragma once

#include "app/documents/TRowSideFrame.h"

#include <memory>

class TDataSource;
class TKDBGrid;
class TKWQuery;

// "Související řádky jiných dokladů": the accounting rows of other
// documents made from the row, with their document's number and state.
class TFrameDokovSouvRadky : public TRowSideFrame {
    Q_OBJECT
public:
    explicit TFrameDokovSouvRadky(QWidget* parent = nullptr);
    ~TFrameDokovSouvRadky() override;

    void SetNazevRadku(const QString& nazev);
    // PgUp and PgDn move between the editor's rows only while the grid
    // does not have the focus.
    bool PovolitListovani() const;

    TKWQuery* QueSouvRadky() const { return FQuery.get(); }
    TKDBGrid* Grid() const { return FGrid; }

protected:
    void NactiRadek() override;

private:
    std::unique_ptr<TKWQuery> FQuery;
    std::unique_ptr<TDataSource> FZdroj;
    TKDBGrid* FGrid;
};

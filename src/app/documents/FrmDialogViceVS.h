#pragma once

#include "visual/forms/TKForm.h"

#include <QString>
#include <memory>

class QLabel;
class TDataSource;
class TKDBGrid;
class TKWQuery;

// The choice among the open documents that carry one variable symbol: a
// comment, the list and OK/Cancel. OK gives the current document, Cancel
// none. The symbol is bound to the list's statement, never part of it.
class TFormDialogViceVS : public TKForm {
    Q_OBJECT
public:
    explicit TFormDialogViceVS(QWidget* owner = nullptr);
    ~TFormDialogViceVS() override;

    void SetKomentar(const QString& text);
    void OtevriSeznam(const QString& varSymbol);
    // The chosen document's id; empty after Cancel.
    QString Vysledek() const { return FVysledek; }
    // The document of the list's current row; empty for none.
    QString AktualniDoklad() const;
    TKWQuery& Seznam() const { return *FQue; }

    void Ok();
    void Zpet();

private:
    std::unique_ptr<TKWQuery> FQue;
    std::unique_ptr<TDataSource> FDs;
    QLabel* FKomentar = nullptr;
    TKDBGrid* FGrid = nullptr;
    QString FVysledek;
};

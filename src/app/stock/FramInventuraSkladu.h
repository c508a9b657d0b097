#pragma once

#include <QWidget>
#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class TDataSource;
class TKDBGrid;
class TKLabel;
class TKDatObjekt;
class TKDilciUcObdobi;
class TKWQuery;
class TKWQueryTisk;

// The stock-taking of a warehouse on the warehouse viewer's "Inventura"
// sheet: the book and counted quantities of every card at the end of the
// stock-taking's part period with what is missing and surplus and their
// values; the user enters the counted quantities, copies the book state
// again, clears the counts, prints the sheets and ends the stock-taking.
// Every change of state is the server's Inventura_Skladu, which checks the
// activity's right.
class TFrameInventuraSkladu : public QWidget {
    Q_OBJECT
public:
    explicit TFrameInventuraSkladu(QWidget* owner = nullptr);
    ~TFrameInventuraSkladu() override;

    // Loads the stock-taking of the warehouse; null or none closes the list.
    void SetMasterObjekt(const TKDatObjekt* sklad);
    const TKDilciUcObdobi* Obdobi() const { return FObdobi; }

    void RefreshTeoretickeOceneni();
    void RefreshSkutecneOceneni();
    // The actions; each asks first. False when nothing was done.
    bool ActPrevzitExecute();
    bool ActVyprazdnitExecute();
    bool ActUkoncitExecute();
    // Asks for the sheet and prints it through the query; 0 when nothing printed.
    quint8 ActTiskExecute();
    // The sheet's print through a given query ('F' form, 'P' protocol), as
    // ActTisk does after its choice.
    quint8 Tiskni(QChar druh, TKWQueryTisk& dotaz, bool zobrazitDialog);

    void SetJenNeprazdne(bool jen);
    bool JenNeprazdne() const;

    TKWQuery* QueInventura() const { return FQueInventura.get(); }
    TKDBGrid* Grid() const { return FGrid; }
    QLabel* LbObdobi() const { return FLbObdobi; }
    TKLabel* LbTeoreticke() const { return FLbTeoreticke; }
    TKLabel* LbSkutecne() const { return FLbSkutecne; }
    QAction* ActPrevzit() const { return FActPrevzit; }
    QAction* ActVyprazdnit() const { return FActVyprazdnit; }
    QAction* ActTisk() const { return FActTisk; }
    QAction* ActUkoncit() const { return FActUkoncit; }

private:
    QAction* PridejAkci(const QString& jmeno, const QString& text, const QString& napoveda);
    void OtevriSeznam();
    // The question of an action: its hint, an empty line and the second text.
    bool Potvrd(const QAction* akce, const QString& text) const;
    bool ProvedRezim(const QString& rezim, const QString& rutina);
    int Ducob() const;

    std::unique_ptr<TKDatObjekt> FSklad;
    const TKDilciUcObdobi* FObdobi = nullptr;
    std::unique_ptr<TKWQuery> FQueInventura;
    std::unique_ptr<TDataSource> FDsInventura;
    TKDBGrid* FGrid = nullptr;
    QLabel* FLbObdobi = nullptr;
    TKLabel* FLbTeoreticke = nullptr;
    TKLabel* FLbSkutecne = nullptr;
    QCheckBox* FChbNeprazdne = nullptr;
    QAction* FActPrevzit = nullptr;
    QAction* FActVyprazdnit = nullptr;
    QAction* FActTisk = nullptr;
    QAction* FActUkoncit = nullptr;
};

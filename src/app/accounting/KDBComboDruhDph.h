#pragma once

#include "app/accounting/model/KDruhyDph.h"
#include "visual/controls/KLookupCombo.h"

class TKSQLConnection;

// The VAT kind of a record (an integer field holding IDI_DPHDR): the list
// shows the fixed kinds that fit the document's state, supply type, seat
// area and VAT period, ordered by their row of the VAT return, and answers
// the accounts, side, row and name of the chosen kind. While browsing, a
// stored kind outside the list is still shown by its name.
class TKDBComboDruhDph : public TKLookupCombo {
    Q_OBJECT
public:
    // The kinds are read once, from the session given or else the main
    // data module's.
    explicit TKDBComboDruhDph(QWidget* parent = nullptr, TKSQLConnection* session = nullptr);

    const TKParametryDruhuDph& Parametry() const { return FParametry; }
    void SetTypPlneni(const QString& value);
    // An empty state stands for the home country "CZ".
    void SetStat(const QString& value);
    void SetIdiDphObdobi(int value);
    void SetOblastSidla(const QString& value);
    // All four at once; nothing happens when the list has items and the
    // parameters are the stored ones.
    void NastavParametry(const QString& typPlneni, const QString& stat, int idiDphObdobi, const QString& oblastSidla);
    // How often the items were rebuilt.
    int PocetNaplneni() const { return FPocetNaplneni; }

    // About the selected kind; empty without a selection or for a kind
    // outside the list.
    QString DejNazev() const;
    QString DejUcet() const;
    QString DejStranu() const;
    QString DejCisloRadku() const;
    QString DejUcetDal() const;
    QString DejUcetMD() const;

private:
    void Nastav(const TKParametryDruhuDph& parametry);
    void Napln();
    void NactiZField();
    void UlozDoFieldu();
    const TKDruhDph* Vybrany() const;

    TKSQLConnection* FSession;
    TKDruhyDph FDruhy;
    TKParametryDruhuDph FParametry;
    int FPocetNaplneni = 0;
};

#pragma once

#include "app/documents/FrmRadekParovani.h"
#include "platform/Currency.h"

#include <QChar>
#include <QString>
#include <QVariantMap>
#include <memory>

class QLabel;
class QLineEdit;
class TDataSource;
class TKComboCiselnik;
class TKDBEdit;
class TKEditObjekt;
class TKWQueryObsah;
class TKWQueryRadekObsahu;
class TKWQueryTridaDokla;

// The window of a row of an internal document in a foreign currency that
// settles a part of an issued invoice in two amounts typed apart: in the
// document's currency and in the national one. It shows the invoice's
// forecast balance in both and fills an empty national amount from it.
// Modes as the bank statement row's: 1 browses, 3 edits and 4 inserts and
// close after saving or cancelling.
class TFormRadekDokladuKursRozdil : public TFormRadekParovani {
    Q_OBJECT
public:
    // A document that is no internal document leaves the window unusable.
    TFormRadekDokladuKursRozdil(QWidget* owner, const QVariantMap& parametry, quint8 rezim, TKWQueryObsah* obsah,
                                TKWQueryTridaDokla* doklad);
    ~TFormRadekDokladuKursRozdil() override;

    static QString ChybaTridy();

    TKWQueryRadekObsahu* QueRadek() const { return FQueRadek.get(); }
    QLineEdit* EdCastkaOper() const { return FEdOper; }
    QLineEdit* EdCastkaNm() const { return FEdNm; }
    QLabel* LblZustatekOper() const { return FLblZustOper; }
    QLabel* LblZustatekNm() const { return FLblZustNm; }

    // Leaving an amount edit: its value into the row, the balances again.
    void CastkaExit();
    void PrepoctiZustatek() override;
    void RefrAkce() override;
    TKEditObjekt* EdParDo() const { return FParDo; }

protected:
    TKWQueryRadekObsahu* Radek() const override { return FQueRadek.get(); }

private:
    void Ulozeni();
    void ZobrazRadek();
    QString Pole(const char* jmeno) const;
    QString MenaDokladu() const;

    QVariantMap FParametry;
    bool FPocita = false;
    QChar FPosledniTyp = QLatin1Char('P');
    Currency FUlozenaOper;
    Currency FUlozenaNm;
    std::unique_ptr<TDataSource> FDsDoklad;
    std::unique_ptr<TKWQueryRadekObsahu> FQueRadek;
    std::unique_ptr<TDataSource> FDsRadek;
    TKComboCiselnik* FTypPolozky = nullptr;
    TKEditObjekt* FParDo = nullptr;
    TKDBEdit* FNazev = nullptr;
    QLineEdit* FEdOper = nullptr;
    QLineEdit* FEdNm = nullptr;
    QLabel* FLblParDo = nullptr;
    QLabel* FLblOper = nullptr;
    QLabel* FLblZustOperPopis = nullptr;
    QLabel* FLblZustOper = nullptr;
    QLabel* FLblZustNm = nullptr;
};

// Opens the editor over the internal document's current content row in
// the mode, modally; true when a row was saved.
bool OtevriRadekKursRozdil(QWidget* owner, TKWQueryObsah* obsah, TKWQueryTridaDokla* doklad, quint8 rezim,
                           const QVariantMap& parametry = {});

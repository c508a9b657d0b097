#pragma once

#include "platform/Currency.h"
#include "visual/forms/TKForm.h"

#include <QChar>
#include <QString>
#include <QVariantMap>
#include <memory>

class QAction;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QToolBar;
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
class TFormRadekDokladuKursRozdil : public TKForm {
    Q_OBJECT
public:
    static constexpr quint8 RezimProhlizeni = 1;
    static constexpr quint8 RezimEditace = 3;
    static constexpr quint8 RezimNovy = 4;

    // A document that is no internal document leaves the window unusable.
    TFormRadekDokladuKursRozdil(QWidget* owner, const QVariantMap& parametry, quint8 rezim, TKWQueryObsah* obsah,
                                TKWQueryTridaDokla* doklad);
    ~TFormRadekDokladuKursRozdil() override;

    static QString ChybaTridy();

    bool Platny() const { return FPlatny; }
    bool RadekUlozen() const { return FRadekUlozen; }
    TKWQueryRadekObsahu* QueRadek() const { return FQueRadek.get(); }
    QAction* Akce(const QString& jmeno) const;
    QLineEdit* EdCastkaOper() const { return FEdOper; }
    QLineEdit* EdCastkaNm() const { return FEdNm; }
    QLabel* LblZustatekOper() const { return FLblZustOper; }
    QLabel* LblZustatekNm() const { return FLblZustNm; }
    bool Edituje() const;
    bool VkladaSe() const;

    // Leaving an amount edit: its value into the row, the balances again.
    void CastkaExit();
    void PrepoctiZustatek();
    // The paired document's viewer ("Párovaný doklad"), modally.
    void ZobrazParovany();
    TKEditObjekt* EdParDo() const { return FParDo; }

protected:
    void DoLoaded() override;
    // The base pre-contation chosen in its dialog, and the group showing it.
    void Predkontace();
    void RefrPredkontace();
    // PageUp and PageDown without modifiers move to the content list's
    // previous or next row.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Novy();
    void Editace();
    void Ulozeni();
    void Odvolani();
    void RefrAkce();
    void ZobrazRadek();
    QString Pole(const char* jmeno) const;
    QString MenaDokladu() const;

    QVariantMap FParametry;
    quint8 FRezim;
    bool FPlatny = false;
    bool FRadekUlozen = false;
    bool FPocita = false;
    QChar FPosledniTyp = QLatin1Char('P');
    Currency FUlozenaOper;
    Currency FUlozenaNm;
    TKWQueryObsah* FObsah;
    TKWQueryTridaDokla* FDoklad;
    std::unique_ptr<TDataSource> FDsDoklad;
    std::unique_ptr<TKWQueryRadekObsahu> FQueRadek;
    std::unique_ptr<TDataSource> FDsRadek;
    QToolBar* FBar = nullptr;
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
    QLabel* FLblPredkontace = nullptr;
    QLabel* FLblUctyPredkontace = nullptr;
};

// Opens the editor over the internal document's current content row in
// the mode, modally; true when a row was saved.
bool OtevriRadekKursRozdil(QWidget* owner, TKWQueryObsah* obsah, TKWQueryTridaDokla* doklad, quint8 rezim,
                           const QVariantMap& parametry = {});

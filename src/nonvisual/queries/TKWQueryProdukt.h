#pragma once

#include "nonvisual/datasets/TKWQueryTrida.h"
#include "platform/Currency.h"

#include <QChar>
#include <QString>

class TStringList;

// The class query of products (class codes "OBPD..." with their row in
// TPRODU). Besides what every class query does it answers selling,
// catalogue, purchase and stock prices and stock quantities, units and
// number formats, the product's sellability (not sellable, to everybody,
// exclusively to one customer) and its default revenue account (TUDOUC);
// it checks EAN-13 codes, warns about a duplicate name, and puts a product
// that became sellable into its selling price list in the transaction that
// writes the product.
class TKWQueryProdukt : public TKWQueryTrida {
    Q_OBJECT
public:
    explicit TKWQueryProdukt(TComponent* owner = nullptr);
    ~TKWQueryProdukt() override;

    static const TKWQueTridaClass Trida_;
    static QString KodObsluhovaneTridy() { return QStringLiteral("OBPD"); }
    // The prefix of the class codes this query serves.
    static QString DejPrefixTridy() { return KodObsluhovaneTridy(); }

    // Prices and stock of the current product.
    Currency DejProdCenu(const QString& idZakaznika, const QString& idPrefCeniku, Currency mnozstvi, int zpVolby,
                         TDateTime datum, Currency& cenikCena, QString& mena);
    Currency DejProdCenu(const QString& idZakaznika, const QString& idPrefCeniku, TDateTime datum,
                         Currency& cenikCena);
    Currency DejProdCenu(const QString& idDodavatele, const QString& druhCeny, const QString& zpVolbyKursu,
                         TDateTime datum, Currency& cena);
    // The offer's panel: with it each read of the row brings the product's
    // selling price for a customer at a moment (no customer: the basic
    // price list) and its currency, as the call of DejProdCenu without a
    // preferred list answers them, in the same round trip. The class's
    // statement is read within a select that adds them.
    void SetCenaSRadkem(bool ano);
    // The customer (empty: none) and the moment of the price the next
    // reads bring.
    void NastavCenuSRadkem(const QString& idZakaznika, TDateTime datum);
    // The price and its currency the current row was read with.
    Currency CenaSRadkem();
    QString MenaSRadkem();
    void SetKodTridy(const QString& value) override;
    qint64 DejIdSkladKarty(const QString& idSkladu);
    double DejZustatek(const QString& idSkladu);
    Currency DejSkladCenu(const QString& idSkladu);
    Currency DejPredpNakupniCenu();
    Currency DejPredpNakupniCenuBezDph();

    QString GetMerJednotka();
    void DejJednotky(TStringList& jednotky);
    int DejDesMistCeny();
    int DejDesMistMnozstvi();
    void NastavFormatCeny();
    bool JeSkladovy();
    QChar DejSpecProd();
    QChar DejZpusZdan();
    QChar DejTypZaruky();

    // The revenue account as shown, read at the first call after a scroll
    // (a product's panel that never shows it asks nothing); SetUcet stores
    // it at once.
    QString Ucet();
    void SetUcet(const QString& ucet);
    // The account of the current row as a caller read it along with its own
    // question (SqlUcet, the product bound as :<IdProdu), so that Ucet asks
    // no more; ignored once the row's account is read or set.
    void PrevezmiUcet(const QString& ucet);
    static QString SqlUcet();
    // The version of a product's rows of TOBJCT and TPRODU (the tables
    // given by their names or aliases): their row versions, which every
    // change of either row changes, so that equal versions read by two
    // statements mean the same row data.
    static QString SqlVerze(const QString& objekt, const QString& produkt);
    QChar DejProdejnost();
    void SetProdejnost(QChar prodejnost);
    QString DejExclOdberatele();
    bool JeZmenaExclOdberatele();
    // Validation of KOD_EAN13_PRODU: a refused code never reaches the field.
    void KontrolaEAN13(TField* field);
    // Change handler of KOD_EAN13_PRODU: twelve digits get their check digit.
    void DoplnEAN13(TField* field);
    // The EAN-13 check digit of the first twelve digits.
    static QChar KontrolniCisliceEAN13(const QString& kod);

    // Set by the product viewer from its price edit before a post.
    Currency CenaZaJednotku;
    // ID_PRIM_DODAVATEL_PRODU when editing started.
    QString PuvodniPrimDodavatel;
    // Set by the last post when the row was new or its exclusive customer changed.
    bool ZmenaProdejnosti = false;

    bool ExecuteAction(const QString& akce);
    void PripojFieldy(bool init) override;

protected:
    void DoAfterScroll() override;
    void DoBeforeEdit() override;
    void DoOnNewRecord() override;
    void DoBeforePost() override;
    void DoPostDependent() override;

private:
    bool MaProdukt() const;
    QString IdProduktu() const;
    QString NactiUcet(const QString& idProduktu);
    void ZapisUcet(const QString& ucet);
    void UdrzujCeniky();
    QString DejCenikProdejnosti(QChar prodejnost);
    bool KontrolaProdejnosti();
    bool KontrolaVyrobce();
    bool KontrolaNazvu(bool vklada);
    void UplatniCenuSRadkem();

    bool FEanKontrola = false;
    bool FCenaSRadkem = false;
    QString FUcet;
    bool FUcetNacist = false;
    QString FUlozenyUcet;
    QVariant FPuvodniExclOdberatel;
    QString FPuvodniNazev;
    TField* FldDecMnoz = nullptr;
    TField* FldDecCena = nullptr;
    TField* FldExclOdberatel = nullptr;
    TField* FldKod = nullptr;
    TField* FldKodEan13 = nullptr;
    TField* FldTypZaruky = nullptr;
    TField* FldCenaPredpNak = nullptr;
};

#pragma once

#include <QChar>
#include <QString>
#include <QWidget>
#include <memory>

class QGridLayout;
class QLabel;
class TDataSource;
class TKDatObjekt;
class TKDatovaTrida;
class TKLabel;
class TKLabelOdkazNaObjekt;
class TKWQueryRadekObsahu;
class TKWQueryTridaDokla;

// What the content frame knows of a quick-row frame: the read-only view of
// the grid's current row beside it.
class IQuickRadek {
public:
    virtual ~IQuickRadek() = default;
    virtual QWidget* DejFrame() = 0;
    virtual QString DejTridu() const = 0;
    virtual void Obnov() = 0;
    virtual const TKDatObjekt* DejObjekt() const = 0;
    virtual void SetObjekt(const TKDatObjekt* objekt) = 0;
    virtual QString DejIdRadku() const = 0;
    virtual void SetIdRadku(const QString& id) = 0;
    virtual const TKDatovaTrida* DejTriduVieweru() const = 0;
    virtual TDataSource* DejDsDoklad() const = 0;
    virtual void SetDsDoklad(TDataSource* ds) = 0;
    virtual TDataSource* DejDsObsah() const = 0;
    virtual void SetDsObsah(TDataSource* ds) = 0;
};

// The base of the quick-row frames: the row query of its kind over the
// shown row, the document, and the labels each kind fills. A kind names
// its document family's class before the base is built.
class TFrameQuickRadek : public QWidget, public IQuickRadek {
    Q_OBJECT
public:
    enum class TDruh { Zadny, Obecny, Pokladni, Skladni, BanVyp };

    ~TFrameQuickRadek() override;

    // The kind for a document class: the code and then its leading parts
    // (two characters fewer each time) until one is known; the matched code
    // beside it. "OBDODDPR" gives the general kind, "OBDOSKPR" the
    // warehouse one, "OBSU" none.
    static TDruh DejTriduFramu(const QString& kodTridy, QString* nalezeny = nullptr);
    // The frame of the class's kind, or null when it has none.
    static std::unique_ptr<TFrameQuickRadek> Vytvor(const QString& kodTridy, QWidget* owner);
    // "[centre]" when cost-centre accounting is on and there is a centre.
    static QString FormatStredisko(const QString& stredisko, bool strediskova);
    // Whether a bank row shows its payee as "<skrytý údaj>": an expense
    // paying a payroll document to a subject, seen without the default
    // group's role.
    static bool SkrytPlatce(QChar prijemVydej, bool maParovany, bool roleDfltSkupiny, bool maSubjekt, bool mzdovyDoklad);

    QWidget* DejFrame() override { return this; }
    QString DejTridu() const override;
    void Obnov() override;
    const TKDatObjekt* DejObjekt() const override { return FObjekt.get(); }
    void SetObjekt(const TKDatObjekt* objekt) override;
    QString DejIdRadku() const override { return FIdRadku; }
    void SetIdRadku(const QString& id) override;
    const TKDatovaTrida* DejTriduVieweru() const override { return FTridaVieweru; }
    TDataSource* DejDsDoklad() const override;
    void SetDsDoklad(TDataSource* ds) override;
    TDataSource* DejDsObsah() const override { return FDsObsah; }
    void SetDsObsah(TDataSource* ds) override { FDsObsah = ds; }

    TKWQueryRadekObsahu* QueRadek() const { return FQueRadek.get(); }
    // A value label by its object name ("LblNazev", "LblCelkemNm"...).
    QString Text(const QString& jmeno) const;
    QLabel* Label(const QString& jmeno) const;
    TKLabelOdkazNaObjekt* Odkaz(const QString& jmeno) const;
    // Opens the viewer of the object of the row's field; the viewer walks
    // the content list by that field.
    void OtevriObjektRadku(const char* pole, const QString& kodTridy);

protected:
    TFrameQuickRadek(QWidget* owner, const QString& kodTridyVieweru, std::unique_ptr<TKWQueryRadekObsahu> radek);
    // Fills the panel from the row query (open or closed).
    virtual void NaplnPanel() = 0;
    // A caption and its value label on the next line of the panel.
    QLabel* Radek(const QString& popis, const char* jmeno);
    // A link to the object of the row's field on the next line; a click
    // opens its viewer over the content list.
    TKLabelOdkazNaObjekt* RadekOdkaz(const QString& popis, const char* jmeno, const char* pole, const QString& kodTridy);
    // The MD and Dal accounts of a pre-contation as account links, each
    // with its cost centre ("Zaklad" or "Dph" after the names).
    QWidget* RadekUctu(const QString& popis, const QString& druh);
    // A value and its caption shown or hidden together.
    void NastavViditelnost(const char* jmeno, bool viditelny);
    // Shows the object of the row's field in its link (blank without one).
    void ZobrazOdkaz(const char* jmeno, const char* pole);
    void Vyprazdni();
    // The base pre-contation's name and accounts (and, in the general
    // kind, the VAT one's accounts) in the labels the kind has for them.
    void ZobrazPredkontaci();
    QString Pole(const char* jmeno) const;
    QString MenaDokladu() const;
    QString DomaciMena() const;
    TKWQueryTridaDokla* Doklad() const;

    QGridLayout* FMriz = nullptr;
    int FRadku = 0;

private:
    const TKDatovaTrida* FTridaVieweru = nullptr;
    std::unique_ptr<TKDatObjekt> FObjekt;
    std::unique_ptr<TKWQueryRadekObsahu> FQueRadek;
    TDataSource* FDsObsah = nullptr;
    QString FIdRadku;
};

#pragma once

#include "platform/TComponent.h"

#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TKDatovaTrida;
class TKDatovySlovnik;
class TKSQLConnection;
class TSQLQuovaDataSet;

// The registry of object classes: loaded once per run from TTRIDY, linked
// into the class tree, with the logged-in user's rights on every class as
// the server reports them.
class TKDatoveTridy : public TComponent {
    Q_OBJECT
public:
    explicit TKDatoveTridy(TComponent* owner = nullptr);
    ~TKDatoveTridy() override;

    TKSQLConnection* Connection() const { return FConnection; }
    void SetConnection(TKSQLConnection* value) { FConnection = value; }

    // The dictionary from which completion builds the classes' field lists,
    // and the data branch's ID prefix (the shortened ID offset).
    TKDatovySlovnik* DatovySlovnik() const { return FSlovnik; }
    void SetDatovySlovnik(TKDatovySlovnik* value) { FSlovnik = value; }
    QString PrefixVetve() const { return FPrefixVetve; }
    void SetPrefixVetve(const QString& value) { FPrefixVetve = value; }

    // Loads the classes when the list is empty, then (outside design mode)
    // reads the rights. Without a session it raises ExceptLumravia.
    void Inicializace();
    // The class of exactly this code (case and length count), or null; with
    // raise set an unknown code raises, unless the registry holds no class.
    TKDatovaTrida* DejTriduPodleKodu(const QString& kod, bool vyjimka = true) const;
    // The same on a registry that may be null.
    static TKDatovaTrida* DejTriduPodleKodu(const TKDatoveTridy* tridy, const QString& kod, bool vyjimka);
    TKDatovaTrida* DejKorenovouTridu() const;
    // The name of the class with that code, empty when there is none.
    QString DejKodOtce(const QString& kod) const;
    // Sets every class's rights from the server's TTRIDY (a class the server
    // does not list keeps no right).
    void ResetPravaTrid();
    // Completes the subtree (null: the root "OB"); pocet gets the number of
    // creatable classes below the class.
    void KompletaceDT(TKDatovaTrida* trida, int& pocet, bool hlaseni);

    int PocetTrid() const { return static_cast<int>(FTridy.size()); }
    TKDatovaTrida* Trida(int index) const { return FTridy.at(index).get(); }
    // Characters of the products' extended name (class "OBPD"), 0 when none.
    int NazExtZnakuProduktu() const { return FNazExtZnakuProduktu; }

    // An advice added (0) to or removed (1) from objects of the class: the
    // class and its ancestors count it, then the session's user checks its
    // InBox limit. An unknown code raises.
    void ZmenPocetAviz(const QString& kodTridy, int zmena);
    // Clears every class's new-advice mark.
    void ResetPrav();

    // Fired after the classes are read, before the tree is built.
    std::function<void(TKDatoveTridy* tridy)> BeforeRecurDT;

private:
    void NactiTridy();
    QString PrikazNacteni(const QString& systemLang, const QString& jazyk) const;
    void NactiKorenoveSlozky(const std::vector<TKDatovaTrida*>& tridy) const;
    void SestavStrom(TKDatovaTrida* otec);
    void NactiPravaZRadku(const TSQLQuovaDataSet& radek);

    TKSQLConnection* FConnection = nullptr;
    TKDatovySlovnik* FSlovnik = nullptr;
    QString FPrefixVetve;
    std::vector<std::unique_ptr<TKDatovaTrida>> FTridy;
    QHash<QString, TKDatovaTrida*> FPodleKodu;
    int FNazExtZnakuProduktu = 0;
};

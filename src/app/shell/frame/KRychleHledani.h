#pragma once

#include <QList>
#include <QString>
#include <functional>

class TKSQLConnection;

// What a quick-search text names: an object id ("#123"), an electronic
// address (with "@" or beginning "TEL "), a reference number ("CJ:") or a
// pattern within a class, the class either the caller's or one given by a
// one- or two-letter prefix.
struct TVzorekHledani {
    enum TDruh { dvId, dvAdresa, dvCisloJednaci, dvVzorek };
    TDruh Druh = dvVzorek;
    // The text the searches look for (trimmed after a prefix).
    QString Vzorek;
    // The pattern as typed after the prefix (the serial number search and
    // the name search take it untrimmed).
    QString Puvodni;
    QString KodTridy;
    bool ExplicitniTrida = false;
    // The two letters of a two-letter prefix, upper case.
    QString Prefix;
};

// Reads the text as the quick search does; an empty context class is "OB".
TVzorekHledani RozeberVzorek(const QString& text, const QString& kodKontextu, bool explicitniTrida);

// A phone number made ready for TELADR: the value and its retry form
// (empty when there is none).
struct TTelefonHledani {
    QString Hodnota;
    QString Opakovani;
};
TTelefonHledani PripravTelefon(const QString& text);

// The special searches in their fixed order (numbered as the steps of the
// quick search: 11 object number ... 22 file number).
enum TKSpecialniHledani {
    kshCisloObjektu = 11,
    // Plain patterns only.
    kshUcet,
    kshIcoVarSymbol,
    kshBankovniUcet,
    kshRodneCislo,
    kshProdukt,
    kshSeriove,
    kshVarSymbolDokladu,
    kshVaseCisloDokumentu,
    kshVaseCisloDokladu,
    kshCisloProtiPosty,
    kshCisloSpisu
};
// Which of them run for the pattern, in order: none with Shift; a plain
// pattern tries all; a prefixed one or a fixed class only the families that
// match its class and the patterns shorter than the family's limit.
QList<int> SpecialniHledani(const TVzorekHledani& vzorek, bool shift);

// The statements of the searches by a document's number field: the count of
// matches and the id of the first one, the pattern and class as quoted
// literals.
struct TCisloDokumentu {
    const char* Tabulka;
    const char* Sloupec;
    const char* Id;
    const char* TridaVyhledavace; // the finder's class when not the pattern's own
    const char* FiltrParam;
};
const TCisloDokumentu& CisloDokumentu(int hledani);
QString SqlPoctuPodleCisla(const TCisloDokumentu& d, const QString& vzorek, const QString& kodTridy);
QString SqlIdPodleCisla(const TCisloDokumentu& d, const QString& vzorek, const QString& kodTridy);
// The deleted object by number (within the class when it is explicit).
QString SqlSmazanyPodleCisla(const QString& vzorek, const QString& kodTridy, bool explicitni);
// The electronic addresses: phones or e-mails; the value is bound as
// :VzorekCisla.
QString SqlElektronickeAdresy(bool telefon);
// Whether the chart of accounts holds the account (any period).
QString SqlUcetExistuje(const QString& ucet);
// The reference-number search: the comparison exact or by prefix (the
// stored number begins with the typed one), the number a quoted literal.
// The count of matching relations, the object on side A of the first one,
// and the list of every such object (ID_FIRST_OBJCT).
QString SqlPoctuCislaJednaciho(const QString& cislo, bool presne);
QString SqlIdCislaJednaciho(const QString& cislo, bool presne);
QString SqlSeznamuCislaJednaciho(const QString& cislo, bool presne);

// Runs the quick search's attempts over the session; what it finds goes to
// the events, which the global actions module binds to its windows (tests
// record them). Database errors reach the caller.
class TKRychleHledani {
public:
    explicit TKRychleHledani(TKSQLConnection& session);

    // The text as typed in the quick-search edit.
    void Hledej(const QString& text, const QString& kodKontextu, bool explicitniTrida, bool ctrl, bool shift);

    // An object (or a relation, by its id) to show.
    std::function<void(const QString& id)> OnOtevri;
    std::function<void(const QString& id)> OnSmazany;
    std::function<void(const QString& id)> OnVazba;
    // The account viewer of a chart-of-accounts number.
    std::function<void(const QString& ucet)> OnUcet;
    // The documents of a reference number: the list's first sub-select
    // (ID_FIRST_OBJCT) and the number.
    std::function<void(const QString& poddotaz, const QString& cislo)> OnDokumentyCislaJednaciho;
    // The finder with words or a filter parameter, for the class.
    std::function<void(const QString& kodTridy, const QString& slova, const QString& param, const QString& hodnota)>
        OnVyhledavac;
    // A choice among objects (ids with their captions); the chosen id or
    // empty.
    std::function<QString(const QString& titulek, const QString& text, const QList<QPair<QString, QString>>& volby)>
        OnVolbaObjektu;
    // The class for a pattern without one; empty cancels.
    std::function<QString()> OnVolbaTridy;
    std::function<void(const QString& text)> OnZprava;

private:
    void HledejId(const QString& id);
    void HledejCisloJednaci(const QString& cislo, bool presne);
    bool PrimyPrefix(const TVzorekHledani& vzorek);
    bool Specialni(int hledani, const TVzorekHledani& vzorek);
    bool PodleCisla(int hledani, const TVzorekHledani& vzorek);
    bool BankovniUcet(const QString& vzorek);
    void PodleNazvu(TVzorekHledani vzorek, bool ctrl);
    void HledejAdresu(const QString& text);
    bool Otevri(const QString& id);
    QString Popis(const QString& id) const;

    TKSQLConnection& FSession;
};

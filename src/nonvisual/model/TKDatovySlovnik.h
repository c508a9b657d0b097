#pragma once

#include "kernel/KernelReadBeside.h"
#include "nonvisual/framework/TKBaseDatObjList.h"
#include "nonvisual/model/TKRadky.h"
#include "platform/TComponent.h"
#include "platform/data/DB.h"

#include <QHash>
#include <QMutex>
#include <QString>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

class TDataSet;
class TKBaseDatObjekt;
class TKSQLConnection;
class TKSeznamCiselniku;
class TKStdCiselnik;
class TKTypyVazeb;
class TRadekFieldu;

// Flags of a dictionary field.
enum TWbFieldFlag : quint16 {
    fwPrekladat = 0x01,
    fwPovinny = 0x02,
    fwLogovat = 0x04,
    fwKopirovat = 0x08,
    fwZeSlovniku = 0x10,
    fwMaRoli = 0x20,
    fwVyhledavaci = 0x40,
    fwVirtualni = 0x80,
    fwDatVzniku = 0x100,
    fwDatumObjektu = 0x200,
    fwServisni = 0x400,
    fwExterniUziv = 0x800,
};

// An entity (table) of the dictionary.
class TWbEntita {
public:
    qint64 IdObjct = 0;
    QString NazevTech;
    QString Nazev;
};

// A field (column) of the dictionary with its label, type, code list,
// display kind and flags.
class TWbField {
public:
    bool GetPovinny() const { return Priznaky & fwPovinny; }
    bool GetLogovat() const { return Priznaky & fwLogovat; }
    bool GetKopirovat() const { return Priznaky & fwKopirovat; }
    bool JeVirtualni() const { return Priznaky & fwVirtualni; }
    bool JeTypovy() const { return !NazevTechTypu.isEmpty(); }
    // Copies all but DispWidth, Zobrazeni and NazevTechTypu.
    void Assign(const TWbField& zdroj);
    // The virtual expression with every ":parameter" replaced by null.
    QString DejVyrazBezParametru() const;
    // SQL expression that prints the field's value.
    QString GetDefValuePrn() const;
    // Width style of the field's web column; empty without a width.
    QString DejStylSirky() const;
    // Class or style attribute of the field's web cell.
    QString DejTridaBunky() const;
    // SQL expression that renders the field's value as a web table cell.
    QString GetDefValueWeb() const;
    // Option bits of DejSloupecSelectu.
    enum : quint8 { ssNazvyObjektu = 0x01, ssCiselniky = 0x02, ssOstatni = 0x04 };
    // The field's column of a select list: its name, its virtual
    // expression (unless bezVirtualnich) or, by the option bits, the text
    // that the value stands for.
    QString DejSloupecSelectu(bool bezVirtualnich, bool nazevObjektu, bool jednoduchy, quint8 volby) const;
    // The kind of display the list gives the column: Zobrazeni, or the
    // class's and the users' names of the object columns that show so.
    quint8 ZobrazeniVSeznamu() const;
    bool LzeSoucet() const;

    qint64 IdObjct = 0;
    QString NazevTech;
    QString Nazev;
    QString Label;
    QString Titulek;
    QString Hint;
    int TypSloupce = 0;
    int Sirka = 0;
    QString Maska;
    QString DefaultValue;
    QString Ciselnik;
    TKStdCiselnik* CiselnikObj = nullptr;
    QString NazevTechTypu;
    quint16 Priznaky = 0;
    quint8 DispWidth = 0;
    quint8 Alignment = 0;
    quint8 Zobrazeni = 0;

private:
    // The value expression turned into text by its column type; an
    // unknown type is told to the user and the expression stays.
    static QString VyrazJakoText(const QString& vyraz, int typ);
};

// Whether the column holds the code of an object's class (the object's own,
// or a relation side's): the list shows it by the class's name.
bool JeSloupecTridy(const QString& nazev);

// The in-memory data dictionary: every field and entity the system knows,
// with the code lists and relation types, loaded once after login.
class TKDatovySlovnik : public TComponent {
public:
    explicit TKDatovySlovnik(TComponent* owner = nullptr);
    ~TKDatovySlovnik() override;

    TKSQLConnection* Connection() const { return FConnection; }
    // Passes the session to the code lists and the relation types.
    void SetConnection(TKSQLConnection* value);
    TKTypyVazeb* TypyVazeb() const { return FTypyVazeb; }
    TKSeznamCiselniku* SeznamCiselniku() const { return FSeznamCiselniku; }
    bool HintVcetneTechNaz() const { return FHintVcetneTechNaz; }
    // Adds or removes the technical name before every hint.
    void SetHintVcetneTechNaz(bool value);
    bool Naplneno() const { return FNaplneno; }
    int PocetFieldu() const { return int(FFieldy.size()); }
    const TWbField* Field(int index) const { return FFieldy.at(size_t(index)).get(); }
    int PocetEntit() const { return int(FEntity.size()); }
    const TWbEntita* Entita(int index) const { return FEntity.at(size_t(index)).get(); }

    // Starts reading the code lists, the fields, the entities and the
    // relation types in that order on a connection of their own, beside the
    // start's further steps on the session; the next NaplnData takes each
    // statement's rows when it asks the same statement (the same language)
    // for the same login and branch, else reads it on the session. A new
    // session drops them, and so does the load.
    void ZacniCteniBokem();
    // Builds the fields from their rows read beside in a thread of its own,
    // for the lengths and hints the next NaplnData is given, while the start
    // goes on with the session; the load takes them for the same statement,
    // lengths and hints (and binds their code lists itself), else builds
    // the fields as without it. Nothing without the reads beside.
    void ZacniStavbuBokem(int delkaStrediska, int delkaUseku, bool techNazvyVHintech);
    void NaplnData(int delkaStrediska, int delkaUseku, bool techNazvyVHintech);
    // Adds a field kept in the dictionary's one ordering (tests and tools
    // that build a dictionary without the server).
    void PridejField(std::unique_ptr<TWbField> field);
    // Null for an empty or unknown name; the name's case does not matter.
    TWbField* DejField(const QString& nazevTech) const;
    QString DejLabel(const QString& nazevTech) const;
    TFieldType DejWbFieldType(const QString& nazevTech) const;
    TWbEntita* DejEntitu(const QString& nazevTech) const;

    // The SELECT of the fields (the columns the load reads, with the
    // technical name of each field's type), translated into the language
    // when given.
    static QString SelectFieldu(const QString& jazyk);

private:
    // What a field built from its row depends on besides the row.
    struct TParametryFieldu {
        int DelkaStrediska = 0;
        int DelkaUseku = 0;
        bool HintVcetneTechNaz = false;
        bool operator==(const TParametryFieldu&) const = default;
    };
    // The fields' rows read beside and the fields built from them (none
    // when the rows lacked a column), their code lists not bound yet.
    struct TFieldyBokem {
        std::optional<TRowsBeside> Radky;
        std::vector<std::unique_ptr<TWbField>> Fieldy;
    };

    // The login and its branch that rows read beside hold for.
    QString KlicCteni() const;
    // The rows read beside for this statement of this login; none when none
    // were started for them or the read failed.
    std::optional<TRowsBeside> Bokem(const QString& select);
    // The fields built beside for this statement of this login, or at least
    // their rows read beside; neither when none were started for them.
    TFieldyBokem PostaveneBokem(const QString& select);
    static TFieldyBokem PostavBokem(TReadBeside& cteni, int index, const TParametryFieldu& parametry);
    void NactiFieldy(const TParametryFieldu& parametry);
    void NactiFieldy(TRadekFieldu& radek, const TParametryFieldu& parametry);
    // The field of the row, its code list not bound yet: made on any thread.
    static std::unique_ptr<TWbField> NovyField(const TRadekFieldu& radek, const TParametryFieldu& parametry);
    static void NactiTypSloupce(TWbField& f, const TRadekFieldu& radek);
    // Binds the field's code list and appends it, with the stock fields
    // after the stock quantity's.
    void PridejNacteny(std::unique_ptr<TWbField> field);
    void PripojCiselnik(TWbField& f) const;
    void PridejSkladoveFieldy();
    static QString SelectEntit();
    void NactiEntity(TKRadky& radky);
    void Srovnej();
    void ZapomenNazvy();
    QString JazykPrekladu() const;

    TKSQLConnection* FConnection = nullptr;
    TKTypyVazeb* FTypyVazeb;
    TKSeznamCiselniku* FSeznamCiselniku;
    bool FHintVcetneTechNaz = false;
    std::vector<std::unique_ptr<TWbField>> FFieldy;
    // Each open binds every field by its name: the answers by the name as
    // asked (none included), forgotten when the entries change.
    mutable QHash<QString, TWbField*> FPodleNazvu;
    mutable QMutex FZamekNazvu;
    std::vector<std::unique_ptr<TWbEntita>> FEntity;
    bool FNaplneno = false;
    std::shared_ptr<TReadBeside> FCteniBokem;
    QString FKlicCteniBokem;
    QStringList FSelectyBokem;
    std::future<TFieldyBokem> FStavbaBokem;
    QString FSelectStavby;
    TParametryFieldu FParametryStavby;
};

// A list of object records that keeps its own copies and counts the class
// codes of its objects (the user list, the object basket).
class TKDatObjList : public TKBaseDatObjList {
public:
    TKDatObjList();
    ~TKDatObjList() override;

    bool Unikatni() const { return FUnikatni; }
    void SetUnikatni(bool value) { FUnikatni = value; }
    TKBaseDatObjekt* Objekt(int index) const;
    // Class codes of the listed objects with the number of objects of each,
    // in the order the codes first came.
    const std::vector<std::pair<QString, int>>& KodyTrid() const { return FKodyTrid; }

    // Appends a copy of the record (of the record's own class); -1 when the
    // list is unique and already holds the ID. With ukaz the basket's
    // description is shown afterwards.
    int PridejObjekt(const TKBaseDatObjekt& objekt, bool ukaz);
    void OdeberPodleId(const QString& id) override;
    TKBaseDatObjekt* DejObjekt(const QString& id) const;
    QString DejNazev(const QString& id) const;
    // The longest class code (two characters at a time) that begins the
    // codes of all listed objects; "OB" for an empty list.
    QString DejKodTridy() const;
    void Vymaz();
    // "Počet objektů ve schránce: ..." as the user's information message.
    void DejPopisSchranky(TKSQLConnection* session) const;
    QString PopisSchranky(TKSQLConnection* session) const;

    std::function<void(TKBaseDatObjekt*)> OnPridej;
    std::function<void(TKBaseDatObjekt*)> OnOdeber;

private:
    void ZapocitejTridu(const QString& kod, int zmena);

    bool FUnikatni = false;
    std::vector<std::pair<QString, int>> FKodyTrid;
};

#pragma once

#include "platform/TPersistent.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class TDataSet;
class TKBaseDatObjekt;
class TKBaseUser;
class TKDatovySlovnik;
class TKStdFieldsList;
class TKSQLConnection;
class TKSetFilterParams;
class TObject;
class TKDatovaTrida;

// Flags of a class (TKDatovaTrida::Flags).
enum : quint8 {
    kdt_ReadyForUse = 0x01,
    kdt_CanCreate = 0x02,
    kdt_Dostupna = 0x08,
    kdt_NutneDatVznik = 0x10,
    kdt_NutnoDoSlozky = 0x20,
};

// Builds a filter's expression or its description from the parameters of a
// filter panel for the class of the given code (installed by the filtering
// subsystem).
using TKObsluhaFiltru = std::function<QString(TKSetFilterParams* params, const QString& kodTridy)>;

// The "virtual constructor" of a class type: creates a class object bound to the session.
using TKTypDatoveTridy = std::function<TKDatovaTrida*(TKSQLConnection* session)>;

// Registers a class type for every class whose code begins with the prefix
// (at most 20 characters); the first registration that matches wins.
void RegistrujDatovouTridu(const QString& prefix, const TKTypDatoveTridy& typ);
// The type registered for the code, TKDatovaTrida itself when none matches.
TKTypDatoveTridy DejTypDatoveTridy(const QString& kodTridy);
// 1 "OBSU" ... 9 "OBSM" by the code's first four characters, else 0.
quint8 DejSkupinuTridy(const QString& kodTridy);

// One object class: its place in the class tree, the user's rights on it,
// its table chain and the SQL texts built from it.
class TKDatovaTrida : public TPersistent {
public:
    explicit TKDatovaTrida(TKSQLConnection* session);
    ~TKDatovaTrida() override;

    virtual int DejCisloIkony(const QString& idObjct, int ikona) const;

    TKSQLConnection* Session() const { return FSession; }
    TKBaseUser* DejUzivatele() const;

    // Copies the columns of one TTRIDY row (codes trimmed).
    void NactiZRadku(const TDataSet& radek);
    // The rights from a TTRIDY row; without a row no right at all (the
    // server decides every user's rights, the client assumes none).
    void InitPrava(const TDataSet* radek);

    QString KodTridy() const { return FKodTridy; }
    QString IdTridy() const { return FIdTridy; }
    QString Nazev() const { return FNazev; }
    QString NazevMnoz() const { return FNazevMnoz; }
    QString KodOtce() const { return FKodOtce; }
    TKDatovaTrida* Otec() const { return FOtec; }
    int Hloubka() const { return FHloubka; }
    bool MaPodtridy() const { return FMaPodtridy; }
    quint8 Rod() const { return FRod; }
    quint8 Flags() const { return FFlags; }
    bool PravoIns() const { return FPravoIns; }
    bool GetCanCreate() const { return FFlags & kdt_CanCreate; }
    bool GetDostupna() const { return FFlags & kdt_Dostupna; }
    bool GetNutneDatVznik() const { return FFlags & kdt_NutneDatVznik; }
    bool GetNutnoDoSlozky() const { return FFlags & kdt_NutnoDoSlozky; }
    QString VlastniTabulka() const { return FVlastniTabulka; }
    QString TabulkaObsahu() const { return FTabulkaObsahu; }
    QStringList Tabulky() const { return FTabulky; }
    QStringList IdSloupce() const { return FIdSloupce; }
    QStringList TabulkyObsahu() const { return FTabulkyObsahu; }
    QString SeznamFieldu() const { return FSeznamFielduTridy; }
    QString KodTridyObsahu() const { return FKodTridyObsahu; }
    QString PoleActor() const { return FPoleActor; }
    int Barva() const { return FBarva; }
    QString StdIdDefpr() const { return FStdIdDefpr; }
    // Whether a new object of the class starts a process, and the class's
    // default scenario for it (0 none).
    bool InitProcs() const { return FInitProcs; }
    qint64 IdDfltSceny() const { return FIdDfltSceny; }
    int IkonaObjektu() const { return FIkonaObjektu; }
    int IkonaUzlu() const { return FIkonaUzlu; }
    int NazExtZnaku() const { return FNazExtZnaku; }
    // How the object name is shown; its low byte is the display width.
    int NazObjDisp() const { return FNazObjDisp; }
    quint8 RezimSkupiny() const { return FRezimSkupiny; }
    bool NutnaSablona() const { return FNutnaSablona; }
    bool CisloAutogen() const { return FCisloAutogen; }
    QString PovinneCislo() const { return FPovinneCislo; }
    QString IdRootPrivate() const { return FIdRootPrivate; }
    QString IdRootShared() const { return FIdRootShared; }
    int PocetVytvoritelnych() const { return FPocetVytvoritelnych; }
    quint8 SkupinaTridy() const { return FSkupina; }

    // Completion texts (filled by Kompletace).
    QString SqlOne() const { return FSqlOne; }
    QString SqlList() const { return FSqlList; }
    QString SqlListFieldy() const { return FSqlListFieldy; }
    QString IdVlastniTabulky() const { return FIdVlastniTabulky; }
    QString CaptionNovy() const { return FCaptionNovy; }
    // Built on first use: the name in the second case is a question to the
    // server, which the start-up of every class need not ask.
    QString CaptionKopii() const;
    QString CaptionSablonou() const { return FCaptionSablonou; }
    QString CaptionImportem() const { return FCaptionImportem; }
    QString CaptionPodvolbou() const { return FCaptionPodvolbou; }

    // Builds the SQL texts, field lists, captions and the class group (once
    // per run). Without a dictionary (or in design mode) the list selects
    // every column.
    // nazExtProduktu: characters of the products' extended name.
    void Kompletace(bool navrh, TKDatovySlovnik* slovnik = nullptr, const QString& prefixVetve = QString(),
                    int nazExtProduktu = 0);
    QString SqlObsahList() const { return FSqlObsahList; }
    QString SqlObsahOne() const { return FSqlObsahOne; }
    QString SeznamFielduSelect() const { return FSeznamFieldu; }
    QString SeznamJmenFieldu() const { return FSeznamJmenFieldu; }
    const TKStdFieldsList* StdFieldy() const { return FStdFieldy.get(); }
    // The web templates of the class's list (from its standard field list).
    QString DejWSeznamFieldu() const;
    QString DejWTitleFieldu() const;
    QString DejWSeznamFldExt() const;
    QString DejWTitleFldExt() const;

    // The name in a Czech grammatical case, asked from the server once per
    // case: like the class's own name it holds for the session.
    QString DejNazevVPadu(int pad) const;
    QString DejKodTridySlozky() const;
    bool JeDokladova() const;
    quint8 DejRezimVlastnika() const { return 2; }
    QString DejKlicovySloupec() const;
    QString DejPopisNazvu() const;
    QString DejTabulkySHvezdickou() const;
    // The short caption of the creation date DAT_VZNIK_OBJCT, by the
    // class's group and depth.
    QString DejZkratkuDatumu() const;
    QString DejNadpisDatumu() const { return DejZkratkuDatumu(); }

    // The filter of a panel's parameters and of the full-text parameters:
    // the installed handler's answer, empty without a handler.
    void NastavObsluhuFiltru(TKObsluhaFiltru vyraz, TKObsluhaFiltru popis);
    void NastavObsluhuFulltextu(TKObsluhaFiltru vyraz, TKObsluhaFiltru popis);
    QString DejFiltrVyraz(TKSetFilterParams* params) const { return Obsluz(FFiltrVyraz, params); }
    QString DejFiltrPopis(TKSetFilterParams* params) const { return Obsluz(FFiltrPopis, params); }
    QString DejFulltextVyraz(TKSetFilterParams* params) const { return Obsluz(FFulltextVyraz, params); }
    QString DejFulltextPopis(TKSetFilterParams* params) const { return Obsluz(FFulltextPopis, params); }

    // Mail and data-box classes, and classes that an import of received
    // mail ("R") creates.
    bool JeMailova() const;
    // Mail and data-box classes, and classes that some import definition
    // creates new objects of.
    bool LzeImportovat() const;
    // The relation type of the class's content, asked once per run.
    int DejTypVazbyObsahu();
    // The only number series of the class in the accounting period, else
    // the one of the user's default template; empty when none.
    QString DejDfltCisRada(int obdobi) const;
    // Settles the owner group and user of a new object placed beside (or
    // into) the related object; raises ExceptLumravia "4010" for a folder of
    // another user that the user may not read.
    void UpresniVlastnictvi(const TKBaseDatObjekt* souvisejici, bool kopie, const QString& idSouvisejiciho,
                            QString& idOwnGrp, QString& idOwnUsr) const;
    // The user's per-class preference (section = class code); the default
    // without a preference file.
    bool CtiPreferenci(const QString& nazev, bool def) const;
    void ZapisPreferenci(const QString& nazev, bool hodnota) const;
    // Whether to offer the choice of a template for a new object.
    bool NabizetVolbuSablony() const;
    // The relation type of the actor field (a dictionary field with a
    // role), else 0.
    int GetIdTypVazActor() const;

    // The user's advices on objects of the class and its subclasses, and
    // whether new ones came since the user last looked.
    // What the objects of the class show the user (economic, sales,
    // purchase and profit data). The server answers by the object's class,
    // so the first object's answer serves the class for the login.
    struct TInfoUkazat {
        bool Ekonom = false;
        bool Prodej = false;
        bool Nakup = false;
        bool Zisky = false;
    };
    const std::optional<TInfoUkazat>& InfoUkazat() const { return FInfoUkazat; }
    void SetInfoUkazat(const TInfoUkazat& info) { FInfoUkazat = info; }

    int PocetAviz() const { return FPocetAviz; }
    void SetPocetAviz(int value) { FPocetAviz = value; }
    bool NoveAvizo() const { return FNoveAvizo; }
    void SetNoveAvizo(bool value) { FNoveAvizo = value; }

private:
    friend class TKDatoveTridy;

    // The mail and data-box classes, or an import definition making new
    // objects of the class that also meets the extra condition.
    bool MaDefiniciImportu(const QString& podminka) const;

    // Called while the tree is built: links the class below its parent.
    void ZaradPod(TKDatovaTrida* otec);
    QString NazevProTitulky(const QString& nazev) const;
    void SestavTitulky();
    void SestavSqlObsahu(int nazExtProduktu);
    bool PromennaTridy(const QString& nazev, bool def) const;
    void SestavSeznamFieldu(bool navrh, TKDatovySlovnik* slovnik, const QString& prefixVetve);
    QString Obsluz(const TKObsluhaFiltru& obsluha, TKSetFilterParams* params) const;

    TKSQLConnection* FSession;
    std::optional<TInfoUkazat> FInfoUkazat;
    bool FPravoIns = false;
    quint8 FFlags = 0;
    int FBarva = 0;
    QString FStdIdDefpr;
    bool FInitProcs = false;
    qint64 FIdDfltSceny = 0;
    bool FMaPodtridy = false;
    QString FIdRootPrivate;
    QString FIdRootShared;
    QString FPoleActor;
    quint8 FRod = 0;
    int FPocetVytvoritelnych = 0;
    QString FKodTridyObsahu;
    quint8 FSkupina = 0;
    quint8 FRezimSkupiny = 1;
    bool FNutnaSablona = false;
    QString FKodTridy;
    QString FIdTridy;
    QString FNazev;
    QString FKodOtce;
    TKDatovaTrida* FOtec = nullptr;
    QStringList FTabulky;
    QStringList FIdSloupce;
    QStringList FTabulkyObsahu;
    QString FVlastniTabulka;
    QString FTabulkaObsahu;
    QString FSeznamFielduTridy = QStringLiteral("*");
    QString FPovinneCislo;
    bool FCisloAutogen = false;
    int FIkonaObjektu = 0;
    int FIkonaUzlu = 0;
    int FHloubka = 1;
    QString FNazevMnoz;
    int FNazExtZnaku = 0;
    int FNazObjDisp = 0;

    int FTypVazbyObsahu = -1;
    std::unique_ptr<TKStdFieldsList> FStdFieldy;
    QString FSeznamFieldu;
    QString FSeznamJmenFieldu;
    QString FSqlObsahList;
    QString FSqlObsahOne;
    QString FSqlOne;
    QString FSqlList;
    QString FSqlListFieldy;
    QString FIdVlastniTabulky;
    QString FCaptionNovy;
    mutable QString FCaptionKopii;
    mutable std::map<int, QString> FNazvyVPadech;
    mutable bool FCaptionKopiiSestaven = false;
    QString FCaptionSablonou;
    QString FCaptionImportem;
    QString FCaptionPodvolbou;
    int FPocetAviz = 0;
    bool FNoveAvizo = false;
    TKObsluhaFiltru FFiltrVyraz;
    TKObsluhaFiltru FFiltrPopis;
    TKObsluhaFiltru FFulltextVyraz;
    TKObsluhaFiltru FFulltextPopis;
};

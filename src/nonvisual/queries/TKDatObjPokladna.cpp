/*
 * Holds the settings of one desk: its series, account, currency, document templates, open selling
 * day and character printer. FinishStabil clears the old values and then loads the desk, its
 * templates and, on request, the selling day, in that order, since the day's date comes with the
 * desk. These loads go through NactiSloupce, which fills members from a table of columns. Printer
 * settings are loaded and saved separately, as INI text in one column of the desk with a section
 * for each computer. A failed load is thrown on, while a failure with printer settings goes to the
 * central handler.
 */
#include "nonvisual/queries/TKDatObjPokladna.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KModelData.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "platform/TMemIniFile.h"
#include "platform/TStringList.h"

#include <initializer_list>
#include <variant>

namespace {

// Shared by VychoziTiskarna and NactiZnakTiskProps, so a cleared desk and a station with no saved
// port end up with the same one.
const QString PortDflt = QStringLiteral("LPT1:");

// Keys of a workstation's section in the desk's printer settings.
const QString KlicZnakovyTisk = QStringLiteral("ZNAKOVY_TISK");
const QString KlicPocetZnaku = QStringLiteral("POCET_ZNAKU_TISK");
const QString KlicCodePage = QStringLiteral("CODEPAGE_TISK");
const QString KlicSeqReset = QStringLiteral("SEQ_RESET_TISK");
const QString KlicPort = QStringLiteral("PORT_TISK");
const QString KlicOdradkovani = QStringLiteral("ODRADKOVANI_TISK");
const QString KlicSeqOpenSupl = QStringLiteral("SEQ_OPEN_SUPL");

// Builds a new list on each call, so callers may append further arguments to it. Statements using
// it must name the desk :<IdPokl.
TKSQLArgs ArgPokladna(const QString& id)
{
    return {SQLArgId(QStringLiteral("IdPokl"), id)};
}

// An ID column as text; empty for null or 0.
QString SloupecId(const TDataSet& data, const char* sloupec)
{
    const QString text = SloupecText(data, sloupec);
    return text == QLatin1String("0") ? QString() : text;
}

// A member that holds an ID: 0 in its column reads as empty.
struct TIdPokladny {
    // The wrapper makes an ID a type of its own in the variant below; a bare pointer to a QString
    // member could not be told from that of an ordinary text.
    QString TKDatObjPokladna::*Pole;
};

// One column of a desk statement and the member it fills.
struct TSloupecPokladny {
    // Only the pointer is kept; the tables in this code pass string literals, which live as long
    // as the program.
    const char* Sloupec;
    // The type of the target decides how NactiSloupec reads the column.
    std::variant<QString TKDatObjPokladna::*, TIdPokladny, TDateTime TKDatObjPokladna::*, bool TKDatObjPokladna::*>
        Cil;
};

void NactiSloupec(TKDatObjPokladna& pokladna, const TDataSet& data, const TSloupecPokladny& s)
{
    // The last branch takes whatever is left as a bool. A new alternative in the variant needs its
    // own branch before it, otherwise std::get throws.
    if (const auto* text = std::get_if<QString TKDatObjPokladna::*>(&s.Cil))
        pokladna.*(*text) = SloupecText(data, s.Sloupec);
    else if (const auto* id = std::get_if<TIdPokladny>(&s.Cil))
        pokladna.*(id->Pole) = SloupecId(data, s.Sloupec);
    else if (const auto* datum = std::get_if<TDateTime TKDatObjPokladna::*>(&s.Cil))
        pokladna.*(*datum) = SloupecDatum(data, s.Sloupec);
    else
        pokladna.*std::get<bool TKDatObjPokladna::*>(s.Cil) = SloupecBool(data, s.Sloupec);
}

// Reads the first row of a desk statement into the members of its columns;
// false, with the members untouched, when there is no row.
bool NactiSloupce(TKDatObjPokladna& pokladna, const QString& sql, const TKSQLArgs& args,
                  std::initializer_list<TSloupecPokladny> sloupce)
{
    TKCteni cteni(DejKSQLConnection(), sql, args);
    const TSQLQuovaDataSet& data = cteni.Data();
    if (data.Eof())
        return false;
    // Columns are filled in the order of the list; if one throws, the members before it already
    // hold new values.
    for (const TSloupecPokladny& s : sloupce)
        NactiSloupec(pokladna, data, s);
    return true;
}

// The printer settings are kept per computer: the section is the
// workstation's name.
QString SekceStanice()
{
    // Without a TKUserLumra the name is empty, and the settings are then read from and written to
    // a section with an empty name.
    auto* user = dynamic_cast<TKUserLumra*>(DejUzivatele());
    return user ? user->DejJmenoPocitace() : QString();
}

TDateTime ZacatekUcetnihoObdobi()
{
    auto* glob = dynamic_cast<TKGlobInfo*>(DejGlobInfo());
    // With no accounting period the start is 0. The comparison in FinishStabil then replaces no
    // closing date that its test against 1.0 would have kept.
    return glob && glob->UcetniObdobi ? glob->UcetniObdobi->DtStart : 0;
}

} // namespace

TKDatObjPokladna::TKDatObjPokladna()
{
    VychoziTiskarna();
}

TKDatObjPokladna::~TKDatObjPokladna() = default;

std::unique_ptr<TKBaseDatObjekt> TKDatObjPokladna::NovyTeheTridy() const
{
    // The new object has the defaults of the constructor; nothing of this one is copied into it.
    return std::make_unique<TKDatObjPokladna>();
}

QString TKDatObjPokladna::ClassName() const
{
    return QStringLiteral("TKDatObjPokladna");
}

void TKDatObjPokladna::Clear()
{
    TKDatObjekt::Clear();
    ZapomenPokladnu();
    VychoziTiskarna();
}

void TKDatObjPokladna::ZapomenPokladnu()
{
    // Used by both Clear and FinishStabil. A DatUzav of 0 stands for a desk never closed and a
    // DatProdVrok of 0 for no open selling day; FinishStabil tests both.
    EvUcet.clear();
    RadaVydej.clear();
    DfltMena.clear();
    RadaPrijem.clear();
    DatUzav = 0;
    DatProdVrok = 0;
    Centrala.clear();
}

void TKDatObjPokladna::VychoziTiskarna()
{
    // The fallbacks in NactiZnakTiskProps repeat these values (40, 13, 0 and PortDflt), so a
    // change here belongs there as well.
    ZnakovyTisk = false;
    PocetZnaku = 40;
    CodePage = 13;
    SeqReset.clear();
    Port = PortDflt;
    Odradkovani = 0;
    SeqOpenSupl.clear();
}

void TKDatObjPokladna::AssignTo(TPersistent* dest) const
{
    // A target of another class gets only what the base class copies. Members are listed by hand,
    // so a new one has to be added here to be carried over.
    if (auto* cil = dynamic_cast<TKDatObjPokladna*>(dest)) {
        cil->EvUcet = EvUcet;
        cil->RadaVydej = RadaVydej;
        cil->DfltMena = DfltMena;
        cil->RadaPrijem = RadaPrijem;
        cil->DatUzav = DatUzav;
        cil->DatProdVrok = DatProdVrok;
        cil->IdSablFakt = IdSablFakt;
        cil->IdSablFaktIndiv = IdSablFaktIndiv;
        cil->IdSouhrFakt = IdSouhrFakt;
        cil->IdSablUctenka = IdSablUctenka;
        cil->IdSkladDne = IdSkladDne;
        cil->IdSablPoklPrij = IdSablPoklPrij;
        cil->IdSouhrPoklPrij = IdSouhrPoklPrij;
        cil->IdSablSklVyd = IdSablSklVyd;
        cil->IdSouhrSklVyd = IdSouhrSklVyd;
        cil->NacistProdejniDen = NacistProdejniDen;
        cil->NabDlgSablIndFakt = NabDlgSablIndFakt;
        cil->ZnakovyTisk = ZnakovyTisk;
        cil->Odradkovani = Odradkovani;
        cil->CodePage = CodePage;
        cil->PocetZnaku = PocetZnaku;
        cil->Port = Port;
        cil->SeqReset = SeqReset;
        cil->Centrala = Centrala;
        cil->SeqOpenSupl = SeqOpenSupl;
    }
    TKDatObjekt::AssignTo(dest);
}

// Members are emptied first because NactiSloupce leaves them alone when it finds no row, and
// values of a previous desk would otherwise survive. After loading, a closing date that is missing
// or lies before the accounting period becomes the day before the desk was created: for a desk
// created at 45000.4, DateOf gives 45000 and DatUzav becomes 44999, so day 45000 is the first one
// open.
void TKDatObjPokladna::FinishStabil()
{
    TKDatObjekt::FinishStabil();
    ZapomenPokladnu();
    IdSablFakt.clear();
    IdSablFaktIndiv.clear();
    IdSablUctenka.clear();
    IdSablPoklPrij.clear();
    IdSablSklVyd.clear();
    ZapomenProdejniDen();
    const QString id = GetId();
    try {
        NactiPokladnu(id);
        NactiSablony(id);
        // A desk never closed accepts documents from the day it was created.
        if (DatUzav < 1.0 || DatUzav < ZacatekUcetnihoObdobi())
            DatUzav = DateOf(DejDatVzniku()) - 1;
        // Relies on NactiPokladnu having set DatProdVrok. When the day is not wanted or not open,
        // its four ids stay empty.
        if (NacistProdejniDen && DatProdVrok > 0)
            NactiProdejniDen(id);
    } catch (std::exception& e) {
        // The context is added and the exception goes on to the caller; the object may be partly
        // filled by then.
        DoplnKontext(e, nullptr, QStringLiteral("FinishStabil"), QString());
        throw;
    }
}

void TKDatObjPokladna::NactiPokladnu(const QString& id)
{
    using P = TKDatObjPokladna;
    // The join supplies UCET_ZASOB_SLDKL, so a desk lacking its TSLDKL row gives no row at all and
    // these members stay as they were. Each name in the table must also be in the SELECT list.
    NactiSloupce(*this,
                 QStringLiteral("SELECT CRADA_VYDEJ_SLPOK, CRADA_PRIJEM_SLPOK, DAT_UZAV_SLPOK, DFLT_MENA_PRPEN_SLPOK, "
                                "UCET_ZASOB_SLDKL, DAT_PROD_VROK_SLPOK, NAB_DLG_SABL_IND_PR_SLPOK, CENTRALA_VROK_SLPOK "
                                "from TSLPOK, TSLDKL where ID_SLDKL=ID_SLPOK and ID_SLPOK = :<IdPokl"),
                 ArgPokladna(id),
                 {{"CRADA_VYDEJ_SLPOK", &P::RadaVydej},
                  {"CRADA_PRIJEM_SLPOK", &P::RadaPrijem},
                  {"DAT_UZAV_SLPOK", &P::DatUzav},
                  {"DFLT_MENA_PRPEN_SLPOK", &P::DfltMena},
                  {"UCET_ZASOB_SLDKL", &P::EvUcet},
                  {"DAT_PROD_VROK_SLPOK", &P::DatProdVrok},
                  {"NAB_DLG_SABL_IND_PR_SLPOK", &P::NabDlgSablIndFakt},
                  {"CENTRALA_VROK_SLPOK", &P::Centrala}});
}

void TKDatObjPokladna::NactiSablony(const QString& id)
{
    using P = TKDatObjPokladna;
    // Reads TSLPOK alone, so the templates do not depend on the join in NactiPokladnu. TIdPokladny
    // turns a 0 in a column into an empty id, meaning no template.
    NactiSloupce(*this,
                 QStringLiteral("SELECT ID_SABLO_PRODE_SLPOK, ID_SABLO_PRODI_SLPOK, ID_SABLO_SKDKV_SLPOK, "
                                "ID_SABLO_PODOK_SLPOK, ID_SABLO_DLVYD_SLPOK from TSLPOK where ID_SLPOK = :<IdPokl"),
                 ArgPokladna(id),
                 {{"ID_SABLO_PRODE_SLPOK", TIdPokladny{&P::IdSablFakt}},
                  {"ID_SABLO_PRODI_SLPOK", TIdPokladny{&P::IdSablFaktIndiv}},
                  {"ID_SABLO_SKDKV_SLPOK", TIdPokladny{&P::IdSablSklVyd}},
                  {"ID_SABLO_PODOK_SLPOK", TIdPokladny{&P::IdSablPoklPrij}},
                  {"ID_SABLO_DLVYD_SLPOK", TIdPokladny{&P::IdSablUctenka}}});
}

void TKDatObjPokladna::NactiProdejniDen(const QString& id)
{
    using P = TKDatObjPokladna;
    TKSQLArgs args = ArgPokladna(id);
    // The selling day is found by desk and date together; the date is the one NactiPokladnu has
    // just read.
    args.push_back(SQLArgDate(QStringLiteral("DatProd"), ToQDate(DatProdVrok)));
    if (NactiSloupce(*this,
                     QStringLiteral("SELECT ID_SLSKL_SLPVD, ID_PRODE_SLPVD, ID_SKDKV_SLPVD, ID_PODOK_SLPVD from TSLPVD "
                                    "where ID_SLPOK_SLPVD = :<IdPokl and DAT_PROD_SLPVD = :<DatProd"),
                     args,
                     {{"ID_SLSKL_SLPVD", TIdPokladny{&P::IdSkladDne}},
                      {"ID_PRODE_SLPVD", TIdPokladny{&P::IdSouhrFakt}},
                      {"ID_SKDKV_SLPVD", TIdPokladny{&P::IdSouhrSklVyd}},
                      {"ID_PODOK_SLPVD", TIdPokladny{&P::IdSouhrPoklPrij}}}))
        return;
    // Reached only when the day has no row. The user is told if there is one, and the date is
    // reset in either case, so that the rest of the program sees no open day.
    if (TKBaseUser* user = DejUzivatele())
        user->MsgError(QStringLiteral("Není záznam pro otevřený prodejní den systému VROK, i když by asi být měl.\r\n"
                                      "Pokračuje se, jakoby den otevřen dosud nebyl."),
                       id, 0, kve_Stredni, Nazev());
    DatProdVrok = 0;
}

void TKDatObjPokladna::ZapomenProdejniDen()
{
    // These are the same four ids that NactiProdejniDen fills.
    IdSkladDne.clear();
    IdSouhrFakt.clear();
    IdSouhrSklVyd.clear();
    IdSouhrPoklPrij.clear();
}

Currency TKDatObjPokladna::DejStavZasobDNM() const
{
    return DejKSQLConnection()->DejSQLCurrency(QStringLiteral("SET :Result = Dej_Stav_Zasob_D_NM ( :<IdPokl )"),
                                               Currency(), ArgPokladna(GetId()));
}

bool TKDatObjPokladna::JeMenaPovolena(const QString& mena) const
{
    // The currency is allowed when at least one TPRPEN row in it is related to this desk, the row
    // on side A and the desk on side B. Without such a row the answer is false.
    TKSQLArgs args = ArgPokladna(GetId());
    args.push_back(SQLArgText(QStringLiteral("Mena"), mena));
    args.push_back(SQLArgInt(QStringLiteral("TypVazby"), TypVaz_ProduktSkladem));
    return DejKSQLConnection()->DejSQLBool(
        QStringLiteral("SET :Result = Exists(SELECT USER ID_PRPEN from TPRPEN, TVAZBY index IDX_ROLE_IDA_IDB_VAZBY "
                       "where ID_ROLES_VAZBY = :<TypVazby and ID_A_VAZBY = ID_PRPEN and ID_B_VAZBY = :<IdPokl "
                       "and MENA_PRPEN = :<Mena)"),
        false, args);
}

void TKDatObjPokladna::NactiCfgTisku(TMemIniFile& ini) const
{
    // The column holds the sections of all computers together. An empty text leaves the INI
    // without sections, so later reads return their defaults.
    TStringList radky;
    radky.SetText(DejKSQLConnection()->DejSQLStr(
        QStringLiteral("SET :Result = (SELECT CFG_ZNAKOVY_TISK_SLPOK FROM TSLPOK WHERE ID_SLPOK = :<IdPokl)"), QString(),
        ArgPokladna(GetId())));
    ini.SetStrings(&radky);
}

void TKDatObjPokladna::NactiZnakTiskProps()
{
    // A key missing from the station's section falls back to its default, so it also overwrites a
    // value the member had before. If the text cannot be fetched, the members keep their values
    // and the failure is only reported.
    try {
        TMemIniFile ini;
        NactiCfgTisku(ini);
        const QString sekce = SekceStanice();
        ZnakovyTisk = ini.ReadBool(sekce, KlicZnakovyTisk, false);
        PocetZnaku = ini.ReadInteger(sekce, KlicPocetZnaku, 40);
        CodePage = ini.ReadInteger(sekce, KlicCodePage, 13);
        SeqReset = ini.ReadString(sekce, KlicSeqReset, QString());
        Port = ini.ReadString(sekce, KlicPort, PortDflt);
        Odradkovani = ini.ReadInteger(sekce, KlicOdradkovani, 0);
        SeqOpenSupl = ini.ReadString(sekce, KlicSeqOpenSupl, QString());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiZnakTiskProps"));
    }
}

bool TKDatObjPokladna::UlozZnakTiskProps()
{
    try {
        TMemIniFile ini;
        // The stored text is loaded before the changes because the whole column is written back
        // below; starting from an empty INI would wipe the sections of the other computers.
        NactiCfgTisku(ini);
        const QString sekce = SekceStanice();
        ini.WriteBool(sekce, KlicZnakovyTisk, ZnakovyTisk);
        ini.WriteInteger(sekce, KlicPocetZnaku, PocetZnaku);
        ini.WriteInteger(sekce, KlicCodePage, CodePage);
        ini.WriteString(sekce, KlicSeqReset, SeqReset);
        ini.WriteString(sekce, KlicPort, Port);
        ini.WriteInteger(sekce, KlicOdradkovani, Odradkovani);
        ini.WriteString(sekce, KlicSeqOpenSupl, SeqOpenSupl);
        TStringList radky;
        // The complete text, with this station's section updated, is what goes into the UPDATE.
        ini.GetStrings(&radky);
        TKSQLArgs args = ArgPokladna(GetId());
        args.push_back(SQLArgText(QStringLiteral("Cfg"), radky.Text()));
        DejKSQLConnection()->ProvedSQL(
            QStringLiteral("UPDATE TSLPOK SET CFG_ZNAKOVY_TISK_SLPOK = :<Cfg WHERE ID_SLPOK = :<IdPokl"), args);
        // True means that the statement ran without an exception.
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("UlozZnakTiskProps"));
        return false;
    }
}

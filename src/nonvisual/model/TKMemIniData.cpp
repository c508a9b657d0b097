/*
 * Keeps named values in sections in memory and passes each later write on to a database table.
 * Create builds the store and Nacti fills it with FZapisDoDb off, so that loading does not write
 * the rows back; from then on WriteString changes the memory first and then runs the insert or the
 * update, chosen by the row's VTabulce. TKUserPreference hangs a TPrefInfo on each loaded row
 * through the hooks PoNacteniRadku, PredZapisem and KopieDat. Names are compared without regard to
 * letter case throughout.
 */
#include "nonvisual/model/TKMemIniData.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/KModelData.h"
#include "platform/data/TField.h"

namespace {

const QString LoginPostovnichProgramu = QStringLiteral("LUMRAMAILER");

bool Stejne(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The user's own row is asked for per definition rather than outer-joined:
// the dataset cannot read the text columns of a row whose joined side is
// missing. The value is USER_PREF_READ_STRING's (the logged-in user's value
// unless the definition is locked, else the default, else empty) from the
// definition's row at hand: the function asked it again for each row. It
// has the bounded type of the stored ones: a text without a length would be
// a large value that the cursor reads again row by row.
QString SelectPreferenci(const QString& u, const QString& m, const QString& dalsiSloupce)
{
    // Both u and m become part of the statement text, so u must be plain digits and m already
    // quoted. Text in dalsiSloupce has to end with a comma, because the CAST column follows it.
    // Hidden definitions are left out, so ReadString answers the caller's default for them.
    return QStringList{QStringLiteral("SELECT (SELECT ID_UZIVA_PREUS from TPREUS index IDX_UZIV_MODSKVL_PREUS where "
                                      "ID_UZIVA_PREUS = ")
                           + u
                           + QStringLiteral(" and KOD_MOD_PREUS = KOD_MOD_PREDE and KOD_SKUP_PREUS = KOD_SKUP_PREDE and "
                                            "KOD_VLAST_PREUS = KOD_VLAST_PREDE) as ID_UZIVA_PREUS,"),
               QStringLiteral("KOD_MOD_PREDE as KOD_MOD_PREUS, KOD_SKUP_PREDE as SEKCE, KOD_VLAST_PREDE as VLASTNOST,")
                   + dalsiSloupce,
               QStringLiteral("CAST(coalesce(CASE WHEN not LOCK_PREDE THEN (SELECT HODNOTA_PREUS from TPREUS where "
                              "ID_UZIVA_PREUS = Dej_Id_Uziv() and KOD_MOD_PREUS = KOD_MOD_PREDE and KOD_SKUP_PREUS = "
                              "KOD_SKUP_PREDE and KOD_VLAST_PREUS = KOD_VLAST_PREDE) END, DFLT_HODNOTA_PREDE, \"\") AS "
                              "VARCHAR(254)) as HODNOTA"),
               QStringLiteral("from\r\n  TPREDE index IDX_PRIM_PREDE"),
               QStringLiteral("where\r\n  KOD_MOD_PREDE = ") + m + QStringLiteral(" and not HIDE_PREDE")}
        .join(QLatin1Char(' '));
}

} // namespace

// Only stores its arguments. The session is used again by each write, so it has to outlive the
// last one.
TKMemIniData::TKMemIniData(TKSQLConnection* session, const TPrikazy& prikazy)
    : FConnection(session)
    , FPrikazy(prikazy)
{
}

TKMemIniData::~TKMemIniData() = default;

// Loading is a second step because a hook called from a base constructor would reach the base
// version, not the override of a derived store.
std::unique_ptr<TKMemIniData> TKMemIniData::Create(TKSQLConnection* session, const TPrikazy& prikazy)
{
    std::unique_ptr<TKMemIniData> store(new TKMemIniData(session, prikazy));
    store->Nacti();
    return store;
}

TKMemIniData::TPrikazy TKMemIniData::PrikazyPreferenci(const QString& idUzivatele, const QString& kodModulu)
{
    // The user's ID goes in as the number it is; anything else is refused.
    const QString u = QString::number(IdNaCislo(idUzivatele));
    const QString m = QuotedSQLStr(kodModulu);
    // Update and Delete share this condition, so they address the same row. User and module are
    // fixed here for the life of the store; section and name stay parameters that Zapis binds at
    // each write.
    const QString klic = QStringLiteral(" where ID_UZIVA_PREUS=") + u + QStringLiteral(" and KOD_MOD_PREUS=") + m
        + QStringLiteral(" and KOD_SKUP_PREUS = :PARSEKCE and KOD_VLAST_PREUS = :PARVLASTNOST");
    TPrikazy p;
    p.Select = SelectPreferenci(u, m, QString());
    p.Insert = QStringLiteral("insert into TPREUS (ID_UZIVA_PREUS, KOD_MOD_PREUS, KOD_SKUP_PREUS, KOD_VLAST_PREUS, "
                              "HODNOTA_PREUS) values (")
        + u + QStringLiteral(", ") + m + QStringLiteral(", :PARSEKCE, :PARVLASTNOST, :PARHODNOTA)");
    p.Update = QStringLiteral("update TPREUS set HODNOTA_PREUS = :PARHODNOTA") + klic;
    p.Delete = QStringLiteral("delete from TPREUS") + klic;
    return p;
}

std::unique_ptr<TKMemIniData> TKMemIniData::CreatePreference(TKSQLConnection* session, const QString& idUzivatele,
    const QString& kodModulu)
{
    return Create(session, PrikazyPreferenci(idUzivatele, kodModulu));
}

void TKMemIniData::Nacti()
{
    // WriteString below is used only to fill the memory; with writing on, each row read would go
    // straight back to the table.
    FZapisDoDb = false;
    try {
        TKCteni cteni(FConnection, FPrikazy.Select);
        TSQLQuovaDataSet& data = cteni.Data();
        const TField* sekce = data.FieldByName(QStringLiteral("SEKCE"));
        const TField* vlastnost = data.FieldByName(QStringLiteral("VLASTNOST"));
        const TField* hodnota = data.FieldByName(QStringLiteral("HODNOTA"));
        // A user's preferences list every definition; only those with the
        // user's own row (ID_UZIVA_PREUS set) can be updated, the others
        // are inserted when first written.
        const TField* uzivatel = data.FindField(QStringLiteral("ID_UZIVA_PREUS"));
        for (; !data.Eof(); data.Next()) {
            // The order matters: WriteString creates the row that the next line dereferences and
            // to which the hook attaches its data.
            WriteString(sekce->AsString(), vlastnost->AsString(), hodnota->AsString());
            // A SELECT without the ID_UZIVA_PREUS column counts each of its rows as stored, so
            // later writes update them.
            NajdiRadek(sekce->AsString(), vlastnost->AsString())->VTabulce = !uzivatel || !uzivatel->IsNull();
            PoNacteniRadku(data);
        }
    } catch (const std::exception&) {
        // A failed load is reported, not raised: the store stays usable with the rows read so far.
        OhlasChybuNacteni();
    }
    // Stands after the catch so that writes are switched on again after a failed load as well.
    FZapisDoDb = true;
}

void TKMemIniData::OhlasChybuNacteni()
{
    TKBaseUser* user = FConnection ? FConnection->UserLumra() : nullptr;
    if (!user)
        return;
    const QString zprava = QStringLiteral("Nepodařilo se načíst uživatelské preference");
    // This login gets a log entry instead of a message; without a user nothing is reported.
    if (Stejne(user->LoginJmeno(), LoginPostovnichProgramu))
        user->ZapisDoLogu(zprava, true, 0);
    else
        user->MsgError(zprava, user->IdUzivatele(), 0, kve_Stredni, user->CeleJmeno());
}

void TKMemIniData::PoNacteniRadku(const TDataSet&) {}

void TKMemIniData::PredZapisem(const TObject*, const QString&, TKSQLArgs&) {}

// With no data to copy, rows taken over by Assign in a plain store carry null.
std::unique_ptr<TObject> TKMemIniData::KopieDat(const TObject*) const
{
    return nullptr;
}

// The pointer leads into FSekce, so it is good only until a section is added or Assign replaces
// the content.
const TKMemIniData::TSekce* TKMemIniData::NajdiSekci(const QString& sekce) const
{
    for (const TSekce& s : FSekce)
        if (Stejne(s.Nazev, sekce))
            return &s;
    return nullptr;
}

TKMemIniData::TRadek* TKMemIniData::NajdiRadek(const QString& sekce, const QString& nazev)
{
    auto* s = const_cast<TSekce*>(NajdiSekci(sekce));
    if (!s)
        return nullptr;
    for (TRadek& r : s->Radky)
        if (Stejne(r.Nazev, nazev))
            return &r;
    return nullptr;
}

QString TKMemIniData::ReadString(const QString& sekce, const QString& nazev, const QString& def) const
{
    const TRadek* radek = const_cast<TKMemIniData*>(this)->NajdiRadek(sekce, nazev);
    // The default stands for a missing row only; a stored empty text is returned as empty.
    return radek ? radek->Hodnota : def;
}

int TKMemIniData::ReadInteger(const QString& sekce, const QString& nazev, int def) const
{
    const QString text = ReadString(sekce, nazev, QString());
    bool ok = false;
    // "0x1F" gives 31. A bare "0x" is too short for this branch and fails as a decimal, so the
    // default is returned, as it is for empty, non-numeric or overflowing text.
    const bool hex = text.size() > 2 && (text.startsWith(QLatin1String("0x")) || text.startsWith(QLatin1String("0X")));
    const int hodnota = hex ? text.mid(2).toInt(&ok, 16) : text.toInt(&ok, 10);
    return ok ? hodnota : def;
}

bool TKMemIniData::ReadBool(const QString& sekce, const QString& nazev, bool def) const
{
    // Any number but 0 is true, so "5" is true; a word such as "true" is no number and gives the
    // default.
    return ReadInteger(sekce, nazev, def ? 1 : 0) != 0;
}

void TKMemIniData::WriteString(const QString& sekce, const QString& nazev, const QString& hodnota)
{
    if (!NajdiSekci(sekce))
        FSekce.push_back({sekce, {}});
    // Looked up only after the possible push_back, which can move the sections and leave an
    // earlier pointer dangling.
    auto* s = const_cast<TSekce*>(NajdiSekci(sekce));
    TRadek* radek = NajdiRadek(sekce, nazev);
    if (radek) {
        // The memory changes before the database. If Zapis raises, the new value stays readable
        // here.
        radek->Hodnota = hodnota;
    } else {
        s->Radky.push_back({nazev, hodnota, nullptr});
        radek = &s->Radky.back();
    }
    if (!FZapisDoDb)
        return;
    // A name given in another letter case writes the row under the names
    // the store holds, which are those of the table.
    Zapis(radek->VTabulce ? FPrikazy.Update : FPrikazy.Insert, s->Nazev, radek->Nazev, hodnota, radek->Data.get());
    // Reached only when the write succeeded, so a failed insert is tried as an insert again next
    // time.
    radek->VTabulce = true;
}

void TKMemIniData::Zapis(const QString& prikaz, const QString& sekce, const QString& nazev, const QString& hodnota,
    const TObject* data)
{
    try {
        TKSQLArgs args{SQLArgText(QStringLiteral("PARSEKCE"), sekce), SQLArgText(QStringLiteral("PARVLASTNOST"), nazev),
            SQLArgText(QStringLiteral("PARHODNOTA"), hodnota)};
        // The hook may add arguments of a derived store; an exception from it is turned into the
        // same ExceptLumravia as a failed statement.
        PredZapisem(data, prikaz, args);
        FConnection->ProvedSQL(prikaz, args);
    } catch (const std::exception&) {
        throw ExceptLumravia(QStringLiteral("TKMemIniData.WriteString: Nepodařil se zápis do databáze"), {}, kve_Mala,
            this, QStringLiteral("WriteString"));
    }
}

void TKMemIniData::WriteBool(const QString& sekce, const QString& nazev, bool hodnota)
{
    // Written as digits because ReadBool reads the value through ReadInteger.
    WriteString(sekce, nazev, hodnota ? QStringLiteral("1") : QStringLiteral("0"));
}

QStringList TKMemIniData::DejSekci(const QString& sekce) const
{
    // Gives "name=value" lines in the order the rows were added; an unknown section gives an empty
    // list.
    QStringList radky;
    if (const TSekce* s = NajdiSekci(sekce))
        for (const TRadek& r : s->Radky)
            radky << r.Nazev + QLatin1Char('=') + r.Hodnota;
    return radky;
}

QStringList TKMemIniData::Sekce() const
{
    QStringList nazvy;
    for (const TSekce& s : FSekce)
        nazvy << s.Nazev;
    return nazvy;
}

// The row keeps ownership: the pointer ends when NastavData replaces the data or Assign the
// content. A null store or an unknown row answers null.
TObject* TKMemIniData::DejData(const TKMemIniData* store, const QString& sekce, const QString& nazev)
{
    const TRadek* radek = store ? const_cast<TKMemIniData*>(store)->NajdiRadek(sekce, nazev) : nullptr;
    return radek ? radek->Data.get() : nullptr;
}

void TKMemIniData::NastavData(const QString& sekce, const QString& nazev, std::unique_ptr<TObject> data)
{
    // For an unknown row nothing is created, and the data passed in is destroyed on return.
    if (TRadek* radek = NajdiRadek(sekce, nazev))
        radek->Data = std::move(data);
}

void TKMemIniData::Assign(const TKMemIniData& zdroj)
{
    FZapisDoDb = false;
    // The copy is built aside and moved in at the end, so assigning a store to itself does not
    // lose its rows.
    std::vector<TSekce> kopie;
    for (const TSekce& s : zdroj.FSekce) {
        TSekce nova{s.Nazev, {}};
        // VTabulce is copied too, but the statements are not: later writes use this store's own
        // ones, so both stores should address the same table rows.
        for (const TRadek& r : s.Radky)
            nova.Radky.push_back({r.Nazev, r.Hodnota, KopieDat(r.Data.get()), r.VTabulce});
        kopie.push_back(std::move(nova));
    }
    FSekce = std::move(kopie);
    // The handler runs while writing is off, so values it sets in this store stay in memory.
    if (FOnZmena)
        FOnZmena(this);
    FZapisDoDb = true;
}

void TKMemIniData::SetOnZmena(std::function<void(TKMemIniData*)> handler)
{
    FOnZmena = std::move(handler);
    // A new handler is called at once to take in the current content, here with writing as it
    // stands; an empty one just removes the old.
    if (FOnZmena)
        FOnZmena(this);
}

std::unique_ptr<TKUserPreference> TKUserPreference::CreatePreference(TKSQLConnection* session,
    const QString& idUzivatele, const QString& kodModulu)
{
    TPrikazy prikazy = PrikazyPreferenci(idUzivatele, kodModulu);
    // Only the SELECT differs from the base store: it adds the columns of the definition that
    // PoNacteniRadku reads for each row. Writes still touch just the value.
    prikazy.Select = SelectPreferenci(QString::number(IdNaCislo(idUzivatele)), QuotedSQLStr(kodModulu),
        QStringLiteral(" NAZEV_PREDE as NAZEV, DATTYP_PREDE as DATTYP, LOCK_PREDE as LOCK, STD1_PREDE as STD1, "
                       "STD2_PREDE as STD2, STD3_PREDE as STD3, STD4_PREDE as STD4, STD5_PREDE as STD5, STD6_PREDE as "
                       "STD6, STD99_PREDE as STD99, KODCIS_PREDE as KODCIS, MINHODN_PREDE as MINHODN, MAXHODN_PREDE "
                       "as MAXHODN,"));
    std::unique_ptr<TKUserPreference> store(new TKUserPreference(session, prikazy));
    store->Nacti();
    return store;
}

const TPrefInfo* TKUserPreference::DejInfo(const QString& sekce, const QString& nazev) const
{
    // Null for a missing row and also for a row whose data is not a TPrefInfo.
    return dynamic_cast<const TPrefInfo*>(DejData(this, sekce, nazev));
}

TPrefInfo TKUserPreference::DejInfoKopie(const QString& sekce, const QString& nazev, const TPrefInfo& def) const
{
    const TPrefInfo* info = DejInfo(sekce, nazev);
    // A copy stays valid after the row's data is replaced, unlike the pointer from DejInfo.
    return info ? *info : def;
}

void TKUserPreference::NastavInfo(const QString& sekce, const QString& nazev, const TPrefInfo& info)
{
    NastavData(sekce, nazev, std::make_unique<TPrefInfo>(info));
}

void TKUserPreference::Assign(const TKMemIniData& zdroj)
{
    // A source of another kind is ignored without a message, and the present content stays.
    if (dynamic_cast<const TKUserPreference*>(&zdroj))
        TKMemIniData::Assign(zdroj);
}

void TKUserPreference::PoNacteniRadku(const TDataSet& data)
{
    TPrefInfo info;
    // Texts longer than the limits here are cut without notice, such as a name to 80 characters.
    info.Nazev = SloupecText(data, "NAZEV").left(80);
    info.DatTyp = qint16(SloupecInt(data, "DATTYP"));
    info.Zamceno = SloupecBool(data, "LOCK");
    // The position decides the index: STD1 to STD6 fill Std[0] to Std[5], and STD99 fills Std[6].
    const char* const std[] = {"STD1", "STD2", "STD3", "STD4", "STD5", "STD6", "STD99"};
    for (int i = 0; i < 7; ++i)
        info.Std[i] = SloupecText(data, std[i]).left(30);
    info.KodCis = SloupecText(data, "KODCIS").left(12);
    info.MinHodn = SloupecText(data, "MINHODN").left(30);
    info.MaxHodn = SloupecText(data, "MAXHODN").left(30);
    NastavInfo(SloupecText(data, "SEKCE"), SloupecText(data, "VLASTNOST"), info);
}

void TKUserPreference::PredZapisem(const TObject* data, const QString& prikaz, TKSQLArgs& args)
{
    const auto* info = dynamic_cast<const TPrefInfo*>(data);
    // The argument is added only if the statement names it, which those from PrikazyPreferenci do
    // not. A row without info counts as unlocked.
    if (prikaz.contains(QLatin1String(":PARLOCK"), Qt::CaseInsensitive))
        args.push_back(SQLArgBool(QStringLiteral("PARLOCK"), info && info->Zamceno));
}

std::unique_ptr<TObject> TKUserPreference::KopieDat(const TObject* data) const
{
    const auto* info = dynamic_cast<const TPrefInfo*>(data);
    // Each store owns its own TPrefInfo, so changing one after Assign does not affect the other.
    return info ? std::make_unique<TPrefInfo>(*info) : nullptr;
}

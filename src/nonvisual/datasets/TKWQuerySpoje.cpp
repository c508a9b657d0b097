/*
 * Presents up to six rows of TELADR as one record and writes them back one at a time through
 * Uloz_El_Adr_Ext. The table Casti drives the select list, the joins, the field binding and the
 * writing, so one entry ties a column alias to its kind and order. Inserts and edits both end in
 * DoJoinedInsert, after which DoAfterPost has the server adjust the orders and reads the record
 * again. FKlic says whether the key is a subject or a relation, and with that which ID argument
 * the procedures receive.
 */
#include "nonvisual/datasets/TKWQuerySpoje.h"

#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/UserInteraction.h"
#include "platform/data/TField.h"

namespace {

// One address of the record: its derived table, kind, order and columns.
struct TCast {
    // Alias of the derived table; it prefixes the columns in the select list and the IDs in the
    // final COALESCE.
    const char* Tabulka;
    QChar Druh;
    // Matched against PORADI_ELADR. Only the kind E is shown twice, with the orders 1 and 2.
    int Poradi;
    const char* Id;
    const char* Adresa;
    const char* Poznamka;
    const char* Utajeni;
    const char* Mistni; // the e-mails' internal-mail flag
};

// In the order the record shows them and the procedure writes them.
const TCast Casti[] = {
    {"EMADR1", QLatin1Char('E'), 1, "ID1_ELADR", "ADRESA1_ELADR", "POZNAMKA1_ELADR", "UTAJENI1_ELADR", "LOCAL1_ELADR"},
    {"EMADR2", QLatin1Char('E'), 2, "ID2_ELADR", "ADRESA2_ELADR", "POZNAMKA2_ELADR", "UTAJENI2_ELADR", "LOCAL2_ELADR"},
    {"TECIST", QLatin1Char('T'), 1, "IDT_ELADR", "CIS_TEL_ELADR", "POZN_TEL_ELADR", "UTAJENI_TEL_ELADR", nullptr},
    {"TECISF", QLatin1Char('F'), 1, "IDF_ELADR", "CIS_FAX_ELADR", "POZN_FAX_ELADR", "UTAJENI_FAX_ELADR", nullptr},
    {"TECISM", QLatin1Char('M'), 1, "IDM_ELADR", "CIS_MOB_ELADR", "POZN_MOB_ELADR", "UTAJENI_MOB_ELADR", nullptr},
    {"TECISI", QLatin1Char('I'), 1, "IDO_ELADR", "CIS_OLN_ELADR", "POZN_OLN_ELADR", "UTAJENI_OLN_ELADR", nullptr},
};

const QString KodySpoju = QStringLiteral("ETMF");

// The kinds the record shows, each once.
const QString DruhyZaznamu = QStringLiteral("ETFMI");

// Names the count column both when the SELECT is built and when PoctyZaznamu looks the field up,
// so the two cannot drift apart. The kind E gives POCET_E_ELADR.
QString SloupecPoctu(QChar druh)
{
    return QStringLiteral("POCET_%1_ELADR").arg(druh);
}

bool MaJenPovoleneZnaky(const QString& text, const QString& povolene)
{
    // An empty set of permitted characters switches the check off instead of rejecting every text.
    if (povolene.isEmpty())
        return true;
    for (QChar znak : text)
        if (!povolene.contains(znak))
            return false;
    return true;
}

} // namespace

TKWQuerySpoje::TKWQuerySpoje(TComponent* owner, TKlic klic, bool sPocty)
    : TKWQuery(owner), FKlic(std::move(klic)), FSPocty(sPocty)
{
    // The text depends on FKlic and FSPocty, which the initialiser list has already filled at this
    // point.
    SetCommandText(PrikazDotazu());
}

TKWQuerySpoje::~TKWQuerySpoje() = default;

// The derived tables hang on a one-row select of the key by outer joins,
// so the record shows the addresses a contact has even when it lacks some
// kinds, and writing it back keeps them; a contact without any address
// has no record.
QString TKWQuerySpoje::PrikazDotazu() const
{
    QString text = QStringLiteral("SELECT ");
    for (const TCast& c : Casti) {
        const QString t = QLatin1String(c.Tabulka);
        // The first entry of Casti yields "EMADR1.ID_ELADR as ID1_ELADR, EMADR1.ADR_ELADR as
        // ADRESA1_ELADR" and so on. PripojFieldy later finds the fields by these aliases.
        text += t + QStringLiteral(".ID_ELADR as ") + QLatin1String(c.Id) + QStringLiteral(", ") + t
                + QStringLiteral(".ADR_ELADR as ") + QLatin1String(c.Adresa) + QStringLiteral(", ") + t
                + QStringLiteral(".POZNAMKA_ELADR as ") + QLatin1String(c.Poznamka) + QStringLiteral(", ") + t
                + QStringLiteral(".UTAJENI_ELADR as ") + QLatin1String(c.Utajeni) + QStringLiteral(",\r\n       ");
    }
    // The key is returned as a column of the record, where DejKlic reads it. The internal-mail
    // flags are added by hand because only the two e-mails have them.
    text += QStringLiteral("KLIC.") + FKlic.Parametr + QStringLiteral(" as ") + FKlic.Parametr
            + QStringLiteral(", EMADR1.LOCAL_ELADR as LOCAL1_ELADR, EMADR2.LOCAL_ELADR as LOCAL2_ELADR")
            + SloupcePoctu() + QStringLiteral(" \r\nfrom\r\n")
            + QStringLiteral("   ( SELECT CAST(:") + FKlic.Parametr + QStringLiteral(" AS BIGINT) as ") + FKlic.Parametr
            + QStringLiteral(") as KLIC");
    // Key, kind and order are tested inside each derived table, hence the join "on TRUE". The
    // result stays a single record only while they match at most one row: two rows of kind T and
    // order 1 would double it.
    for (const TCast& c : Casti)
        text += QStringLiteral("\r\n   left join ( SELECT * from TELADR index ") + FKlic.Index + QStringLiteral(" where ")
                + FKlic.Sloupec + QStringLiteral(" = :") + FKlic.Parametr + QStringLiteral(" and TYP_ELADR = \"")
                + c.Druh + QStringLiteral("\" and PORADI_ELADR = ") + QString::number(c.Poradi) + QStringLiteral(") as ")
                + QLatin1String(c.Tabulka) + QStringLiteral(" on TRUE");
    QStringList idcka;
    for (const TCast& c : Casti)
        idcka << QLatin1String(c.Tabulka) + QStringLiteral(".ID_ELADR");
    // COALESCE returns the first ID that is not null, so one address of any shown kind is enough
    // to keep the record, for example a mobile number alone.
    return text + QStringLiteral("\r\nwhere COALESCE(") + idcka.join(QStringLiteral(", ")) + QStringLiteral(") <> NULL");
}

// A subject's record made to bring them holds the counts of its kinds and
// its default e-mail: no statement of their own.
bool TKWQuerySpoje::SPocty() const
{
    // The flag alone is not enough. The default e-mail is looked up by a subject's ID, so a
    // relation's key must not reach that function.
    return FSPocty && FKlic.Sloupec == QLatin1String("ID_SUBJC_ELADR");
}

QString TKWQuerySpoje::SloupcePoctu() const
{
    if (!SPocty())
        return {};
    QString text;
    // The counts cover all orders, not just the one shown: a subject with three phone numbers
    // shows the first and has 3 in POCET_T_ELADR.
    for (const QChar druh : DruhyZaznamu)
        text += QStringLiteral(",\r\n       (SELECT COUNT(ID_ELADR) from TELADR index ") + FKlic.IndexPoctu
                + QStringLiteral(" where ") + FKlic.Sloupec + QStringLiteral(" = KLIC.") + FKlic.Parametr
                + QStringLiteral(" and TYP_ELADR = \"") + druh + QStringLiteral("\" and ADR_ELADR <> NULL) as ")
                + SloupecPoctu(druh);
    return text + QStringLiteral(",\r\n       Dej_Id_Dflt_El_Adr(null, KLIC.") + FKlic.Parametr
           + QStringLiteral(", \"E\") as ID_DFLT_ELADR");
}

bool TKWQuerySpoje::PoctyZaznamu(QHash<QChar, int>& pocty, qint64& vychoziEmail)
{
    // ID_DFLT_ELADR is in the result only when the counts were selected too, so its presence
    // stands for both. On false the caller's variables stay untouched.
    const TField* vychozi = SPocty() && Active() && !IsEmpty() ? FindField(QStringLiteral("ID_DFLT_ELADR")) : nullptr;
    if (!vychozi)
        return false;
    pocty.clear();
    // Kinds with a zero count are left out, which matches GetPoctyElAdr, where grouping yields no
    // row for them.
    for (const QChar druh : DruhyZaznamu)
        if (const TField* pocet = FindField(SloupecPoctu(druh)); pocet && pocet->AsInteger() > 0)
            pocty.insert(druh, pocet->AsInteger());
    vychoziEmail = vychozi->IsNull() ? 0 : vychozi->AsLargeInt();
    return true;
}

void TKWQuerySpoje::Loaded()
{
    TKWQuery::Loaded();
    // The text is set again after the base class has loaded, and the key starts at 0, the value
    // this class treats as no key.
    SetCommandText(PrikazDotazu());
    ParamByName(FKlic.Parametr)->SetAsLargeInt(0);
}

void TKWQuerySpoje::DoBeforeOpen()
{
    TParam* klic = ParamByName(FKlic.Parametr);
    // The command casts the key to BIGINT, so an unset or empty parameter is replaced by 0 before
    // the query opens.
    if (klic->IsNull() || klic->AsString().isEmpty())
        klic->SetAsLargeInt(0);
    TKWQuery::DoBeforeOpen();
}

void TKWQuerySpoje::PripojFieldy(bool init)
{
    TKWQuery::PripojFieldy(init);
    // With init false every lookup gives null, so the same code that binds the field pointers also
    // clears them.
    auto najdi = [&](const char* name) { return init ? FindField(QLatin1String(name)) : nullptr; };
    // The three arrays follow the order of Casti, because the loop pairs them with it by index. A
    // change of order in one place must be made in all four.
    TField** adresy[] = {&FldAdresa1, &FldAdresa2, &FldCisTel, &FldCisFax, &FldCisMob, &FldCisOln};
    TField** idcka[] = {&FldId1, &FldId2, &FldIdT, &FldIdF, &FldIdM, &FldIdO};
    TField** utajeni[] = {&FldUtajeni1, &FldUtajeni2, &FldUtajeniTel, &FldUtajeniFax, &FldUtajeniMob, &FldUtajeniOln};
    for (int i = 0; i < 6; ++i) {
        *adresy[i] = najdi(Casti[i].Adresa);
        *idcka[i] = najdi(Casti[i].Id);
        *utajeni[i] = najdi(Casti[i].Utajeni);
    }
    FldLocal1 = najdi("LOCAL1_ELADR");
    FldLocal2 = najdi("LOCAL2_ELADR");
}

// The secrecy columns are Boolean: the setting's "V" (public) is not secret.
void TKWQuerySpoje::DoOnNewRecord()
{
    TKWQuery::DoOnNewRecord();
    try {
        TKSQLConnection* session = ::KConnection(this);
        const QString nastaveni = session ? session->DejPromennouStr(QStringLiteral("OBKOEM"),
                                                                     QStringLiteral("VYCHOZI_UTAJENI_EL_ADR"))
                                          : QString();
        // Only the first letter counts, in either case: "v" or an empty setting gives false for
        // the flags, any other letter gives true.
        const QChar vychozi = nastaveni.isEmpty() ? QLatin1Char('V') : nastaveni.front().toUpper();
        for (TField* field : {FldUtajeniTel, FldUtajeniMob, FldUtajeniFax, FldUtajeni1, FldUtajeni2})
            if (field)
                field->SetAsBoolean(vychozi != QLatin1Char('V'));
    } catch (std::exception& e) {
        // The context is added and the exception passed on, so the caller still learns that
        // preparing the record failed.
        DoplnKontext(e, this, QStringLiteral("DoOnNewRecord"), QString());
        throw;
    }
}

// Prefers the key held in the record and falls back to the parameter when that column is missing,
// null or 0, as it can be in a record just being added.
QString TKWQuerySpoje::DejKlic() const
{
    const TField* field = FindField(FKlic.Parametr);
    if (field && !field->IsNull() && field->AsLargeInt() != 0)
        return field->AsString();
    return const_cast<TKWQuerySpoje*>(this)->ParamByName(FKlic.Parametr)->AsString();
}

void TKWQuerySpoje::ZapisCast(const QString& klic, const char* adresa, const char* poznamka, const char* utajeni,
                              const char* mistni, QChar druh, int poradi)
{
    // Exactly one side gets the key: a subject fills IdSubjc and leaves IdVazby null, a relation
    // the other way round.
    const bool subjekt = FKlic.Sloupec == QLatin1String("ID_SUBJC_ELADR");
    const TField* fAdresa = FindField(QLatin1String(adresa));
    const TField* fPoznamka = FindField(QLatin1String(poznamka));
    // A flag the record does not hold keeps the address's own.
    const auto priznak = [this](const char* sloupec, const QString& jmeno) {
        const TField* pole = sloupec ? FindField(QLatin1String(sloupec)) : nullptr;
        // A null Boolean is sent both for an empty flag and for a kind without such a column, such
        // as the internal-mail flag of a phone.
        return pole && !pole->IsNull() ? SQLArgBool(jmeno, pole->AsBoolean()) : TKSQLArg{jmeno, QVariant(), KT_BOOLEAN};
    };
    ::KConnection(this)->ProvedSQL(
        QStringLiteral("CALL Uloz_El_Adr_Ext(:<Adresa, :<Poznamka, :<IdSubjc, :<Typ, :<Poradi, :<IdVazby, :<Utajena, "
                       ":<Mistni)"),
        {SQLArgText(QStringLiteral("Adresa"), fAdresa ? fAdresa->AsString() : QString()),
         SQLArgText(QStringLiteral("Poznamka"), fPoznamka ? fPoznamka->AsString() : QString()),
         SQLArgIdNebNull(QStringLiteral("IdSubjc"), subjekt ? klic : QString()),
         SQLArgText(QStringLiteral("Typ"), QString(druh)), SQLArgInt(QStringLiteral("Poradi"), poradi),
         SQLArgIdNebNull(QStringLiteral("IdVazby"), subjekt ? QString() : klic),
         priznak(utajeni, QStringLiteral("Utajena")), priznak(mistni, QStringLiteral("Mistni"))});
}

void TKWQuerySpoje::ZapisZaznam(const QString& klic)
{
    // All six parts are sent, including blank ones, since the procedure also deletes: an address
    // the user has emptied must reach it as empty text.
    for (const TCast& c : Casti)
        ZapisCast(klic, c.Adresa, c.Poznamka, c.Utajeni, c.Mistni, c.Druh, c.Poradi);
}

void TKWQuerySpoje::DoJoinedInsert(QString& condition)
{
    try {
        const QString klic = DejKlic();
        ZapisZaznam(klic);
        // The parameter takes over the key just written, because the Refresh in DoAfterPost reads
        // by it. If the record held 15 and the parameter 0, the new addresses would otherwise not
        // be found.
        ParamByName(FKlic.Parametr)->SetAsLargeInt(IdNaCislo(klic));
        // No condition: the cursor over the derived tables cannot find its
        // row by one; DoAfterPost reads the written record afresh.
        condition.clear();
    } catch (std::exception& e) {
        DoplnKontext(e, this, QStringLiteral("DoJoinedInsert"), QString());
        throw;
    }
}

// An edited record goes the same way as a new one: the cursor over the
// derived tables cannot write it.
int TKWQuerySpoje::WriteRecord(TRecordBuffer, int recordNumber)
{
    // The condition is only there to satisfy the signature and is dropped. The record number goes
    // back unchanged, and a failed write leaves as an exception.
    QString condition;
    DoJoinedInsert(condition);
    return recordNumber;
}

void TKWQuerySpoje::DoAfterPost()
{
    TKWQuery::DoAfterPost();
    const bool subjekt = FKlic.Sloupec == QLatin1String("ID_SUBJC_ELADR");
    // The procedure has to run before Refresh, so that the record read again already reflects the
    // orders it has set.
    const QString klic = DejKlic();
    ::KConnection(this)->ProvedSQL(QStringLiteral("CALL Uprav_Poradi_Eladr(:<IdSubjc, :<IdVazby, :<Typy)"),
                                   {SQLArgIdNebNull(QStringLiteral("IdSubjc"), subjekt ? klic : QString()),
                                    SQLArgIdNebNull(QStringLiteral("IdVazby"), subjekt ? QString() : klic),
                                    SQLArgText(QStringLiteral("Typy"), KodySpoju)});
    Refresh();
}

bool TKWQuerySpoje::Varuj(TField* field, const QString& zprava)
{
    // Without a user there is nobody to ask, and the answer counts as No. A doubtful value is then
    // refused, not saved unnoticed.
    const int odpoved = Uzivatel ? Uzivatel->MsgWarning(zprava + QStringLiteral("\r\nChcete přesto data uložit?"),
                                                        QString(), 0, kve_0, QString())
                                 : int(mrNo);
    if (odpoved == mrYes)
        return true;
    // Any answer but Yes takes the user back to the field in question.
    if (field)
        field->FocusControl();
    return false;
}

bool TKWQuerySpoje::KontrolaPredUlozenim()
{
    // The built-in set applies only when GlobInfo is missing. An empty set in GlobInfo lets every
    // character pass.
    const QString povolene = GlobInfo ? GlobInfo->ValidCharsTelNum : QStringLiteral("0123456789 ()+-/");
    const std::pair<TField*, const char*> cisla[] = {
        {FldCisTel, "Telefonní číslo \"%1\" obsahuje nepovolené znaky"},
        {FldCisMob, "Mobilní číslo \"%1\" obsahuje nepovolené znaky"},
        {FldCisFax, "Fax \"%1\" obsahuje nepovolené znaky"},
    };
    // Varuj stands last in the condition because it asks the user a question; it must run only for
    // a filled field with a forbidden character. After a Yes the loop goes on to the next number.
    for (const auto& [field, zprava] : cisla)
        if (field && !field->IsNull() && !MaJenPovoleneZnaky(field->AsString(), povolene)
            && !Varuj(field, QString::fromUtf8(zprava).arg(field->AsString())))
            return false;
    for (TField* field : {FldAdresa1, FldAdresa2}) {
        if (!field || field->IsNull())
            continue;
        const QString adresa = field->AsString();
        // The two e-mail tests are independent, so the text "a b" raises two questions, one for
        // the missing @ and one for the space, and both need a Yes.
        if (!adresa.contains(QLatin1Char('@'))
            && !Varuj(field, QStringLiteral("Emailová adresa \"%1\" neobsahuje znak @").arg(adresa)))
            return false;
        if (adresa.contains(QLatin1Char(' ')) && !Varuj(field, QStringLiteral("Emailová adresa nesmí obsahovat mezery")))
            return false;
    }
    return true;
}

int TKWQuerySpoje::GetPocetElAdr(QChar druh)
{
    // Counts for the key in the parameter, not the one in the record, so it also works for a
    // contact that has no record.
    const QString klic = ParamByName(FKlic.Parametr)->AsString();
    if (klic.isEmpty() || klic == QLatin1String("0"))
        return 0;
    try {
        return ::KConnection(this)->DejSQLInt(
            QStringLiteral("SET :Result = (SELECT COUNT(ID_ELADR) from TELADR index ") + FKlic.IndexPoctu
                + QStringLiteral(" where ") + FKlic.Sloupec
                + QStringLiteral(" = :<Klic and TYP_ELADR = :<Typ and ADR_ELADR <> NULL)"),
            0, {SQLArgId(QStringLiteral("Klic"), klic), SQLArgText(QStringLiteral("Typ"), QString(druh))});
    } catch (std::exception& e) {
        // The error is reported here and 0 returned, so a caller cannot tell a failure from a
        // contact without addresses.
        ZpracujVyjimku(e, this, QStringLiteral("GetPocetElAdr"));
        return 0;
    }
}

QHash<QChar, int> TKWQuerySpoje::GetPoctyElAdr(qint64* vychoziEmail)
{
    QHash<QChar, int> pocty;
    // Zeroed before the first exit, so the caller gets a defined value even without a key or after
    // an error.
    if (vychoziEmail)
        *vychoziEmail = 0;
    const QString klic = ParamByName(FKlic.Parametr)->AsString();
    if (klic.isEmpty() || klic == QLatin1String("0"))
        return pocty;
    // A subject's default e-mail is one of its own e-mails with an
    // address, so only the row of the kind E can name it.
    const bool sVychozim = vychoziEmail && FKlic.Sloupec == QLatin1String("ID_SUBJC_ELADR");
    try {
        // The optional third column has a CASE without ELSE, so it is null in every row but that
        // of the kind E. The loop may read it only when sVychozim is set, since otherwise the
        // column is not selected.
        TKCteni cteni(::KConnection(this),
                      QStringLiteral("SELECT TYP_ELADR, COUNT(ID_ELADR)")
                          + (sVychozim ? QStringLiteral(", CASE WHEN TYP_ELADR = \"E\" THEN "
                                                        "Dej_Id_Dflt_El_Adr(null, :<Klic, \"E\") END")
                                       : QString())
                          + QStringLiteral(" from TELADR index ") + FKlic.IndexPoctu + QStringLiteral(" where ")
                          + FKlic.Sloupec + QStringLiteral(" = :<Klic and ADR_ELADR <> NULL group by TYP_ELADR"),
                      {SQLArgId(QStringLiteral("Klic"), klic)});
        for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next()) {
            const QString typ = data.Fields()[0]->AsString();
            // An empty kind has no first letter to serve as the hash key.
            if (typ.isEmpty())
                continue;
            pocty.insert(typ.at(0), data.Fields()[1]->AsInteger());
            if (sVychozim && typ == QLatin1String("E") && !data.Fields()[2]->IsNull())
                *vychoziEmail = data.Fields()[2]->AsLargeInt();
        }
    } catch (std::exception& e) {
        // Rows read before the error stay in the result, so after a failure the hash can be
        // incomplete and not just empty.
        ZpracujVyjimku(e, this, QStringLiteral("GetPoctyElAdr"));
    }
    return pocty;
}

// The counts use a different index from the record's own joins, one whose name includes kind and
// order. Only this twin passes sPocty on.
TKWQuerySpojeSubjc::TKWQuerySpojeSubjc(TComponent* owner, bool sPocty)
    : TKWQuerySpoje(owner,
                    {QStringLiteral("ID_SUBJC_ELADR"), QStringLiteral("ID_SUBJC"), QStringLiteral("IDX_ID_SUBJC_ELADR"),
                     QStringLiteral("IDX_ID_SUBJC_TYP_PORADI_ELADR")},
                    sPocty)
{
}

// One index serves both the record and the counts. As sPocty keeps its default of false, counts
// for a relation come from statements of their own.
TKWQuerySpojeVazby::TKWQuerySpojeVazby(TComponent* owner)
    : TKWQuerySpoje(owner, {QStringLiteral("ID_VAZBY_ELADR"), QStringLiteral("ID_VAZBY"),
                            QStringLiteral("IDX_ID_VAZBY_ELADR"), QStringLiteral("IDX_ID_VAZBY_ELADR")})
{
}

/*
 * Links dataset fields to the data dictionary and lets the linked entry steer how they look, what
 * they default to and which values they accept. When a field is loaded or typed, InitLumraField
 * looks its name up and stores the entry in the field's Tag; formats, label, visibility and
 * default expression follow from it at once. Later calls read that Tag back: GetText to turn codes
 * into texts, Change to check a value against a code list, the default functions to judge a new
 * record. Session, user and global settings are reached through the query that holds the field, so
 * the lookups depending on them fall back when there is none. The code-list picker is shared by
 * the whole process and has to be installed before a check needs it.
 */
#include "nonvisual/datasets/KWQueryFields.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KSklonovaniPoctu.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamCiselniku.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/FormatSettings.h"
#include "platform/FormatUtils.h"

#include <typeinfo>
#include <unordered_map>
#include <utility>

namespace {

// 31.12.2032 stands for a date without an end.
const QDate OtevrenyKonec(2032, 12, 31);

// Built on first use, so it does not depend on the order in which units start up. It is handed out
// by reference because NastavVyberCiselniku assigns through it and KontrolujHodnotu both tests and
// calls it; until something is installed it is an empty function.
TKVyberCiselniku& VyberCiselniku()
{
    static TKVyberCiselniku vyber;
    return vyber;
}

// A field of this unit's kinds keeps its dictionary entry (or none) in its tag.
TWbField* ZaznamFieldu(const TField* field)
{
    // Meaningful only for the classes of this unit: in other fields the Tag may hold any number,
    // which would be taken for a pointer here. DejWbField tests the class first; ZobrazRetezec can
    // skip the test because only TKTextovyField calls it.
    return reinterpret_cast<TWbField*>(quintptr(field->Tag()));
}

// The dataset decides whenever there is one; the owner is asked only while the field belongs to no
// dataset yet. A field placed in a dataset of another kind therefore gives null, even if its owner
// is a TKWQuery.
TKWQuery* QueryFieldu(const TField* field)
{
    if (auto* query = qobject_cast<TKWQuery*>(field->DataSet()))
        return query;
    return field->DataSet() ? nullptr : qobject_cast<TKWQuery*>(field->Owner());
}

// Asked several times for every field an open makes: a type of another
// length is told apart without the case-blind comparison.
bool JeTyp(const TWbField* wb, QLatin1String typ)
{
    return wb->NazevTechTypu.size() == typ.size() && wb->NazevTechTypu.compare(typ, Qt::CaseInsensitive) == 0;
}

void NastavFormaty(TField* field, const QString& zobrazeni, const QString& editace)
{
    field->SetDisplayFormat(zobrazeni);
    field->SetEditFormat(editace);
}

void PouzijTypovePole(TField* field, const TWbField* wb, const TKGlobInfo* globInfo)
{
    if (!globInfo)
        return;
    // In a numeric format the comma asks for thousands separators, which are not wanted while
    // editing: ",0.00" becomes "0.00" and "#,##0.00" becomes "###0.00". A format without a comma
    // comes back as it was.
    auto bezPrvniCarky = [](QString format) {
        const int carka = format.indexOf(QLatin1Char(','));
        if (carka >= 0)
            format.remove(carka, 1);
        return format;
    };
    if (JeTyp(wb, QLatin1String("_MNOZSTVI")))
        NastavFormaty(field, globInfo->FormatMnoz, bezPrvniCarky(globInfo->FormatMnoz));
    else if (JeTyp(wb, QLatin1String("_CENA_JEDNOTKOVA")))
        NastavFormaty(field, globInfo->FormatCena, bezPrvniCarky(globInfo->FormatCena));
    else if (JeTyp(wb, QLatin1String("_STREDISKO")))
        field->SetVisible(globInfo->Strediskova);
}

// The order matters. The Tag comes first because NastavDefaultFieldu at the end finds the entry
// through it, and the format rules run from general to special, each overwriting the one before:
// type formats, then display kind 9, then the exchange-rate format.
void PouzijSlovnik(TField* field, TWbField* wb, const TKWQuery* query)
{
    field->SetTag(qint64(reinterpret_cast<quintptr>(wb)));
    field->SetEditMask(wb->Maska);
    // A label still equal to the field name counts as not set; one given by hand or by an earlier
    // link is kept.
    if (field->DisplayLabel() == field->FieldName())
        field->SetDisplayLabel(wb->Titulek);
    // The dictionary counts alignments from 1, so 2 picks AlignHCenter at index 1. Numbers outside
    // 1 to 3 leave the field's own alignment, and the range test also guards the index.
    static const Qt::Alignment zarovnani[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    if (wb->Alignment >= 1 && wb->Alignment <= 3 && field->Alignment() != zarovnani[wb->Alignment - 1])
        field->SetAlignment(zarovnani[wb->Alignment - 1]);
    if (wb->DispWidth)
        field->SetDisplayWidth(wb->DispWidth);
    PouzijTypovePole(field, wb, query->GlobInfo);
    if (wb->Zobrazeni == 9) {
        if (auto* mena = qobject_cast<TFloatField*>(field))
            mena->SetCurrency(false);
        NastavFormaty(field, QStringLiteral(",0.00"), QStringLiteral("0.00"));
    }
    // At least three and at most nine decimals: 25.5 shows as 25.500, while 0.0412345 keeps all
    // its digits. The edit format set by an earlier rule stays.
    if (JeTyp(wb, QLatin1String("_KURS_MENY")))
        field->SetDisplayFormat(QStringLiteral("0.000######"));
    NastavDefaultFieldu(field, query->GlobInfo);
}

// Rules tied to fixed column names. InitLumraField applies them even when the dictionary has no
// entry for the field, and after the entry's own settings, so visibility and format set here win.
// The names are compared with regard to case.
void PouzijPevnaPravidla(TField* field, const TKWQuery* query)
{
    const QString jmeno = field->FieldName();
    if (jmeno == QLatin1String("OPENED_OBJCT")) {
        // Every object row still carries the column, so the note is given
        // once per process, not on every open of every query.
        static bool ohlaseno = false;
        // The flag is raised before the message goes out, so a report that throws is not repeated
        // either.
        if (!std::exchange(ohlaseno, true))
            MsgInternalError(field, QStringLiteral("InitLumraField"),
                             QStringLiteral("OPENED_OBJCT = > to už zde nemá být"), kve_Mala);
    } else if (jmeno == QLatin1String("OTEVRENO_VAAVI") || jmeno == QLatin1String("PRILOHY_EXIST_OBJCT"))
        field->SetVisible(false);
    else if (jmeno == QLatin1String("DT_CREATE_VAAVI") && query->Uzivatel)
        field->SetDisplayFormat(query->Uzivatel->FormatCasu());
}

// Takes a whole number with an optional sign within 64 bits, such as "-5". Empty text, "1.5" or a
// function name fails, and NastavDefaultFieldu then leaves the field's expression alone.
bool JeCeleCislo(const QString& text)
{
    bool ok = false;
    text.toLongLong(&ok);
    return ok;
}

// A null result means that the text was not understood, and the caller keeps the expression the
// field already has. Quoted text loses just its outer pair, so 'ABC' gives ABC; the two keywords
// need globInfo and ignore case.
QString DefaultTextu(const QString& text, const TKGlobInfo* globInfo)
{
    // The length is tested first: front() needs a non-empty string, and a single quote mark would
    // otherwise count as both the opening and the closing one.
    const bool vUvozovkach = text.size() >= 2 && (text.front() == QLatin1Char('"') || text.front() == QLatin1Char('\''))
                             && text.back() == text.front();
    if (vUvozovkach)
        return text.mid(1, text.size() - 2);
    if (globInfo && text.toUpper() == QLatin1String("OWNCOUNTRY"))
        return globInfo->OwnCountry();
    if (globInfo && text.toUpper() == QLatin1String("OWNCURRENCY"))
        return globInfo->OwnCurrency();
    return {};
}

// Keywords are resolved when this is called, so the default expression holds a fixed date text and
// not something worked out anew for each record. A keyword whose session or user is missing, and
// any other text, gives back the field's current expression; DAT_CREATE_OBJCT gets an empty one.
QString DefaultData(const TField* field, const QString& text)
{
    const QString upper = text.toUpper();
    if (field->FieldName().compare(QStringLiteral("DAT_CREATE_OBJCT"), Qt::CaseInsensitive) == 0)
        return QString();
    const TKWQuery* query = QueryFieldu(field);
    TKSQLConnection* session = query ? KConnection(query) : nullptr;
    const bool sCasem = field->DataType() == TFieldType::ftDateTime;
    // The two CURR_LUMRA keywords follow the field's type, so a pure date field gets no time of
    // day even from the timestamp. CURRENT_DATE and CURRENT_TIMESTAMP follow the keyword instead.
    auto text_ = [&](TDateTime t) { return sCasem ? DateTimeToStr(t) : DateToStr(t); };
    if (upper == QLatin1String("CURRENT_DATE") && session)
        return DateToStr(session->DejCasServeru());
    if (upper == QLatin1String("CURRENT_TIMESTAMP") && session)
        return DateTimeToStr(session->DejCasServeru());
    if (upper == QLatin1String("CURR_LUMRA_DATE") && query && query->Uzivatel)
        return text_(query->Uzivatel->CurrLumraDate());
    if (upper == QLatin1String("CURR_LUMRA_TIMESTAMP") && query && query->Uzivatel)
        return text_(query->Uzivatel->CurrLumraTimeStamp());
    return field->DefaultExpression();
}

// The class narrows the code-list lookup. The six number-series columns have a fixed class of
// their own whatever query they stand in; other fields take the class of their query, or an empty
// one when they have no query.
QString CiselnikovaTrida(const TField* field)
{
    static const QHash<QString, QString> tridy = {
        {QStringLiteral("CRADA_PRIJEM_SLPOK"), QStringLiteral("OBDOPEPO")},
        {QStringLiteral("CRADA_VYDEJ_SLPOK"), QStringLiteral("OBDOPEPO")},
        {QStringLiteral("CRADA_PRIJEM_SLSKL"), QStringLiteral("OBDOSKPR")},
        {QStringLiteral("CRADA_VYDEJ_SLSKL"), QStringLiteral("OBDOSKVY")},
        {QStringLiteral("CRADA_BANVY_SLBUC"), QStringLiteral("OBDOPEBV")},
        {QStringLiteral("CRADA_PLAPR_SLBUC"), QStringLiteral("OBDMSMPL")},
    };
    const QString trida = tridy.value(field->FieldName());
    if (!trida.isEmpty())
        return trida;
    TKWQuery* query = QueryFieldu(field);
    return query ? query->GetKodTridy() : QString();
}

// The extra condition of the payroll code lists.
QString PodminkaCiselniku(const TField* field, const TWbField* wb)
{
    // The entry must have a code list, as it is read without a test; KontrolujHodnotu makes sure
    // of that before it comes here.
    const QString klic = wb->CiselnikObj->FldKlic.toUpper();
    const QString pz = QStringLiteral("\"PZ\"");
    if (klic == QLatin1String("KOD_CISDM")) {
        const QString jmeno = wb->NazevTech.toUpper();
        // The extra CAS_PRACE_CISSK test holds for KOD_CISDM_OPAKS in every state, but for
        // KOD_CISDM_SLMES only while a record is being inserted. A stored record can thus keep a
        // code that a new one may not take.
        const bool vkladani = field->DataSet() && field->DataSet()->State() == TDataSetState::dsInsert;
        const bool bezCasu = jmeno == QLatin1String("KOD_CISDM_OPAKS") || (jmeno == QLatin1String("KOD_CISDM_SLMES") && vkladani);
        const QString navic = bezCasu ? QStringLiteral("and CAS_PRACE_CISSK <> \"N\"") : QString();
        // The inner SELECT returns the outcome of a comparison, not a column, which is why the
        // optional part starting with "and" can be put in before "from". NrmMzObdOtevrene goes
        // into the condition as a name and is not replaced here.
        return QStringLiteral("OD_NRM_MZOBD_CISDM <= NrmMzObdOtevrene and DO_NRM_MZOBD_CISDM >= NrmMzObdOtevrene and "
                              "(SELECT FAZE_CISSK = ")
               + pz + QLatin1Char(' ') + navic + QStringLiteral(" from TCISSK where KOD_CISSK = KOD_CISSK_CISDM )");
    }
    if (klic == QLatin1String("KOD_CISSK"))
        return QStringLiteral("OD_NRM_MZOBD_CISSK <= NrmMzObdOtevrene and DO_NRM_MZOBD_CISSK >= NrmMzObdOtevrene and "
                              "FAZE_CISSK = ")
               + pz;
    return {};
}

// Validity is judged by the text found: a value passes when the code list has a non-empty text for
// it under the class, the extra condition and the accounting period of the query. An item with an
// empty text is therefore refused.
bool JePlatnaHodnota(const TField* field, const TWbField* wb, const QString& hodnota, const QString& trida)
{
    return !wb->CiselnikObj->DejText(hodnota, trida, PodminkaCiselniku(field, wb), CisloUcObdobi(QueryFieldu(field)))
                .isEmpty();
}

// A bank routing code typed into a SWIFT field becomes the bank's SWIFT code.
bool ZkusSmerovyKod(TField* field, const TWbField* wb, const QString& hodnota, const QString& trida)
{
    // Only a value of exactly four characters is tried, and only in columns whose names start with
    // one of the two prefixes. The SWIFT code found must itself pass the code-list check before it
    // is written; in all other cases the field stays untouched and the caller goes on to the
    // picker.
    const QString jmeno = field->FieldName();
    if (hodnota.size() != 4 || !(jmeno.startsWith(QLatin1String("SWIFT_BANUC")) || jmeno.startsWith(QLatin1String("SWIFT_BANOB"))))
        return false;
    TKWQuery* query = QueryFieldu(field);
    TKSQLConnection* session = query ? KConnection(query) : nullptr;
    if (!session)
        return false;
    const QString swift = session->DejSQLStr(QStringLiteral("SET :Result = (SELECT SWIFT_BANKY from TBANKY where SMER_KOD_BANKY = :<Kod)"),
                                             QString(), {SQLArgText(QStringLiteral("Kod"), hodnota)});
    if (swift.isEmpty() || !JePlatnaHodnota(field, wb, swift, trida))
        return false;
    field->SetAsString(swift);
    return true;
}

// Focus moves before the throw, so the user is already at the field when the error is shown.
// Callers rely on this not returning: KontrolujHodnotu goes straight on to call the picker after
// the test that it exists.
[[noreturn]] void NeplatnaHodnota(TField* field, const QString& text)
{
    field->FocusControl();
    throw ELumraValidValue(text, field);
}

QString UvodFieldu(const TWbField* wb)
{
    return QStringLiteral("Field \"") + wb->Nazev + QStringLiteral("\"\r\n");
}

// Brings the symbol to exactly four characters: "558" becomes "0558" and "12345" is cut to "1234".
// Null and empty values are not padded to zeros, and a symbol already right is not written again,
// which spares a needless change.
void DoplnKonstantniSymbol(TField* field)
{
    if (field->FieldName().compare(QStringLiteral("KONS_PARDO"), Qt::CaseInsensitive) != 0 || field->IsNull())
        return;
    const QString text = field->AsString();
    if (text.isEmpty())
        return;
    const QString novy = text.size() > 4 ? text.left(4) : text.rightJustified(4, QLatin1Char('0'));
    if (novy != text)
        field->SetAsString(novy);
}

// The statement has to call its parameter Hodnota, the name under which the value is passed.
// Without a session the answer is empty, the same as when nothing is found.
QString DejTextSql(const TField* field, const QString& prikaz, const QString& hodnota)
{
    TKWQuery* query = QueryFieldu(field);
    TKSQLConnection* session = query ? KConnection(query) : nullptr;
    return session ? session->DejSQLStr(prikaz, QString(), {SQLArgText(QStringLiteral("Hodnota"), hodnota)}) : QString();
}

// The display text of a text field of this unit by its display kind
// (code-list text, storage name, stage name); the text stays as it is for
// other kinds.
void ZobrazRetezec(const TField* field, QString& text)
{
    const TWbField* wb = ZaznamFieldu(field);
    if (!wb)
        return;
    // Most text columns show their text as it is: their value is not read
    // a second time for every cell.
    const bool trida = JeSloupecTridy(field->FieldName());
    // Kind 7 asks the code list even when it reports no items; for other kinds an empty list does
    // not count. A list that counts takes precedence over kinds 6, 11 and 3 below.
    const bool ciselnik = (wb->CiselnikObj && wb->CiselnikObj->Pocet() > 0) || (wb->Zobrazeni == 7 && wb->CiselnikObj);
    if (!trida && !ciselnik && wb->Zobrazeni != 6 && wb->Zobrazeni != 11 && wb->Zobrazeni != 3)
        return;
    if (field->IsNull())
        return;
    const QString hodnota = field->AsString();
    // An object's class shows as the class's name, not its code.
    if (trida) {
        const TKWQuery* query = QueryFieldu(field);
        const TKDatoveTridy* tridy = query && query->Uzivatel ? query->Uzivatel->DatoveTridy() : nullptr;
        // An unknown class, or a query without a user, leaves the code itself as the text.
        if (const TKDatovaTrida* trida = tridy ? tridy->DejTriduPodleKodu(hodnota, false) : nullptr)
            text = trida->Nazev();
        return;
    }
    if (ciselnik) {
        text = wb->CiselnikObj->DejHodnotuKlice(hodnota).toString();
    } else if (wb->Zobrazeni == 6) {
        const TKWQuery* query = QueryFieldu(field);
        if (const TKDatoveTridy* tridy = query && query->Uzivatel ? query->Uzivatel->DatoveTridy() : nullptr)
            text = tridy->DejKodOtce(hodnota);
    } else if (wb->Zobrazeni == 11) {
        // KOD_WZOBJ_WBLOK is looked up in TWZOBJ, any other column of this kind in TWZOSE. An
        // empty answer, from an unknown code or for want of a session, shows as the automatic
        // wording; null values have already returned above and do not get it.
        const bool blok = field->FieldName().compare(QStringLiteral("KOD_WZOBJ_WBLOK"), Qt::CaseInsensitive) == 0;
        text = DejTextSql(field,
                          blok ? QStringLiteral("SET :Result = (SELECT NAZEV_WZOBJ from TWZOBJ where KOD_WZOBJ = :<Hodnota)")
                               : QStringLiteral("SET :Result = (SELECT NAZEV_WZOSE from TWZOSE where KOD_WZOSE = :<Hodnota)"),
                          hodnota);
        if (text.isEmpty())
            text = blok ? QStringLiteral("Automaticky") : QStringLiteral("Automaticky (běžná tabulka)");
    } else if (wb->Zobrazeni == 3) {
        // A failed lookup is reported and the cell shows the raw ID, so that one bad value does
        // not stop the display of the others.
        try {
            text = DejTextSql(field, QStringLiteral("SET :RESULT = (SELECT NAME_STAGE from TSTAGE where ID_STAGE = :<Hodnota)"),
                              hodnota);
        } catch (std::exception& e) {
            ZpracujVyjimku(e, const_cast<TField*>(field), QStringLiteral("GetText"));
            text = hodnota;
        }
    }
}

} // namespace

IKLumraField::~IKLumraField() = default;

namespace {

// Whether the field's own class is one of the dictionary's. Asked for every
// field of every record written: the cast across to the interface walks the
// class tree, so its answer is kept per class, found by the address of the
// class's type information (no hash of its name; a class seen under two
// addresses is only kept twice).
bool JeLumraField(const TField* field)
{
    // One table per thread needs no locking, at the price of each thread asking once for each
    // class.
    thread_local std::unordered_map<const std::type_info*, bool> tridy;
    // Gives the class of the object itself, not TField, which is what the cache must be keyed by.
    // The pointer must not be null; DejWbField has tested it.
    const std::type_info* trida = &typeid(*field);
    const auto znama = tridy.find(trida);
    if (znama != tridy.end())
        return znama->second;
    return tridy.emplace(trida, dynamic_cast<const IKLumraField*>(field) != nullptr).first->second;
}

} // namespace

TWbField* DejWbField(const TField* field)
{
    if (!field || !JeLumraField(field))
        return nullptr;
    return ZaznamFieldu(field);
}

// Replaces the picker for all fields at once. Passing an empty function removes it, after which a
// value not found in its list is refused outright instead of offering a choice.
void NastavVyberCiselniku(TKVyberCiselniku vyber)
{
    VyberCiselniku() = std::move(vyber);
}

void InitLumraField(TField* field)
{
    try {
        // Cleared before anything can return or fail, so a field that is typed again, renamed or
        // moved to another query never keeps the entry of its former link.
        field->SetTag(0);
        // A field is first typed and only then named: no entry or rule is
        // for a field without its name.
        if (field->FieldName().isEmpty())
            return;
        TKWQuery* query = QueryFieldu(field);
        if (!query || !query->PripojitFieldy())
            return;
        if (TWbField* wb = query->Slovnik ? query->Slovnik->DejField(field->FieldName()) : nullptr)
            PouzijSlovnik(field, wb, query);
        PouzijPevnaPravidla(field, query);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, field, QStringLiteral("unita KWQuery, InitLumraField"));
    }
}

// Begins with the expression the field already has, so a dictionary default that does not fit the
// type writes the old one back. What is understood depends on the type: text needs quotes or a
// keyword, numbers must be whole, and a boolean takes anything but NULL. Types not listed are left
// alone.
void NastavDefaultFieldu(TField* field, const TKGlobInfo* globInfo)
{
    const TWbField* wb = DejWbField(field);
    if (!wb || wb->DefaultValue.isEmpty())
        return;
    const QString text = wb->DefaultValue;
    const QString upper = text.toUpper();
    QString vysledek = field->DefaultExpression();
    switch (field->DataType()) {
    case TFieldType::ftString:
    case TFieldType::ftFixedChar:
    case TFieldType::ftWideString:
        if (const QString novy = DefaultTextu(text, globInfo); !novy.isNull())
            vysledek = novy;
        break;
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
        if (JeCeleCislo(text))
            vysledek = text;
        break;
    case TFieldType::ftBoolean:
        if (upper != QLatin1String("NULL"))
            vysledek = text;
        break;
    case TFieldType::ftDate:
    case TFieldType::ftDateTime: vysledek = DefaultData(field, text); break;
    // Only the two keywords are known here; unlike the smaller number types, a large integer does
    // not take a plain number such as "12" from the dictionary.
    case TFieldType::ftLargeint:
        if (globInfo && upper == QLatin1String("IDNONAMEORGAN"))
            vysledek = globInfo->IdNoNameOrgan;
        else if (globInfo && upper == QLatin1String("IDNONAMEOSOBA"))
            vysledek = globInfo->IdNoNameOsoba;
        break;
    default: return;
    }
    field->SetDefaultExpression(vysledek);
}

// Works by exclusion: virtual fields, missing defaults, generated IDs and two object columns are
// ruled out first. Whatever remains counts as a server default, even a plain literal, except in
// large integers, where only the listed ID keywords and GLINF_GET calls do.
bool JeServerovyDefault(const TField* field)
{
    const TWbField* wb = DejWbField(field);
    if (!wb || wb->JeVirtualni())
        return false;
    // Asked for every field of every new record: the blanks go without a
    // regular expression, which would be compiled again at each call.
    QString text = wb->DefaultValue.toUpper();
    // The stripped text serves only for the comparisons below, so losing blanks inside a quoted
    // literal does no harm. It lets " dej_cis_id ( ) " match "DEJ_CIS_ID()".
    text.removeIf([](QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); });
    if (text.isEmpty() || text == QLatin1String("NULL") || text == QLatin1String("DEJ_CIS_ID()")
        || text.endsWith(QLatin1String(".NEXTVAL")))
        return false;
    const QString jmeno = field->FieldName();
    if (jmeno == QLatin1String("DAT_CREATE_OBJCT") || jmeno == QLatin1String("IDI_UCOBD_OBJCT"))
        return false;
    if (field->DataType() != TFieldType::ftLargeint)
        return true;
    static const QStringList idcka = {QStringLiteral("IDUSERLUMRA"), QStringLiteral("IDUSERORGAN"),
                                      QStringLiteral("IDDFLTGROUP"), QStringLiteral("IDNONAMEORGAN"),
                                      QStringLiteral("IDNONAMEOSOBA")};
    return idcka.contains(text) || text.startsWith(QLatin1String("GLINF_GET"));
}

void KontrolujHodnotu(TField* field)
{
    const QString trida = CiselnikovaTrida(field);
    // Comes before the value is read below, so it is the completed symbol that gets checked.
    DoplnKonstantniSymbol(field);
    const TWbField* wb = DejWbField(field);
    if (!wb)
        return;
    QString hodnota = field->AsString();
    // An account whose text starts with three blanks counts as not filled in, though the field is
    // not null. If the field is optional, such a value still goes on to the code-list check.
    const bool prazdny = field->IsNull() || (JeTyp(wb, QLatin1String("_UCET")) && hodnota.startsWith(QLatin1String("   ")));
    if (prazdny && wb->GetPovinny())
        NeplatnaHodnota(field, UvodFieldu(wb) + QStringLiteral("Je prázdný, musí být vyplněn"));
    // The test for required fields stands above this one, so a direct call applies it to fields
    // with a small list or none as well. Change comes here only for fields with a large list.
    if (field->IsNull() || !wb->CiselnikObj || wb->CiselnikObj->Maly)
        return;
    if (JePlatnaHodnota(field, wb, hodnota, trida) || ZkusSmerovyKod(field, wb, hodnota, trida))
        return;
    if (!VyberCiselniku())
        NeplatnaHodnota(field, UvodFieldu(wb) + QStringLiteral("Neznám proměnnou pro zobrazovač číselníku"));
    // The picker returns nothing; its choice is whatever it leaves in the field, so the value is
    // read and checked again. A field it leaves null is accepted if optional, while a required one
    // goes on to the check with its empty text.
    VyberCiselniku()(field);
    if (field->IsNull() && !wb->GetPovinny())
        return;
    hodnota = field->AsString();
    if (!JePlatnaHodnota(field, wb, hodnota, trida))
        NeplatnaHodnota(field, UvodFieldu(wb) + QStringLiteral("Hodnota \"") + hodnota + QStringLiteral("\" je neplatná"));
}

// The check runs before the base class hears of the change, so a refused value throws before
// TBase::Change is reached. A value written during the check comes back in here, skips the check
// because of FKontroluje, and still reaches the base.
template <class TBase>
void TKKontrolovanyField<TBase>::Change()
{
    const TWbField* wb = DejWbField(this);
    if (wb && wb->CiselnikObj && !wb->CiselnikObj->Maly && !FKontroluje) {
        FKontroluje = true;
        try {
            KontrolujHodnotu(this);
        } catch (...) {
            // Without this reset, one refused value would switch off the checks of this field for
            // good.
            FKontroluje = false;
            throw;
        }
        FKontroluje = false;
    }
    TBase::Change();
}

// The template bodies are visible only in this unit, so each base used by a class in the header
// must be instantiated here. Deriving a field from a further base without adding its line ends in
// a link error; the same holds for the two groups below.
template class TKKontrolovanyField<TStringField>;
template class TKKontrolovanyField<TSmallintField>;
template class TKKontrolovanyField<TIntegerField>;
template class TKKontrolovanyField<TLargeintField>;
template class TKKontrolovanyField<TWideStringField>;

// Display texts by the dictionary's display kind.

template <class TBase>
void TKTextovyField<TBase>::GetText(QString& text, bool displayText) const
{
    // The base text comes first and stays for editing, so the user edits the stored code; only the
    // display text is exchanged.
    TKKontrolovanyField<TBase>::GetText(text, displayText);
    if (displayText)
        ZobrazRetezec(this, text);
}

template class TKTextovyField<TStringField>;
template class TKTextovyField<TWideStringField>;

template <class TBase>
QString TKDatumovyField<TBase>::TextOf(const QDateTime& value, bool displayText) const
{
    // Editing still gets the real date, and 31.12.2032 with a time other than midnight shows as an
    // ordinary value.
    if (displayText && value.date() == OtevrenyKonec && value.time() == QTime(0, 0))
        return QStringLiteral("***");
    return TKLumraField<TBase>::TextOf(value, displayText);
}

template class TKDatumovyField<TDateField>;
template class TKDatumovyField<TDateTimeField>;

TKStringField::TKStringField(TComponent* owner) : TKTextovyField(owner) {}
TKWideStringField::TKWideStringField(TComponent* owner) : TKTextovyField(owner) {}

TKSmallIntField::TKSmallIntField(TComponent* owner) : TKKontrolovanyField(owner) {}

// Kinds 7 and 8 name the (part) accounting period, kind 5 the VAT kind.
void TKSmallIntField::GetText(QString& text, bool displayText) const
{
    TKKontrolovanyField::GetText(text, displayText);
    const TWbField* wb = DejWbField(this);
    const TKWQuery* query = QueryFieldu(this);
    const TKSeznamObdobi* obdobi = query && query->GlobInfo ? query->GlobInfo->SeznamObdobi() : nullptr;
    // Without a query, its global info or the list of periods, the number stays as the base class
    // wrote it.
    if (!displayText || !wb || !obdobi)
        return;
    if (wb->Zobrazeni == 5) {
        if (IsNull()) {
            text.clear();
            return;
        }
        const QString nazev = obdobi->DejNazevDruhuDph(AsInteger());
        text = nazev.isEmpty() ? QStringLiteral("?? ") + AsString() + QStringLiteral(" ??") : nazev;
    } else if (wb->Zobrazeni == 7 && !IsNull()) {
        if (const TKDilciUcObdobi* dilci = obdobi->DejDilciObdobiIdi(AsInteger()))
            text = TKDilciUcObdobi::GetNazev(dilci);
    } else if (wb->Zobrazeni == 8 && !IsNull()) {
        if (const TKUcetniObdobi* ucetni = obdobi->DejUcetniObdobiIdi(AsInteger()))
            text = TKUcetniObdobi::DejNazev(ucetni);
    }
}

TKIntegerField::TKIntegerField(TComponent* owner) : TKKontrolovanyField(owner) {}

// Kind 4 is a duration in seconds shown in working days of 8 hours, hours
// and minutes; kind 10 a period YYYYMM.
void TKIntegerField::GetText(QString& text, bool displayText) const
{
    TKKontrolovanyField::GetText(text, displayText);
    const TWbField* wb = DejWbField(this);
    if (!displayText || !wb || IsNull())
        return;
    if (wb->Zobrazeni == 10) {
        text = DejTextObdobi(AsInteger());
    } else if (wb->Zobrazeni == 4) {
        // Dividing by 60.0 keeps the fraction for rounding to whole minutes: 90 seconds are 1.5
        // and become 2 minutes, while 29 seconds round to 0. A duration of "0" shows as an empty
        // cell.
        const QString trvani = FormatujTrvani(int(qRound64(AsInteger() / 60.0)), 8);
        text = trvani == QLatin1String("0") ? QString() : trvani;
    }
}

TKLargeIntField::TKLargeIntField(TComponent* owner) : TKKontrolovanyField(owner) {}

void TKLargeIntField::GetText(QString& text, bool displayText) const
{
    TKKontrolovanyField::GetText(text, displayText);
    const TWbField* wb = DejWbField(this);
    TKWQuery* query = QueryFieldu(this);
    TKSQLConnection* session = query ? KConnection(query) : nullptr;
    if (!displayText || !wb || IsNull() || !session)
        return;
    const QString id = AsString();
    const QString jmeno = FieldName();
    // The order of the branches sets the precedence: the three user columns show a name even if
    // their entry asks for kind 1 or 2, but kind 3 goes before them when global info is at hand.
    if (wb->Zobrazeni == 3 && query->GlobInfo) {
        text = query->GlobInfo->SeznamEtap().DejNazevEtapy(id);
    } else if (jmeno == QLatin1String("ID_REFET_OBJCT") || jmeno == QLatin1String("ID_AUTOR_OBJCT")
               || jmeno == QLatin1String("ID_OWNUSR_OBJCT")) {
        // The users are loaded once; an ID they do not know is asked.
        const TKSeznamUziv* uzivatele = query->GlobInfo ? query->GlobInfo->SeznamUziv() : nullptr;
        text = uzivatele ? uzivatele->DejNazev(id) : QString();
        if (text.isEmpty())
            text = query->NazevObjektu(id);
    } else if (wb->Zobrazeni == 2) {
        text = session->DejCisloObjektu(id);
    } else if (wb->Zobrazeni == 1) {
        text = query->NazevObjektu(id);
    }
}

TKWordField::TKWordField(TComponent* owner) : TKLumraField(owner) {}
TKBooleanField::TKBooleanField(TComponent* owner) : TKLumraField(owner) {}
TKFloatField::TKFloatField(TComponent* owner) : TKLumraField(owner) {}
TKCurrencyField::TKCurrencyField(TComponent* owner) : TKLumraField(owner) {}

TKBCDField::TKBCDField(TComponent* owner) : TKLumraField(owner) {}

void TKBCDField::SetFieldType(TFieldType type)
{
    // Calls the platform class directly, passing over TKLumraField, which would link the field at
    // once. The formats made from the size must be set before InitLumraField, or they would
    // overwrite those of the dictionary. With Size() 4 the edit format is "0.0000"; with 0 both
    // formats stay as they are.
    TBCDField::SetFieldType(type);
    // Edited with all its decimals; shown as the platform shows an amount,
    // the thousands apart and at least two decimals (1 876,90, not 1876,9000).
    if (Size() > 0)
        NastavFormaty(this, QString(), QStringLiteral("0.") + QString(Size(), QLatin1Char('0')));
    InitLumraField(this);
}

TKDateField::TKDateField(TComponent* owner) : TKDatumovyField(owner) {}

TKTimeField::TKTimeField(TComponent* owner) : TKLumraField(owner) {}

TKDateTimeField::TKDateTimeField(TComponent* owner) : TKDatumovyField(owner) {}

void TKDateTimeField::SetFieldType(TFieldType type)
{
    // The base call links the field, so the entry can be read only after it. For a column the
    // dictionary types as a date, the short date format then replaces any display format set while
    // linking.
    TKDatumovyField::SetFieldType(type);
    const TWbField* wb = DejWbField(this);
    if (wb && DbTypNaFieldType(wb->TypSloupce) == TFieldType::ftDate)
        SetDisplayFormat(FormatSettings().ShortDateFormat);
}


TKBytesField::TKBytesField(TComponent* owner) : TKLumraField(owner) {}
TKVarBytesField::TKVarBytesField(TComponent* owner) : TKLumraField(owner) {}
TKAutoIncField::TKAutoIncField(TComponent* owner) : TKLumraField(owner) {}
TKBlobField::TKBlobField(TComponent* owner) : TKLumraField(owner) {}
TKMemoField::TKMemoField(TComponent* owner) : TKLumraField(owner) {}
TKWideMemoField::TKWideMemoField(TComponent* owner) : TKLumraField(owner) {}
TKGraphicField::TKGraphicField(TComponent* owner) : TKLumraField(owner) {}
TKGuidField::TKGuidField(TComponent* owner) : TKLumraField(owner) {}
TKTimeStampField::TKTimeStampField(TComponent* owner) : TKLumraField(owner) {}
TKFMTBcdField::TKFMTBcdField(TComponent* owner) : TKLumraField(owner) {}

namespace {

// The address of a constructor cannot be taken, so each class gets a plain function of one common
// signature that can stand in the table below.
template <class T>
TField* Vyrob(TComponent* owner)
{
    return new T(owner);
}

} // namespace

// Hands out a maker, not a field: nothing is created until the caller runs it with an owner.
// Callers must test for null before that, and a new field class takes effect only once its type is
// listed here.
TFieldClass DejKFieldClass(TFieldType type)
{
    switch (type) {
    case TFieldType::ftString:
    case TFieldType::ftFixedChar: return &Vyrob<TKStringField>;
    case TFieldType::ftWideString: return &Vyrob<TKWideStringField>;
    case TFieldType::ftGuid: return &Vyrob<TKGuidField>;
    case TFieldType::ftSmallint: return &Vyrob<TKSmallIntField>;
    case TFieldType::ftInteger: return &Vyrob<TKIntegerField>;
    case TFieldType::ftWord: return &Vyrob<TKWordField>;
    case TFieldType::ftAutoInc: return &Vyrob<TKAutoIncField>;
    case TFieldType::ftLargeint: return &Vyrob<TKLargeIntField>;
    case TFieldType::ftFloat: return &Vyrob<TKFloatField>;
    case TFieldType::ftCurrency: return &Vyrob<TKCurrencyField>;
    case TFieldType::ftBCD: return &Vyrob<TKBCDField>;
    case TFieldType::ftFMTBcd: return &Vyrob<TKFMTBcdField>;
    case TFieldType::ftBoolean: return &Vyrob<TKBooleanField>;
    case TFieldType::ftDate: return &Vyrob<TKDateField>;
    case TFieldType::ftTime: return &Vyrob<TKTimeField>;
    case TFieldType::ftDateTime: return &Vyrob<TKDateTimeField>;
    case TFieldType::ftTimeStamp: return &Vyrob<TKTimeStampField>;
    case TFieldType::ftBytes: return &Vyrob<TKBytesField>;
    case TFieldType::ftVarBytes: return &Vyrob<TKVarBytesField>;
    case TFieldType::ftBlob: return &Vyrob<TKBlobField>;
    case TFieldType::ftMemo:
    case TFieldType::ftFmtMemo: return &Vyrob<TKMemoField>;
    case TFieldType::ftWideMemo: return &Vyrob<TKWideMemoField>;
    case TFieldType::ftGraphic: return &Vyrob<TKGraphicField>;
    default: return nullptr;
    }
}

QString TextPole(const TField* pole)
{
    return pole && !pole->IsNull() ? pole->AsString() : QString();
}

// A missing field, a null value and a true zero all come out alike, so a caller that has to tell
// them apart must test the field itself.
Currency CastkaPole(const TField* pole)
{
    return pole && !pole->IsNull() ? pole->AsCurrency() : Currency();
}

// Columns the dataset does not have are skipped silently, so one list of names can serve several
// queries. The fields must already exist when this is called; only their display format changes,
// not the one for editing.
void ZobrazJakoCastky(TDataSet& data, std::initializer_list<const char*> pole)
{
    for (const char* jmeno : pole)
        if (TField* field = data.FindField(QLatin1String(jmeno)))
            field->SetDisplayFormat(QStringLiteral(",0.00"));
}

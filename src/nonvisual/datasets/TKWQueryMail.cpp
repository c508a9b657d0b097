/*
 * Serves e-mail rows on top of the communication rules, keeping beside each row its addressees,
 * what the user may do with it, its sender relation and its sending window. A change of row loads
 * these through NaplnPrivateProperty; during a post that load is put off until the save has ended.
 * The dependent step of the post writes back the sender, the window and the addressees, comparing
 * sender and window with the values last stored. A message stored into an existing row takes a
 * shorter way: EditZpravy, then PostZpravy with one procedure call. The addressees and properties
 * can also arrive with another read, and until then they are marked as awaited.
 */
#include "nonvisual/datasets/TKWQueryMail.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/mail/TKMimeMess.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKSezUzivAdres.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/DateUtils.h"
#include "platform/Exception.h"
#include "platform/data/DB.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <algorithm>
#include <utility>
#include <vector>

const TKWQueTridaClass TKWQueryMail::Trida_ = {
    "TKWQueryMail", &TKWQueryMail::KodObsluhovaneTridy,
    [](TComponent* owner) -> TKWQueryTrida* { return new TKWQueryMail(owner); }};

namespace {

const TRegistraceTridyDotazu RegistraceMailu(&TKWQueryMail::Trida_);

// The relation from a draft (A side) to its sender (B side).
constexpr int TypVazbyOdesilatele = 173;
constexpr int TypVazbySchranky = 4;
// The STAV_EMAIL value of a draft; DoBeforePost treats a null state the same way.
constexpr int StavKoncept = 100;
// The support question's template mail keeps its placeholder subject.
constexpr qint64 IdSablonyDotazu = 355467;
const char* const PredmetDotazu = "Lumra-dotaz : ... vystizna charakteristika pripominky ...";

TKSQLArg SQLArgOknaOdeslani(const QString& name, TDateTime value)
{
    // A bound of 0 is stored as null, an open end of the window.
    return {name, value == 0 ? QVariant() : QVariant(ToQDateTime(value)), KT_TIMESTAMP};
}

// The row's fields writable for the system's own writes while it lives:
// read-only is the user's limit, not the defaults'.
class TOdemcenaPole {
public:
    explicit TOdemcenaPole(TDataSet& dataSet)
    {
        for (int i = 0; i < dataSet.FieldCount(); ++i) {
            TField* pole = dataSet.Fields()[i];
            // Each field's own lock is remembered, since some fields are read-only and others are
            // not. The pointers are kept until the destructor, so the dataset must not rebuild its
            // fields while this object lives.
            FZamky.emplace_back(pole, pole->ReadOnly());
            pole->SetReadOnly(false);
        }
    }
    ~TOdemcenaPole()
    {
        // Done in the destructor, so the locks return on an exception or an early exit as well.
        for (const auto& [pole, zamceno] : FZamky)
            pole->SetReadOnly(zamceno);
    }
    // A copy would put the same locks back a second time, at a moment nobody chose.
    TOdemcenaPole(const TOdemcenaPole&) = delete;
    TOdemcenaPole& operator=(const TOdemcenaPole&) = delete;

private:
    std::vector<std::pair<TField*, bool>> FZamky;
};

// A value the system writes into a field the user may not change.
template <class F>
void ZapisSystemu(TField* pole, F zapis)
{
    // The earlier state is put back rather than a fixed one, so a field the user may edit stays
    // editable. The field must not be null; callers test that first.
    const bool zamceno = pole->ReadOnly();
    pole->SetReadOnly(false);
    zapis(pole);
    pole->SetReadOnly(zamceno);
}

TDateTime CasOkna(const QString& text)
{
    // Empty or unreadable text gives 0, the same value as a window without that bound.
    const QDateTime cas = QDateTime::fromString(text, Qt::ISODate);
    return cas.isValid() ? FromQDateTime(cas) : 0;
}

} // namespace

TKWQueryMail::TKWQueryMail(TComponent* owner) : TKWQueryKomunikace(owner)
{
    ZakladniKodTridy = KodObsluhovaneTridy();
}

TKWQueryMail::~TKWQueryMail() = default;

QString TKWQueryMail::IdText()
{
    // Callers take an empty ID as "no mail yet" and skip their queries.
    return FldIdObjct && !FldIdObjct->IsNull() ? FldIdObjct->AsString() : QString();
}

void TKWQueryMail::PripojFieldy(bool init)
{
    TKWQueryKomunikace::PripojFieldy(init);
    if (!init) {
        // The fields belong to the row set being let go, so no pointer to them may stay behind.
        FldRfcId = FldZdroj = FldKoncept = FldAdrOdes = FldTyp = FldPriorita = FldAltText = FldFlags = nullptr;
        return;
    }
    // These columns are looked up without being required: a select that lacks one leaves its
    // pointer null, and the accessors below then answer with a default or do nothing.
    FldRfcId = FindField(QStringLiteral("RFC_ID_MSG_EMAIL"));
    FldZdroj = FindField(QStringLiteral("SOURCE_EMAIL"));
    FldKoncept = FindField(QStringLiteral("DRAFT_EMAIL"));
    FldAdrOdes = FindField(QStringLiteral("ADR_ODES_EMAIL"));
    FldTyp = FindField(QStringLiteral("TYP_EMAIL"));
    FldPriorita = FindField(QStringLiteral("PRIORITA_EMAIL"));
    FldAltText = FindField(QStringLiteral("ALT_TEXT_EMAIL"));
    FldFlags = FindField(QStringLiteral("FLAGS_EMAIL"));
}

void TKWQueryMail::RefrAktObj()
{
    TKWQueryKomunikace::RefrAktObj();
    // FVlastnostiPlati is set while a message is stored into its own row. The properties loaded
    // before still hold then, and reading them again would only cost a call.
    if (ComponentState().testFlag(csDestroying) || FVlastnostiPlati)
        return;
    // Inside Post the request is only noted, so however many refreshes the save causes, one load
    // follows.
    if (FNacteniOdlozeno)
        FNacteniCeka = true;
    else
        NaplnPrivateProperty();
}

void TKWQueryMail::Post()
{
    FNacteniOdlozeno = true;
    // A request left from an earlier post must not start a load after this one.
    FNacteniCeka = false;
    try {
        TKWQueryKomunikace::Post();
    } catch (...) {
        FNacteniOdlozeno = false;
        // A rolled-back write of the sender relation is written again.
        FIdBOdesilatele.clear();
        // A post that fails once the row is saved still shows the saved
        // mail's properties; the post's own error is the one reported.
        if (std::exchange(FNacteniCeka, false))
            try {
                NaplnPrivateProperty();
            } catch (...) {
            }
        // Rethrows the post's own exception, since the inner handler has swallowed whatever the
        // reload raised.
        throw;
    }
    // Lowered before the load below, so that a refresh from now on loads at once.
    FNacteniOdlozeno = false;
    if (std::exchange(FNacteniCeka, false)) {
        // The addressees were saved with the row, so the reload may keep the list in memory and
        // read only the properties. The guard drops the permission even when the load fails.
        FDrzetAdresaty = true;
        const auto konec = qScopeGuard([this] { FDrzetAdresaty = false; });
        NaplnPrivateProperty();
    }
}

// A message stored into its row changes only the system's own columns:
// the edit takes neither the record lock nor a fresh read of the row (the
// write below changes the flags by their bits on the server, so nothing
// another session wrote meanwhile is lost).
void TKWQueryMail::EditZpravy()
{
    // Keeps RefrAktObj from loading the properties again while the edit opens.
    const QScopedValueRollback plati(FVlastnostiPlati, true);
    const TSQLQuovaDSOptions volby = Options();
    SetOptions(volby & ~TSQLQuovaDSOptions(dsoLockedEdit | dsoRefreshedEdit));
    // The options belong to the whole dataset, so they return to their old state even when Edit
    // raises; later edits by the user lock and refresh as before.
    const auto zpet = qScopeGuard([this, volby] { SetOptions(volby); });
    Edit();
}

// The message's columns in one call instead of the post's lock, own
// transaction, one UPDATE a table and the row read again.
void TKWQueryMail::PostZpravy(qint32 maskaFlags)
{
    // Expects the edit opened by EditZpravy with the new values already in the fields. They are
    // passed as arguments and the row itself is not posted.
    UlozSloupceZpravy(QStringLiteral("CALL Email_Uloz_Zpravu(:<IdEmail, :<Telo, :<Forma, :<Jazyk, :<Velikost, "
                               ":<Alternativa, :<Strukt, :<Maska, :<Flags)"),
        {SQLArgId(QStringLiteral("IdEmail"), IdText()),
            SQLArgPole(QStringLiteral("Telo"), FindField(QStringLiteral("TEXT_OBJCT"))),
            SQLArgText(QStringLiteral("Forma"), FieldByName(QStringLiteral("TEXT_FORM_OBJCT"))->AsString()),
            SQLArgPole(QStringLiteral("Jazyk"), FindField(QStringLiteral("LANG_LANGS_OBJCT"))),
            SQLArgInt(QStringLiteral("Velikost"), DejVelikostZaznamu()),
            SQLArgPole(QStringLiteral("Alternativa"), FindField(QStringLiteral("PLAIN_TXT_EMAIL"))),
            SQLArgPole(QStringLiteral("Strukt"), FindField(QStringLiteral("STRUKT_EMAIL"))),
            SQLArgInt(QStringLiteral("Maska"), maskaFlags), SQLArgInt(QStringLiteral("Flags"), DejFlags())});
}

TKSQLArg TKWQueryMail::SQLArgPole(const QString& name, const TField* pole)
{
    // A missing or null field is sent as null, which keeps it apart from an empty text.
    return pole && !pole->IsNull() ? SQLArgText(name, pole->AsString()) : TKSQLArg{name, QVariant(), KT_STRING};
}

void TKWQueryMail::UlozSloupceZpravy(const QString& volani, const TKSQLArgs& args)
{
    const QScopedValueRollback plati(FVlastnostiPlati, true);
    // The call comes before the edit is left, because a failure here raises and leaves the edit
    // open with its values.
    KConnection(this)->ProvedSQL(volani, args);
    // Leaving the edit reads the row again; no copy kept from before the
    // call may stand in for it.
    ForgetKeptRecords();
    // Drops the local changes, which the database holds by now.
    Cancel();
}

void TKWQueryMail::DoAfterClose()
{
    // The list is emptied while a hold on its watchers may still be in force, and the hold is let
    // go afterwards.
    FAdresati.Clear();
    PustAdresaty();
    ZapomenHledanouAdresu();
    TKWQueryKomunikace::DoAfterClose();
}

QString TKWQueryMail::DejAdrOdes()
{
    return FldAdrOdes ? FldAdrOdes->AsString() : QString();
}

void TKWQueryMail::SetAdrOdes(const QString& adresa)
{
    if (FldAdrOdes)
        ZapisSystemu(FldAdrOdes, [&](TField* pole) { pole->SetAsString(adresa); });
}

bool TKWQueryMail::JeKoncept()
{
    // A new row is a draft until the server's default says so.
    return !FldKoncept || FldKoncept->IsNull() || FldKoncept->AsBoolean();
}

QChar TKWQueryMail::DejZdroj() const
{
    const QString zdroj = FldZdroj ? FldZdroj->AsString() : QString();
    // A missing or empty source counts as K, a mail written here, so a new row follows the rules
    // for drafts and senders.
    return zdroj.isEmpty() ? QChar(u'K') : zdroj.at(0);
}

void TKWQueryMail::SetZdroj(QChar zdroj)
{
    if (!FldZdroj)
        return;
    ZapisSystemu(FldZdroj, [&](TField* pole) { pole->SetAsString(QString(zdroj)); });
    if (zdroj != u'F' && zdroj != u'I')
        return;
    if (TField* eladr = FindField(QStringLiteral("ID_ELADR_ODES_EMAIL")))
        ZapisSystemu(eladr, [](TField* pole) { pole->Clear(); });
    if (FldAdrOdes)
        ZapisSystemu(FldAdrOdes, [](TField* pole) { pole->Clear(); });
    // Texts without a stated character set fall back on a configured default. It is stored in the
    // flags, which works only while the row is being edited.
    if (zdroj == u'I' && GlobInfo) {
        const QString charset = GlobInfo->DejPromennouStr(QStringLiteral("OBKOEM"), QStringLiteral("UNKNOWN_TEXTS_CHARSET"));
        if (!charset.trimmed().isEmpty())
            SetDfltCharsetSynKey(charset.trimmed());
    }
}

int TKWQueryMail::DejTypEmailu()
{
    return FldTyp ? FldTyp->AsInteger() : 0;
}

void TKWQueryMail::SetTypEmailu(int typ)
{
    if (FldTyp)
        ZapisSystemu(FldTyp, [&](TField* pole) { pole->SetAsInteger(typ); });
}

void TKWQueryMail::SetAltText(bool value)
{
    if (FldAltText)
        ZapisSystemu(FldAltText, [&](TField* pole) { pole->SetAsBoolean(value); });
}

void TKWQueryMail::SetPriorita(QChar priorita)
{
    if (!FldPriorita)
        return;
    // Only 1-5 is a priority; anything else a sender writes is none.
    ZapisSystemu(FldPriorita, [&](TField* pole) {
        // '3' is stored as 3; '0', '7' or a letter leaves the field null.
        if (priorita >= u'1' && priorita <= u'5')
            pole->SetAsInteger(priorita.digitValue());
        else
            pole->Clear();
    });
}

qint32 TKWQueryMail::DejFlags()
{
    return FldFlags ? FldFlags->AsInteger() : 0;
}

bool TKWQueryMail::SetFlags(qint32 flags)
{
    if (FldFlags)
        ZapisSystemu(FldFlags, [&](TField* pole) { pole->SetAsInteger(flags); });
    // The flag is taken from the argument, so it is kept in step even when the select has no
    // FLAGS_EMAIL column.
    PriznakDZ = BitJeNastaven(flags, BitDatovaZprava);
    return PriznakDZ;
}

QChar TKWQueryMail::DejPocetAdresOdes()
{
    const TField* pole = FindField(QStringLiteral("POC_ADR_ODES_EMAIL"));
    const QString text = pole ? pole->AsString() : QString();
    // Without a stored value one sender address is assumed.
    return text.isEmpty() ? QChar(u'1') : text.at(0);
}

void TKWQueryMail::SetRfcId(const QString& id)
{
    if (!FldRfcId)
        return;
    // An edit already open is left to its owner to post; otherwise the method opens one for this
    // value and posts it at once.
    const bool editovat = !JeVEditaci(this);
    if (editovat)
        Edit();
    ZapisSystemu(FldRfcId, [&](TField* pole) { pole->SetAsString(id); });
    if (editovat)
        Post();
}

int TKWQueryMail::PocetPriloh()
{
    // A closed dataset has no row to count, so the answer is 0.
    const TField* pole = Active() ? FindField(QStringLiteral("STRUKT_EMAIL")) : nullptr;
    if (!pole)
        return 0;
    int pocet = 0;
    // One line describes one attachment and blank lines do not count: "a\n\nb\n" splits into four
    // pieces and gives 2.
    for (const QString& radek : pole->AsString().split(u'\n'))
        if (!radek.trimmed().isEmpty())
            ++pocet;
    return pocet;
}

int TKWQueryMail::DejPocetOdpovedi()
{
    const QString id = IdText();
    // An unsaved mail cannot have replies, so the server is not asked.
    if (id.isEmpty() || id == QLatin1String("0"))
        return 0;
    return KConnection(this)->DejSQLInt(QStringLiteral("SET :Result = Dej_pocet_odpovedi_email(:<IdEmail)"), 0,
                                {SQLArgId(QStringLiteral("IdEmail"), id)});
}

bool TKWQueryMail::JePodpisZpracovan()
{
    if (Active() && DejZdroj() == u'I' && BitJeNastaven(DejFlags(), BitPodepsany))
        return BitJeNastaven(DejFlags(), BitPodpisRozbalen);
    return true;
}

bool TKWQueryMail::MaPriznakDZ()
{
    return BitJeNastaven(DejFlags(), BitDatovaZprava);
}

QString TKWQueryMail::GetDfltCharsetSynKey()
{
    if (!Active())
        return QStringLiteral("00");
    // The key takes five bits of the flags, numbered from 1, hence the shift by one less. The
    // unsigned cast keeps a set top bit from spreading during the shift.
    const int klic = (static_cast<quint32>(DejFlags()) >> (BitCharsetPrvni - 1)) & 0x1f;
    // Padded to two digits: 7 makes "007" and gives "07", 12 makes "0012" and gives "12".
    return (QStringLiteral("00") + QString::number(klic)).right(2);
}

void TKWQueryMail::SetDfltCharsetSynKey(const QString& klic)
{
    // The key is part of the row's flags, so outside an edit the call does nothing.
    if (!Active() || !JeVEditaci(this))
        return;
    try {
        bool cislo = false;
        // Accepts either the number itself or the name of a character set.
        int hodnota = klic.trimmed().toInt(&cislo);
        if (!cislo) {
            // A character set name stands for its place in the code list.
            hodnota = KConnection(this)->DejSQLInt(
                QStringLiteral("SET :Result = (SELECT count(*) FROM TCISOB WHERE KOD_SMCIS_CISOB = 'EML_CHARSETS' AND "
                               "PORADI_CISOB < (SELECT min(PORADI_CISOB) FROM TCISOB WHERE KOD_SMCIS_CISOB = "
                               "'EML_CHARSETS' AND upper(KLIC_CISOB) = upper(:<Klic)))"),
                -1, {SQLArgText(QStringLiteral("Klic"), klic.trimmed())});
            // For an unknown name the inner minimum is null, the comparison matches nothing and
            // the count is 0, which would pass for a valid key. This second question tells the two
            // cases apart.
            if (!KConnection(this)->DejSQLBool(QStringLiteral("SET :Result = EXISTS(SELECT * FROM TCISOB WHERE KOD_SMCIS_CISOB = "
                                                      "'EML_CHARSETS' AND upper(KLIC_CISOB) = upper(:<Klic))"),
                                       false, {SQLArgText(QStringLiteral("Klic"), klic.trimmed())}))
                hodnota = -1;
        }
        // Five bits hold 0 to 31; a larger number would lose its upper part.
        if (hodnota < 0 || hodnota > 31)
            throw ExceptLumravia(QStringLiteral("\"%s\" není klíč znakové sady zásilky (0 až 31)."), {klic}, kve_Stredni,
                                 this, QStringLiteral("SetDfltCharsetSynKey"));
        qint32 flags = DejFlags();
        // Each bit is written, set or cleared, so nothing of the old key remains: 5 sets the first
        // and third bits and clears the other three.
        for (int i = 0; i < 5; ++i)
            flags = NastavBit(flags, BitCharsetPrvni + i, hodnota & (1 << i));
        SetFlags(flags);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("SetDfltCharsetSynKey"));
    }
}

QString TKWQueryMail::GetDfltCharsetSynap()
{
    if (!Active())
        return QString();
    try {
        const int klic = GetDfltCharsetSynKey().toInt();
        // Key 0 stands for no character set chosen and gives an empty name.
        if (klic == 0)
            return QString();
        // The offset counts from 0, as the count in SetDfltCharsetSynKey does, so key 3 picks the
        // fourth entry. The order by PORADI_CISOB has to stay the same in both.
        const QString text = KConnection(this)->DejSQLStr(
            QStringLiteral("SET :Result = (SELECT KLIC_CISOB FROM TCISOB WHERE KOD_SMCIS_CISOB = 'EML_CHARSETS' "
                           "ORDER BY PORADI_CISOB, KLIC_CISOB LIMIT 1 OFFSET :<Poradi)"),
            QString(), {SQLArgInt(QStringLiteral("Poradi"), klic)});
        // An entry may hold more than one name; the part before the first comma or space is used,
        // so "utf-8, utf8" gives "utf-8".
        return text.section(u',', 0, 0).section(u' ', 0, 0);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("GetDfltCharsetSynap"));
        return QString();
    }
}

QString TKWQueryMail::DejDatumOdeslani()
{
    const TField* ulozene = FindField(QStringLiteral("DAT_ODES_AS_STR_KOMUN"));
    // A date text stored with the row takes precedence, and the message source is not searched.
    if (ulozene && !ulozene->AsString().isEmpty())
        return ulozene->AsString();
    const TField* data = FindField(QStringLiteral("DATA_EMAIL"));
    const QByteArray surova = data ? data->AsString().toUtf8() : QByteArray();
    // The header "Date:" itself, unfolded; "Date-Received:" and the like
    // are other headers.
    QString datum;
    bool vDatu = false;
    for (const QByteArray& radekSurovy : surova.split('\n')) {
        // Lines may end in CR LF or LF alone; with the CR removed, the empty line after the
        // headers is recognized either way.
        const QString radek = QString::fromUtf8(radekSurovy.endsWith('\r') ? radekSurovy.chopped(1) : radekSurovy);
        // The first empty line ends the headers, so a "Date:" in the body is not taken.
        if (radek.isEmpty())
            break;
        if (vDatu && (radek.startsWith(u' ') || radek.startsWith(u'\t'))) {
            // A folded header continues on lines that begin with a space or tab: "Date: Mon,"
            // followed by " 5 May" becomes "Mon, 5 May".
            datum += u' ' + radek.trimmed();
            continue;
        }
        // The first line that is not a continuation closes the header, so a second "Date:" cannot
        // replace it.
        if (vDatu)
            break;
        if (radek.startsWith(QLatin1String("Date:"), Qt::CaseInsensitive)) {
            datum = radek.mid(5).trimmed();
            vDatu = true;
        }
    }
    // A missing header and one without a value both end in the same message text.
    return vDatu && !datum.isEmpty() ? datum : QStringLiteral("Datum z hlavičky nelze zjistit");
}

bool TKWQueryMail::KontrolaOdeslani(bool zpravy)
{
    // The sender's address ID can be brought up to date only while the row can be written.
    if (JeVEditaci(this))
        NastavIdEladrOdes();
    QString chyba;
    // Only the first obstacle is told, the sender before the addressees.
    if (DejAdrOdes().trimmed().isEmpty())
        chyba = QStringLiteral("Zásilka nemá určeného odesílatele - nelze odeslat");
    else if (FAdresati.Count() == 0)
        chyba = QStringLiteral("Zásilka nemá určeného adresáta - nelze odeslat");
    if (chyba.isEmpty())
        return true;
    // With zpravy false the caller gets the bare answer and no message appears.
    if (zpravy)
        ZpravaChyba(chyba, mbOK);
    return false;
}

void TKWQueryMail::NastavIdEladrOdes()
{
    // Only a mail written here has its sender among the local addresses.
    if (DejZdroj() != u'K')
        return;
    TField* pole = FindField(QStringLiteral("ID_ELADR_ODES_EMAIL"));
    if (!pole)
        return;
    const QString adresa = DejAdrOdes().trimmed();
    // The field holds what this row's address was looked up to just now
    // (the message's post after the row's own): no need to ask again.
    const qint64 ulozene = pole->IsNull() ? 0 : pole->AsLargeInt();
    // The mail, the address and the ID in the field must all match the last lookup. A new row,
    // another address or an ID changed elsewhere leads to a new query.
    const THledanaAdresa hledana{IdText(), adresa, ulozene};
    if (FHledanaAdresa && *FHledanaAdresa == hledana)
        return;
    qint64 id = 0;
    // Among several local records with the same address the lowest ID wins, so the choice is
    // repeatable. An empty address is not looked up and gives 0.
    if (!adresa.isEmpty())
        id = KConnection(this)->DejSQLInt64(QStringLiteral("SET :Result = (SELECT min(ID_ELADR) FROM TELADR WHERE LOCAL_ELADR "
                                                           "AND ADR_ELADR = Dej_Eladr_Cistou(\"E\", :<Adresa))"),
                                            0, {SQLArgText(QStringLiteral("Adresa"), adresa.left(254))});
    if (id > 0)
        pole->SetAsLargeInt(id);
    else
        pole->Clear();
    // An address that was not found is remembered with 0, which is also how a null field is read
    // above, so that result is not asked for again either.
    FHledanaAdresa = THledanaAdresa{IdText(), adresa, std::max<qint64>(id, 0)};
}

// What the user may do with the mail and, for one written here, the
// draft's sender relation (a sent mail's mailbox relation) with whom it
// names and its sending window, in one call by its host variables (the
// stored procedure's component costs the client several times the call).
void TKWQueryMail::NactiVlastnosti(TKSQLConnection& session, const QString& id)
{
    // The ID is copied into the variables here. DoplnVlastnosti passes FCekajiVlastnosti by
    // reference and PrevezmiVlastnosti empties it, so id must not be read after the call.
    TKHostVars vars({SQLArgId(QStringLiteral("IdEmail"), id), RoleVlastnosti()});
    PridejVystupyVlastnosti(vars);
    // A failed call raises, so PrevezmiVlastnosti does not take over empty outputs as refused
    // rights.
    if (!ProvedHostSQL(&session, QStringLiteral("CALL Dej_Vlastnosti_Emailu(%1)").arg(vars.Argumenty()), vars))
        session.RaiseLastError(nullptr);
    PrevezmiVlastnosti(vars);
}

TKSQLArg TKWQueryMail::RoleVlastnosti()
{
    // A received mail has no such relation: a null role finds none.
    const QVariant role =
        DejZdroj() == u'K' ? QVariant(JeKoncept() ? TypVazbyOdesilatele : TypVazbySchranky) : QVariant();
    return {QStringLiteral("Role"), role, KT_INT32};
}

void TKWQueryMail::PridejVystupyVlastnosti(TKHostVars& vars)
{
    // PrevezmiVlastnosti reads these by name, so a name has to change in both places. The window
    // bounds travel as text and are turned into times by CasOkna.
    vars.AddOutputs({{"SmiPredat", KT_BOOLEAN}, {"SmiOdeslat", KT_BOOLEAN}, {"SmiOdpovedet", KT_BOOLEAN},
                     {"SmiZnovuOdesl", KT_BOOLEAN}, {"IdDistrList", KT_INT64}, {"IdVazbyEmailu", KT_INT64},
                     {"IdB", KT_INT64}, {"Zacatek", KT_TEXT}, {"Konec", KT_TEXT}});
}

void TKWQueryMail::PrevezmiVlastnosti(const TKHostVars& vars)
{
    FCekajiVlastnosti.clear();
    // These rows are not among the outputs of PridejVystupyVlastnosti; they come only with a read
    // that was announced beforehand and brings them along.
    if (FCekajiAdresati)
        FAdresati.NactiSeznam(vars.Value("Adresati").toString());
    // Released after the rows are in, so the watchers see the finished list.
    PustAdresaty();
    const bool koncept = JeKoncept();
    SmiOdeslat = vars.Value("SmiOdeslat").toBool();
    SmiOdpovedet = vars.Value("SmiOdpovedet").toBool();
    SmiZnovuOdeslat = vars.Value("SmiZnovuOdesl").toBool();
    SmiPredat = vars.Value("SmiPredat").toBool();
    IdDistrList = vars.Value("IdDistrList").toLongLong();
    const qint64 idVazby = vars.Value("IdVazbyEmailu").toLongLong();
    // Without a relation there is no window; the IDs and times keep the empty values set by
    // NaplnPrivateProperty.
    if (idVazby <= 0)
        return;
    (koncept ? IdVazbyOdesilatele : IdVazbyOdeslani) = QString::number(idVazby);
    // The known sender lets DoPostDependent leave the relation alone when it has not changed.
    if (koncept)
        FIdBOdesilatele = vars.Value("IdB").toString();
    // The working and the stored value start equal, so a later difference means the user changed
    // the window.
    ZacatekOdesilani = FUlozenyZacatek = CasOkna(vars.Value("Zacatek").toString());
    KonecOdesilani = FUlozenyKonec = CasOkna(vars.Value("Konec").toString());
}

bool TKWQueryMail::VlastnostiCekaji()
{
    // An announced read counts only while the dataset is open and still on the mail it was
    // announced for.
    return !FCekajiVlastnosti.isEmpty() && FCekajiVlastnosti == IdText() && Active();
}

void TKWQueryMail::DoplnVlastnosti()
{
    // The row has moved on or nothing was awaited, so the promise is dropped and nothing is read
    // for the old mail.
    if (!VlastnostiCekaji()) {
        FCekajiVlastnosti.clear();
        PustAdresaty();
        return;
    }
    // The announced rows did not come, so the list reads them itself while its watchers are still
    // held.
    if (FCekajiAdresati)
        FAdresati.NactiSeznam();
    // Must come before the next call: it ends the wait for addressees, and otherwise
    // PrevezmiVlastnosti would fill the list from an output this call does not have.
    PustAdresaty();
    NactiVlastnosti(*KConnection(this), FCekajiVlastnosti);
}

void TKWQueryMail::NaplnPrivateProperty()
{
    const QString id = IdText();
    // The list is kept only right after a successful post, for the same mail, with nothing unsaved
    // and no failed load; in any other case memory may differ from the database.
    const bool drzetAdresaty =
        FDrzetAdresaty && FAdresati.IdZasilky() == id && !FAdresati.Modified() && !FAdresati.NacteniSelhalo();
    // Only an existing, saved mail has something to read; a closed dataset, ID 0 or a row being
    // inserted does not.
    const bool cist = Active() && !id.isEmpty() && id != QLatin1String("0") && State() != TDataSetState::dsInsert;
    // The read empties the list itself: its watchers are told once.
    if (!drzetAdresaty && !cist)
        FAdresati.Clear();
    // Everything goes back to "nothing" first, so a return or failure below leaves no rights or
    // window of the previous mail.
    ZacatekOdesilani = KonecOdesilani = FUlozenyZacatek = FUlozenyKonec = 0;
    IdVazbyOdesilatele.clear();
    FIdBOdesilatele.clear();
    IdVazbyOdeslani.clear();
    // A new mail may be sent by its author; for a saved one the server decides.
    SmiOdeslat = State() == TDataSetState::dsInsert;
    SmiOdpovedet = SmiPredat = SmiZnovuOdeslat = false;
    IdDistrList = 0;
    FCekajiVlastnosti.clear();
    PustAdresaty();
    // Armed for one read only: any later read asks for itself.
    const bool prinesou = std::exchange(FVlastnostiPrinesou, false);
    if (!cist)
        return;
    bool adresatiPlatni = drzetAdresaty;
    try {
        TKSQLConnection* session = KConnection(this);
        FAdresati.SetSession(session);
        // The row as read or just written holds the no-bulk wish.
        if (const TField* noSpam = FindField(QStringLiteral("RESP_NO_SPAM_EMAIL")))
            FAdresati.SetZasilka(id, noSpam->AsBoolean());
        else
            FAdresati.SetZasilka(id);
        // Armed, the addressees come with the properties: meanwhile the
        // list is this mail's, empty, with nothing to save, and its
        // watchers are told once, when its rows have come.
        if (!drzetAdresaty && prinesou) {
            // The hold is paired with FCekajiAdresati, through which PustAdresaty releases it.
            FAdresati.Podrz();
            FCekajiAdresati = true;
            FAdresati.NactiSeznam(QString());
        } else if (!drzetAdresaty) {
            FAdresati.NactiSeznam();
        }
        adresatiPlatni = true;
        if (prinesou) {
            // The properties stay at their reset values until the announced read delivers them or
            // DoplnVlastnosti fetches them.
            FCekajiVlastnosti = id;
        } else {
            NactiVlastnosti(*session, id);
        }
    } catch (std::exception& e) {
        // Failing before the read leaves no other mail's addressees shown.
        if (!adresatiPlatni)
            FAdresati.Clear();
        PustAdresaty();
        DoplnKontext(e, this, QStringLiteral("NaplnPrivateProperty"), QString());
        // Passed on with context added, so the operation that moved to this row fails visibly.
        throw;
    }
}

void TKWQueryMail::PustAdresaty()
{
    // The exchange makes the release happen once for each hold; called without a hold, the method
    // does nothing.
    if (std::exchange(FCekajiAdresati, false))
        FAdresati.Uvolni();
}

void TKWQueryMail::KopirujPrilohySablony()
{
    TField* strukt = FindField(QStringLiteral("STRUKT_EMAIL"));
    if (!strukt)
        return;
    FPopisky = TKSeznamPopisek(KConnection(this));
    // The field is expected to hold the source mail's attachment list already; IdSablony tells the
    // labels which mail they come from.
    FPopisky.NactiZTextu(strukt->AsString(), IdSablony, true);
    QStringList chyby;
    // Goes from the end, because removing an item shifts those behind it and a forward loop would
    // skip one.
    for (int i = FPopisky.Count() - 1; i >= 0; --i) {
        const TKPopiskaPrilohy& popiska = FPopisky.Item(i);
        bool existuje = true;
        // An attachment can be a database object, a part of a message or a file on disk. Objects
        // are checked in the database and files on disk; one with a part ID is kept without a
        // check.
        if (!popiska.IdObjektu.isEmpty() && popiska.IdObjektu != QLatin1String("0")) {
            existuje = KConnection(this)->DejSQLBool(QStringLiteral("SET :Result = Exists(select * from TOBJCT where "
                                                            "ID_OBJCT = :<IdObjektu)"),
                                             false, {SQLArgId(QStringLiteral("IdObjektu"), popiska.IdObjektu)});
            if (!existuje)
                chyby << QStringLiteral("Příloha %1 (datový objekt) v databázi neexistuje.").arg(popiska.Jmeno);
        } else if (popiska.IdPartu.isEmpty()) {
            existuje = QFileInfo::exists(popiska.Zdroj);
            if (!existuje)
                chyby << QStringLiteral("Příloha %1 (diskový soubor) neexistuje.").arg(popiska.Zdroj);
        }
        // A missing attachment is left out and collected for one message, so the rest of the mail
        // is still copied.
        if (!existuje)
            FPopisky.Smaz(i);
    }
    if (!chyby.isEmpty()) {
        QString text = QStringLiteral("Při kopírování příloh ze zdrojového mailu došlo k těmto chybám:\r\n");
        for (const QString& chyba : chyby)
            text += QStringLiteral("\r\n") + chyba;
        text += QStringLiteral("\r\n\r\nPřilohy budou odstraněny. Pokud je přesto chcete do mailu vložit, použijte "
                               "přílohy v původním mailu.");
        ZpravaChyba(text, mbOK);
    }
    // When nothing is left the field becomes null rather than an empty text.
    if (FPopisky.Count() > 0)
        strukt->SetAsString(FPopisky.DejText());
    else
        strukt->Clear();
    // The list needs its session before it can read the source mail's addressees.
    FAdresati.SetSession(KConnection(this));
    FAdresati.PrevezmiZeZasilky(IdSablony);
}

void TKWQueryMail::DoOnNewRecord()
{
    try {
        auto* uzivatel = dynamic_cast<TKUserLumra*>(KConnection(this) ? KConnection(this)->UserLumra() : nullptr);
        TKSezUzivAdres* adresy = uzivatel ? uzivatel->SezAdres() : nullptr;
        // The user's default address is a candidate only when there is one. Later uses of adresy
        // depend on this flag, which also vouches that the pointer is not null.
        bool nahradit = adresy && adresy->VychoziIndex() >= 0;
        // In the insert state this empties the addressees and resets the rights, so it has to
        // precede the copying from a source mail at the end.
        NaplnPrivateProperty();
        TKWQueryKomunikace::DoOnNewRecord();
        // Opened after the inherited step, so fields locked by it can still receive the defaults
        // below.
        const TOdemcenaPole odemceno(*this);
        if (TField* noSpam = FindField(QStringLiteral("RESP_NO_SPAM_EMAIL")))
            noSpam->SetAsBoolean(false);
        const QString odesilatel = DejAdrOdes();
        if (!odesilatel.isEmpty()) {
            QString poznamka;
            const QString cista = KConnection(this)->DejEladrCistou(u'E', odesilatel, poznamka);
            if (!cista.isEmpty() && cista != odesilatel)
                SetAdrOdes(cista);
            // A sender already present, for example copied from another mail, is kept when it is
            // one of the user's own addresses and replaced by the default otherwise.
            nahradit = nahradit && adresy->IndexOf(DejAdrOdes()) < 0;
        }
        bool verejny = true;
        // Only a user with private mail can have a different default; everybody else starts with a
        // public mail.
        if (uzivatel && uzivatel->SoukromaPosta() && uzivatel->Preference())
            verejny = uzivatel->Preference()->ReadBool(QStringLiteral("PROB"), QStringLiteral("SEND_MAIL_PUBLIC_DFLT"), true);
        // The preference only switches the field on; when it says private, the value already in
        // the row stays.
        if (TField* verejne = FindField(QStringLiteral("PUBLIC_EMAIL")); verejne && verejny && !verejne->AsBoolean())
            verejne->SetAsBoolean(true);
        if (nahradit)
            SetAdrOdes(adresy->AdresaNa(adresy->VychoziIndex()));
        // Comes last, since it adds to the attachments and addressees prepared above.
        if (!IdSablony.isEmpty() && IdSablony != QLatin1String("0"))
            KopirujPrilohySablony();
    } catch (std::exception& e) {
        DoplnKontext(e, this, QStringLiteral("DoOnNewRecord"), QString());
        throw;
    }
}

void TKWQueryMail::DoBeforePost()
{
    // The save's own columns (the change's date, the size, the owner group,
    // the sender's address ID) are written whatever the user may change.
    const TOdemcenaPole odemceno(*this);
    auto* uzivatel = dynamic_cast<TKUserLumra*>(KConnection(this) ? KConnection(this)->UserLumra() : nullptr);
    const TField* stav = FindField(QStringLiteral("STAV_EMAIL"));
    const TField* verejne = FindField(QStringLiteral("PUBLIC_EMAIL"));
    // A new row's state is the server's default, the drafts' folder.
    const bool vlastniKoncept = DejZdroj() == u'K' && stav && (stav->IsNull() || stav->AsInteger() == StavKoncept);
    const bool verejny = verejne && verejne->AsBoolean();
    const QString domovska = uzivatel ? uzivatel->IdDomovskeSkupiny() : QString();
    if (DejZdroj() == u'K' && FldNazevObjct) {
        const QString placeholder = QLatin1String(PredmetDotazu);
        // The template itself is always put back to the placeholder, while another mail that still
        // carries it is refused: its author has not written a subject yet.
        if (IdText() == QString::number(IdSablonyDotazu)) {
            if (FldNazevObjct->AsString() != placeholder)
                FldNazevObjct->SetAsString(placeholder);
        } else if (FldNazevObjct->AsString() == placeholder) {
            ZpravaChyba(QStringLiteral("Takovou Věc nelze použít."), mbOK);
            // Abort ends the post without a further message, and it does so before the inherited
            // step has changed anything.
            Abort();
        }
    }
    TKWQueryKomunikace::DoBeforePost();
    // After the class's own ownership rules, which the inherited handling
    // applies to a new object.
    if (vlastniKoncept && verejny && !domovska.isEmpty()) {
        if (State() == TDataSetState::dsInsert) {
            if (GetIdOwnGrp().isEmpty()) {
                // Both the property and the field are set, so the new object and its row name the
                // same group.
                SetIdOwnGrp(domovska);
                if (FldIdOwnGrpObjct)
                    FldIdOwnGrpObjct->SetAsString(domovska);
            }
        } else if (FldIdOwnGrpObjct && FldIdOwnGrpObjct->IsNull()) {
            FldIdOwnGrpObjct->SetAsString(domovska);
        }
    }
    // A new private draft must have no owner group, so one assigned by the inherited rules is
    // taken away again. Templates keep theirs.
    if (vlastniKoncept && !verejny && !JeSablona(this) && State() == TDataSetState::dsInsert) {
        IdOwnGrpNoveho.clear();
        if (FldIdOwnGrpObjct)
            FldIdOwnGrpObjct->Clear();
    }
    // Runs while the fields are still unlocked, so the address ID can be written with the row.
    NastavIdEladrOdes();
}

QString TKWQueryMail::Odesilatel()
{
    TKSQLConnection* session = KConnection(this);
    const TField* eladr = FindField(QStringLiteral("ID_ELADR_ODES_EMAIL"));
    if (eladr && !eladr->IsNull()) {
        const QString id = eladr->AsString();
        // A distribution list that owns the address sends it, even when the
        // address has an owner person too.
        const qint64 seznam = session->DejSQLInt64(
            QStringLiteral("SET :Result = (SELECT min(d.ID_DLIST) FROM TELADR e JOIN TDLIST d ON d.ID_DLIST = "
                           "e.ID_SUBJC_ELADR WHERE e.ID_ELADR = :<IdEladr)"),
            0, {SQLArgId(QStringLiteral("IdEladr"), id)});
        if (seznam > 0)
            return QString::number(seznam);
        // Next comes the subject stored with the address; when that is null, the A side of the
        // relation the address hangs on is taken.
        const qint64 vlastnik = session->DejSQLInt64(
            QStringLiteral("SET :Result = (SELECT coalesce(e.ID_SUBJC_ELADR, (SELECT min(v.ID_A_VAZBY) FROM TVAZBY v "
                           "WHERE v.ID_VAZBY = e.ID_VAZBY_ELADR)) FROM TELADR e WHERE e.ID_ELADR = :<IdEladr)"),
            0, {SQLArgId(QStringLiteral("IdEladr"), id)});
        if (vlastnik > 0)
            return QString::number(vlastnik);
    }
    // Without a known owner of the address the author of the mail is the sender, and failing that
    // the logged-in user.
    return FldIdAutorObjct && !FldIdAutorObjct->IsNull() ? FldIdAutorObjct->AsString() : TKBaseUser::DejIdUzivatele(KConnection(this)->UserLumra());
}

void TKWQueryMail::DoPostDependent()
{
    // Taken before the inherited step, so the decisions below rest on the state in which the save
    // began.
    const bool vklada = State() == TDataSetState::dsInsert;
    TKWQueryKomunikace::DoPostDependent();
    TKSQLConnection* session = KConnection(this);
    try {
        // Once a mail has been sent, its sender relation is no longer rewritten.
        if (DejZdroj() == u'K' && JeKoncept()) {
            const QString odesilatel = Odesilatel();
            if (!IdVazbyOdesilatele.isEmpty()) {
                // A relation that names the sender already is not written again.
                if (odesilatel != FIdBOdesilatele) {
                    session->ProvedSQL(QStringLiteral("update TVAZBY set ID_B_VAZBY = :<IdB where ID_VAZBY = :<IdVazby"),
                                       {SQLArgId(QStringLiteral("IdB"), odesilatel),
                                        SQLArgId(QStringLiteral("IdVazby"), IdVazbyOdesilatele)});
                    FIdBOdesilatele = odesilatel;
                }
            } else if (!odesilatel.isEmpty()) {
                TKStorProcCreateVazba* proc = session->StProcCreateVazba();
                TParams* params = proc->Params();
                // The procedure object belongs to the session and is used again, so values from an
                // earlier call must not slip into this one.
                for (int i = 0; i < params->Count(); ++i)
                    (*params)[i]->Clear();
                proc->ParamByName(QStringLiteral("IdA"))->SetAsString(IdText());
                proc->ParamByName(QStringLiteral("IdB"))->SetAsString(odesilatel);
                proc->ParamByName(QStringLiteral("IdTypVazby"))->SetAsInteger(TypVazbyOdesilatele);
                proc->Execute();
                IdVazbyOdesilatele = proc->ParamByName(QStringLiteral("IdVazby"))->AsString();
                // An ID of 0 means that no relation was made; kept as text it would later pass for
                // a real one.
                if (IdVazbyOdesilatele == QLatin1String("0"))
                    IdVazbyOdesilatele.clear();
                FIdBOdesilatele = IdVazbyOdesilatele.isEmpty() ? QString() : odesilatel;
            }
        }
        // The new row's no-bulk wish is the one just written; it has no
        // addressee rows yet.
        if (vklada) {
            // The list learns the new row's ID here, before it is saved below, since the ID was
            // not known while the addressees were being entered.
            if (const TField* noSpam = FindField(QStringLiteral("RESP_NO_SPAM_EMAIL")))
                FAdresati.SetZasilka(IdText(), noSpam->AsBoolean(), true);
            else
                FAdresati.SetZasilka(IdText());
        }
        // No stored window means no bound, as a window of nulls does.
        const bool oknoZmeneno = ZacatekOdesilani != FUlozenyZacatek || KonecOdesilani != FUlozenyKonec;
        // The window is stored on the sender relation, so it needs one. Two zeros against two
        // stored zeros write nothing; a stored start changed to 0 is written as null.
        if (!IdVazbyOdesilatele.isEmpty() && oknoZmeneno)
            session->ProvedSQL(QStringLiteral("CALL Uloz_Okno_Odeslani(:<IdVazby, :<Zacatek, :<Konec)"),
                               {SQLArgId(QStringLiteral("IdVazby"), IdVazbyOdesilatele),
                                SQLArgOknaOdeslani(QStringLiteral("Zacatek"), ZacatekOdesilani),
                                SQLArgOknaOdeslani(QStringLiteral("Konec"), KonecOdesilani)});
    } catch (std::exception& e) {
        DoplnKontext(e, this, QStringLiteral("DoPostDependent"), QString());
        throw;
    }
    FAdresati.SetSession(session);
    // When the addressees went in with the statement that created the row, the list is only marked
    // as saved; otherwise the check below would write them a second time.
    if (vklada && std::exchange(FAdresatiZalozeni, false))
        FAdresati.OznacUlozeny();
    if (FAdresati.Modified())
        FAdresati.UlozSeznam();
}

// A list that could not be saved (its load failed) is left to the save
// after the post, which says why.
void TKWQueryMail::DoplnPoZalozeni(QStringList& prikazy)
{
    TKWQueryKomunikace::DoplnPoZalozeni(prikazy);
    // Commands added here run with the creation of the row, so :<ID_OBJCT can name the new mail.
    // An empty list adds nothing.
    if (FAdresatiSeZalozenim && FAdresati.Modified() && FAdresati.Count() > 0 && !FAdresati.NacteniSelhalo())
        prikazy << QStringLiteral("Call Email_Uloz_Adresaty(:<ID_OBJCT, false, :<ZalozAdresati)");
}

bool TKWQueryMail::PostsInOneStatement() const
{
    // Neither the draft's sender relation nor its sending window, nor a
    // handling relation, nor a list that only its own save may refuse.
    return FAdresatiSeZalozenim && DejZdroj() != u'K' && !VyrizeniZmeneno && !FAdresati.NacteniSelhalo() && NovyJenBlokem();
}

void TKWQueryMail::NastavPoZalozeni(TParams& parametry)
{
    TKWQueryKomunikace::NastavPoZalozeni(parametry);
    TParam* adresati = parametry.FindParam(QStringLiteral("ZalozAdresati"));
    // The parameter exists only when DoplnPoZalozeni added its command, so its presence tells
    // DoPostDependent that the addressees travel with the row.
    FAdresatiZalozeni = adresati != nullptr;
    if (!adresati)
        return;
    adresati->SetDataType(TFieldType::ftMemo);
    // All rows go as one JSON text, hence the memo type set above.
    adresati->SetValue(FAdresati.RadkyJson());
}

void TKWQueryMail::NastavReadOnlyFieldu(quint8 stav)
{
    TKWQueryKomunikace::NastavReadOnlyFieldu(stav);
    // The user may fill in a new row within the inherited limits, so the rules below do not apply
    // to it.
    if (VNovemZaznamu)
        return;
    auto* uzivatel = dynamic_cast<TKUserLumra*>(KConnection(this) ? KConnection(this)->UserLumra() : nullptr);
    const bool koncept = JeKoncept();
    // Runs after the inherited rules and sets the lock of each field anew, so for an existing mail
    // the outcome is decided here. A field not named below is open only in a draft.
    for (int i = 0; i < FieldCount(); ++i) {
        TField* pole = Fields()[i];
        const QString jmeno = pole->FieldName().toUpper();
        // The subject can be changed in a draft and in a mail of source F. ID_ACTOR_EMAIL works
        // the other way round and opens once the mail is no draft. PUBLIC_EMAIL needs a user with
        // private mail, and the case, the handler and the reply priority stay open even after
        // sending.
        if (jmeno == QLatin1String("NAZEV_OBJCT"))
            pole->SetReadOnly(DejZdroj() != u'F' && !koncept);
        else if (jmeno == QLatin1String("ID_ACTOR_EMAIL"))
            pole->SetReadOnly(koncept);
        else if (jmeno == QLatin1String("PUBLIC_EMAIL"))
            pole->SetReadOnly(!(uzivatel && uzivatel->SoukromaPosta()));
        else if (jmeno == QLatin1String("ID_VEC_KOMUN") || jmeno == QLatin1String("ID_OBCHOD_KOMUN")
                 || jmeno == QLatin1String("PRIORITA_ZODPOVED_OBJCT"))
            pole->SetReadOnly(false);
        else
            pole->SetReadOnly(!koncept);
    }
}

/*
 * Imports files into document records and answers questions about their type, size, icon and web
 * design. An import reads the whole content into memory under a size limit, then creates or reuses
 * a record, stores the file properties, stores the content and files the document into a folder if
 * one is set. The state of the query at the start decides which of these steps post and in what
 * state the query is left. Import failures are reported through ZpracujVyjimku and come back as
 * false. At program start a static object registers both the query class and the data class under
 * the code OBDM.
 */
#include "nonvisual/datasets/TKWQueryTridaDokum.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TDocCacheBase.h"
#include "platform/AppContext.h"
#include "platform/FormatUtils.h"
#include "platform/SystemInfo.h"

#include <QFile>

// Stands above the registration object because statics of one source file are initialised in the
// order of their definition, and that object's constructor hands out this address.
const TKWQueTridaClass TKWQueryTridaDokum::Trida_ = {
    "TKWQueryTridaDokum", &TKWQueryTridaDokum::KodObsluhovaneTridy,
    [](TComponent* owner) -> TKWQueryTrida* { return new TKWQueryTridaDokum(owner); }};

namespace {

// Both registrations live here, so that a program that uses documents has
// the document data class as well.
const struct TRegistraceDokumentu {
    TRegistraceDokumentu()
    {
        RegisterClassQueTridy(&TKWQueryTridaDokum::Trida_);
        RegistrujDatovouTridu(TKWQueryTridaDokum::KodObsluhovaneTridy(),
                              [](TKSQLConnection* session) { return new TKDatovaTridaDokum(session); });
    }
    // Withdraws the descriptor at program end, by the same address it was registered with.
    ~TRegistraceDokumentu() { UnregisterClassQueTridy(&TKWQueryTridaDokum::Trida_); }
} RegistraceDokumentu;

// The relations by which a document lies in a folder: in a private folder
// and in any other.
constexpr int TypVazbySoukromeSlozky = 102;
constexpr int TypVazbySlozky = 101;

} // namespace

// ---- Data class ----------------------------------------------------------------

TKDatovaTridaDokum::TKDatovaTridaDokum(TKSQLConnection* session) : TKDatovaTrida(session) {}

// Only a request for IkonaTypuSouboru on a document other than a contract, with a cache and a
// session at hand, looks up the file type; the rest goes to the base class. The lookup runs one
// query per call, and an extension unknown to the cache, told by a negative index, gets the
// class's icon.
int TKDatovaTridaDokum::DejCisloIkony(const QString& idObjct, int ikona) const
{
    TDocCacheBase* cache = TAppContext::Current().Find<TDocCacheBase>();
    // Contracts keep the icons of their class.
    if (ikona != IkonaTypuSouboru || !cache || KodTridy().startsWith(QLatin1String("OBDMSM")) || !Session())
        return TKDatovaTrida::DejCisloIkony(idObjct, ikona);
    try {
        const QString pripona =
            Session()->DejSQLStr(QStringLiteral("SET :RESULT = (SELECT FILE_EXT_DOKUM from TDOKUM where ID_DOKUM = :<Id)"),
                                 QString(), {SQLArgId(QStringLiteral("Id"), idObjct)});
        const int index = cache->DejIndexIkony(pripona);
        return index >= 0 ? index : IkonaObjektu();
    } catch (const std::exception&) {
        // An icon is asked for while painting: the class's own one will do.
        return IkonaObjektu();
    }
}

// ---- Sizes and extensions ----------------------------------------------------------

QString VelikostDokumentuText(qint64 bajtu)
{
    const QString jednotka = QStringLiteral("bajtů");
    // Up to and including 1024 bytes the plain count is enough, without the second figure in
    // brackets.
    if (bajtu <= 1024)
        return QStringLiteral("%1 %2").arg(bajtu).arg(jednotka);
    // Groups of three digits with a blank between them, the workstation's
    // decimal separator.
    TFormatSettings format = FormatSettings();
    format.ThousandSeparator = QLatin1Char(' ');
    const double kilo = bajtu / 1024.0;
    // The step to MB comes only above 1024 kB: 1 048 576 bytes still read as 1 024,0 kB, and one
    // byte more as 1,00 MB, given a decimal comma.
    const QString velikost = kilo > 1024 ? FormatFloat(QStringLiteral("#,##0.00"), kilo / 1024, format) + QStringLiteral(" MB")
                                         : FormatFloat(QStringLiteral("#,##0.0"), kilo, format) + QStringLiteral(" kB");
    return QStringLiteral("%1 (%2 %3)").arg(velikost, FormatFloat(QStringLiteral("#,##0"), double(bajtu), format), jednotka);
}

// "report.docx" gives DOCX and "data.torrent" gives TORRE; a name without an extension gives an
// empty string.
QString PriponaDokumentu(const QString& soubor)
{
    return ExtractFileExt(soubor).mid(1).toUpper().left(5);
}

// ---- Document query ---------------------------------------------------------------

TKWQueryTridaDokum::TKWQueryTridaDokum(TComponent* owner) : TKWQueryTrida(owner) {}

// The check is by prefix, so codes of subclasses such as OBDMSM pass, and so does an empty code.
// It runs before the base call, so a refused code leaves the current one in place.
void TKWQueryTridaDokum::SetKodTridy(const QString& value)
{
    if (!value.isEmpty() && !value.startsWith(TKWQueryTridaDokum::KodObsluhovaneTridy()))
        throw ExceptLumravia(QStringLiteral("Objektem musí být dokument, nesprávný druh objektu."), {}, kve_Velka,
                             this, QStringLiteral("SetKodTridy"), QStringLiteral("1001"));
    TKWQueryTrida::SetKodTridy(value);
}

void TKWQueryTridaDokum::PripojFieldy(bool init)
{
    TKWQueryTrida::PripojFieldy(init);
    // Detaching clears the pointers, because the getters take null to mean that there is no such
    // field and would otherwise reach into fields that may be gone.
    if (!init) {
        FldFileExtDokum = FldFileNameDokum = FldObsahDokum = nullptr;
        return;
    }
    FldFileExtDokum = FindField(QStringLiteral("FILE_EXT_DOKUM"));
    FldFileNameDokum = FindField(QStringLiteral("FILE_NAME_DOKUM"));
    FldObsahDokum = FindField(QStringLiteral("OBSAH_DOKUM"));
}

QString TKWQueryTridaDokum::GetContentType()
{
    const QString id = GetIdObjektu();
    if (id.isEmpty())
        return {};
    return KConnection(this)->DejSQLStr(QStringLiteral("SET :RESULT = Get_document_content_type(:<Id)"), QString(),
                                        {SQLArgId(QStringLiteral("Id"), id)});
}

// Measures the content held in the current record and asks the database nothing. A missing or null
// content field counts as 0.
qint64 TKWQueryTridaDokum::DejVelikost()
{
    return FldObsahDokum && !FldObsahDokum->IsNull() ? FldObsahDokum->AsBytes().size() : 0;
}

QString TKWQueryTridaDokum::DejVelikostText()
{
    return VelikostDokumentuText(DejVelikost());
}

QString TKWQueryTridaDokum::GetFileExt()
{
    return FldFileExtDokum ? FldFileExtDokum->AsString() : QString();
}

QString TKWQueryTridaDokum::GetFileName()
{
    return FldFileNameDokum ? FldFileNameDokum->AsString() : QString();
}

// The extension is compared in upper case, so it does not matter how it was stored. A query that
// is not active gives 0.
int TKWQueryTridaDokum::JeNavrzenyHtml()
{
    const QString pripona = GetFileExt().toUpper();
    if (!Active() || (pripona != QLatin1String("HTM") && pripona != QLatin1String("HTML")))
        return 0;
    const TField* vzhled = FindField(QStringLiteral("IDI_WDSGN_DOKUM"));
    return vzhled && !vzhled->IsNull() ? 2 : 1;
}

QString TKWQueryTridaDokum::GetCssCurrFileName()
{
    // Result 2 also proves that IDI_WDSGN_DOKUM exists and is not null, so FieldByName below
    // cannot miss it.
    if (JeNavrzenyHtml() != 2)
        return {};
    try {
        return KConnection(this)->DejSQLStr(
            QStringLiteral("SET :Result = (SELECT FILENAME_WDSGN from TWDSGN where IDI_WDSGN = :<Idi)"), QString(),
            {SQLArgInt(QStringLiteral("Idi"), FieldByName(QStringLiteral("IDI_WDSGN_DOKUM"))->AsInteger())});
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("GetCssCurrFileName"));
        return {};
    }
}

bool TKWQueryTridaDokum::ImportDokum(const QString& soubor, const QString& nazev)
{
    QFile file;
    const TRegularFileOpen otevreni = OpenRegularFile(file, soubor);
    if (otevreni != TRegularFileOpen::Opened) {
        // The exception is built only to be reported, not thrown: the caller learns of the failure
        // from the false result.
        ExceptLumravia e(otevreni == TRegularFileOpen::NotRegular
                             ? QStringLiteral("Soubor \"%s\" není obyčejný soubor (je to složka, roura nebo zařízení), "
                                              "nelze jej importovat.")
                             : QStringLiteral("Soubor \"%s\" nelze otevřít pro čtení."),
                         {soubor}, kve_Stredni, this, QStringLiteral("ImportDokum"), QString());
        ZpracujVyjimku(e, this, QStringLiteral("ImportDokum"), soubor);
        return false;
    }
    return ImportDokum(&file, soubor, nazev);
}

// A browsing query inserts, posts and ends up browsing. A query in edit posts the record and is
// put back into edit. A query in insert only has its fields filled, and posting is left to the
// caller.
bool TKWQueryTridaDokum::ImportDokum(QIODevice* stream, const QString& soubor, const QString& nazev)
{
    const TDataSetState naZacatku = State();
    const bool vkladaNovy = naZacatku == TDataSetState::dsBrowse;
    bool vysledek = false;
    try {
        // Read before anything is made: a file too large or unreadable
        // leaves no document behind.
        const QByteArray obsah = NactiObsah(*stream, soubor);
        if (vkladaNovy) {
            // The file type picks the default template of the new document.
            const QString filtr = FiltrProVolbuSablony;
            // For "a.pdf" the filter reads FILE_EXT_DOKUM = 'pdf'. The extension comes from the
            // file name, hence the quoting and the cut to 100 characters.
            FiltrProVolbuSablony = QStringLiteral("FILE_EXT_DOKUM = ") + QuotedSQLStr(ExtractFileExt(soubor).mid(1).left(100));
            try {
                Insert();
            } catch (...) {
                // The filter belongs to the query and outlives this call, so the previous one is
                // put back on both ways out of Insert.
                FiltrProVolbuSablony = filtr;
                throw;
            }
            FiltrProVolbuSablony = filtr;
        }
        FldNazevObjct->SetAsString(nazev.isEmpty() ? soubor : nazev);
        if (NastavDocProp(soubor)) {
            // Browsing and editing queries post twice: first the record with its file properties,
            // then the content in a second edit of the stored record.
            const bool ulozit = naZacatku != TDataSetState::dsInsert;
            if (ulozit) {
                PostWithoutAsking();
                Edit();
            }
            FieldByName(QStringLiteral("OBSAH_DOKUM"))->SetAsBytes(obsah);
            if (ulozit)
                PostWithoutAsking();
            vysledek = true;
            ZaradDoSlozky();
        } else if (vkladaNovy) {
            // NastavDocProp has already reported its failure, so the new record is only thrown
            // away here.
            Cancel();
        }
        // Posting ended the caller's edit, so it is opened again. The other two starting states
        // need no such step.
        if (State() != naZacatku && naZacatku == TDataSetState::dsEdit)
            Edit();
    } catch (std::exception& e) {
        // Nothing half-made stays behind the failure.
        if (vkladaNovy && State() == TDataSetState::dsInsert)
            Cancel();
        ZpracujVyjimku(e, this, QStringLiteral("ImportDokum"), soubor);
        return false;
    }
    return vysledek;
}

// A negative FMezImportu means not read yet. A setting of zero or less gives the default of 102
// 400 kB, that is 104 857 600 bytes. The conversion to qint64 comes before the multiplication, so
// a setting of 3 000 000 kB does not overflow an int.
qint64 TKWQueryTridaDokum::MezImportu()
{
    if (FMezImportu < 0) {
        TKSQLConnection* session = KConnection(this);
        const int kb = session ? session->DejPromennouInt(KodObsluhovaneTridy(), QStringLiteral("LIMIT_IMPORT_KB")) : 0;
        FMezImportu = qint64(kb > 0 ? kb : VychoziMezImportuKb) * 1024;
    }
    return FMezImportu;
}

// Reads from the stream's current position to its end. Content of exactly the limit is accepted;
// one byte more is refused.
QByteArray TKWQueryTridaDokum::NactiObsah(QIODevice& stream, const QString& soubor)
{
    const qint64 mez = MezImportu();
    // Both helpers only build the exception; the throw stays visible where the reading stops.
    const auto chyba = [&](const QString& text, const QVariantList& args) {
        return ExceptLumravia(text, args, kve_Stredni, this, QStringLiteral("ImportDokum"), QString());
    };
    const auto prilisVelky = [&] {
        return chyba(QStringLiteral("Soubor \"%s\" je větší, než lze importovat jako dokument: nejvýše %s "
                                    "(LIMIT_IMPORT_KB v nastavení dokumentů)."),
                     {soubor, VelikostDokumentuText(mez)});
    };
    // The size the stream tells is only the first guess: a file may grow
    // while it is read, and a stream of no size is read up to the limit.
    const qint64 ohlaseno = stream.isSequential() ? 0 : stream.size() - stream.pos();
    if (ohlaseno > mez)
        throw prilisVelky();
    QByteArray obsah;
    // The told size has passed the limit check, so a huge claim cannot reserve memory beyond it.
    obsah.reserve(ohlaseno);
    QByteArray kus(1 << 20, Qt::Uninitialized);
    // Reads up to 1 MiB at a time: 0 ends the loop and a negative count is a read error.
    for (qint64 precteno; (precteno = stream.read(kus.data(), kus.size())) != 0;) {
        if (precteno < 0)
            throw chyba(QStringLiteral("Soubor \"%s\" nelze přečíst: %s"), {soubor, stream.errorString()});
        // Checked before appending, so the collected content never grows past the limit, whatever
        // size the stream told.
        if (obsah.size() + precteno > mez)
            throw prilisVelky();
        obsah.append(kus.constData(), precteno);
    }
    return obsah;
}

void TKWQueryTridaDokum::ZaradDoSlozky()
{
    if (FIdSlozky.isEmpty())
        return;
    // The folder's class decides both the relation number and the code passed with it, and the two
    // must stay paired: 102 with SLPS for OBSLPS, 101 with SLDS for any other folder.
    const bool soukroma = KConnection(this)->DejTriduObjektu(FIdSlozky) == QLatin1String("OBSLPS");
    QString idVazby;
    if (soukroma)
        DelejVazbu(QStringLiteral("A"), FIdSlozky, idVazby, TypVazbySoukromeSlozky, QStringLiteral("SLPS"));
    else
        DelejVazbu(QStringLiteral("A"), FIdSlozky, idVazby, TypVazbySlozky, QStringLiteral("SLDS"));
}

bool TKWQueryTridaDokum::NastavDocProp(const QString& soubor)
{
    try {
        // Opens and posts the record only if the query was browsing. Called during an import, it
        // finds an edit or insert already open and leaves the posting to ImportDokum.
        const bool otevrit = State() == TDataSetState::dsBrowse;
        if (otevrit)
            Edit();
        FieldByName(QStringLiteral("DRUH_DOKUM"))->SetAsInteger(1);
        FieldByName(QStringLiteral("FILE_NAME_DOKUM"))->SetAsString(soubor);
        FieldByName(QStringLiteral("FILE_EXT_DOKUM"))->SetAsString(PriponaDokumentu(soubor));
        // Back to browsing, with the properties stored.
        if (otevrit)
            PostWithoutAsking();
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("NastavDocProp"), soubor);
        return false;
    }
}

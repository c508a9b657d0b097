// The mail viewer: a new mail filled from the object it was started from
// (a contact, a folder, a document) and from its open request (a reply, a
// forward, addresses handed over), and its first focus.
#include "app/mail/FmeViewMail.h"

#include "app/mail/FrmDialogAdresatiCheck.h"
#include "app/mail/KDBPrilohy.h"
#include "app/mail/model/KOdeslaniZasilky.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQueryMail.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/mail/TAdresatZasilky.h"
#include "nonvisual/mail/TKPopiskaPrilohy.h"
#include "nonvisual/mail/TKSeznamPopisek.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/data/TParams.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/KMemo.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/controls/TKDBRichEdit.h"
#include "visual/controls/TKEditElAdr.h"
#include "visual/controls/TKRichEdit.h"
#include "visual/dialogs/TKRadioButtonDialog.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace {

// The request parameters that hand addresses over, with their kind of copy.
struct TParametrAdres {
    const char* Jmeno;
    TDruhKopieZasilky Druh;
};
// The names are compared as prefixes, so a numbered "Adresa_Komu2" is taken like "Adresa_Komu". No
// name here is a prefix of another, so a parameter matches one row at most.
constexpr TParametrAdres ParametryAdres[] = {
    {"Adresa_Komu", k_dkOrig}, {"Adresa_Kopie", k_dkCopy}, {"Adresa_Slepa", k_dkSlepa}};

TKSQLConnection& SessionNovehoMailu()
{
    return TDbZakl::Current().WDbLumravia();
}

} // namespace

// A request without parameters, a missing parameter and a null one all read as false; the caller
// cannot tell them from an explicit false.
bool TFmViewMail::ParametrZadostiBool(const char* jmeno) const
{
    TKZadostOprohlizec* zadost = Zadost();
    const TParam* parametr = zadost && zadost->MaParams() ? zadost->DejParams()->FindParam(QLatin1String(jmeno)) : nullptr;
    return parametr && !parametr->IsNull() && parametr->AsBoolean();
}

// Decides how the new mail relates to its master: attached, linked, or a source of addresses.
// There must be a master, since it is dereferenced at once. When attaching was requested, or the
// link type is 173 or 197, the user is asked nothing here and no addressees are taken from the
// master.
void TFmViewMail::PredvyplnNovyObjekt()
{
    TFmView::PredvyplnNovyObjekt();
    const TKDatObjekt& master = *GetMasterObj();
    const QString kod = master.KodTridy();
    // -1 stands for no link at all, and the tests below use it in that sense.
    const int role = GetVazba() ? GetVazba()->IdTypu() : -1;
    bool priloha = ParametrZadostiBool("ProtiObjAttach");
    bool vsechnyExporty = false;
    if (!priloha && role != 173 && role != 197) {
        const bool souvisejici = ParametrZadostiBool("SouvisejicimKontaktum");
        // The order of the tests matters: "OBSUGR" and "OBSUDL" also begin with "OBSU", so they
        // have to be recognised as lists of contacts before the inner test takes "OBSU" for a
        // single contact.
        const bool seznamKontaktu = kod.startsWith(QLatin1String("OBSLPS")) || kod.startsWith(QLatin1String("OBSLSS"))
                                    || kod.startsWith(QLatin1String("OBSUGR"))
                                    || kod.startsWith(QLatin1String("OBSUDL"));
        if (!seznamKontaktu && !souvisejici) {
            if (!kod.startsWith(QLatin1String("OBSU"))) {
                TKRadioButtonDialog volba;
                volba.SetTitle(QStringLiteral("Způsob propojení"));
                volba.SetInfoText(QStringLiteral("Vytváříte zásilku související s jiným objektem.\r\n"
                                                 "Ten můžete propojit nebo odeslat jako přílohu."));
                const TKDatovaTrida* trida = master.DatovaTrida();
                volba.SetRadioGroupTitle((trida ? trida->DejNazevVPadu(4) + u' ' : QString()) + master.Nazev());
                volba.SetItems({QStringLiteral("Propojit jako související|P"), QStringLiteral("Odeslat jako přílohu|O")});
                volba.SetSelectedItem(QStringLiteral("P"));
                volba.SetPovinnyVyber(true);
                volba.SetCheckCaption(QStringLiteral("Nabídnout pro přílohu všechny možnosti exportu"));
                // The box for offering the full choice of exports starts ticked for a master of
                // class "OBDOIN" and unticked for others. The answer matters when the master is
                // attached, where it is passed to PripojMastera.
                volba.SetCheckValue(kod.startsWith(QLatin1String("OBDOIN")) ? Qt::Checked : Qt::Unchecked);
                volba.Execute();
                // The result of Execute() is not needed: the choice is compulsory and "P" is
                // preselected, so anything but "O" links the master through ID_VEC_KOMUN.
                priloha = volba.SelectedItem() == QLatin1String("O");
                vsechnyExporty = volba.CheckValue() == Qt::Checked;
                if (!priloha)
                    NastavPole("ID_VEC_KOMUN", master.Id());
                SetPredvyplnitVazbu(false);
            } else if (role != 182) {
                SetPredvyplnitVazbu(false);
            }
        } else {
            ZiskejAdresyOdMastera(master, souvisejici);
            // Addresses are collected for any link, but the master becomes the mail's related
            // matter just when there is a link type other than -177.
            if (role != -1 && role != -177) {
                NastavPole("ID_VEC_KOMUN", master.Id());
                SetPredvyplnitVazbu(false);
            }
        }
        // The fallback when nothing above brought an addressee, for instance after the addressing
        // dialog was cancelled. It also serves a single contact and an object that was linked in
        // the dialog.
        if (FQueMail->Adresati().Count() == 0)
            PridejAdresataMastera(master);
    }
    // Set either by the request or by the answer "O". With the request the dialog was skipped, so
    // the full choice of exports is not offered.
    if (priloha)
        PripojMastera(master, vsechnyExporty);
}

// A contact is addressed itself, another object through its actor. For a master "OBSU..." the ID
// is its own, for one "OBDOIN..." it is what DejIdActor returns. The current user is left out, so
// that nobody starts a mail to himself from his own object. An error is reported and the new mail
// opens without this addressee.
void TFmViewMail::PridejAdresataMastera(const TKDatObjekt& master)
{
    try {
        const bool kontakt = master.KodTridy().startsWith(QLatin1String("OBSU"));
        const QString idKontaktu = kontakt ? master.Id() : master.DejIdActor();
        if (idKontaktu.isEmpty() || idKontaktu == TDbZakl::Current().UserLumra().IdUzivatele())
            return;
        TAdresatZasilky adresat;
        // The kind of address comes from the viewer: the data-box viewer overrides
        // TypAdresyMastera with "D", so this one method serves both.
        if (adresat.NactiDfltElAdr(&SessionNovehoMailu(), idKontaktu, QString(), TypAdresyMastera()))
            FQueMail->Adresati().AddAdresa(adresat);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("InitFieldProtiObjekt"));
    }
}

void TFmViewMail::PripojMastera(const TKDatObjekt& master, bool vsechnyExporty)
{
    TKSQLConnection& session = SessionNovehoMailu();
    // An empty definition means that there is nothing to attach by, and the mail is left as it is.
    const QString definice = VyberIdDefExp(session, master.KodTridy(), vsechnyExporty, &master);
    if (definice.isEmpty())
        return;
    TKSeznamPopisek popisky(&session);
    // The labels already in the record are read first and written back with the new one, so
    // attachments prepared earlier are kept.
    popisky.NactiZTextu(Pole("STRUKT_EMAIL"), Pole("ID_OBJCT"), true);
    popisky.PridejDatObj(master, definice);
    if (TField* struktura = FQueMail->FindField(QStringLiteral("STRUKT_EMAIL")))
        popisky.PopiskyToField(*struktura);
}

// Turns a folder, a distribution list or the contacts related to the master into addressees. It
// adds straight to the record's list; when it adds nobody, PredvyplnNovyObjekt falls back to the
// master itself. If a load throws, the error is reported and the addressees added before it stay.
void TFmViewMail::ZiskejAdresyOdMastera(const TKDatObjekt& master, bool souvisejici)
{
    try {
        TKSQLConnection& session = SessionNovehoMailu();
        const QString kod = master.KodTridy();
        // A distribution list can be written to as a whole. Unless "J" is chosen, its own default
        // e-mail address is added and the method ends here; with "J" it goes on like a folder and
        // its members are added one by one.
        if (kod.startsWith(QLatin1String("OBSUDL")) && !souvisejici) {
            TKRadioButtonDialog volba;
            volba.SetTitle(QStringLiteral("Volba postupu"));
            volba.SetItems({QStringLiteral("Zaslat na společnou adresu distribučního seznamu|S"),
                            QStringLiteral("Zaslat jednotlivě všem členům distribučního seznamu|J")});
            volba.SetSelectedItem(QStringLiteral("S"));
            volba.SetPovinnyVyber(true);
            volba.Execute();
            if (volba.SelectedItem() != QLatin1String("J")) {
                TAdresatZasilky adresat;
                if (adresat.NactiDfltElAdr(&session, master.Id(), QString(), QStringLiteral("E")))
                    FQueMail->Adresati().AddAdresa(adresat);
                return;
            }
        }
        // Affects the wording of the question alone: "from the folder" or "related to". The
        // contacts are read in the same way in both cases.
        const bool slozka = kod.startsWith(QLatin1String("OBSL"));
        const TKDatovaTrida* trida = master.DatovaTrida();
        TKRadioButtonDialog volba;
        volba.SetTitle(QStringLiteral("Způsob adresace"));
        volba.SetRadioGroupTitle(QStringLiteral("Vyberte způsob adresace"));
        volba.SetInfoText(QStringLiteral("Do vytvářené zásilky budou vloženy\r\nvýchozí adresy kontaktů %1.\r\n"
                                         "Zde můžete určit způsob adresace.")
                              .arg(slozka ? QStringLiteral("ze složky \"%1\"").arg(master.Nazev())
                                          : QStringLiteral("související s %1 \"%2\"")
                                                .arg(trida ? trida->DejNazevVPadu(7) : QStringLiteral("objektem"),
                                                     master.Nazev())));
        volba.SetItems({QStringLiteral("Komu|O"), QStringLiteral("V kopii|C"), QStringLiteral("Slepá|S")});
        volba.SetSelectedItem(QStringLiteral("O"));
        volba.SetCheckCaption(QStringLiteral("Použít i faxová čísla"));
        volba.SetCheckValue(Qt::Unchecked);
        // The choice is compulsory except for a master of class "OBSLPS". A dialog that is not
        // confirmed adds no addressee.
        volba.SetPovinnyVyber(!kod.startsWith(QLatin1String("OBSLPS")));
        if (!volba.Execute())
            return;
        const QString druh = volba.SelectedItem();
        // One kind of copy holds for the whole batch; anything but "C" and "S" means a direct
        // addressee.
        const TDruhKopieZasilky kopie =
            druh == QLatin1String("C") ? k_dkCopy : (druh == QLatin1String("S") ? k_dkSlepa : k_dkOrig);
        const bool faxy = volba.CheckValue() == Qt::Checked;
        const std::vector<TKontaktSlozky> kontakty = KontaktySlozky(session, master.Id());
        // Counts contacts left without an address. With ten contacts, three of them without an
        // e-mail and two of those three with a fax, the notice below reports one when faxes are
        // allowed and three when they are not.
        int bezAdresy = 0;
        for (const TKontaktSlozky& k : kontakty) {
            TAdresatZasilky adresat;
            // The e-mail address has priority. A fax number is tried just when there is none and
            // the user ticked the box, so a contact is added once at most.
            bool ma = adresat.NactiDfltElAdr(&session, k.IdKontaktu, k.IdVazby, QStringLiteral("E"));
            if (!ma && faxy)
                ma = adresat.NactiDfltElAdr(&session, k.IdKontaktu, k.IdVazby, QStringLiteral("F"));
            if (!ma) {
                ++bezAdresy;
                continue;
            }
            adresat.DruhKopie = kopie;
            FQueMail->Adresati().AddAdresa(adresat);
        }
        if (bezAdresy > 0)
            TDbZakl::Current().ZpravaInfo(
                QStringLiteral("Některé kontakty ve složce \"%1\" nemají výchozí adresu.\r\n  Celkem kontaktů: %2\r\n"
                               "  Bez výchozí adresy: %3\r\n\r\nTěmto kontaktům nelze doručit mail.")
                    .arg(master.Nazev())
                    .arg(kontakty.size())
                    .arg(bezAdresy));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ZiskejAdresyOdMastera"));
    }
}

// Runs in a fixed order: the request's parameters, the text format, the addressees offered by the
// viewer, and last the support template. The later steps depend on the addressees and the body
// that the earlier ones left.
void TFmViewMail::InitNovyObjekt()
{
    TFmView::InitNovyObjekt();
    bool nabidnoutSablonu = true;
    TKZadostOprohlizec* zadost = Zadost();
    if (zadost && zadost->MaParams()) {
        const TParams* parametry = zadost->DejParams();
        for (int i = 0; i < parametry->Count(); ++i) {
            const TParam* parametr = parametry->Items(i);
            const QString jmeno = parametr->Name();
            // "ToHotLine" has nine characters, hence left(9). The test stands before the one for
            // null because the mere presence of this parameter asks for the template; it needs no
            // value.
            if (jmeno.left(9) == QLatin1String("ToHotLine")) {
                PouzijSablonuPodpory();
                nabidnoutSablonu = false;
                continue;
            }
            if (parametr->IsNull())
                continue;
            // Any value of this parameter suppresses the template offer, including one that
            // neither branch knows: the mail then already has a purpose of its own.
            if (jmeno == QLatin1String("DruhInsAkce")) {
                if (parametr->AsString() == QLatin1String("ODPOVED_MAIL"))
                    PripravOdpoved();
                else if (parametr->AsString() == QLatin1String("SEND_FW_MAIL"))
                    PripravPreposlani();
                nabidnoutSablonu = false;
                continue;
            }
            for (const TParametrAdres& p : ParametryAdres)
                if (jmeno.startsWith(QLatin1String(p.Jmeno)))
                    PridejAdresySeznamem(parametr->AsString(), p.Druh);
        }
    }
    TSeznamAdresatu& adresati = FQueMail->Adresati();
    // A mail to outside addressees starts as plain text while its body is
    // empty; one to the support desk keeps its template's format.
    if (!JeJenPodpore() && DejFormatTextu() != u'T' && Pole("TEXT_OBJCT").trimmed().isEmpty()
        && adresati.ObsahujeVnejsi())
        NastavFormatTextu(u'T');
    // Candidates are looked for just when neither the master nor the request brought an addressee.
    if (adresati.Count() == 0)
        PridejAdresatyProhlizecu();
    // Has to be last: the offer depends on who is addressed, and the step above may have just
    // filled the list.
    if (nabidnoutSablonu)
        NabidniSablonuPodpory();
}

void TFmViewMail::FokusNaPrvniEdit()
{
    // The special rule is for a record being inserted; an existing mail, or a viewer without its
    // query, gets the ordinary first field.
    if (FQueMail && FQueMail->State() == TDataSetState::dsInsert)
        NastavFokusNovehoMailu();
    else
        TFmView::FokusNaPrvniEdit();
}

// True for a single addressee in the support address's domain, not necessarily the support address
// itself. NabidniSablonuPodpory is stricter and compares whole addresses.
bool TFmViewMail::JeJenPodpore() const
{
    const QString podpora = DejAdresuPodpory();
    const TSeznamAdresatu& adresati = FQueMail->Adresati();
    // The part after '@'. Without one indexOf gives -1, so mid(0) takes the whole text. The test
    // for an empty support address below is needed, because any address contains an empty text.
    const QString domena = podpora.mid(podpora.indexOf(u'@') + 1);
    return !podpora.isEmpty() && adresati.Count() == 1 && adresati.Item(0).Adresa.contains(domena, Qt::CaseInsensitive);
}

void TFmViewMail::NabidniSablonuPodpory()
{
    const QString podpora = DejAdresuPodpory();
    const TSeznamAdresatu& adresati = FQueMail->Adresati();
    if (podpora.isEmpty() || adresati.Count() != 1
        || adresati.Item(0).Adresa.compare(podpora, Qt::CaseInsensitive) != 0)
        return;
    // The answer 6 is the one that applies the template; with another one the mail stays as it is.
    if (TDbZakl::Current().DotazAnoNe(QStringLiteral("Tvoříte zásilku na technickou podporu Lumravie.\r\n"
                                                     "Pro tento účel existuje šablona - má se nyní použít?"))
        == 6)
        PouzijSablonuPodpory();
}

// Fills addressee, format, body and subject in one go and overwrites what the body and subject
// held. Without a support address the rest is still filled in.
void TFmViewMail::PouzijSablonuPodpory()
{
    TKSQLConnection& session = SessionNovehoMailu();
    if (const QString podpora = DejAdresuPodpory(); !podpora.isEmpty()) {
        TAdresatZasilky adresat;
        adresat.NactiZAdresy(&session, podpora, QStringLiteral("E"));
        FQueMail->Adresati().AddAdresa(adresat);
    }
    // The format is switched before the text is written, so the template goes into a record that
    // is already of format 'R'.
    if (Pole("TEXT_FORM_OBJCT") != QLatin1String("R"))
        NastavFormatTextu(u'R');
    // The stored template has priority; the global variable is read just when the template is
    // empty.
    QString text = TextSablonyPodpory(session, QLatin1String(IdSablonyPodpory));
    if (text.isEmpty())
        text = TDbZakl::Current().GlobInfo().DejPromennouStr(QStringLiteral("LUMRAVIA"),
                                                             QStringLiteral("TXT_HOTLINE_MAIL"));
    NastavPole("TEXT_OBJCT", text);
    NastavPole("NAZEV_OBJCT", QStringLiteral("Lumra-dotaz : ... vystizna charakteristika pripominky ..."));
    FQueMail->SetAltText(true);
}

// No candidate changes nothing, a single one is added without asking, and more of them are offered
// in the dialog.
void TFmViewMail::PridejAdresatyProhlizecu()
{
    TFormDialogAdresatiCheck dialog(this, SessionNovehoMailu());
    dialog.InicializujPodleProhlizecu();
    // The dialog gets a pointer to the record's own list, so it has to be set before Execute().
    dialog.Cil = &FQueMail->Adresati();
    if (dialog.DejPocet() == 1)
        FQueMail->Adresati().AddAdresa(dialog.Kandidat(0));
    else if (dialog.DejPocet() > 1)
        dialog.Execute();
}

// Adds straight into the record's list, each address as an e-mail one. Blank pieces are dropped:
// "a; ;b;" gives two addressees.
void TFmViewMail::PridejAdresySeznamem(const QString& adresy, TDruhKopieZasilky druh)
{
    for (const QString& kus : adresy.split(u';', Qt::SkipEmptyParts)) {
        const QString adresa = kus.trimmed();
        if (adresa.isEmpty())
            continue;
        TAdresatZasilky adresat;
        adresat.NactiZAdresy(&SessionNovehoMailu(), adresa, QStringLiteral("E"));
        adresat.DruhKopie = druh;
        FQueMail->Adresati().AddAdresa(adresat);
    }
}

// Fills the new mail from the original: subject, sender, addressees, format, quoted body and
// related matter. The original is opened in a local query and is not changed. Without its ID the
// new mail stays as it is.
void TFmViewMail::PripravOdpoved()
{
    const QString idPuvodni = ParametrZadosti("IdOrigMail");
    if (idPuvodni.isEmpty())
        return;
    TKSQLConnection& session = SessionNovehoMailu();
    TKWQueryMail puvodni;
    puvodni.SetConnection(&session);
    puvodni.SetKodTridy(QStringLiteral("OBKOEM"));
    puvodni.SetIdObjektu(idPuvodni);
    puvodni.Open();
    // A field that the original's query lacks reads as an empty text, so the steps below need no
    // test of their own.
    const auto pole = [&puvodni](const char* jmeno) {
        const TField* f = puvodni.FindField(QLatin1String(jmeno));
        return f ? f->AsString() : QString();
    };
    NastavPole("NAZEV_OBJCT", session.GenerujRePrefix(pole("NAZEV_OBJCT")));

    // A reply written for a distribution list goes out from that list's default address. If the
    // list has none, the sender set so far stays.
    if (const QString seznam = ParametrZadosti("Odesilatel"); !seznam.isEmpty()) {
        const TAdresaOdesilatele odesilatel = VychoziAdresaSeznamu(session, seznam);
        if (!odesilatel.Id.isEmpty()) {
            NastavPole("ADR_ODES_EMAIL", odesilatel.Adresa);
            NastavPole("ID_ELADR_ODES_EMAIL", odesilatel.Id);
            ObnovOdesilatele();
        }
    }

    TAdresatZasilky adresat;
    const QString idOdesilatele = pole("ID_ELADR_ODES_EMAIL");
    // The stored address row is preferred; the plain address is used when the original has no row
    // ID or the row cannot be loaded.
    if (idOdesilatele.isEmpty() || !adresat.NactiElAdr(&session, idOdesilatele))
        adresat.NactiZAdresy(&session, pole("ADR_ODES_EMAIL"), QStringLiteral("E"));
    adresat.DruhKopie = k_dkOrig;
    TSeznamAdresatu& adresati = FQueMail->Adresati();
    adresati.AddAdresa(adresat);
    // With "2" the original's addressees join its sender, who was added first.
    if (ParametrZadosti("DruhPrijemce") == QLatin1String("2")) {
        // Everybody answered is addressed directly.
        for (int i = 0; i < puvodni.Adresati().Count(); ++i) {
            // A copy, so changing the kind of copy does not touch the original's list.
            TAdresatZasilky dalsi = puvodni.Adresati().Item(i);
            dalsi.DruhKopie = k_dkOrig;
            adresati.AddAdresa(dalsi);
        }
    }

    const TField* vznik = puvodni.FindField(QStringLiteral("DAT_CREATE_OBJCT"));
    const QString okamzik = vznik && !vznik->IsNull()
                                ? vznik->AsDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"))
                                : QString();
    const QString hlavicka = HlavickaCitace(pole("ADR_ODES_EMAIL"), okamzik);
    const QString ulozeny = pole("TEXT_FORM_OBJCT");
    // An original without a stored format counts as 'R'. Just the first letter is used, in upper
    // case.
    const QChar formatPuvodni = ulozeny.isEmpty() ? u'R' : ulozeny.at(0).toUpper();
    const QString zadany = ParametrZadosti("FormatOdpovedi");
    // The format asked for in the request goes before the original's own.
    QChar format = zadany.isEmpty() ? formatPuvodni : zadany.at(0).toUpper();
    // An HTML reply is confirmed by the user, with plain text preselected. With 'H' from the
    // request or from the original, the dialog decides between 'H' and 'T'.
    if (format == u'H') {
        TKRadioButtonDialog volba;
        volba.SetTitle(QStringLiteral("Určení formátu textu"));
        volba.SetRadioGroupTitle(QStringLiteral("Text zásilky bude"));
        volba.SetItems({QStringLiteral("Prostý text|T"), QStringLiteral("Formátovaný HTML|H")});
        volba.SetSelectedItem(QStringLiteral("T"));
        volba.SetPovinnyVyber(true);
        volba.Execute();
        format = volba.SelectedItem() == QLatin1String("H") ? u'H' : u'T';
    }
    // Any other letter ends as plain text, so from here on the format is one of 'H', 'R' and 'T'.
    if (format != u'H' && format != u'R')
        format = u'T';
    // Set before the body is written below, so that the quotation goes into a mail of the final
    // format.
    NastavFormatTextu(format);

    const QString text = pole("TEXT_OBJCT");
    QString telo;
    // A received HTML body comes with its plain text; one without gets it
    // from the HTML.
    const QString prosty = formatPuvodni == u'H' && pole("PLAIN_TXT_EMAIL").trimmed().isEmpty()
                               ? QTextDocumentFragment::fromHtml(text).toPlainText()
                               : pole("PLAIN_TXT_EMAIL");
    // An HTML original is quoted as HTML just in an HTML reply; otherwise its plain text is used.
    if (formatPuvodni == u'H')
        telo = format == u'H' ? CitovaneHtml(hlavicka, text) : CitovanyText(hlavicka, prosty);
    else if (format == u'R') {
        // The quotation is put together in a document and exported once, because joining the
        // header to the RTF source as text would not give valid RTF. The first line break leaves
        // an empty line on top for the answer.
        QTextDocument dokument;
        QTextCursor kurzor(&dokument);
        kurzor.insertText(QStringLiteral("\n") + hlavicka + QStringLiteral("\n\n"));
        // A body that does not begin as RTF is inserted as it stands, so plain text stored in such
        // a mail is quoted too.
        if (text.startsWith(QLatin1String("{\\rtf")))
            VlozRtf(kurzor, text.toUtf8());
        else
            kurzor.insertText(text);
        telo = QString::fromUtf8(DokumentNaRtf(dokument));
    } else {
        telo = CitovanyText(hlavicka, text);
    }
    NastavPole("TEXT_OBJCT", telo);
    // An HTML reply also carries a plain-text form, quoted under the same header.
    if (format == u'H')
        NastavPole("PLAIN_TXT_EMAIL", CitovanyText(hlavicka, prosty));
    // The reply belongs to the same related matter as the original.
    if (TField* vec = FQueMail->FindField(QStringLiteral("ID_VEC_KOMUN")))
        vec->SetAsString(pole("ID_VEC_KOMUN"));
    // The body was written into the fields directly, so the editor has to be refreshed from them.
    ObnovZobrazeniTela();
}

// The original goes along as an attachment label that names its object ID; its content is not read
// here and the body of the new mail stays untouched. The data-box viewer uses this method as well.
void TFmViewMail::PripravPreposlani()
{
    const QString idPuvodni = ParametrZadosti("IdOrigMail");
    if (idPuvodni.isEmpty())
        return;
    TKSQLConnection& session = SessionNovehoMailu();
    const QString nazev = session.DejNazevObjektu(idPuvodni);
    NastavPole("NAZEV_OBJCT", QStringLiteral("Fwd: ") + nazev);
    TKSeznamPopisek popisky(&session);
    // The labels present are loaded first, so the forwarded mail is added to them and does not
    // replace them.
    popisky.NactiZTextu(Pole("STRUKT_EMAIL"), Pole("ID_OBJCT"), true);
    // The subject names the attached mail; what would shift the label's fields goes.
    QString jmeno = nazev.isEmpty() ? QStringLiteral("zasilka") : nazev;
    // Each forbidden character and each line break becomes an underscore: "a\r\nb" gives
    // "a__b.eml". The subject field keeps the name unchanged.
    for (const QChar znak : TKPopiskaPrilohy::ZakazaneZnaky + QStringLiteral("\r\n"))
        jmeno.replace(znak, u'_');
    TKPopiskaPrilohy popiska;
    popiska.Jmeno = jmeno + QStringLiteral(".eml");
    popiska.IdObjektu = idPuvodni;
    popiska.ContentType = QStringLiteral("MESSAGE/RFC822");
    popiska.Pripona = QStringLiteral("EML");
    popisky.PridejPrilohu(popiska.DejRadek());
    if (TField* struktura = FQueMail->FindField(QStringLiteral("STRUKT_EMAIL")))
        popisky.PopiskyToField(*struktura);
}

// Puts the cursor where the user has to go on: to the direct addressees when there are none, to
// the body in a reply that has a subject, and to the subject otherwise. A forward with an
// addressee thus starts in the subject.
void TFmViewMail::NastavFokusNovehoMailu()
{
    bool komu = false;
    const TSeznamAdresatu& adresati = FQueMail->Adresati();
    // Copies and blind copies do not count, and the search stops at the first direct addressee.
    for (int i = 0; i < adresati.Count() && !komu; ++i)
        komu = adresati.Item(i).DruhKopie == k_dkOrig;
    QWidget* cil = FEditSubject;
    if (!komu)
        cil = FEditOrig;
    else if (ParametrZadosti("DruhInsAkce") == QLatin1String("ODPOVED_MAIL") && !Pole("NAZEV_OBJCT").isEmpty())
        cil = DejFormatTextu() == u'R' ? static_cast<QWidget*>(RichEditBody()) : static_cast<QWidget*>(FMemoText);
    // When the chosen control is missing, disabled or takes no focus, the focus stays where it
    // was.
    if (cil && cil->isEnabled() && cil->focusPolicy() != Qt::NoFocus)
        cil->setFocus();
}

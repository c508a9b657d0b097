// The mail viewer: a new mail filled from its open request (a reply, a
// forward, addresses handed over) and its first focus.
#include "app/mail/FmeViewMail.h"

#include "app/mail/model/KOdeslaniZasilky.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQueryMail.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/mail/TAdresatZasilky.h"
#include "nonvisual/mail/TKPopiskaPrilohy.h"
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

namespace {

// The request parameters that hand addresses over, with their kind of copy.
struct TParametrAdres {
    const char* Jmeno;
    TDruhKopieZasilky Druh;
};
constexpr TParametrAdres ParametryAdres[] = {
    {"Adresa_Komu", k_dkOrig}, {"Adresa_Kopie", k_dkCopy}, {"Adresa_Slepa", k_dkSlepa}};

TKSQLConnection& SessionNovehoMailu()
{
    return TDbZakl::Current().WDbLumravia();
}

} // namespace

void TFmViewMail::InitNovyObjekt()
{
    TFmView::InitNovyObjekt();
    TKZadostOprohlizec* zadost = Zadost();
    if (zadost && zadost->MaParams()) {
        const TParams* parametry = zadost->DejParams();
        for (int i = 0; i < parametry->Count(); ++i) {
            const TParam* parametr = parametry->Items(i);
            if (parametr->IsNull())
                continue;
            const QString jmeno = parametr->Name();
            if (jmeno == QLatin1String("DruhInsAkce")) {
                if (parametr->AsString() == QLatin1String("ODPOVED_MAIL"))
                    PripravOdpoved();
                else if (parametr->AsString() == QLatin1String("SEND_FW_MAIL"))
                    PripravPreposlani();
                continue;
            }
            for (const TParametrAdres& p : ParametryAdres)
                if (jmeno.startsWith(QLatin1String(p.Jmeno)))
                    PridejAdresySeznamem(parametr->AsString(), p.Druh);
        }
    }
    // A mail to outside addressees starts as plain text while its body is empty.
    if (DejFormatTextu() != u'T' && Pole("TEXT_OBJCT").trimmed().isEmpty() && FQueMail->Adresati().ObsahujeVnejsi())
        NastavFormatTextu(u'T');
    NastavFokusNovehoMailu();
}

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
    const auto pole = [&puvodni](const char* jmeno) {
        const TField* f = puvodni.FindField(QLatin1String(jmeno));
        return f ? f->AsString() : QString();
    };
    NastavPole("NAZEV_OBJCT", session.GenerujRePrefix(pole("NAZEV_OBJCT")));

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
    if (idOdesilatele.isEmpty() || !adresat.NactiElAdr(&session, idOdesilatele))
        adresat.NactiZAdresy(&session, pole("ADR_ODES_EMAIL"), QStringLiteral("E"));
    adresat.DruhKopie = k_dkOrig;
    TSeznamAdresatu& adresati = FQueMail->Adresati();
    adresati.AddAdresa(adresat);
    if (ParametrZadosti("DruhPrijemce") == QLatin1String("2")) {
        // Everybody answered is addressed directly.
        for (int i = 0; i < puvodni.Adresati().Count(); ++i) {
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
    const QChar formatPuvodni = ulozeny.isEmpty() ? u'R' : ulozeny.at(0).toUpper();
    const QString zadany = ParametrZadosti("FormatOdpovedi");
    QChar format = zadany.isEmpty() ? formatPuvodni : zadany.at(0).toUpper();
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
    if (format != u'H' && format != u'R')
        format = u'T';
    NastavFormatTextu(format);

    const QString text = pole("TEXT_OBJCT");
    QString telo;
    if (formatPuvodni == u'H')
        telo = format == u'H' ? CitovaneHtml(hlavicka, text) : CitovanyText(hlavicka, pole("PLAIN_TXT_EMAIL"));
    else if (format == u'R') {
        QTextDocument dokument;
        QTextCursor kurzor(&dokument);
        kurzor.insertText(QStringLiteral("\n") + hlavicka + QStringLiteral("\n\n"));
        if (text.startsWith(QLatin1String("{\\rtf")))
            VlozRtf(kurzor, text.toUtf8());
        else
            kurzor.insertText(text);
        telo = QString::fromUtf8(DokumentNaRtf(dokument));
    } else {
        telo = CitovanyText(hlavicka, text);
    }
    NastavPole("TEXT_OBJCT", telo);
    if (format == u'H')
        NastavPole("PLAIN_TXT_EMAIL", CitovanyText(hlavicka, pole("PLAIN_TXT_EMAIL")));
    if (TField* vec = FQueMail->FindField(QStringLiteral("ID_VEC_KOMUN")))
        vec->SetAsString(pole("ID_VEC_KOMUN"));
    ObnovZobrazeniTela();
}

void TFmViewMail::PripravPreposlani()
{
    const QString idPuvodni = ParametrZadosti("IdOrigMail");
    if (idPuvodni.isEmpty())
        return;
    TKSQLConnection& session = SessionNovehoMailu();
    const QString nazev = session.DejNazevObjektu(idPuvodni);
    NastavPole("NAZEV_OBJCT", QStringLiteral("Fwd: ") + nazev);
    TKSeznamPopisek& popisky = FQueMail->Popisky();
    popisky.NactiZTextu(Pole("STRUKT_EMAIL"), Pole("ID_OBJCT"), true);
    // The subject names the attached mail; what would shift the label's fields goes.
    QString jmeno = nazev.isEmpty() ? QStringLiteral("zasilka") : nazev;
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

void TFmViewMail::NastavFokusNovehoMailu()
{
    bool komu = false;
    const TSeznamAdresatu& adresati = FQueMail->Adresati();
    for (int i = 0; i < adresati.Count() && !komu; ++i)
        komu = adresati.Item(i).DruhKopie == k_dkOrig;
    QWidget* cil = FEditSubject;
    if (!komu)
        cil = FEditOrig;
    else if (ParametrZadosti("DruhInsAkce") == QLatin1String("ODPOVED_MAIL") && !Pole("NAZEV_OBJCT").isEmpty())
        cil = DejFormatTextu() == u'R' ? static_cast<QWidget*>(FRichEditBody) : static_cast<QWidget*>(FMemoText);
    if (cil && cil->isEnabled() && cil->focusPolicy() != Qt::NoFocus)
        cil->setFocus();
}

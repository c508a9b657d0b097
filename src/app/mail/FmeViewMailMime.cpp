// The mail viewer's MIME image: the decoded message of the current mail,
// the first opening of a received signed mail, the header and structure
// windows, the image opened as .eml, the attachments dialog, and decoding
// the body again by another default character set or target code page.
#include "app/mail/FmeViewMail.h"

#include "app/mail/FrmDialogAttachMail.h"
#include "app/mail/KDBPrilohy.h"
#include "app/mail/model/KDotazyProhlizeceZasilky.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQueryMail.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KKodoveStranky.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/mail/TKMimeMess.h"
#include "nonvisual/model/TKUserLumra.h"
#include "visual/controls/KMemo.h"
#include "visual/dialogs/TKRadioButtonDialog.h"
#include "visual/dialogs/TMemoTiskDialog.h"

#include <QActionGroup>
#include <QComboBox>
#include <QFile>
#include <QSaveFile>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <gmime/gmime.h>

// The name is fixed, so opening another mail replaces the file of the one before. When the folder
// comes back empty the result is the bare file name, which ItMnOpenEMLClick tests for.
QString TFmViewMail::SouborEml()
{
    return TKCustomPrilohy::SlozkaOtevrenych() + QStringLiteral("tmpmail.EML");
}

// Returns the viewer's one shared message, decoding it when the cached one is for another record
// or has been cleared. The result may hold no decoded message, for a record without an ID or with
// an empty image, so callers test Telo() or Zprava() before they use it.
TKMimeMess& TFmViewMail::DejMimeZpravu()
{
    const QString id = Pole("ID_OBJCT");
    if (id.isEmpty()) {
        FMime->Clear();
        FIdMime.clear();
        return *FMime;
    }
    // The attachment list clears the message it shares with the viewer
    // whenever the record is read again: decoded once, it may be gone.
    if (FIdMime == id && FMime->Zprava())
        return *FMime;
    FMime->Clear();
    FMime->SetText(Pole("DATA_EMAIL").toUtf8());
    // Has to be set before DecodeMessage. The mail's own default comes first, windows-1250 when it
    // has none.
    FMime->SetVychoziCharset(FQueMail->GetDfltCharsetSynap().isEmpty() ? QStringLiteral("windows-1250")
                                                                       : FQueMail->GetDfltCharsetSynap());
    if (FMime->Text().isEmpty())
        return *FMime;
    FMime->DecodeMessage();
    // The signature is verified, and its result shown to the user, at each decoding of a signed
    // mail, not at each call: while the cached message is good, the early return above keeps the
    // notice from coming again.
    if (FMime->DejDruhPodpisu() != 0) {
        FMime->OverPodpis();
        TDbZakl::Current().ZpravaInfo(
            QStringLiteral("Byl proveden rozbor digitálně podepsané zásilky s následujícím výsledkem:\r\n\r\n")
                + FMime->DejPopisPodpisu(),
            id, Pole("NAZEV_OBJCT"));
    }
    // A message whose signature does not hold is checked again next time.
    if (FMime->JeObsahNeporuseny()) {
        // Reached just for intact content. The ID is recorded after the analysis, and it is what
        // lets the next call for this record return early.
        FMime->AnalyzujZpravu(Pole("STRUKT_EMAIL"), id);
        FIdMime = id;
    }
    return *FMime;
}

// Runs for a single record with an ID, source 'I' and the unpacked flag not yet set. It does not
// ask whether the mail is signed, so call it for a signed one. An exception is reported and goes
// no further, so the viewer can carry on loading the mail.
void TFmViewMail::PrvniPristupKPodepsane()
{
    if (Pole("ID_OBJCT").isEmpty() || FQueMail->RecordCount() != 1 || Zdroj() != u'I'
        || (Flags() & FlagPodpisRozbalen))
        return;
    try {
        TDbZakl::Current().ZpravaInfo(QStringLiteral("Toto je první přístup k digitálně podepsané zásilce.\r\n"
                                                     "Bude provedeno její rozšifrování a záznam hlavního těla do "
                                                     "databáze."));
        // This call already verifies the signature. If the content does not hold, the method ends
        // before the body is decoded, and the record keeps its stored text.
        TKMimeMess& zprava = DejMimeZpravu();
        if (!zprava.JeObsahNeporuseny()) {
            TDbZakl::Current().ZpravaVarovani(QStringLiteral("Zásilka nebude zobrazena korektně!"), Pole("ID_OBJCT"),
                                              Pole("NAZEV_OBJCT"));
            return;
        }
        zprava.DekodujTelo(true);
        zprava.DekodujAlternativu(true);
        // The body controls still hold the undecoded text: they must not
        // write it back over the decoded one.
        FQueMail->DisableControls();
        // The guard switches the controls on again on the normal way out and also when
        // UlozDoZasilky throws, before the handler below reports the error.
        const auto povolit = qScopeGuard([this] { FQueMail->EnableControls(); });
        zprava.UlozDoZasilky(*FQueMail);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiDataPoZmeneObjektu"));
    }
}

// Writes what the decoding found into the current record, so the record must already be in edit
// state; both callers begin the edit beforehand. A message without labels empties STRUKT_EMAIL, so
// no labels of an earlier analysis stay behind.
void TFmViewMail::ZapisAnalyzu(TKMimeMess& zprava)
{
    NastavPole("TEXT_FORM_OBJCT", QString(zprava.TypTela()));
    NastavPole("TYP_EMAIL", QString::number(zprava.DejTypMailu()));
    NastavFlag(FlagRelated, zprava.Related() != nullptr);
    NastavFlag(FlagBezAutoReply, !zprava.PovolenoAutoReply());
    NastavPole("STRUKT_EMAIL", zprava.Popisky().Count() > 0 ? zprava.Popisky().DejText() : QString());
}

void TFmViewMail::PrekodujTelo()
{
    // Forgetting the ID forces a new decoding. Otherwise DejMimeZpravu would return the message
    // decoded with the former default character set.
    FIdMime.clear();
    TKMimeMess& zprava = DejMimeZpravu();
    if (!zprava.Telo())
        return;
    zprava.DekodujTelo(true);
    NastavPole("TEXT_OBJCT", zprava.TextTela());
    // When the alternative is the body part itself it has just been decoded, and PLAIN_TXT_EMAIL
    // is left alone.
    if (zprava.Alternativa() && zprava.Alternativa() != zprava.Telo()) {
        zprava.DekodujAlternativu(true);
        NastavPole("PLAIN_TXT_EMAIL", zprava.TextAlternativy());
    }
    ZapisAnalyzu(zprava);
    // Just a notice: the fields have been written by now, and nothing is taken back.
    if (zprava.MaCharset())
        TDbZakl::Current().ZpravaInfo(
            QStringLiteral("Změna byla provedena, ale vzhledem k tomu, že zásilka neobsahuje\r\nžádnou část s "
                           "nedefinovaným charsetem, nebude mít změna na nic vliv."));
}

void TFmViewMail::KCoCisDfltCharsetClick()
{
    if (!Edituje() || Zdroj() != u'I')
        return;
    FQueMail->SetDfltCharsetSynKey(FCoDfltCharset->currentData().toString());
}

void TFmViewMail::ActResetCodeXExecute()
{
    // The method opens and posts an edit of its own. During the user's edit that Post would also
    // store the unfinished changes.
    if (Edituje()) {
        TDbZakl::Current().ZpravaVarovani(
            QStringLiteral("Reset kódování nelze provést, když je zásilka v editačním režimu."));
        return;
    }
    TKRadioButtonDialog volba(nullptr);
    volba.SetTitle(QStringLiteral("Definice kódování"));
    volba.SetRadioGroupTitle(QStringLiteral("Volba"));
    QStringList polozky;
    // Fills the combo whose items the dialog borrows, so it comes before the loop. An item is
    // "text|key", and SelectedItem() gives back the key.
    NaplnVychoziCharsety();
    for (int i = 0; i < FCoDfltCharset->count(); ++i)
        polozky << FCoDfltCharset->itemText(i) + u'|' + FCoDfltCharset->itemData(i).toString();
    volba.SetItems(polozky);
    volba.SetSelectedItem(FQueMail->GetDfltCharsetSynKey());
    volba.PozicujNadForm(this);
    if (!volba.Execute())
        return;
    FQueMail->DisableControls();
    try {
        FQueMail->Edit();
        // The key is written when it differs, but the body is decoded again in either case:
        // confirming the same character set also restores the text from the image.
        if (volba.SelectedItem() != FQueMail->GetDfltCharsetSynKey())
            FQueMail->SetDfltCharsetSynKey(volba.SelectedItem());
        PrekodujTelo();
        FCharsetPriEditaci = FQueMail->GetDfltCharsetSynKey();
    } catch (...) {
        // The state is tested because Edit() itself may have failed, and then there is nothing to
        // post.
        if (JeVEditaci(FQueMail))
            FQueMail->Post();
        FQueMail->EnableControls();
        throw;
    }
    FQueMail->Post();
    FQueMail->EnableControls();
    NactiDataPoZmeneObjektu();
}

void TFmViewMail::KXItemZmenaKodovaniClick()
{
    const QScopedValueRollback<bool> bezi(FZmenaKodovani, true);
    // Declared after the rollback and therefore run before it: the record is shown again while
    // FZmenaKodovani is still true. This also happens when the dialog is cancelled or the message
    // has no body.
    const auto naKonci = qScopeGuard([this] { NactiDataPoZmeneObjektu(); });
    TKMimeMess& zprava = DejMimeZpravu();
    if (!zprava.Telo())
        return;
    TKRadioButtonDialog volba(nullptr);
    volba.SetTitle(QStringLiteral("Změna kódování"));
    volba.SetInfoText(QStringLiteral("Změna cílového kódování textu zásilky"));
    volba.SetRadioGroupTitle(QStringLiteral("Nové cílové kódování"));
    QStringList polozky;
    for (const TKodovaStrankaMailu& stranka : KodoveStrankyMailu)
        polozky << QString::fromUtf8(stranka.Popis) + u'|' + QString::number(stranka.Stranka);
    volba.SetItems(polozky);
    volba.SetSelectedItem(KodovaStrankaZasilky(TDbZakl::Current().WDbLumravia(), Pole("ID_OBJCT")));
    volba.PozicujNadForm(this);
    if (!volba.Execute())
        return;
    const QString stranka = volba.SelectedItem();
    // The edit reads the record again, and the attachment list then clears
    // the message it shares: it is decoded after the edit began.
    FQueMail->Edit();
    // The result can be ignored, because the reference taken above is to the same shared object.
    DejMimeZpravu();
    // A body that declares no character set is read in the chosen code page.
    zprava.SetVychoziCharset(QStringLiteral("windows-") + stranka);
    zprava.DekodujTelo(true);
    NastavPole("TEXT_OBJCT", zprava.TextTela());
    if (zprava.Alternativa() && zprava.Alternativa() != zprava.Telo()) {
        zprava.DekodujAlternativu(true);
        NastavPole("PLAIN_TXT_EMAIL", zprava.TextAlternativy());
    }
    NastavPole("LANG_LANGS_OBJCT", DejJazykKodoveStranky(stranka));
    ZapisAnalyzu(zprava);
    FQueMail->Post();
    // The message is decoded by the mail's own default again next time.
    FIdMime.clear();
    // The record has been posted, so this call just moves the tick in the menu.
    KXItemCharsetClick(stranka.toInt());
}

void TFmViewMail::KXItemCharsetClick(int kodovaStranka)
{
    const QString stranka = QString::number(kodovaStranka);
    // For a new mail the choice is stored at once as its language. For an existing one nothing but
    // the tick changes here; KXItemZmenaKodovaniClick does the conversion.
    if (FQueMail->State() == TDataSetState::dsInsert)
        NastavPole("LANG_LANGS_OBJCT", DejJazykKodoveStranky(stranka));
    for (QAction* polozka : FZnakoveSady->actions())
        polozka->setChecked(polozka->data().toInt() == kodovaStranka);
}

void TFmViewMail::ActHlavickaMailuExecute()
{
    // Works from the raw image and not from DejMimeZpravu, so looking at the header starts no
    // signature check.
    ZobrazHlavicku(Pole("NAZEV_OBJCT"), Pole("DATA_EMAIL").toUtf8(), Pole("CISLO_OBJCT"));
}

void TFmViewMail::ZobrazHlavicku(const QString& nazev, const QByteArray& obraz, const QString& cislo)
{
    TMemoTiskDialog dialog(nullptr);
    dialog.SetCaption(QStringLiteral("Hlavička zásilky \"%1\"").arg(nazev));
    dialog.SetKodProFormProp(QStringLiteral("HlavickaMailu"));
    dialog.SetReadOnly(true);
    dialog.SetDfltClientWidth(500);
    dialog.SetDfltClientHeight(400);
    TKMimeMess zprava;
    zprava.SetText(obraz);
    QStringList radky = zprava.DejHlavicku();
    radky << QString() << QStringLiteral("Číslo zásilky (objektu): ") + cislo;
    dialog.SetText(radky.join(QStringLiteral("\r\n")));
    dialog.Execute();
}

void TFmViewMail::ActPopisStrukturyExecute()
{
    ZobrazStrukturu(TDbZakl::Current().UserLumra(), DejMimeZpravu(), Pole("ID_OBJCT"), Pole("NAZEV_OBJCT"));
}

void TFmViewMail::ZobrazStrukturu(TKUserLumra& uzivatel, const TKMimeMess& zprava, const QString& id,
                                  const QString& nazev)
{
    // Without a decoded message the structure is left empty and the window still opens.
    const QString struktura = zprava.Zprava() ? zprava.DejStrukturu() : QString();
    uzivatel.MsgInfo(QStringLiteral("Struktura zásilky:\r\n\r\n") + struktura, id, 0, 0, kve_0, nazev);
}

void TFmViewMail::ItMnOpenEMLClick()
{
    // The private folder of opened files, not a shared one another user
    // could read or replace.
    const QString soubor = SouborEml();
    // The bare name means that no private folder was returned. Writing on would put the file into
    // the current directory.
    if (soubor == QLatin1String("tmpmail.EML"))
        throw ExceptLumravia(QStringLiteral("Soukromou složku pro otevírané soubory nelze vytvořit."));
    // Removed first because QSaveFile takes over the permissions of a file it replaces. It writes
    // to a temporary file and renames it at commit, so a failed write leaves no half-written mail
    // under this name.
    QFile::remove(soubor);
    const QByteArray obraz = Pole("DATA_EMAIL").toUtf8();
    QSaveFile vystup(soubor);
    if (!vystup.open(QIODevice::WriteOnly) || vystup.write(obraz) != obraz.size() || !vystup.commit())
        throw ExceptLumravia(QStringLiteral("Soubor %1 nelze zapsat.").arg(soubor));
    QFile::setPermissions(soubor, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Without a handler the file is written and nothing more happens; a handler that returns false
    // leads to a warning, not an exception.
    if (FPrilohy->OnOtevriSoubor && !FPrilohy->OnOtevriSoubor(soubor))
        TDbZakl::Current().ZpravaVarovani(QStringLiteral("Soubor %1 se nepodařilo otevřít.").arg(soubor));
}

void TFmViewMail::ActPrilohyExecute()
{
    // The dialog is made once and then kept. Its attachment list gets a raw pointer to the
    // viewer's message, so FMime may be cleared and filled again, but must not be replaced by
    // another object while the dialog exists.
    if (!FDialogPriloh) {
        FDialogPriloh = new TFormDialogAttachMail(this, TDbZakl::Current().WDbLumravia());
        FDialogPriloh->Prilohy()->SetZasilkaSynapse(FMime.get());
    }
    FDialogPriloh->SetMail(FQueMail);
    FDialogPriloh->Execute();
}

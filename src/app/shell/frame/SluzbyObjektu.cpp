/*
 * Carries out work on objects that several windows share: reminders, duplicate addresses, dated
 * texts, order dates, recalculations, viewers and the data folder. The methods reach the database
 * and the user through FDbZakl. Windows they cannot create themselves are called through the
 * callbacks in TOknaSluzeb, which are tested before use because they may be unset. The methods
 * that change the database ask the user first, write afterwards and pass a caught exception to
 * ZpracujVyjimku. The open viewers are found through the items of TGlobAkce.
 */
#include "app/shell/frame/SluzbyObjektu.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "dbkit/TSQLQuovaStoredProc.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/AppContext.h"
#include "platform/DateUtils.h"
#include "platform/FormatUtils.h"
#include "platform/UserInteraction.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/TKRichEdit.h"
#include "visual/dialogs/TKRadioButtonDialog.h"
#include "visual/forms/IModulLumra.h"
#include "visual/forms/IViewObjct.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTreeWidget>

namespace {

QString Klic(const QString& popisek, const QString& klic)
{
    // The dialog shows the part before the bar and gives back the part after it: "Uložit el.
    // adresu|U" is later compared as "U".
    return popisek + u'|' + klic;
}

bool Edituje(const TDataSet& data)
{
    return data.State() == TDataSetState::dsEdit || data.State() == TDataSetState::dsInsert;
}

TKSQLArg ArgCas(const QString& jmeno, const QDateTime& cas)
{
    return {jmeno, cas, KT_TIMESTAMP};
}

} // namespace

TOknaSluzeb& TOknaSluzeb::Current()
{
    TAppContext& kontext = TAppContext::Current();
    // Created on first use with its callbacks unset, so the caller gets an object even if no
    // window has registered anything yet.
    if (TOknaSluzeb* okna = kontext.Find<TOknaSluzeb>())
        return *okna;
    return kontext.Set(std::make_unique<TOknaSluzeb>());
}

QEvent::Type TKUdalostPrepocetMezd::Typ()
{
    // Each registration gives a new number, so it is done once and kept; sender and receiver could
    // not match the event otherwise.
    static const auto typ = QEvent::Type(QEvent::registerEventType());
    return typ;
}

TSluzbyObjektu::TSluzbyObjektu(TDbZakl& dbZakl) : FDbZakl(dbZakl) {}

TSluzbyObjektu& TSluzbyObjektu::Current()
{
    return TAppContext::Current().Get<TSluzbyObjektu>();
}

// ---- Contacts and communications -------------------------------------------------------

bool TSluzbyObjektu::UlozitDuplElAdr(const QString& adresa)
{
    // True lets the address be saved: it is not stored yet, it belongs to the nameless person, or
    // the user has chosen to save it. An exception also ends in true, so a failed check does not
    // stop the user from saving.
    try {
        TKSQLConnection& session = FDbZakl.WDbLumravia();
        const QString idEladr = session.DejSQLStr(
            QStringLiteral("SET :Result = (SELECT BigInt2Str(ID_ELADR) from TELADR where ADR_ELADR = :<Adresa and "
                           "TYP_ELADR = \"E\" order by ID_ELADR limit 1)"),
            {}, {SQLArgText(QStringLiteral("Adresa"), adresa)});
        if (idEladr.isEmpty())
            return true;
        // The owner of the address found; "0" stands in when the query gives no value.
        const QString kontakt = session.DejSQLStr(
            QStringLiteral("SET :Result = (SELECT BigInt2Str(ID_SUBJC_ELADR) from TELADR where ID_ELADR = :<Id)"),
            QStringLiteral("0"), {SQLArgId(QStringLiteral("Id"), idEladr)});
        if (kontakt == FDbZakl.GlobInfo().IdNoNameOsoba)
            return true;
        const auto& vyskyt = TOknaSluzeb::Current().VyskytElAdr;
        TKRadioButtonDialog dialog;
        dialog.SetTitle(QStringLiteral("El.adresa již existuje"));
        dialog.SetInfoText(QStringLiteral("Elektronická adresa <") + adresa
                           + QStringLiteral(">\r\njiž existuje u jiného objektu/propojení"));
        QStringList polozky{Klic(QStringLiteral("Neukládat a zpět do editace"), QStringLiteral("N"))};
        // Offered only when a window for it is registered, which is why the call for the key "Z"
        // below needs no test of its own.
        if (vyskyt)
            polozky << Klic(QStringLiteral("Neukládat a zobrazit výskyt této el. adresy"), QStringLiteral("Z"));
        polozky << Klic(QStringLiteral("Uložit el. adresu"), QStringLiteral("U"));
        dialog.SetItems(polozky);
        dialog.SetSelectedItem(QStringLiteral("N"));
        if (!dialog.Execute())
            return false;
        if (dialog.SelectedItem() == QLatin1String("Z"))
            vyskyt(QApplication::activeWindow(), idEladr);
        // Showing the occurrence also means not saving; "U" alone gives true.
        return dialog.SelectedItem() == QLatin1String("U");
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("UlozitDuplElAdr"));
        return true;
    }
}

bool TSluzbyObjektu::PlatnyAkter(const QString& idActor) const
{
    const TKGlobInfo& glob = FDbZakl.GlobInfo();
    // An actor counts only if it is a real one: the empty id, "0" and the two nameless entries,
    // organisation and person, are turned down.
    return !idActor.isEmpty() && idActor != QLatin1String("0") && idActor != glob.IdNoNameOrgan
           && idActor != glob.IdNoNameOsoba;
}

void TSluzbyObjektu::ZaznamUpominky(const TKDatObjekt& komunikace)
{
    const QString id = komunikace.GetIdObjektu();
    // An object without an id has no record yet to which a reminder could belong.
    if (id.isEmpty())
        return;
    try {
        TKSQLConnection& session = FDbZakl.WDbLumravia();
        const QString akter = komunikace.DejIdActor();
        // Checked before the first question, so the user does not fill in dialogs for a reminder
        // that cannot be recorded.
        if (!PlatnyAkter(akter)) {
            FDbZakl.ZpravaInfo(QStringLiteral("Aktér není u zásilky určen, nebo je to \"<neznámý>\".\r\nČinnost se "
                                              "neprovede."),
                               id, komunikace.Nazev());
            return;
        }
        const TKSQLArgs argId{SQLArgId(QStringLiteral("Id"), id)};
        // The first six characters of the class code decide where the direction is read from:
        // e-mail and post have it in their tables, and everything else is treated as a call, where
        // the user is asked.
        const QString druh = komunikace.KodTridy().left(6);
        bool odeslana = false;
        if (druh == QLatin1String("OBKOEM")) {
            odeslana = session.DejSQLStr(QStringLiteral("SET :Result = (SELECT SOURCE_EMAIL from TEMAIL where ID_EMAIL = :<Id)"),
                                         {}, argId) == QLatin1String("K");
        } else if (druh == QLatin1String("OBKOBP")) {
            odeslana = session.DejSQLStr(QStringLiteral("SET :Result = (SELECT DO_POSTA from TPOSTA where ID_POSTA = :<Id)"),
                                         {}, argId) == QLatin1String("O");
        } else {
            const QString typ = session.DejSQLStr(
                QStringLiteral("SET :Result = (SELECT TYP_HOVOR from THOVOR where ID_HOVOR = :<Id)"), {}, argId);
            TKRadioButtonDialog smer;
            smer.SetTitle(QStringLiteral("Určení směru upomínky"));
            smer.SetItems({Klic(QStringLiteral("My upomínáme pohledávky u dlužníka"), QStringLiteral("P")),
                           Klic(QStringLiteral("Věřitel upomíná naše závazky"), QStringLiteral("Z"))});
            smer.SetPovinnyVyber(true);
            // The type of the call only preselects the answer. For "TP" the choice is "Z", and if
            // it is left so, odeslana ends up false; for other types it is "P" and true.
            smer.SetSelectedItem(typ == QLatin1String("TP") ? QStringLiteral("Z") : QStringLiteral("P"));
            if (!smer.Execute())
                return;
            odeslana = smer.SelectedItem() == QLatin1String("P");
        }
        TKRadioButtonDialog akce;
        akce.SetTitle(QStringLiteral("Určení druhu akce"));
        akce.SetItems({Klic(QStringLiteral("Záznam upomínky"), QStringLiteral("U")),
                       Klic(QStringLiteral("Záznam upomínky s příslibem platby"), QStringLiteral("P"))});
        akce.SetSelectedItem(QStringLiteral("U"));
        akce.SetCheckCaption(QStringLiteral("Určit ručně interval do příštího upomínání"));
        akce.SetCheckValue(Qt::Unchecked);
        // The last way out without a record: nothing has been written so far, and cancelling the
        // question about days further down no longer stops the write.
        if (!akce.Execute())
            return;

        QString interval = session.DejSQLStr(
            QStringLiteral("SET :Result = (SELECT Int2Str(INTERVAL_UPOM_SUBJC) from TSUBJC where ID_SUBJC = :<Id)"), {},
            {SQLArgId(QStringLiteral("Id"), akter)});
        // The days are looked for in three places: the contact's own interval, then the program's
        // variable, then 21. The first that is not empty is used.
        if (interval.isEmpty()) {
            interval = FDbZakl.GlobInfo().DejPromennouStr(QStringLiteral("OBDO"), QStringLiteral("POC_DNI_NEXT_UPOM"));
            if (interval.isEmpty())
                interval = QStringLiteral("21");
        }
        // The box lets the user change the interval found above. A text that is not a whole number
        // is refused and offered again for correction; " 14 " passes, because the spaces are
        // trimmed.
        if (akce.CheckValue() == Qt::Checked)
            for (;;) {
                if (!TAppContext::Current().UserInteraction().InputQuery(
                        QStringLiteral("Příští upomínka"), QStringLiteral("Počet dní do příštího upomínání"), interval)) {
                    // Cancelling empties the interval, so the procedure below gets a null in
                    // ForceInterval, but the reminder is still recorded.
                    interval.clear();
                    break;
                }
                bool cislo = false;
                interval.trimmed().toInt(&cislo);
                if (cislo)
                    break;
                FDbZakl.ZpravaVarovani(QStringLiteral("Nepoužitelná forma zápisu počtu dní"));
            }

        TSQLQuovaStoredProc& proc = *session.StProcPomocny();
        proc.SetProcName(QStringLiteral("Zaznam_Upominky_Kontaktu"));
        proc.ParamByName(QStringLiteral("IdSubjc"))->SetValue(akter.toLongLong());
        proc.ParamByName(QStringLiteral("IdKomun"))->SetValue(id.toLongLong());
        proc.ParamByName(QStringLiteral("Odeslana"))->SetAsBoolean(odeslana);
        proc.ParamByName(QStringLiteral("TypZaznamu"))->SetAsString(akce.SelectedItem());
        // Cleared on purpose, so the procedure receives a null date.
        proc.ParamByName(QStringLiteral("Datum"))->Clear();
        if (interval.isEmpty())
            proc.ParamByName(QStringLiteral("ForceInterval"))->Clear();
        else
            proc.ParamByName(QStringLiteral("ForceInterval"))->SetAsInteger(interval.trimmed().toInt());
        proc.Execute();
        FDbZakl.ZpravaInfo(QStringLiteral("Zápis upomínky k záznamům platebního kalendáře proveden"), id,
                           komunikace.Nazev());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ZaznamUpominkyPlateb"));
    }
}

// ---- Texts and orders -----------------------------------------------------------------

QString TSluzbyObjektu::HlavickaTextu() const
{
    return FDbZakl.UserLumra().CeleJmeno() + QStringLiteral(", ") + DateTimeToStr(Now()) + QStringLiteral(": ");
}

void TSluzbyObjektu::PridejTextSDatem(QTextEdit& cil, TField& pole)
{
    TDataSet* data = pole.DataSet();
    const auto& zadejText = TOknaSluzeb::Current().ZadejText;
    // Without a dataset the field could not be saved, and without the callback there is no window
    // in which to type the text.
    if (!data || !zadejText)
        return;
    QTextDocument text;
    // Cancelling leaves both the editor and the dataset untouched, since editing starts further
    // down.
    if (!zadejText(QApplication::activeWindow(), QStringLiteral("Přidat text..."), text))
        return;
    // The typed text is given its heading in three steps, all made at the start of the document:
    // the heading, a paragraph break after it, and an empty paragraph in front of it.
    QTextCursor kurzor(&text);
    kurzor.movePosition(QTextCursor::Start);
    QTextCharFormat zahlavi;
    zahlavi.setForeground(QColor(0, 0, 128));
    zahlavi.setFontWeight(QFont::Bold);
    kurzor.insertText(HlavickaTextu(), zahlavi);
    // Puts the typed text into a paragraph of its own; the default formats keep the heading's blue
    // and bold out of it.
    kurzor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    kurzor.movePosition(QTextCursor::Start);
    // An inserted fragment joins its first paragraph to the one where the cursor stands. The empty
    // one takes that role, so the heading starts on a new line of the target.
    kurzor.insertBlock(QTextBlockFormat(), QTextCharFormat());

    // Remembered, because only an edit started here is also posted here. If the user was already
    // editing the record, the change waits for the user's own saving.
    const bool editoval = Edituje(*data);
    if (!editoval)
        data->Edit();
    // Inserted as a fragment: what the user has on the clipboard stays there.
    QTextCursor konec(cil.document());
    konec.movePosition(QTextCursor::End);
    konec.insertFragment(QTextDocumentFragment(&text));
    // The field gets the whole document and not just the addition. RTF is passed on byte for byte
    // as characters.
    pole.SetAsString(QString::fromLatin1(DokumentNaRtf(*cil.document())));
    if (!editoval)
        data->Post();
}

// Take an old date on day 10 and a new one on day 20. A row on day 10 is changed by "A", "S" and
// "Q", a row on day 25 by "A", "Z" and "Q", and a row on day 15 by "A" alone. Rows with no date
// also change only with "A", since a comparison with null does not hold in SQL.
QString TSluzbyObjektu::SqlZmenyDataRadku(const QString& volba)
{
    const QString zaklad = QStringLiteral("UPDATE TDOKOV SET TS_DODAT_DO_DOKOV = :<DatEndNew where ID_OBJED_DOKOV = :<IdObjed");
    if (volba == QLatin1String("A"))
        return zaklad;
    if (volba == QLatin1String("S"))
        return zaklad + QStringLiteral(" and TS_DODAT_DO_DOKOV = :<DatEndOld");
    if (volba == QLatin1String("Z"))
        return zaklad + QStringLiteral(" and TS_DODAT_DO_DOKOV > :<DatEndNew");
    if (volba == QLatin1String("Q"))
        return zaklad + QStringLiteral(" and (TS_DODAT_DO_DOKOV = :<DatEndOld or TS_DODAT_DO_DOKOV > :<DatEndNew)");
    // Any other key, such as "N" for no change, gives an empty text, which the caller takes as
    // nothing to do.
    return {};
}

void TSluzbyObjektu::ZmenaKoncovehoDataObjednavky(const QString& idObjednavky, const QDateTime& nove,
                                                  const QDateTime& puvodni)
{
    // Only a real change of the date of an existing order is worth a question.
    if (nove == puvodni || idObjednavky.isEmpty())
        return;
    try {
        TKSQLConnection& session = FDbZakl.WDbLumravia();
        const QString n = DateTimeToStr(FromQDateTime(nove));
        const QString p = DateTimeToStr(FromQDateTime(puvodni));
        TKRadioButtonDialog dialog;
        dialog.SetTitle(QStringLiteral("Změna koncového data objednávky"));
        dialog.SetPovinnyVyber(true);
        dialog.SetInfoText(QStringLiteral("V objednávce %1 došlo ke změně koncového data\r\nz %2 na %3\r\nNyní lze "
                                          "provést odpovídající změnu i v řádcích objednávky")
                               .arg(session.DejCisloObjektu(idObjednavky), p, n));
        const QString nastavit = QStringLiteral("Nastavit ") + n;
        dialog.SetItems({Klic(nastavit + QStringLiteral(" ve všech řádcích"), QStringLiteral("A")),
                         Klic(nastavit + QStringLiteral(" pouze v řádcích, kde dosud bylo ") + p, QStringLiteral("S")),
                         Klic(nastavit + QStringLiteral(" pouze v řádcích, kde dosud bylo ") + p
                                  + QStringLiteral(" nebo více než ") + n,
                              QStringLiteral("Q")),
                         Klic(nastavit + QStringLiteral(" pouze v řádcích, kde dosud bylo více než ") + n,
                              QStringLiteral("Z")),
                         Klic(QStringLiteral("Nenastavovat nic"), QStringLiteral("N"))});
        dialog.SetSelectedItem(QStringLiteral("A"));
        if (!dialog.Execute())
            return;
        const QString sql = SqlZmenyDataRadku(dialog.SelectedItem());
        if (sql.isEmpty())
            return;
        // The choices in the dialog differ only in the condition of the statement; the values are
        // bound here by name.
        session.ProvedSQL(sql, {ArgCas(QStringLiteral("DatEndNew"), nove), ArgCas(QStringLiteral("DatEndOld"), puvodni),
                                SQLArgId(QStringLiteral("IdObjed"), idObjednavky)});
        FDbZakl.ZpravaInfo(QStringLiteral("Provedeno - hodnoty v řádcích přepsány"), idObjednavky,
                           session.DejNazevObjektu(idObjednavky));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ZmenaKoncovehoDataObjednavky"));
    }
}

// ---- Accounting and payroll -----------------------------------------------------------

void TSluzbyObjektu::OtevriProhlizecUctu(const QString& ucet, QWidget* vlastnik, int obdobi, int dilciOd, int dilciDo)
{
    // The right is checked before the callback, so the window itself is not even asked for when
    // the user lacks it.
    if (!FDbZakl.UserLumra().PristupKUcetnictvi()) {
        FDbZakl.ZpravaInfo(QStringLiteral("Pro otevření prohlížeče účtu nemáte dostatečná práva"));
        return;
    }
    if (const auto& detail = TOknaSluzeb::Current().DetailUctu)
        detail(vlastnik, ucet, obdobi, dilciOd, dilciDo);
}

void TSluzbyObjektu::PrepocetUctu(int obdobi, const QString& ucet)
{
    const TKSeznamObdobi* seznam = FDbZakl.GlobInfo().SeznamObdobi();
    // The id of the period comes from the caller and may belong to no accounting period, or the
    // list may be missing; both end in the error message and nothing is run.
    const TKUcetniObdobi* ucetni = seznam ? seznam->DejUcetniObdobiIdi(obdobi) : nullptr;
    if (!ucetni) {
        FDbZakl.UserLumra().MsgError(
            QStringLiteral("GlobAkce.PrepocetUctu: období %1 není platné účetní období!").arg(obdobi), {}, 0, kve_0, {});
        return;
    }
    // An empty account means all accounts, so the question says so before the long run starts.
    const QString otazka = ucet.isEmpty()
                               ? QStringLiteral("Spustit přepočet VŠECH účtů pro období %1?").arg(ucetni->Nazev)
                               : QStringLiteral("Spustit přepočet účtu %1 pro období %2?").arg(ucet, ucetni->Nazev);
    if (FDbZakl.DotazAnoNe(otazka) != mrYes)
        return;
    try {
        // Created after the question, so the wait cursor does not show while the user is deciding;
        // its end of scope covers an exception as well.
        TWaitCursor kurzor;
        TSQLQuovaStoredProc& proc = *FDbZakl.WDbLumravia().StProcPomocny();
        proc.SetProcName(QStringLiteral("UKV_PREPOCET_UCTU"));
        proc.ParamByName(QStringLiteral("Obdobi"))->SetAsInteger(obdobi);
        proc.ParamByName(QStringLiteral("Ucet"))->SetAsString(ucet);
        proc.Execute();
        FDbZakl.ZpravaInfo(QStringLiteral("Přepočítáno"));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("PrepocetUctu"));
    }
}

QString TSluzbyObjektu::SqlPrepoctuVycetek()
{
    // The loop runs in the database and calls the procedure once for each row of the open payroll
    // period. Its condition is the same as in the count of PrepocetVsechVycetek and must stay so,
    // or the question would name a wrong number.
    return QStringLiteral("BEGIN\r\n"
                          "  FOR r AS SELECT ID_OSMES from TOSMES where NRM_MZOBD_OSMES = NrmMzObdOtevrene DO\r\n"
                          "    CALL Mz_Init_SlMes_Upd(r.ID_OSMES, True, \"K\");\r\n"
                          "  END FOR;\r\n"
                          "END");
}

void TSluzbyObjektu::PrepocetVsechVycetek(TDataSet* data)
{
    try {
        TKSQLConnection& session = FDbZakl.WDbLumravia();
        const int pocet = session.DejSQLInt(
            QStringLiteral("SET :Result = (SELECT Count(*) from TOSMES where NRM_MZOBD_OSMES = NrmMzObdOtevrene)"));
        if (FDbZakl.DotazAnoNe(QStringLiteral("Opravdu se má provést dávkový kontrolní přepočet\r\nvšech výčetek (%1) v "
                                              "otevřeném mzdovém období (měsíci)?")
                                   .arg(pocet))
            != mrYes)
            return;
        TWaitCursor kurzor(crSQLWait);
        session.ProvedSQL(SqlPrepoctuVycetek());
        FDbZakl.ZpravaInfo(QStringLiteral("Přepočet proveden."));
        // A caller with a dataset gets just that one refreshed. Without one, the module windows
        // are told by an event and reload as they see fit.
        if (data) {
            data->Refresh();
            return;
        }
        // The event is posted, not sent, so a window handles it after this method has gone on. Qt
        // deletes a posted event, which is why each window needs a new one.
        for (QWidget* okno : QApplication::topLevelWidgets())
            if (dynamic_cast<IModulLumra*>(okno))
                QCoreApplication::postEvent(okno, new TKUdalostPrepocetMezd());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("PrepocetVsechVycetek"));
    }
}

// ---- Viewers and the data folder -----------------------------------------------------

void TSluzbyObjektu::ZavriProhlizeceObjektu(const QString& idObjektu, const QString& zprava)
{
    // Collected first: a viewer that closes takes its entry with it.
    QList<IViewObjct*> prohlizece;
    const QList<TTBXItemProhlizec*> polozky = TGlobAkce::Current().PolozkyObjektu();
    // Walks from the last item to the first. An item may have no viewer, which is tested before
    // its object is compared.
    for (auto it = polozky.crbegin(); it != polozky.crend(); ++it)
        if (IViewObjct* prohlizec = (*it)->Viewer(); prohlizec && prohlizec->GetAktObj()->GetIdObjektu() == idObjektu)
            prohlizece << prohlizec;
    // Shown once and before the closing, because the name is read from the first viewer's object.
    if (!prohlizece.isEmpty() && !zprava.isEmpty())
        FDbZakl.ZpravaInfo(zprava, idObjektu, prohlizece.constFirst()->GetAktObj()->Nazev());
    for (IViewObjct* prohlizec : prohlizece)
        prohlizec->GetForm()->close();
}

void TSluzbyObjektu::OznamZmenuDatFolderu(QWidget* krome)
{
    // A viewer reacting to the change may announce a change itself; the nested call ends here, so
    // the viewers do not call each other in a circle.
    if (FOznamuje)
        return;
    FOznamuje = true;
    // Resets the flag on each way out, an exception included; if it stayed set, later
    // announcements would be dropped.
    const auto konec = qScopeGuard([this] { FOznamuje = false; });
    const QList<TTBXItemProhlizec*> polozky = TGlobAkce::Current().PolozkyObjektu();
    // The window passed in krome, typically the one that made the change, is left out.
    for (auto it = polozky.crbegin(); it != polozky.crend(); ++it)
        if (IViewObjct* prohlizec = (*it)->Viewer(); prohlizec && prohlizec->GetForm() != krome)
            prohlizec->OsetriZmenuDataFolderu();
}

QStringList TSluzbyObjektu::VycistiSlozku(const QString& slozka)
{
    QStringList nesmazano;
    // Resolves links and gives an empty text for a path that does not exist. The list is then
    // empty too, so an empty result does not prove that there was a folder.
    const QString koren = QFileInfo(slozka).canonicalFilePath();
    if (koren.isEmpty() || !QFileInfo(koren).isDir())
        return nesmazano;
    QDir dir(koren);
    // Hidden and system entries are listed as well; one left behind unnoticed would keep its
    // folder from being removed.
    const QFileInfoList polozky = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo& polozka : polozky) {
        const QString cesta = polozka.absoluteFilePath();
        // A link to a folder is not entered, so what it points to stays; the link itself is
        // removed below like a file.
        if (polozka.isDir() && !polozka.isSymLink()) {
            nesmazano << VycistiSlozku(cesta);
            // The contents go first, because rmdir takes only an empty folder. If file f in folder
            // A cannot be deleted, the result names A/f and then A.
            if (!dir.rmdir(polozka.fileName()))
                nesmazano << cesta;
            continue;
        }
        // A link goes as a link; a read-only file loses the attribute first.
        if (!polozka.isSymLink())
            QFile::setPermissions(cesta, QFile::permissions(cesta) | QFileDevice::WriteOwner);
        if (!QFile::remove(cesta))
            nesmazano << cesta;
    }
    // The folder passed in stays in place; just its contents are removed.
    return nesmazano;
}

void TSluzbyObjektu::VycistiDatovouSlozku()
{
    const QString slozka = FDbZakl.GlobInfo().DatovaSlozka;
    // With no data folder set there is nothing to clean.
    if (slozka.isEmpty())
        return;
    // What could not be deleted, perhaps because it is still in use, goes to the log one path at a
    // time, and the cleaning does not stop for it.
    for (const QString& cesta : VycistiSlozku(slozka))
        FDbZakl.UserLumra().ZapisDoLogu(QStringLiteral("Nelze smazat z datové složky: ") + cesta, true, 0);
}

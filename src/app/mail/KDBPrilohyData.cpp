// The data-aware attachment lists: bound to the label field of a mail row.
#include "app/mail/KDBPrilohy.h"

#include "app/mail/model/KDotazyProhlizeceZasilky.h"
#include "app/mail/model/KPrilohyMailu.h"

#include "nonvisual/datasets/TKDBDatovaZprava.h"
#include "nonvisual/datasets/TKWQueryMail.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/mail/KIsdsTypy.h"
#include "nonvisual/mail/TKMimeMess.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKZadostOVyhledavac.h"
#include "platform/UserInteraction.h"
#include "platform/data/TDataSource.h"
#include "visual/controls/TFieldDataLink.h"
#include "visual/actions/TKFormBaseSearch.h"
#include "visual/dialogs/TKRadioButtonDialog.h"
#include "visual/trees/TKDragObject.h"
#include "visual/forms/IMainWindow.h"

#include <QAction>
#include <QBuffer>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <gmime/gmime.h>

namespace {

// The formats the data-box service accepts, as the open dialog offers them.
const std::pair<const char*, const char*> FormatyIsds[] = {
    {"PDF", "*.pdf"},
    {"HTML dokument", "*.htm;*.html"},
    {"Textový dokument", "*.txt"},
    {"MS Office dokument", "*.doc;*.docx;*.ppt;*.pptx;*.xls;*.xlsx"},
    {"OpenOffice dokument", "*.odp;*.odt;*.ods"},
    {"Dokument RTF", "*.rtf"},
    {"Obrázky", "*.gif;*.jfif;*.jpg;*.jpeg;*.png;*.tiff;*.tif"},
    {"Video", "*.mpeg;*.mpeg1;*.mpeg2;*.mpg"},
    {"Audio", "*.mp2;*.mp3;*.wav"},
    {"XML data", "*.xml;*.xsd"},
    {"QuovaXML formulář", "*.fo;*.zfo"},
    {"ISDOC", "*.isdoc;*.isdocx"},
    {"Certifikát", "*.cer;*.crt;*.der"},
    {"Digitálně podepsaná data", "*.pk7;*.p7b;*.p7c;*.p7f;*.p7m;*.p7s"},
    {"EDIFACT/ODETTE/EANCOM", "*.edi"},
    {"ESRI Shapefile", "*.dbf;*.prj;*.qix;*.sbn;*.sbx;*.shp;*.shx"},
    {"Bentley MicroStation Format", "*.dgn"},
    {"AutoCAD Drawing", "*.dwg"},
    {"Geography Markup Language Document", "*.gfs"},
    {"Časové razítko", "*.tst;*.tsr"},
};

// Callers test the result for null and then drop their message, so an error raised while the
// session has no user passes silently.
TKBaseUser* Uzivatel(TKSQLConnection& session)
{
    return session.UserLumra();
}

// A critical error: the user's message of that severity, which logs it and
// mails support only where that was turned on.
void KritickaChyba(TKSQLConnection& session, const QString& text)
{
    if (TKBaseUser* uzivatel = Uzivatel(session))
        uzivatel->MsgError(text, QString(), 0, kve_Kriticka, QString());
}

} // namespace

// ---- TKDBCustomPrilohy ------------------------------------------------------------------

TKDBCustomPrilohy::TKDBCustomPrilohy(TKSQLConnection& session, QWidget* parent)
    : TKCustomPrilohy(session, parent), FDataLink(std::make_unique<TFieldDataLink>(this)),
      FAktObjekt(std::make_unique<TKDatObjekt>())
{
    // The lambda calls the virtual DataChange, so once the object is complete a change of row runs
    // the override of the actual class, for instance the one in TKDBPrilohy that also drops the
    // parsed message.
    FDataLink->OnDataChange = [this] { DataChange(); };
    FDataLink->OnEditingChange = [this] {
        RefrActVisible();
        RefrActEnabled();
    };
    // Akce takes a pointer to a member of the base class, hence the cast. It is valid only because
    // the action is invoked on this very object, which really is a TKDBCustomPrilohy.
    FActVybratObjekty = Akce("ActVybratObjekty", QStringLiteral("Vybrat objekt(y)"),
                             static_cast<void (TKCustomPrilohy::*)()>(&TKDBCustomPrilohy::VybratObjekty));
    FActZobrazitVProhlizeci = Akce("ActZobrazitVProhlizeci", QStringLiteral("Zobrazit v prohlížeči"),
                                   static_cast<void (TKCustomPrilohy::*)()>(&TKDBCustomPrilohy::ZobrazitVProhlizeci));
    FActUlozitJakoObjekt = Akce("ActUlozitJakoObjekt", QStringLiteral("Uložit jako objekt (dokument) Lumravie"),
                                static_cast<void (TKCustomPrilohy::*)()>(&TKDBCustomPrilohy::UlozitJakoObjekt));
    // This is only the default viewer. An owner may replace the callback or empty it, which is why
    // ZobrazitVProhlizeci tests it before the call.
    OnZobrazObjekt = [this](const TKDatObjekt& objekt) { DejHlavniOkno().ProhlObjct(objekt, window()); };
    // The menu is built anew because a virtual call made during the base constructor cannot reach
    // the override here. QMenu::clear deletes actions the menu itself owns and shows nowhere else,
    // so the actions that VytvorMenu adds again must have another parent.
    Menu()->clear();
    VytvorMenu();
    setDragDropMode(QAbstractItemView::DropOnly);
    RefrActVisible();
    RefrActEnabled();
}

TKDBCustomPrilohy::~TKDBCustomPrilohy()
{
    // The callbacks go first: detaching the source may notify the link, and DataChange or the
    // refresh methods must not run on an object being destroyed.
    FDataLink->OnDataChange = nullptr;
    FDataLink->OnEditingChange = nullptr;
    FDataLink->SetDataSource(nullptr);
}

void TKDBCustomPrilohy::VytvorMenu()
{
    // UpravEnabled and UpravVisible walk this menu's actions when no mail query is bound, so an
    // action that is not added here would stay enabled and visible in that state.
    QMenu* menu = Menu();
    menu->addAction(FActVybratObjekty);
    menu->addAction(ActVybratSoubory());
    menu->addSeparator();
    menu->addAction(ActOdstranitPrilohu());
    menu->addSeparator();
    menu->addAction(FActZobrazitVProhlizeci);
    menu->addAction(ActZobrazitPrilohu());
    menu->addSeparator();
    menu->addAction(FActUlozitJakoObjekt);
    menu->addAction(ActUlozitJakoSoubor());
    menu->addAction(ActUlozitVsechnySoubory());
}

TDataSource* TKDBCustomPrilohy::DataSource() const
{
    return FDataLink->DataSource();
}

void TKDBCustomPrilohy::SetDataSource(TDataSource* zdroj)
{
    FDataLink->SetDataSource(zdroj);
    // Called directly so that the list matches the new source whether or not the link itself
    // reports the change. With a null source there is no field, and the list is emptied.
    DataChange();
}

QString TKDBCustomPrilohy::DataField() const
{
    return FDataLink->FieldName();
}

void TKDBCustomPrilohy::SetDataField(const QString& pole)
{
    FDataLink->SetFieldName(pole);
}

void TKDBCustomPrilohy::SetPrijimatSoubory(bool value)
{
    // The flag only decides whether PrijmeTazeni takes files. UpravEnabled sets it again at every
    // refresh, so a value given from outside lasts until the next one.
    FPrijimatSoubory = value;
}

TKWQueryMail* TKDBCustomPrilohy::QueMail() const
{
    // Null both when no dataset is bound and when it is of another class; the callers treat the
    // two alike and offer nothing.
    return qobject_cast<TKWQueryMail*>(FDataLink->DataSet());
}

bool TKDBCustomPrilohy::JeKoncept()
{
    TKWQueryMail* mail = QueMail();
    if (!mail || !mail->Active())
        return false;
    // A query without the DRAFT_EMAIL column counts as a draft; with the column, the query decides
    // by its own row.
    return !mail->FindField(QStringLiteral("DRAFT_EMAIL")) || mail->JeKoncept();
}

bool TKDBCustomPrilohy::LzePridavat()
{
    TKWQueryMail* mail = QueMail();
    // This says nothing about drafts: a received mail whose row is being edited also gives true.
    // UpravEnabled therefore combines it with JeKoncept before it allows files to be added or
    // removed.
    return mail && (mail->State() == TDataSetState::dsEdit || mail->State() == TDataSetState::dsInsert);
}

void TKDBCustomPrilohy::DataChange()
{
    // UlozData clears this flag around its own Edit call. Without it, a notification caused by
    // Edit would read the old labels from the field over the changed ones that are still to be
    // written.
    if (!FZnovuNacitat)
        return;
    TField* pole = FDataLink->Field();
    // Reset before anything is read, so that an exception on the way leaves false and not the
    // answer for the previous row.
    FMaStrukturu = false;
    try {
        if (pole) {
            if (TKWQueryMail* mail = QueMail(); mail && mail->AktObjekt)
                FAktObjekt->Assign(mail->AktObjekt);
            const QString text = pole->AsString();
            FMaStrukturu = !text.trimmed().isEmpty();
            DejSeznamPopisek().NactiZTextu(text, FAktObjekt->Id(), true);
        } else {
            DejSeznamPopisek().Clear();
        }
    } catch (...) {
        // No other mail's attachments stay shown.
        clear();
        throw;
    }
    NaplnData();
}

void TKDBCustomPrilohy::UlozData()
{
    TField* pole = FDataLink->Field();
    if (!pole)
        return;
    // Writes the labels in one of two ways. In dsBrowse the method opens the edit, writes and
    // posts by itself. In dsEdit or dsInsert it only writes the field, and the post or cancel
    // stays with whoever began the edit; zahajeno remembers which case applies.
    TDataSet* data = pole->DataSet();
    bool zahajeno = false;
    try {
        if (data->State() == TDataSetState::dsBrowse) {
            FZnovuNacitat = false;
            data->Edit();
            // Set back before the post, so a notification caused by Post does reload the labels,
            // now from the value just written.
            FZnovuNacitat = true;
            zahajeno = true;
        }
        // Reached with a dataset that is, for example, inactive. The early return leaves the shown
        // list as it is and the field untouched.
        if (data->State() != TDataSetState::dsEdit && data->State() != TDataSetState::dsInsert) {
            Varovani(QStringLiteral("Nelze změnit údaje o příloze.\r\nDataset není v editačním režimu."));
            return;
        }
        // A stored mail's fields are read-only; its labels still take the
        // ids of the documents its attachments were saved as.
        const bool jenCteni = pole->ReadOnly();
        // The lock is lifted only for this one write, and both the normal and the failing path put
        // back the earlier state before Post or Cancel runs.
        pole->SetReadOnly(false);
        try {
            DejSeznamPopisek().PopiskyToField(*pole);
            FMaStrukturu = !pole->AsString().trimmed().isEmpty();
        } catch (...) {
            pole->SetReadOnly(jenCteni);
            throw;
        }
        pole->SetReadOnly(jenCteni);
        if (zahajeno)
            data->Post();
    } catch (std::exception& e) {
        // Edit itself may have thrown while the flag was still false; left so, the list would
        // ignore every later change of row. Cancel runs only for an edit begun here, so a failure
        // never discards changes the user had already under way.
        FZnovuNacitat = true;
        if (zahajeno && data->State() != TDataSetState::dsBrowse)
            data->Cancel();
        ZpracujVyjimku(e, nullptr, QStringLiteral("UlozData"));
    }
    NaplnData();
}

void TKDBCustomPrilohy::UpravEnabled()
{
    if (!QueMail()) {
        for (QAction* akce : Menu()->actions())
            akce->setEnabled(false);
        SetPrijimatSoubory(false);
        viewport()->setAcceptDrops(false);
        return;
    }
    // d is a draft, e an edited row, s a selection, f an attached message, o a label with an
    // object id, h the HTML body. Example: a plain file selected in a received mail that is not
    // edited has only s true, so showing, saving to a file and saving as an object are enabled,
    // while adding, removing and the object viewer are not.
    const bool d = JeKoncept();
    const bool e = LzePridavat();
    const int index = VybranaPriloha();
    const bool s = index >= 0;
    const TKPopiskaPrilohy* popiska = s ? &DejSeznamPopisek().Item(index) : nullptr;
    const bool f = popiska && popiska->JeZprava();
    const bool o = popiska && !popiska->IdObjektu.isEmpty();
    const bool h = popiska && popiska->Jmeno == QLatin1String("HTML part");
    FActVybratObjekty->setEnabled(d && e);
    ActVybratSoubory()->setEnabled(d && e);
    ActOdstranitPrilohu()->setEnabled(d && e && s);
    FActZobrazitVProhlizeci->setEnabled(s && o);
    // An attached message can be shown from a received mail but not from a draft; other
    // attachments can be shown from both.
    ActZobrazitPrilohu()->setEnabled(s && (!d || !f));
    FActUlozitJakoObjekt->setEnabled(s && !o && !f && !h && !d);
    ActUlozitJakoSoubor()->setEnabled(s && !d);
    // Needs no selection, unlike the actions above, because it works on the whole list.
    ActUlozitVsechnySoubory()->setEnabled(!d);
    SetPrijimatSoubory(ActVybratSoubory()->isEnabled());
    // Objects may be dragged in while the row is edited, files while they may be added.
    setAcceptDrops(e);
    viewport()->setAcceptDrops(e);
}

void TKDBCustomPrilohy::UpravVisible()
{
    if (!QueMail()) {
        // Separators are left alone because the code below sets visibility action by action and
        // would never show them again.
        for (QAction* akce : Menu()->actions())
            if (!akce->isSeparator())
                akce->setVisible(false);
        return;
    }
    // Visibility follows the kind and state of the row, never the selection, so the menu keeps its
    // shape while the user moves through the list; the selection only changes what is enabled. The
    // two setVisible(true) calls undo the hiding done above when no query was bound.
    const bool d = JeKoncept();
    const bool e = LzePridavat();
    FActVybratObjekty->setVisible(d && e);
    ActVybratSoubory()->setVisible(d && e);
    ActOdstranitPrilohu()->setVisible(d && e);
    FActZobrazitVProhlizeci->setVisible(true);
    ActZobrazitPrilohu()->setVisible(true);
    FActUlozitJakoObjekt->setVisible(!d);
    ActUlozitJakoSoubor()->setVisible(!d);
    ActUlozitVsechnySoubory()->setVisible(!d);
}

void TKDBCustomPrilohy::PridejSoubor(const QString& cesta)
{
    PridejSoubory({cesta}, false);
}

void TKDBCustomPrilohy::PridejObjekty(const std::vector<const TKBaseDatObjekt*>& objekty, bool testovatPodminky)
{
    if (objekty.empty())
        return;
    // Finds the longest common beginning of the class codes, so that one export definition can
    // serve the whole batch. With AB12 and AB34 the text shrinks from AB12 to AB1 and then to AB.
    // The loop always ends, at the latest with an empty text, which every code starts with.
    QString spolecna = objekty.front()->KodTridy();
    for (const TKBaseDatObjekt* objekt : objekty)
        while (!objekt->KodTridy().startsWith(spolecna))
            spolecna.chop(1);
    // Only the first object is ever tested against the conditions, and only when asked or when it
    // is alone. A null here, also the result when the object is not a TKDatObjekt, makes
    // VyberIdDefExp skip the conditions.
    const auto* prvni = testovatPodminky || objekty.size() == 1 ? dynamic_cast<const TKDatObjekt*>(objekty.front())
                                                                 : nullptr;
    const QString idDef = VyberIdDefExp(Session(), spolecna, true, prvni);
    if (idDef.isEmpty())
        return;
    bool pridano = false;
    // Objects that are not loaded, or that the label list refuses with a negative index, are
    // passed over without a message. The row is written once after the loop, and not at all when
    // nothing was added.
    for (const TKBaseDatObjekt* objekt : objekty)
        if (objekt->Nacten() && DejSeznamPopisek().PridejDatObj(*objekt, idDef) >= 0)
            pridano = true;
    if (pridano)
        UlozData();
}

void TKDBCustomPrilohy::VybratObjekty()
{
    auto* globInfo = dynamic_cast<TKGlobInfo*>(Session().GlobInfo());
    TKLumraObjBasket* kosik = globInfo ? globInfo->DejObjBasket() : nullptr;
    // A missing basket counts as an empty one, and the search opens without the question.
    const int pocet = kosik ? kosik->Count() : 0;
    std::vector<const TKBaseDatObjekt*> objekty;
    if (pocet > 0
        && Dotaz(QStringLiteral("Vložit objekty v počtu %1 z L-Schránky?\r\nPokud ne, pak bude otevřen pro výběr vyhledávač")
                     .arg(pocet))) {
        for (int i = 0; i < pocet; ++i)
            objekty.push_back(kosik->Objekt(i));
        PridejObjekty(objekty, false);
        return;
    }
    // A modal search over all objects in which several may be chosen.
    TKZadostOVyhledavac zadost(1, 0, QStringLiteral("OB"), 1, kzv_VyberObjektu);
    if (!OtevriVyhledavac(zadost, true) || !zadost.Vysledek())
        return;
    // The vector only borrows pointers from the found list, so the request has to live until
    // PridejObjekty returns.
    TKDatObjList* nalezene = zadost.DejNalezene();
    for (int i = 0; nalezene && i < nalezene->Count(); ++i)
        objekty.push_back(nalezene->Objekt(i));
    PridejObjekty(objekty, false);
}

void TKDBCustomPrilohy::ZobrazitVProhlizeci()
{
    const int index = ZvolenaPriloha();
    if (index < 0)
        return;
    TKPopiskaPrilohy& popiska = DejSeznamPopisek().Item(index);
    if (popiska.IdObjektu.isEmpty()) {
        Informace(QStringLiteral("Příloha není objektem aplikace."));
        return;
    }
    TKDatObjekt objekt;
    if (!objekt.Stabilizuj(popiska.IdObjektu, QString(), false)) {
        Informace(QStringLiteral("Příloha jako objekt aplikace nebyla nalezena [%1].").arg(popiska.Jmeno));
        // The dead link is removed and stored, so the label stops counting as an object and the
        // action is disabled for it. UlozData may reload the labels, so popiska must not be used
        // after it.
        popiska.IdObjektu.clear();
        UlozData();
        return;
    }
    if (!Session().PravoObjctUziv(objekt.Id(), 0, QString())) {
        Informace(QStringLiteral("Objekt představující přílohu pro vás není dostupný."));
        return;
    }
    if (OnZobrazObjekt)
        OnZobrazObjekt(objekt);
}

void TKDBCustomPrilohy::UlozitJakoObjekt()
{
    if (!OnCreateLumraObj) {
        Informace(QStringLiteral("Nelze pokračovat, není obsluha FOnCreateLumraObj"));
        return;
    }
    const int index = ZvolenaPriloha();
    if (index < 0)
        return;
    QString otec;
    // The handler can refuse the whole action, and it may fill in the folder; an untouched otec is
    // passed on empty.
    if (!OnCreateLumraObj(otec))
        return;
    // A copy, since fetching the content can reload the labels and leave a reference dangling. For
    // the same reason the index is checked again before it is used on the list.
    TKPopiskaPrilohy popiska = DejSeznamPopisek().Item(index);
    QByteArray data;
    if (!NactiObsah(popiska, data))
        return;
    if (index >= DejSeznamPopisek().Count())
        return;
    try {
        UlozPrilohuJakoDokument(Session(), FAktObjekt->Id(), DejSeznamPopisek(), index, data, otec);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActPrilohaUlozitObjExecute"));
        return;
    }
    // The row shows the labels as stored now.
    if (TDataSet* radek = FDataLink->DataSet(); radek && radek->State() == TDataSetState::dsBrowse)
        radek->Refresh();
    NaplnData();
    // Refilling the list can lose the selection, and the viewer action below works on the selected
    // label, so the row is selected again first.
    if (index < topLevelItemCount())
        setCurrentItem(topLevelItem(index));
    // QAction ignores trigger while it is disabled, and this action was disabled as long as the
    // label had no object id.
    FActZobrazitVProhlizeci->setEnabled(true);
    FActZobrazitVProhlizeci->trigger();
}

void TKDBCustomPrilohy::DvojKlik(int index)
{
    // The object viewer opens only when the label's source is the object itself. With IdObjektu X
    // and Zdroj X the viewer is used; with IdObjektu X and another Zdroj the attachment opens as
    // an ordinary file.
    if (index >= 0 && index < DejSeznamPopisek().Count() && !DejSeznamPopisek().Item(index).IdObjektu.isEmpty()
        && DejSeznamPopisek().Item(index).IdObjektu == DejSeznamPopisek().Item(index).Zdroj)
        FActZobrazitVProhlizeci->trigger();
    else
        ActZobrazitPrilohu()->trigger();
}

bool TKDBCustomPrilohy::PrijmeTazeni(const QMimeData& data)
{
    // Enter, move and drop all ask here, so they cannot disagree. The program's own format is
    // decided first: if it is present but no drag is active, the data is refused even when it also
    // holds file URLs.
    if (!LzePridavat())
        return false;
    // The program's own drag of objects, or files from the file manager.
    if (data.hasFormat(TKDragObject::MimeTyp))
        return TKDragObject::Aktivni != nullptr;
    return FPrijimatSoubory && data.hasUrls();
}

void TKDBCustomPrilohy::dragEnterEvent(QDragEnterEvent* e)
{
    if (PrijmeTazeni(*e->mimeData()))
        e->acceptProposedAction();
    else
        e->ignore();
}

void TKDBCustomPrilohy::dragMoveEvent(QDragMoveEvent* e)
{
    if (PrijmeTazeni(*e->mimeData()))
        e->acceptProposedAction();
    else
        e->ignore();
}

void TKDBCustomPrilohy::dropEvent(QDropEvent* e)
{
    // Asked again because the row may have left editing since the drag entered. It also guarantees
    // that TKDragObject::Aktivni, dereferenced below, is not null.
    if (!PrijmeTazeni(*e->mimeData())) {
        e->ignore();
        return;
    }
    e->acceptProposedAction();
    if (e->mimeData()->hasFormat(TKDragObject::MimeTyp)) {
        // The export definitions' conditions are tested on the first dragged object.
        const TKDatObjList& tazene = TKDragObject::Aktivni->Objekty();
        std::vector<const TKBaseDatObjekt*> objekty;
        for (int i = 0; i < tazene.Count(); ++i)
            objekty.push_back(tazene.Objekt(i));
        PridejObjekty(objekty, true);
        return;
    }
    // URLs that do not name a local file are skipped silently.
    QStringList soubory;
    for (const QUrl& url : e->mimeData()->urls())
        if (url.isLocalFile())
            soubory << url.toLocalFile();
    PridejSoubory(soubory, false);
}

// ---- TKDBPrilohy ------------------------------------------------------------------------

void TKDBPrilohy::DataChange()
{
    // NacpiPartDoStreamu takes a parsed message as belonging to the current row, so it has to be
    // dropped here to make the next request read the new row.
    if (TKMimeMess* zprava = ZasilkaSynapse())
        zprava->Clear();
    TKDBCustomPrilohy::DataChange();
}

bool TKDBPrilohy::NacpiPartDoStreamu(const QString& idPartu, QByteArray& data, GMimeObject** part)
{
    TKWQueryMail* mail = QueMail();
    if (!mail || !mail->Active())
        return false;
    TKMimeMess* zprava = ZasilkaSynapse();
    if (!zprava) {
        KritickaChyba(Session(), QStringLiteral("V TKDBPrilohy.NacpiPartDoStreamu není odkaz na FZasilkaSynapse."));
        return false;
    }
    try {
        // Parsing waits until some content is first asked for; further parts of the same row come
        // from the parsed message.
        if (!zprava->Zprava()) {
            const QByteArray surova = DataFieldObsah().isEmpty() ? QByteArray()
                                                                 : mail->FieldByName(DataFieldObsah())->AsString().toUtf8();
            const QString popisky = DataField().isEmpty() ? QString() : mail->FieldByName(DataField())->AsString();
            if (surova.isEmpty()) {
                Informace(QStringLiteral("Tělo zásilky (s přílohami) není k dipozici, zřejmě již bylo odstraněno."));
                // Even with the body gone, the labels are loaded, so the attachments can still be
                // listed although their content cannot be read.
                zprava->Popisky().NactiZTextu(popisky, AktObjekt().Id(), true);
                return false;
            }
            // The default charset has to be in place before DecodeMessage, and the labels are
            // matched by AnalyzujZpravu only once the text is decoded.
            const QString charset = mail->GetDfltCharsetSynap();
            if (!charset.isEmpty())
                zprava->SetVychoziCharset(charset);
            zprava->SetText(surova);
            zprava->DecodeMessage();
            zprava->AnalyzujZpravu(popisky, AktObjekt().Id());
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NacpiPartDoStreamu"));
        return false;
    }
    return TKCustomPrilohy::NacpiPartDoStreamu(idPartu, data, part);
}

// ---- TKDBPrilohyDZ ----------------------------------------------------------------------

TKDBPrilohyDZ::TKDBPrilohyDZ(TKSQLConnection& session, QWidget* parent) : TKDBCustomPrilohy(session, parent)
{
    FFiltrOtevreni = FiltrIsds();
}

QString TKDBPrilohyDZ::FiltrIsds()
{
    QString vse;
    QString druhy;
    // Builds pairs of a name and its patterns divided by a bar. After the first two formats vse is
    // *.pdf;*.htm;*.html; and druhy is PDF|*.pdf|HTML dokument|*.htm;*.html| so both keep their
    // closing separator. Names contain Czech letters and need fromUtf8; the patterns are plain
    // ASCII.
    for (const auto& [druh, vzor] : FormatyIsds) {
        vse += QLatin1String(vzor) + u';';
        druhy += QString::fromUtf8(druh) + u'|' + QLatin1String(vzor) + u'|';
    }
    return QStringLiteral("Vše podporované v ISDS|") + vse + u'|' + druhy;
}

// The last parameter is unnamed because these files are not MIME parts: a caller's pointer is left
// untouched and must not be relied on.
bool TKDBPrilohyDZ::NacpiPartDoStreamu(const QString& idPartu, QByteArray& data, GMimeObject**)
{
    TKWQueryMail* mail = QueMail();
    if (!mail || !mail->Active())
        return false;
    if (!FDatovaZprava) {
        KritickaChyba(Session(), QStringLiteral("V TKDBPrilohyDZ.PrilohaDoStreamu není odkaz na FDatovaZprava."));
        return false;
    }
    try {
        // The message object serves one viewer window after another: what it
        // holds of another row is no file of this one.
        const QString id = AktObjekt().Id();
        // The files are reused only when the message object carries the same non-empty id and has
        // files. SetIdObjektu below marks whose files were loaded, which lets the next request for
        // this row skip the database.
        if (id.isEmpty() || FDatovaZprava->DejObjekt().Id() != id || !FDatovaZprava->MaPrilohy()) {
            FDatovaZprava->SetQueMail(mail);
            FDatovaZprava->NactiZDatabaze();
            FDatovaZprava->DejObjekt().SetIdObjektu(id);
        }
        bool ok = false;
        // The part id is a zero-based position written as text: 2 means dmFiles[2]. Text that is
        // no number leaves ok false, and a negative, too large or empty entry is caught by the
        // tests below, whose order keeps the index valid before it is used.
        const int index = idPartu.toInt(&ok);
        if (ok && FDatovaZprava->MaPrilohy() && index >= 0
            && index < static_cast<int>(FDatovaZprava->dmDm->dmFiles.size()) && FDatovaZprava->dmDm->dmFiles[index]
            && !FDatovaZprava->dmDm->dmFiles[index]->DejObsah().isEmpty()) {
            // The stream writes straight into the caller's array. A failed write falls through to
            // the same message as a missing file.
            QBuffer proud(&data);
            proud.open(QIODevice::WriteOnly);
            if (FDatovaZprava->dmDm->dmFiles[index]->UlozDoProudu(proud))
                return true;
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NacpiPartDoStreamu"));
        return false;
    }
    Informace(QStringLiteral("Příloha nebyla nalezena"));
    return false;
}

// ---- VyberIdDefExp ----------------------------------------------------------------------

QString VyberIdDefExp(TKSQLConnection& session, const QString& kodTridy, bool dotaz, const TKDatObjekt* objekt)
{
    try {
        auto* globInfo = dynamic_cast<TKGlobInfo*>(session.GlobInfo());
        const bool pdf = globInfo && !globInfo->PdfTiskarna.isEmpty();
        QStringList polozky;
        QStringList idcka;
        for (const TDefiniceExportu& d : DejDefiniceExportu(session, kodTridy, pdf)) {
            if (objekt && !objekt->OverVyraz(d.Podminka))
                continue;
            idcka << d.Id;
            // The dialog's items carry their value behind "|".
            polozky << d.Nazev + QStringLiteral(" (") + d.Pripona + QStringLiteral(")|") + d.Id;
            // Without a question only the first fitting definition can be returned, so the rest
            // need not be tested.
            if (!dotaz)
                break;
        }
        if (idcka.isEmpty()) {
            if (TKBaseUser* uzivatel = session.UserLumra())
                uzivatel->MsgInfo(QStringLiteral("Pro tento druh objektu neexistuje žádný druh exportu."), QString(), 0,
                                  0, kve_0, QString());
            return {};
        }
        if (!dotaz || idcka.size() == 1)
            return idcka.constFirst();
        TKRadioButtonDialog dialog;
        dialog.SetTitle(QStringLiteral("Druhy exportu"));
        dialog.SetRadioGroupTitle(QStringLiteral("Vyberte druh exportu"));
        dialog.SetPovinnyVyber(true);
        dialog.SetItems(polozky);
        // Leaving the dialog gives the same empty result as having no definition, so callers such
        // as PridejObjekty need just one test to stop.
        return dialog.Execute() ? dialog.SelectedItem() : QString();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("VyberIdDefExp"));
        return {};
    }
}

// ---- VyberCharsetPrilohy ----------------------------------------------------------------

QByteArray VyberCharsetPrilohy(TKSQLConnection& session, GMimeObject* part, const QString& vychozi)
{
    if (g_mime_object_get_content_type_parameter(part, "charset")) {
        if (TKBaseUser* uzivatel = session.UserLumra())
            uzivatel->MsgInfo(QStringLiteral("Příloha má pevně určený CharSet, nemá smysl to měnit"), QString(), 0, 0,
                              kve_0, QString());
        return {};
    }
    QStringList polozky;
    QString predvolena;
    for (const auto& [klic, nazev] : ZnakoveSadyPosty(session)) {
        polozky << nazev + u'|' + klic;
        // The first entry whose name or key begins with the default wins, in any letter case, so
        // utf-8 finds UTF-8. The test for an empty default matters: every text starts with an
        // empty one, and the first entry would be preselected.
        if (predvolena.isEmpty() && !vychozi.isEmpty()
            && (nazev.startsWith(vychozi, Qt::CaseInsensitive) || klic.startsWith(vychozi, Qt::CaseInsensitive)))
            predvolena = klic;
    }
    TKRadioButtonDialog dialog;
    dialog.SetTitle(QStringLiteral("Definice výchozího charsetu pro tuto přílohu"));
    dialog.SetRadioGroupTitle(QStringLiteral("Volba"));
    dialog.SetPovinnyVyber(true);
    dialog.SetItems(polozky);
    dialog.SetSelectedItem(predvolena);
    if (!dialog.Execute())
        return {};
    // A key may carry more after a comma or a blank: the charset's name is
    // what stands before.
    const QString jmeno = dialog.SelectedItem().section(u',', 0, 0).section(u' ', 0, 0).trimmed();
    // The key XX stands for no choice and gives an empty result, just like leaving the dialog, so
    // the caller cannot tell the two apart.
    return jmeno.compare(QLatin1String("XX"), Qt::CaseInsensitive) == 0 ? QByteArray() : jmeno.toLatin1();
}

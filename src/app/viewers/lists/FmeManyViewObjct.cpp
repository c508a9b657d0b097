/*
 * Shows the objects linked with a master and previews the current one as XML, summary or text.
 * SetRezimNahledu is the single entry for changing the mode: it frees the previews of the other
 * modes and lets ZobrazNahled create the needed one on demand. Scrolling leads to ZobrazNahled as
 * well, while a database event refreshes just a preview that already exists and belongs to the
 * current row. The mode is kept in the ini file. Row moving is separate: the key handler checks
 * the folder, and PosunRadek then works with the order values of two neighbouring links.
 */
#include "app/viewers/lists/FmeManyViewObjct.h"

#include "app/shell/start/DmDbZakl.h"
#include "app/shell/start/SluzbyZakl.h"
#include "app/viewers/dialogs/KRamceVazeb.h"
#include "app/viewers/summary/FramRP.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKSetFilterParams.h"
#include "nonvisual/model/TKVazba.h"
#include "nonvisual/model/TKZadostOVyhledavac.h"
#include "nonvisual/queries/KPoradiVazeb.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "platform/data/TField.h"
#include "visual/controls/TKRichEdit.h"

#include <QAction>
#include <QActionGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolBar>

namespace {

constexpr int KapacitaSouhrnuSeznamu = 3;
// Column holding a link's place in the user's order. The list must contain it for moving to be
// offered, and must be sorted by it before a row is moved.
const QString PoleOdezvy = QStringLiteral("ODEZVA_VAZBY");

std::unique_ptr<TKWQuerySezDO> SeznamObjektu()
{
    auto seznam = std::make_unique<TKWQuerySezDO>();
    seznam->setObjectName(QStringLiteral("QueSeznamDO"));
    seznam->SetConnection(&Session());
    seznam->SetPrimaryKey(QStringLiteral("ID_OBJCT"));
    seznam->SetMasterNalehavost(u'3');
    seznam->SetStranaSeskup(QStringLiteral("B"));
    seznam->SetOrder(QStringLiteral("NAZEV_OBJCT"));
    return seznam;
}

} // namespace

TFmManyViewObjct::TFmManyViewObjct(QWidget* owner)
    : TFmManyView(owner, QStringLiteral("FmManyViewObjct"), QStringLiteral("OB"), SeznamObjektu())
{
    FSubMnNahled = new QMenu(QStringLiteral("Náhled objektu"), this);
    FSubMnNahled->setObjectName(QStringLiteral("SubMnNahled"));
    FSubMnNahled->setToolTip(QStringLiteral("Zvolit způsob náhledu na objekt"));
    FSkupinaNahledu = new QActionGroup(this);
    // Indexed by the krnv constants, so the entries must keep their order: krnvText is 2 and picks
    // ActNahledText. ActNahled relies on the same order in the action group.
    const std::pair<const char*, QString> rezimy[] = {{"ActNahledXML", QStringLiteral("XML náhled")},
                                                       {"ActNahledFrame", QStringLiteral("Klasický náhled")},
                                                       {"ActNahledText", QStringLiteral("Pouze text")},
                                                       {"ActNahledNic", QStringLiteral("Nezobrazovat")}};
    for (quint8 rezim = krnvXML; rezim <= krnvNic; ++rezim) {
        QAction* akce = FSkupinaNahledu->addAction(rezimy[rezim].second);
        akce->setObjectName(QLatin1String(rezimy[rezim].first));
        akce->setCheckable(true);
        // The mode is captured by value, which gives each action its own number; a reference would
        // outlive the loop variable.
        connect(akce, &QAction::triggered, this, [this, rezim] { SetRezimNahledu(rezim); });
    }
    FSubMnNahled->addActions(FSkupinaNahledu->actions());
    KXToolBarZaklad()->addAction(FSubMnNahled->menuAction());
    PanelPropojeni()->hide();
    VisToggleNahled()->setVisible(false);
    GetQueSeznamDO()->OnSQLQuovaEvent = [this](TSQLQuovaDataSet*, TSQLQuovaEvent* udalost) {
        PriUdalosti(udalost->EventName(), udalost->ReceivedParam());
    };
    // Has to come after the menu is built, because it checks the action that belongs to the mode.
    SetRezimNahledu(krnvSouhrn);
}

TFmManyViewObjct::~TFmManyViewObjct()
{
    // The handler captures this object, while the dataset was handed to the base class, whose
    // destructor runs later. Without the reset an event arriving in between would call into
    // destroyed members.
    if (TKWQuerySezDO* seznam = GetQueSeznamDO())
        seznam->OnSQLQuovaEvent = nullptr;
}

TFmManyViewObjct* TFmManyViewObjct::NaZalozce(QWidget* zalozka, const QString& jmeno,
                                              const std::function<void(TFmManyViewObjct&)>& nastav, TKIniFile* ini)
{
    auto* seznam = new TFmManyViewObjct(zalozka);
    seznam->setObjectName(jmeno);
    // The tab must already have a layout, as it is used here without a test.
    zalozka->layout()->addWidget(seznam);
    nastav(*seznam);
    seznam->resize(zalozka->contentsRect().size());
    seznam->show();
    // Forces the layout to be computed now instead of at the next event loop pass, so NactiIni
    // works with real sizes. NactiIni also applies the stored preview mode, replacing the one set
    // by the constructor.
    seznam->layout()->activate();
    seznam->NactiIni(ini);
    return seznam;
}

void TFmManyViewObjct::SetMasterPokudJiny(const TKDatObjekt* objekt)
{
    // Null is treated as an empty id. With master 15 and an object 15 nothing is reloaded, and
    // null on a list that already has no master changes nothing either.
    const QString id = objekt ? objekt->Id() : QString();
    if (MasterObjekt()->Id() != id)
        SetMasterObjekt(objekt);
}

QAction* TFmManyViewObjct::ActNahled(quint8 rezim) const
{
    const QList<QAction*> akce = FSkupinaNahledu->actions();
    // The group returns actions in the order they were added, so the mode serves as the index; a
    // number past the end gives null.
    return rezim < akce.size() ? akce[rezim] : nullptr;
}

QPlainTextEdit* TFmManyViewObjct::Memo() const
{
    return FMemo;
}

TKRichEdit* TFmManyViewObjct::RichEdit() const
{
    return FRichEdit;
}

// ---- Preview ----------------------------------------------------------------------------

void TFmManyViewObjct::SetRezimNahledu(quint8 rezim)
{
    // A mode above krnvNic falls back to the summary, so 7 becomes 1. This also covers unusable
    // numbers read from the ini file.
    FRezimNahledu = rezim > krnvNic ? quint8(krnvSouhrn) : rezim;
    PanelPlocha()->setVisible(FRezimNahledu != krnvNic);
    UvolniNahledy(FRezimNahledu);
    // setChecked emits toggled but not triggered, so checking the action does not lead back into
    // this method.
    if (QAction* akce = ActNahled(FRezimNahledu))
        akce->setChecked(true);
    ZobrazNahled();
}

void TFmManyViewObjct::UvolniNahledy(quint8 krome)
{
    // Previews are kept just for the mode given. With krnvNic no condition matches, so all of them
    // are freed.
    if (krome != krnvSouhrn)
        FCache.reset();
    if (krome != krnvXML)
        FNahledXML.reset();
    if (krome != krnvText) {
        // Both editors are held by QPointer, which turns null on deletion. Later tests therefore
        // see that the widget is gone, and deleting again does no harm.
        delete FMemo;
        delete FRichEdit;
    }
}

void TFmManyViewObjct::ZobrazNahled()
{
    // A closed or empty list still has its (empty) current object: it
    // gets no preview, so no summary frame is made for nothing.
    const TKDatObjekt* aktualni = GetAktObj();
    const TKDatObjekt* objekt = aktualni && aktualni->Nacten() ? aktualni : nullptr;
    const QString id = objekt ? objekt->Id() : QString();
    switch (FRezimNahledu) {
    case krnvXML:
        try {
            // If the maker raises, the pointer stays null and the next scroll tries again; the
            // error is reported below and the list stays usable.
            if (!FNahledXML) {
                FNahledXML = RamecVazeb<IFrameNahledXML>(TKRamceVazeb::Current().NahledXML, PanelPlocha(), "NahledXML");
                PanelPlocha()->layout()->addWidget(FNahledXML->Ramec());
                FNahledXML->ZobrazObjekt(QString());
            }
            FNahledXML->ZobrazObjekt(id);
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("ActNahledExecute"));
        }
        break;
    case krnvSouhrn:
        if (!FCache) {
            FCache = std::make_unique<TFrameRPcache>(true, KapacitaSouhrnuSeznamu);
            FCache->SetRodic(PanelPlocha());
        }
        // The class code is passed before the object is shown, and the link after it. When the
        // content class is not known, the cache keeps the code it has.
        if (TridaObsahu())
            FCache->NastavKodTridy(TridaObsahu()->KodTridy());
        FCache->ZobrazObjekt(objekt);
        FCache->NastavVazbu(GetVazba());
        break;
    case krnvText:
        ZobrazText(id);
        break;
    default:
        break;
    }
}

void TFmManyViewObjct::ZobrazText(const QString& idObjektu)
{
    QString forma;
    QString text;
    if (!idObjektu.isEmpty()) {
        TKCteni cteni(&Session(), QStringLiteral("SELECT TEXT_FORM_OBJCT, TEXT_OBJCT FROM TOBJCT WHERE ID_OBJCT = :<Id"),
                      {SQLArgId(QStringLiteral("Id"), idObjektu)});
        // An object without a row leaves both strings empty and ends in the rich text branch with
        // empty text, as does an empty id.
        if (!cteni.Data().Eof()) {
            forma = cteni.Data().Fields()[0]->AsString();
            text = cteni.Data().Fields()[1]->AsString();
        }
    }
    // The first letter of the form chooses the editor: T means the plain memo, anything else, an
    // empty form included, the rich editor. The other editor is deleted first, so the panel holds
    // at most one of them.
    if (forma.startsWith(u'T')) {
        delete FRichEdit;
        if (!FMemo) {
            FMemo = new QPlainTextEdit(PanelPlocha());
            FMemo->setObjectName(QStringLiteral("MemoText"));
            FMemo->setReadOnly(true);
            PanelPlocha()->layout()->addWidget(FMemo);
        }
        FMemo->setPlainText(text);
    } else {
        delete FMemo;
        if (!FRichEdit) {
            FRichEdit = new TKRichEdit(PanelPlocha());
            FRichEdit->setObjectName(QStringLiteral("RichEditText"));
            FRichEdit->SetReadOnly(true);
            PanelPlocha()->layout()->addWidget(FRichEdit);
        }
        FRichEdit->LoadFromStream(text.toUtf8());
    }
}

void TFmManyViewObjct::QueSeznamDOAfterScroll()
{
    TFmManyView::QueSeznamDOAfterScroll();
    ZobrazNahled();
}

void TFmManyViewObjct::PriUdalosti(const QString& jmeno, const QString& parametr)
{
    // The object's id is the second part of the parameter, between colons: in "7:1204:x" it is
    // 1204. Other events, parameters without a colon and objects other than the current one are
    // ignored.
    if (jmeno != QLatin1String("@UK_UPD_OBJCT") || !parametr.contains(u':'))
        return;
    const TKDatObjekt* objekt = GetAktObj();
    if (!objekt || objekt->Id().isEmpty() || parametr.section(u':', 1, 1) != objekt->Id())
        return;
    switch (FRezimNahledu) {
    case krnvSouhrn:
        // Here and in the other modes a preview not made yet is left alone; ZobrazNahled will read
        // current data when it makes one.
        if (FCache)
            ObnovFrameRP(FCache->DejAktFrame(), objekt);
        break;
    case krnvText:
        if (FMemo || FRichEdit)
            ZobrazText(objekt->Id());
        break;
    case krnvXML:
        if (FNahledXML) {
            // The empty id goes in first so that the id that follows differs from the last one
            // given, although the object is the same.
            FNahledXML->ZobrazObjekt(QString());
            FNahledXML->ZobrazObjekt(objekt->Id());
        }
        break;
    default:
        break;
    }
}

void TFmManyViewObjct::NactiIni(TKIniFile* ini)
{
    TFmManyView::NactiIni(ini);
    // A negative number wraps in the cast, so -1 becomes 255 and SetRezimNahledu turns it into the
    // summary.
    if (ini)
        SetRezimNahledu(quint8(ini->ReadInteger(DejJmenoSekce(), QStringLiteral("REZIM_NAHL"), krnvSouhrn)));
}

void TFmManyViewObjct::UlozIni(TKIniFile* ini)
{
    TFmManyView::UlozIni(ini);
    if (ini)
        ini->WriteInteger(DejJmenoSekce(), QStringLiteral("REZIM_NAHL"), FRezimNahledu);
}

// ---- Finder and row moving ----------------------------------------------------------

void TFmManyViewObjct::UpravZadostVyhledavace(TKZadostOVyhledavac& zadost)
{
    const TKDatObjekt* master = MasterObjekt();
    // Three conditions must hold together, and the Intrastat check, which needs the session, is
    // evaluated last. If they do, the class set by the caller is replaced with OBDODL and a filter
    // parameter is added; otherwise the request stays as it came.
    if (!TDbZakl::Current().GlobInfo().JeSablonaDokladu() || master->KodTridy() != QLatin1String("OBSLDO") ||
        !JeIntrastatSlozka(Session(), master->Id()))
        return;
    zadost.SetKodTridy(QStringLiteral("OBDODL"));
    zadost.DejFilterParams()->NastavParam(kfs_Standard, QStringLiteral("ZARADIT_DO_INTRASTAT"), true, 1, 1);
}

bool TFmManyViewObjct::LzePosouvat() const
{
    TKDatObjekt* master = MasterObjekt();
    const TKWQuerySezDO* seznam = GetQueSeznamDO();
    // The master must be of a class starting with OBSL, the list must carry the order column, and
    // the link type of the list must be the one the folder's class uses for its content. A list of
    // other links to the same folder therefore cannot be reordered.
    return master->KodTridy().startsWith(QLatin1String("OBSL")) && seznam && seznam->FindField(PoleOdezvy) &&
           master->DatovaTrida() && master->DatovaTrida()->DejTypVazbyObsahu() == TypVazby();
}

bool TFmManyViewObjct::DBGridKeyDown(QKeyEvent* event)
{
    const bool nahoru = event->key() == Qt::Key_Up;
    if (!(event->modifiers() & Qt::ControlModifier) || !(nahoru || event->key() == Qt::Key_Down) || !LzePosouvat())
        return false;
    // True is returned even if PosunRadek refuses with a message, so the grid does not also act on
    // the key. False leaves the key to the caller.
    PosunRadek(nahoru ? -1 : 1);
    return true;
}

void TFmManyViewObjct::PosunRadek(int smer)
{
    TKWQuerySezDO* seznam = GetQueSeznamDO();
    TKDatObjekt* master = MasterObjekt();
    if (!seznam || !seznam->Active())
        return;
    TUserInteraction& ui = TAppContext::Current().UserInteraction();
    try {
        if (!MaUzivatelskeTrideni(Session(), master->Id())) {
            ui.ShowMessage(QStringLiteral("Tato složka nemá nastaveno uživatelské třídění obsahu, nelze tedy provést "
                                          "posun.\r\nPokud to chcete provádět, nastavte druh setřídění v 1.kartě "
                                          "prohlížeče složky."));
            return;
        }
        if (!master->MaPravo(1)) {
            ZobrazZpravu(QStringLiteral("Objekt nelze posunout, nemáte právo editovat složku."));
            return;
        }
        // Trimmed and compared without regard to case, so " odezva_vazby, NAZEV_OBJCT" passes and
        // "NAZEV_OBJCT" does not. Agreeing to the question changes the sorting and ends here: the
        // neighbours may differ afterwards, so the user has to give the move command again.
        if (!seznam->Order().trimmed().startsWith(PoleOdezvy, Qt::CaseInsensitive)) {
            if (ui.MessageDlg(QStringLiteral("Posun nelze provést, není nastaveno správné setřídění. Nastavit ho nyní?"),
                              TMsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes)
                seznam->SetOrder(PoleOdezvy + QStringLiteral(", NAZEV_OBJCT"));
            return;
        }
        // Read before MoveBy, because the fields follow the cursor and would then belong to the
        // neighbour.
        const QString idVazby = seznam->DejIdVazby();
        const QVariant odezva = seznam->FieldByName(PoleOdezvy)->Value();
        const int radek = seznam->RecNo();
        // The cursor steps to the neighbour just to read its values; disabled controls keep the
        // grid from showing that step.
        seznam->DisableControls();
        seznam->MoveBy(smer);
        // On the first or last row MoveBy has nowhere to go and RecNo stays the same, which ends
        // in a sound instead of a change.
        const bool posunut = seznam->RecNo() != radek;
        const QString idDruhe = seznam->DejIdVazby();
        const QVariant odezvaDruhe = seznam->FieldByName(PoleOdezvy)->Value();
        seznam->EnableControls();
        if (!posunut) {
            PrehrajZvukUdalosti(ZvukVychozi);
            return;
        }
        if (!idVazby.isEmpty() && !idDruhe.isEmpty() && idVazby != idDruhe) {
            // Each link goes in with its own current value. Moving link 10 with value 3 down past
            // link 11 with value 4 passes 10, 3, 11, 4. The cursor stands on link 11 by then, so
            // RefreshLocate looks up link 10 again and the selection follows the moved row.
            ProhodOdezvyVazeb(Session(), idVazby, odezva, idDruhe, odezvaDruhe);
            seznam->RefreshLocate(QStringLiteral("ID_VAZBY=") + QString::number(idVazby.toLongLong()));
        }
    } catch (std::exception& e) {
        // An exception between DisableControls and EnableControls would leave the grid frozen. The
        // test avoids an unmatched enable when the failure came from elsewhere.
        if (seznam->ControlsDisabled())
            seznam->EnableControls();
        ZpracujVyjimku(e, nullptr, QStringLiteral("PosunRadek"));
    }
}

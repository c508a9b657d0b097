/*
 * Shows a small summary of one object and keeps such frames for reuse. A host calls
 * TFrameRPcache::ZobrazObjekt; DejFrame looks up the frame class in the registry by class code and
 * reuses or creates its frame, and SetObjekt then decides whether a load is due. Nacti opens the
 * class query, empties the rows, lets the member's NactiAzobraz fill them and closes the query
 * again. Classes must be registered before the first lookup, and the link is set after the object,
 * because SetVazba compares the two.
 */
#include "app/viewers/summary/FramRP.h"

#include "app/viewers/summary/FramRPPanelRadku.h"
#include "nonvisual/datasets/TKWQuerySpoje.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKSeznamCiselniku.h"
#include "nonvisual/model/TKVazba.h"
#include "nonvisual/queries/KSouhrnyObjektu.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/bars/TKTBImageList.h"
#include "visual/controls/KLabely.h"
#include "visual/controls/TKRichEdit.h"
#include "visual/forms/IMainWindow.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QEvent>
#include <QVBoxLayout>
#include <algorithm>

namespace {

std::vector<const TFrameRPClass*>& Registr()
{
    // A local static is built on the first call, so registering works even from the initialisers
    // of globals elsewhere.
    static std::vector<const TFrameRPClass*> registr;
    return registr;
}

const QString TypPropojeni = QStringLiteral("Typ propojení");

// An id that names an object: neither empty nor "0".
bool JeId(const QString& id)
{
    return !id.isEmpty() && id != QLatin1String("0");
}

} // namespace

void RegistrujFrameRP(const TFrameRPClass* trida)
{
    auto& registr = Registr();
    // Classes are compared by address, which works because TridaFrameRP keeps one static instance
    // for each; registering one twice changes nothing.
    if (std::find(registr.begin(), registr.end(), trida) == registr.end())
        registr.push_back(trida);
}

const TFrameRPClass* DejFrameRPClass(const QString& kodTridy)
{
    // With "OB" registered, "OBXY" is tried whole and then as "OB", so the longest match wins, and
    // among equal codes the one registered first. An odd length such as "ABC" goes on to "A" and
    // ends there. An empty code goes straight to the message.
    for (QString kod = kodTridy; !kod.isEmpty(); kod.chop(std::min<qsizetype>(2, kod.size())))
        for (const TFrameRPClass* trida : Registr())
            if (trida->DejKodTridy() == kod)
                return trida;
    TAppContext::Current().UserInteraction().ShowMessage(QStringLiteral("FramRP.DejFrameRPClass: pro třídu \"") +
                                                         kodTridy + QStringLiteral("\" nenalezen žádný TFrameRP"));
    return nullptr;
}

void VyprazdniRegistrFrameRP()
{
    Registr().clear();
}

const std::vector<const TFrameRPClass*>& RegistrFrameRP()
{
    return Registr();
}

void NastavVychoziKodTridy(TFrameRP* frame, const QString& kodTridy)
{
    frame->SetVychoziKodTridy(kodTridy.isEmpty() ? QStringLiteral("OB") : kodTridy);
}

void ObnovFrameRP(TFrameRP* frame, const TKDatObjekt* objekt)
{
    // An object that is null or has no id leaves the frame as it is, whereas SetObjekt would take
    // it over.
    if (!frame || !objekt || objekt->Id().isEmpty())
        return;
    // Raised first, since SetObjekt reads the flag to load even when the id is unchanged.
    frame->SetVynutitNacteni(true);
    frame->SetObjekt(objekt);
}

// FPanelPlocha must stay declared before the widgets that take it as parent, since members are
// initialised in declaration order. FDotaz stays null until a member calls NastavDotaz.
TFrameRP::TFrameRP(QWidget* parent)
    : QWidget(parent), FObjekt(std::make_unique<TKDatObjekt>()),
      FVazba(std::make_unique<TKVazba>(DejKSQLConnection())), FProtiObjekt(std::make_unique<TKDatObjekt>()),
      FPosledniPouziti(Now()), FPanelPlocha(new QFrame(this)), FFileIcon(new QLabel(FPanelPlocha)),
      FLblNazev(new TKLabel(FPanelPlocha)), FBvlLine1(new QFrame(FPanelPlocha)),
      FPnlTypPropojeni(new QLabel(TypPropojeni, FPanelPlocha)), FRadky(new TPanelRadkuRP(FPanelPlocha))
{
    auto* cely = new QVBoxLayout(this);
    cely->setContentsMargins(0, 0, 0, 0);
    cely->addWidget(FPanelPlocha);
    FPanelPlocha->setObjectName(QStringLiteral("PanelPlocha"));
    auto* plocha = new QVBoxLayout(FPanelPlocha);
    plocha->setContentsMargins(5, 5, 5, 5);
    plocha->addWidget(FPnlTypPropojeni);
    FPnlTypPropojeni->setObjectName(QStringLiteral("PnlTypPropojeni"));
    auto* hlava = new QHBoxLayout;
    FFileIcon->setObjectName(QStringLiteral("FileIcon"));
    FFileIcon->setFixedSize(34, 34);
    FFileIcon->setAttribute(Qt::WA_TranslucentBackground);
    FLblNazev->setObjectName(QStringLiteral("LblNazev"));
    FLblNazev->SetColorLabelTyp(cltUserBackGround);
    FLblNazev->setWordWrap(true);
    hlava->addWidget(FFileIcon);
    hlava->addWidget(FLblNazev, 1);
    plocha->addLayout(hlava);
    FBvlLine1->setObjectName(QStringLiteral("BvlLine1"));
    FBvlLine1->setFrameShape(QFrame::HLine);
    FBvlLine1->setFrameShadow(QFrame::Sunken);
    plocha->addWidget(FBvlLine1);
    plocha->addWidget(FRadky, 1);
    FFileIcon->installEventFilter(this);
    FLblNazev->installEventFilter(this);
}

// Defined here, where the types held by unique_ptr are complete; the header only forward-declares
// them.
TFrameRP::~TFrameRP() = default;

int TFrameRP::SirkaSPopisky() const
{
    // The outer layout has no margins, so only those of FPanelPlocha count: with 5 on each side,
    // rows that need 200 give 210.
    const QMargins okraje = FPanelPlocha->layout()->contentsMargins();
    return FRadky->SirkaSPopisky() + okraje.left() + okraje.right();
}

std::unique_ptr<TFrameRP> TFrameRP::Dokonci(std::unique_ptr<TFrameRP> frame, const TFrameRPClass* trida)
{
    // DejFrame recognises a kept frame by this pointer. A member without a query is reported but
    // still returned; SetObjekt then copies the object and loads nothing.
    frame->FTrida = trida;
    if (!frame->FDotaz)
        TAppContext::Current().UserInteraction().ShowMessage(frame->objectName() +
                                                             QStringLiteral(" - neexistuje instance QueObjekt !!"));
    return frame;
}

void TFrameRP::NastavDotaz(TKWQueryTrida* dotaz)
{
    FDotaz = dotaz;
    FDotaz->SetConnection(DejKSQLConnection());
}

TKSQLConnection* TFrameRP::Session() const
{
    return DejKSQLConnection();
}

void TFrameRP::SetObjekt(const TKDatObjekt* objekt)
{
    // The ids must be compared before Assign overwrites FObjekt. The copy is taken even when the
    // id is the same, though the rows are then not reloaded. FVynutitNacteni starts true, so the
    // first call counts as a change even for null.
    bool zmena = FVynutitNacteni;
    if (objekt) {
        zmena = zmena || objekt->Id() != FObjekt->Id();
        FObjekt->Assign(objekt);
    } else {
        zmena = zmena || !FObjekt->Id().isEmpty();
        FObjekt->Clear();
    }
    if (zmena && FDotaz)
        Nacti();
}

void TFrameRP::Nacti()
{
    FDotaz->Close();
    if (!FObjekt->Id().isEmpty()) {
        FDotaz->SetKodTridy(FObjekt->KodTridy());
        FDotaz->SetIdObjektu(FObjekt->Id());
    } else {
        // Without an id the query still opens, under the default class code and id "0", so the
        // member goes through the same fill as for a real object.
        FDotaz->SetKodTridy(FVychoziKodTridy);
        FDotaz->SetIdObjektu(QStringLiteral("0"));
    }
    FDotaz->Open();
    NastavIkonu(FObjekt->Typ());
    FLblNazev->setText(FObjekt->Nazev());
    // A frame serves many objects in turn: what this load skips or fails
    // to read must not keep the previous object's value.
    FRadky->Vymaz();
    try {
        NactiAzobraz();
    } catch (...) {
        // The query is closed on this way out too, before the exception goes on to the caller.
        FDotaz->Close();
        throw;
    }
    FDotaz->Close();
    // Cleared only after a finished load: a forced load that throws stays forced for the next
    // SetObjekt.
    FVynutitNacteni = false;
}

void TFrameRP::SetProtiObjekt(const TKDatObjekt* objekt)
{
    if (objekt)
        FProtiObjekt->Assign(objekt);
    else
        FProtiObjekt->Clear();
}

void TFrameRP::SetVazba(const TKVazba* vazba)
{
    if (vazba)
        FVazba->Assign(vazba);
    else
        FVazba->Vymaz();
    if (JeId(FVazba->Id()) && JeId(FObjekt->Id())) {
        // The far end is the one that isn't the shown object. For object "7" and a link from A "7"
        // to B "9" it is "9"; for object "9", B is the object itself, so A "7" is taken.
        const QString daleko = FVazba->IdB() != FObjekt->Id() ? FVazba->IdB() : FVazba->IdA();
        FPnlTypPropojeni->setText(TypPropojeni + QStringLiteral(": ") + FVazba->DejNazevStrany(daleko));
    } else {
        FPnlTypPropojeni->setText(TypPropojeni);
    }
}

void TFrameRP::NastavIkonu(int index)
{
    // FIndexIkony remembers the icon on show, so repeating an index costs no drawing; 0 stands for
    // no icon.
    if (index == FIndexIkony)
        return;
    if (index == 0) {
        VymazIkonu();
        return;
    }
    FIndexIkony = index;
    QPixmap obrazek(FFileIcon->size());
    obrazek.fill(palette().color(backgroundRole()));
    if (const TKTBImageList* ikony = ImageListGlobal()) {
        QPainter kresba(&obrazek);
        kresba.drawPixmap(obrazek.rect(), ikony->Icon(index).pixmap(ikony->Size()));
    }
    FFileIcon->setScaledContents(true);
    FFileIcon->setPixmap(obrazek);
}

void TFrameRP::VymazIkonu()
{
    FIndexIkony = 0;
    FFileIcon->clear();
}

void TFrameRP::ZobrazitObjekt()
{
    if (FSmiOtevritProhlizec && !FObjekt->Id().isEmpty())
        DejHlavniOkno().ProhlObjct(*FObjekt, window());
}

bool TFrameRP::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick && (watched == FFileIcon || watched == FLblNazev)) {
        ZobrazitObjekt();
        // True ends the event here; everything else goes on to QWidget.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

TField* TFrameRP::Pole(const QString& jmeno) const
{
    // A missing or closed query gives null, which the readers below turn into empty text, false or
    // 0. Nacti closes the query after the fill, so members read their values inside NactiAzobraz.
    return FDotaz && FDotaz->Active() ? FDotaz->FindField(jmeno) : nullptr;
}

QString TFrameRP::Text(const QString& jmeno) const
{
    const TField* pole = Pole(jmeno);
    return pole && !pole->IsNull() ? pole->AsString() : QString();
}

QString TFrameRP::ZobrazText(const QString& jmeno) const
{
    // Unlike in Text, a null field is not turned away here: DisplayText decides what it shows.
    const TField* pole = Pole(jmeno);
    return pole ? pole->DisplayText() : QString();
}

bool TFrameRP::Hodnota(const QString& jmeno) const
{
    const TField* pole = Pole(jmeno);
    return pole && !pole->IsNull() && pole->AsBoolean();
}

double TFrameRP::Cislo(const QString& jmeno) const
{
    const TField* pole = Pole(jmeno);
    return pole && !pole->IsNull() ? pole->AsFloat() : 0.0;
}

TDateTime TFrameRP::Datum(const QString& jmeno) const
{
    const TField* pole = Pole(jmeno);
    // 0.0 stands for no date, which is why DatumVzniku formats only values above 0.
    return pole && !pole->IsNull() ? FromQDateTime(pole->AsDateTime()) : 0.0;
}

QString TFrameRP::NazevTridy() const
{
    const TKDatovaTrida* trida = FObjekt->DatovaTrida();
    return trida ? trida->Nazev() : QString();
}

QString TFrameRP::CisloObjektu() const
{
    return FObjekt->Cislo();
}

QString TFrameRP::DatumVzniku() const
{
    const TDateTime datum = Datum(QStringLiteral("DAT_VZNIK_OBJCT"));
    return datum > 0 ? ToQDateTime(datum).date().toString(QStringLiteral("d.M.yyyy")) : QString();
}

QString TFrameRP::PredpKonecProcesu() const
{
    // An id of "0" is turned away like an empty one. The date comes through the connection and not
    // from FDotaz, so it doesn't need the open query.
    if (!JeId(FObjekt->Id()))
        return QString();
    const TDateTime konec = DejPredpKonecProcesu(*Session(), FObjekt->Id());
    return konec > 0 ? ToQDateTime(konec).date().toString(QStringLiteral("d.M.yyyy")) : QString();
}

void TFrameRP::NastavVytvoreno(TKLabel* label) const
{
    label->SetDatumCas(Datum(QStringLiteral("DAT_CREATE_OBJCT")));
}

void TFrameRP::NastavZmeneno(TKLabel* label) const
{
    label->SetDatumCas(Datum(QStringLiteral("DAT_MODIF_OBJCT")));
}

QString TFrameRP::NazevZ(const QString& jmeno) const
{
    const QString id = Text(jmeno);
    return id.isEmpty() ? QString() : Session()->DejNazevObjektu(id);
}

QString TFrameRP::TextKlice(const QString& klic, const QString& ciselnik)
{
    if (klic.isEmpty())
        return QString();
    const TKDatovySlovnik* slovnik = DejDatovySlovnik(DejKSQLConnection());
    const TKStdCiselnik* seznam =
        slovnik && slovnik->SeznamCiselniku() ? slovnik->SeznamCiselniku()->DejCiselnik(ciselnik) : nullptr;
    // The "?" here means that the dictionary or the code list was not found; in a list that was
    // found, DejTextKlice decides.
    return seznam ? seznam->DejTextKlice(klic) : QStringLiteral("?");
}

QString TFrameRP::TextCiselniku(const QString& jmeno, const QString& ciselnik) const
{
    return TextKlice(Text(jmeno), ciselnik);
}

void TFrameRP::NaplnRichText(TKRichEdit* edit, const QString& jmeno)
{
    // A std::exception ends in Zachyt, so once the handler returns the member can go on with its
    // other rows. Clearing comes before the null test, so a null field leaves the edit empty.
    Zachyt(QStringLiteral("NaplnRichText"), [&] {
        const TField* pole = Pole(jmeno);
        edit->Clear();
        if (pole && !pole->IsNull())
            edit->LoadFromStream(pole->AsBytes());
    });
}

void TFrameRP::NactiSpoje(const QString& idSubjektu,
                          std::initializer_list<std::pair<TKLabel*, const char*>> hodnoty)
{
    // Without a contact the labels are left alone; values made by FRadky are already empty, as
    // Nacti clears the rows before the fill.
    if (idSubjektu.isEmpty())
        return;
    TKWQuerySpojeSubjc spoje;
    spoje.SetConnection(Session());
    spoje.ParamByName(QStringLiteral("ID_SUBJC"))->SetAsLargeInt(idSubjektu.toLongLong());
    spoje.Open();
    for (const auto& [label, sloupec] : hodnoty) {
        const TField* pole = spoje.FindField(QLatin1String(sloupec));
        label->setText(pole && !pole->IsNull() ? pole->AsString() : QString());
    }
    spoje.Close();
}

void TFrameRP::Zachyt(const QString& rutina, const std::function<void()>& cinnost)
{
    // Only exceptions derived from std::exception stop here; during a load others travel on to
    // Nacti, which closes the query and rethrows.
    try {
        cinnost();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, rutina);
    }
}

TFrameRPcache::TFrameRPcache(bool vlastniFramy, int kapacita)
    : FVlastniFramy(vlastniFramy), FKapacita(std::max(3, kapacita))
{
}

TFrameRPcache::~TFrameRPcache()
{
    // Frames put under a Qt parent are its children too, so an owning cache has to go before
    // FRodic does.
    if (FVlastniFramy)
        for (TFrameRP* frame : FFramy)
            delete frame;
}

void TFrameRPcache::NastavKodTridy(const QString& kodTridy)
{
    FKodTridy = kodTridy.isEmpty() ? QStringLiteral("OB") : kodTridy;
}

void TFrameRPcache::Vyrad(int index)
{
    TFrameRP* frame = FFramy.at(size_t(index));
    FFramy.erase(FFramy.begin() + index);
    // FAktualni follows the shift in the list: with 2 current, removing 0 makes it 1, removing 2
    // makes it -1 and removing 3 leaves it.
    if (FAktualni == index)
        FAktualni = -1;
    else if (FAktualni > index)
        --FAktualni;
    if (FVlastniFramy)
        delete frame;
}

TFrameRP* TFrameRPcache::DejFrame(const QString& kodTridy)
{
    const TFrameRPClass* trida = DejFrameRPClass(kodTridy);
    // Returning before anything is hidden keeps the current frame on show when no class serves the
    // code.
    if (!trida)
        return nullptr;
    const auto nalezeny =
        std::find_if(FFramy.begin(), FFramy.end(), [&](const TFrameRP* f) { return f->Trida() == trida; });
    const int i = nalezeny == FFramy.end() ? -1 : int(nalezeny - FFramy.begin());
    if (i != FAktualni) {
        // A frame is stamped when it leaves the screen, so eviction goes by when each was last on
        // show, and the one hidden just now ranks as the latest.
        if (TFrameRP* aktualni = DejAktFrame()) {
            aktualni->hide();
            aktualni->SetPosledniPouziti(Now());
        }
    }
    if (i < 0) {
        // Room is made before the new frame is added: at capacity 3 with 3 frames the oldest goes,
        // and the count returns to 3.
        while (Pocet() >= FKapacita) {
            const auto nejstarsi = std::min_element(FFramy.begin(), FFramy.end(), [](const TFrameRP* a, const TFrameRP* b) {
                return a->PosledniPouziti() < b->PosledniPouziti();
            });
            Vyrad(int(nejstarsi - FFramy.begin()));
        }
        std::unique_ptr<TFrameRP> novy = trida->Vytvor();
        novy->SetSmiOtevritProhlizec(FSmiOtevritProhlizec);
        if (FRodic) {
            novy->setParent(FRodic);
            // A layout keeps the frame sized; without one it gets the parent's present area once.
            if (QLayout* rozvrh = FRodic->layout())
                rozvrh->addWidget(novy.get());
            else
                novy->setGeometry(FRodic->rect());
        }
        FFramy.push_back(novy.release());
        // The new frame is the last entry, whatever Vyrad did to FAktualni before.
        FAktualni = Pocet() - 1;
    } else {
        FAktualni = i;
    }
    TFrameRP* frame = FFramy.at(size_t(FAktualni));
    // Both ways need this: setParent hides a widget, and a reused frame was hidden when another
    // replaced it.
    frame->show();
    return frame;
}

void TFrameRPcache::ZobrazObjekt(const TKDatObjekt* objekt)
{
    if (!objekt)
        return;
    const QString kod = objekt->KodTridy().isEmpty() ? FKodTridy : objekt->KodTridy();
    if (TFrameRP* frame = DejFrame(kod)) {
        // Set before SetObjekt, because Nacti queries with this code when the object has no id.
        NastavVychoziKodTridy(frame, FKodTridy);
        frame->SetObjekt(objekt);
    }
}

TFrameRP* TFrameRPcache::DejAktFrame() const
{
    return FAktualni >= 0 && FAktualni < Pocet() ? FFramy.at(size_t(FAktualni)) : nullptr;
}

const TKDatObjekt* TFrameRPcache::DejAktObjekt() const
{
    const TFrameRP* frame = DejAktFrame();
    // Points at the frame's own copy, so the content changes with that frame's next SetObjekt.
    return frame ? &frame->Objekt() : nullptr;
}

void TFrameRPcache::NastavVazbu(const TKVazba* vazba)
{
    // Only the current frame gets the link, so ZobrazObjekt must come first; with no frame the
    // call does nothing.
    if (TFrameRP* frame = DejAktFrame())
        frame->SetVazba(vazba);
}

/*
 * Turns typed text into one object of the object table and keeps the name, the id and the
 * determined state in step. Typing goes through Napis, which searches by prefix and shows a match,
 * remembering just its id; ResText, run on leaving or by the button, later loads that object,
 * tries the exact name or opens the search window. A tracked text change makes the object
 * undetermined, so code showing a known object switches tracking off. In the data-aware edit a
 * load from the field uses the base SetIdObjektu, while a choice reaches the record through
 * ZmenaUzivatelem.
 */
#include "visual/controls/KEditObjekt.h"

#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/datasets/KHledaniObjektu.h"
#include "nonvisual/datasets/KWQueryFields.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/AppContext.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/actions/TKFormBaseSearch.h"
#include "visual/forms/IMainWindow.h"
#include "visual/forms/TKOnNewRecQueTridaAction.h"
#include "visual/forms/TKStatusAction.h"

#include <QKeyEvent>
#include <QTimer>
#include <optional>

namespace {

const QString NelzeProhlizet = QStringLiteral("Nelze otevřít prohlížeč. Objekt není jednoznačně určen.");

// Switches change tracking off for its lifetime.
class TBezSledovani {
public:
    // The previous value is kept rather than assuming true, so guards nest: ResText holds one
    // while UkazObjekt opens another through NastavText, and the inner one must leave tracking off
    // when it ends.
    explicit TBezSledovani(bool& sledovat) : FSledovat(sledovat), FPuvodne(sledovat) { sledovat = false; }
    ~TBezSledovani() { FSledovat = FPuvodne; }
    TBezSledovani(const TBezSledovani&) = delete;
    TBezSledovani& operator=(const TBezSledovani&) = delete;

private:
    bool& FSledovat;
    bool FPuvodne;
};

void ZpravaUzivateli(const QString& text)
{
    if (TKBaseUser* user = DejUzivatele())
        user->MsgInfo(text, QString(), 0, 0, kve_0, QString());
    else
        TAppContext::Current().UserInteraction().ShowMessage(text);
}

// The anonymous organisation for an organisation class, the anonymous
// person for the subject class; empty for the others.
QString IdAnonymnihoSubjektu(const QString& kodTridy)
{
    const auto* glob = dynamic_cast<const TKGlobInfo*>(DejGlobInfo());
    if (!glob)
        return {};
    // The organisation test takes a whole family of classes by its first six characters, while the
    // subject class below must match exactly.
    if (kodTridy.left(6) == QLatin1String("OBSUOR"))
        return glob->IdNoNameOrgan;
    if (kodTridy == QLatin1String("OBSU"))
        return glob->IdNoNameOsoba;
    return {};
}

} // namespace

// ---- the object edit

TKEditObjekt::TKEditObjekt(QWidget* parent)
    : TKEdit(parent), FObjekt(std::make_unique<TKDatObjekt>()), FSeznam(std::make_unique<TSQLQuovaDataSet>())
{
    // An empty edit counts as determined, so leaving it untouched resolves nothing and opens no
    // window.
    FObjekt->SetStabilni(true);
}

// Defined here because the header only forward-declares the types held by unique_ptr, and deleting
// them needs the complete types.
TKEditObjekt::~TKEditObjekt() = default;

bool TKEditObjekt::JeUrcen() const
{
    return FObjekt->Stabilni();
}

TKFilter* TKEditObjekt::FilterKontext()
{
    if (!FFilterKontext)
        FFilterKontext = std::make_unique<TKFilter>();
    return FFilterKontext.get();
}

void TKEditObjekt::SetFilterKontext(const TKFilter* filter)
{
    if (filter)
        FilterKontext()->Assign(filter);
    else
        FilterKontext()->Vymaz(false);
}

void TKEditObjekt::Loaded()
{
    TKEdit::Loaded();
    clear();
}

void TKEditObjekt::NastavBarvu()
{
    TKEdit::NastavBarvu();
    SetButtonVisible(JeEditovatelny());
}

void TKEditObjekt::NastavText(const QString& text)
{
    TBezSledovani bez(FSledovatZmeny);
    setText(text);
}

void TKEditObjekt::UkazObjekt(const TKDatObjekt& objekt)
{
    NastavText(objekt.Nazev());
    // The id is set directly, not through the virtual SetIdObjektu, which would load the object
    // again and in the data-aware edit also write the record.
    FIdObjektu = objekt.GetIdObjektu();
}

void TKEditObjekt::SetIdObjektu(const QString& value)
{
    const QString id = value == QLatin1String("0") ? QString() : value;
    // Nothing to do only when the edit already shows that object (or nothing).
    if (id == FIdObjektu && JeUrcen() && text().isEmpty() == id.isEmpty())
        return;
    // The id is stored before loading and stays even when the object does not exist or loading
    // fails; the edit is then undetermined, so setting the same id again retries the load instead
    // of returning early.
    FIdObjektu = id;
    TBezSledovani bez(FSledovatZmeny);
    try {
        if (id.isEmpty()) {
            FObjekt->Vymaz();
            FObjekt->SetStabilni(true);
        } else {
            FObjekt->Stabilizuj(id, QString(), false);
        }
        setText(JeUrcen() ? FObjekt->Nazev() : QString());
        if (!id.isEmpty() && !JeUrcen())
            TAppContext::Current().UserInteraction().ShowMessage(
                QStringLiteral("Objekt Id:") + id + QStringLiteral(" neexistuje"));
    } catch (std::exception& e) {
        TAppContext::Current().UserInteraction().ShowMessage(DejTextVyjimky(e));
    }
}

void TKEditObjekt::Change()
{
    TKEdit::Change();
    // This makes the edit forget its object on a user's change; the id itself is left alone, and
    // ResText checks it against the text later.
    if (FSledovatZmeny)
        FObjekt->SetStabilni(false);
}

TKZadostOVyhledavac& TKEditObjekt::PripravZadost(bool sloVy)
{
    if (!FZadost)
        FZadost = std::make_unique<TKZadostOVyhledavac>();
    // The request is created once and reused, so what an earlier use left in it has to be
    // overwritten here.
    TKZadostOVyhledavac& z = *FZadost;
    z.SetModalni(1);
    z.SetKodTridy(FKodTridy);
    z.SetRezimVyberu(0);
    z.SetRezim(kzv_VyberObjektu);
    z.SetVysledek(0);
    z.PridejNalezeny(*FObjekt);
    z.SetFilter(FilterKontext());
    // Words are passed only for an undetermined text; otherwise those of an earlier search are
    // removed, or the window would start with them.
    if (sloVy && !JeUrcen()) {
        z.SetSlova(text().trimmed());
        z.SetKde(kdeNazevZacatkySlov);
    } else if (!z.DejSlova().isEmpty()) {
        z.SetSlova(QString());
    }
    // The handler runs last so that it can override what was set above, including the class and
    // the filter that NajdiPodleZacatku reads back from the request.
    if (OnUpresniZadost)
        OnUpresniZadost(nullptr, &z);
    return z;
}

int TKEditObjekt::NajdiPodleZacatku(const QString& text)
{
    // The old matches go first, even when no search follows or the query throws, so Up and Down
    // cannot offer names belonging to an earlier text.
    FIdcka.clear();
    FNazvy.clear();
    FHinty.clear();
    // Only a text that has grown is searched: after a search for three characters, four search
    // again, but three do not. The length is stored at the end in either case, so it is not
    // updated when the query throws.
    if (text.size() > 2 && text.size() > FHledanaDelka) {
        FSeznam->Close();
        TKZadostOVyhledavac& z = PripravZadost(false);
        const QString trida = z.ExplicitniKodTridy().isEmpty() ? z.DejKodTridy() : z.ExplicitniKodTridy();
        FSeznam->SetConnection(DejKSQLConnection());
        FSeznam->SetCommandText(PrikazHledaniPodleZacatku(z.Filter() ? z.Filter()->Vyraz() : QString()));
        TParams* parametry = FSeznam->Params();
        parametry->Clear();
        // The class and the name are both given as a range, from the value itself to the bound
        // from HorniMezZacatku, so classes are matched by their beginning too.
        parametry->CreateParam(TFieldType::ftString, QStringLiteral("Trida"), TParamType::ptInput)->SetAsString(trida);
        parametry->CreateParam(TFieldType::ftString, QStringLiteral("TridaDo"), TParamType::ptInput)
            ->SetAsString(HorniMezZacatku(trida));
        parametry->CreateParam(TFieldType::ftString, QStringLiteral("Od"), TParamType::ptInput)->SetAsString(text);
        parametry->CreateParam(TFieldType::ftString, QStringLiteral("Do"), TParamType::ptInput)
            ->SetAsString(HorniMezZacatku(text));
        FSeznam->Open();
        // Rows are collected in local lists and taken over only when there are few enough; too
        // many matches count as none, and the user has to type on.
        QStringList idcka, nazvy, hinty;
        for (FSeznam->First(); !FSeznam->Eof(); FSeznam->Next()) {
            const QString nazev = FSeznam->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
            const QString cislo = FSeznam->FieldByName(QStringLiteral("CISLO_OBJCT"))->AsString();
            idcka << FSeznam->FieldByName(QStringLiteral("ID_OBJCT"))->AsString();
            nazvy << nazev;
            hinty << (cislo.isEmpty() ? nazev : cislo);
        }
        FSeznam->Close();
        if (idcka.size() <= MaxNalezuZacatku) {
            FIdcka = idcka;
            FNazvy = nazvy;
            FHinty = hinty;
        }
    }
    FHledanaDelka = int(text.size());
    return int(FNazvy.size());
}

void TKEditObjekt::UkazNalez(int index)
{
    // NastavText does not track, so the object is made undetermined here by hand. Only the id of
    // the match is kept; ResText loads the object when the edit is left, which spares a load for
    // each match passed with Up and Down.
    FObjekt->SetStabilni(false);
    NastavText(FNazvy[index]);
    FIdObjektu = FIdcka[index];
    setToolTip(FHinty[index]);
    FIndexNalezu = index;
}

void TKEditObjekt::Napis(const QString& znak)
{
    // The id belonged to the text before this character; left in place, it would send ResText to
    // the old object first.
    FIdObjektu.clear();
    insert(znak);
    const QString napsano = text();
    // A single space in an empty edit stands for the anonymous subject of the class. Only its name
    // is filled in; the id stays empty, so leaving resolves it by name.
    if (napsano == QLatin1String(" ")) {
        const QString id = IdAnonymnihoSubjektu(FKodTridy);
        if (TKSQLConnection* session = DejKSQLConnection(); session && !id.isEmpty())
            setText(session->DejNazevObjektu(id));
        return;
    }
    const int kurzor = cursorPosition();
    try {
        if (NajdiPodleZacatku(napsano) > 0) {
            UkazNalez(0);
            // Selects the completed tail backwards, so the cursor stays behind the typed part and
            // the next character replaces the tail. With "Nov" completed to "Novák" the call is
            // setSelection(5, -2): "ák" is selected and the cursor stands at 3.
            setSelection(int(text().size()), kurzor - int(text().size()));
        }
    } catch (std::exception&) {
        // A failed search only leaves the typed character; the exit resolves it.
    }
}

void TKEditObjekt::Posun(int smer)
{
    const int pocet = int(FNazvy.size());
    if (pocet == 0)
        return;
    int index = FIndexNalezu + smer;
    // Up from the first match, or with none taken yet (-1), goes to the last one. With three
    // matches, Down from index 2 gives 3 and wraps to 0; with a single match the index does not
    // change and nothing is redrawn.
    if (smer < 0 && FIndexNalezu <= 0)
        index = pocet - 1;
    else if (index >= pocet)
        index = 0;
    if (index != FIndexNalezu)
        UkazNalez(index);
}

void TKEditObjekt::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mody = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    if (event->key() == Qt::Key_W && mody == Qt::ControlModifier) {
        OtevriProhlizec();
        return;
    }
    if ((event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) && !mody && !isReadOnly()) {
        Posun(event->key() == Qt::Key_Up ? -1 : 1);
        return;
    }
    const QString znaky = event->text();
    // Only one printable character without Ctrl or Alt goes to the search. Control characters such
    // as Backspace (8), and input while searching is not allowed, are left to the base edit.
    if (znaky.size() == 1 && znaky[0].unicode() > 31 && !(mody & (Qt::ControlModifier | Qt::AltModifier))
        && !isReadOnly() && MuzeHledat()) {
        Napis(znaky);
        return;
    }
    TKEdit::keyPressEvent(event);
}

bool TKEditObjekt::VyberVeVyhledavaci(bool sloVy)
{
    TUserInteraction& interakce = TAppContext::Current().UserInteraction();
    TWaitCursor kurzor(interakce, crSQLWait);
    TKZadostOVyhledavac& z = PripravZadost(sloVy);
    if (!OtevriVyhledavac(z, true) || !z.Vysledek())
        return false;
    const TKDatObjekt* prvni = z.DejPrvniObjekt();
    // Choosing the object already held is no change: false is returned and the object stays
    // determined.
    if (!prvni || prvni->GetIdObjektu().isEmpty() || (JeUrcen() && prvni->GetIdObjektu() == FObjekt->GetIdObjektu()))
        return false;
    const QString id = prvni->GetIdObjektu();
    FObjekt->SetStabilni(false);
    return FObjekt->Stabilizuj(id, QString(), true);
}

bool TKEditObjekt::ResText()
{
    TBezSledovani bez(FSledovatZmeny);
    if (!text().isEmpty() || FPovinny) {
        // A remembered id, usually from a taken match, is tried first. It counts only if the
        // loaded name equals the text exactly; a text edited afterwards falls through to the
        // search by name.
        if (!FIdObjektu.isEmpty()) {
            FObjekt->SetStabilni(false);
            FObjekt->Stabilizuj(FIdObjektu, QString(), false);
            if (FObjekt->Nazev() != text())
                FObjekt->SetStabilni(false);
        }
        // The object is emptied before the name search so that nothing of the one just rejected
        // remains; class and filter must then be set again.
        if (!JeUrcen() && !text().isEmpty()) {
            FObjekt->Vymaz();
            FObjekt->SetNazev(text());
            FObjekt->SetKodTridy(FKodTridy);
            FObjekt->SetFilter(FilterKontext());
            FObjekt->StabilizujPodleNazvu(0, false, true);
        }
        // The window is the last resort. Its result is not needed here, since a successful choice
        // leaves the object determined and the test below sees it.
        if (!JeUrcen() && FResitPriOdchodu)
            VyberVeVyhledavaci(true);
    } else {
        FObjekt->Vymaz();
        FObjekt->SetStabilni(true);
    }
    if (!JeUrcen())
        return false;
    UkazObjekt(*FObjekt);
    return true;
}

bool TKEditObjekt::DoExit()
{
    // A determined object needs no work, and this also covers an edit that was entered and left
    // without a change.
    if (isReadOnly() || !ResiOdchod() || JeUrcen())
        return TKEdit::DoExit();
    bool urcen = false;
    try {
        urcen = ResText();
    } catch (std::exception& e) {
        TAppContext::Current().UserInteraction().ShowMessage(DejTextVyjimky(e));
    }
    if (urcen) {
        ZmenaUzivatelem();
        return TKEdit::DoExit();
    }
    if (FResitPriOdchodu) {
        // Qt has already moved the focus: take it back once this is over.
        QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
        return false;
    }
    return TKEdit::DoExit();
}

void TKEditObjekt::DoClickButton()
{
    if (isReadOnly()) {
        setFocus();
        return;
    }
    if (OnClickButton) {
        TKEdit::DoClickButton();
        return;
    }
    try {
        // An empty edit is determined as well, so the button opens the window there too; an
        // undetermined text is first resolved as on leaving.
        if (JeUrcen()) {
            if (VyberVeVyhledavaci(false)) {
                UkazObjekt(*FObjekt);
                ZmenaUzivatelem();
            }
        } else if (ResText()) {
            ZmenaUzivatelem();
        }
    } catch (std::exception& e) {
        TAppContext::Current().UserInteraction().ShowMessage(DejTextVyjimky(e));
    }
    setFocus();
}

void TKEditObjekt::ZmenaUzivatelem()
{
    if (OnUserChange)
        OnUserChange(this);
}

void TKEditObjekt::OtevriProhlizec()
{
    // Determined alone is not enough, since an empty edit is determined without having an object
    // to show.
    if (JeUrcen() && !FIdObjektu.isEmpty())
        DejHlavniOkno().ProhlObjct(*FObjekt, window());
    else
        ZpravaUzivateli(NelzeProhlizet);
}

void TKEditObjekt::DvojklikBezObsluhy()
{
    OtevriProhlizec();
}

void TKEditObjekt::mouseDoubleClickEvent(QMouseEvent* event)
{
    TKEdit::mouseDoubleClickEvent(event);
    if (OnDblClick)
        OnDblClick(this);
    else
        DvojklikBezObsluhy();
}

TKVazbaDat TKEditObjekt::DejDataset() const
{
    TKSQLConnection* session = DejKSQLConnection();
    if (FFldNameForHelp.isEmpty() || !session)
        return {};
    TKDatovySlovnik* slovnik = DejDatovySlovnik(session);
    TWbField* pole = slovnik ? slovnik->DejField(FFldNameForHelp) : nullptr;
    if (!pole)
        return {};
    return {2, nullptr, nullptr, pole};
}

// ---- the data-aware object edit

TKDBEditObjekt::TKDBEditObjekt(QWidget* parent)
    : TKEditObjekt(parent), FAutoObjekt(std::make_unique<TKDatObjekt>())
{
    EditLink().DataAware = true;
    TFieldDataLink& link = DataLink();
    link.OnDataChange = [this] { NactiPole(); };
    link.OnUpdateData = [this] { UlozPole(); };
    link.OnEditingChange = [this] { EditingChange(); };
    SetState(TDataSetState::dsInactive);
}

TKDBEditObjekt::~TKDBEditObjekt()
{
    // The handlers capture this and the link is reached through the base, so they are removed
    // before this class's members are gone and a late notification could call into them.
    TFieldDataLink& link = DataLink();
    link.OnDataChange = nullptr;
    link.OnUpdateData = nullptr;
    link.OnEditingChange = nullptr;
}

void TKDBEditObjekt::NactiPole()
{
    if (!Field())
        return;
    FNacitani = true;
    // The base method is called by name: the override would write the id just read back into the
    // record.
    TKEditObjekt::SetIdObjektu(Field()->AsString());
    FNacitani = false;
}

void TKDBEditObjekt::UlozPole()
{
    TField* pole = Field();
    if (!pole || !DataLink().Editing() || pole->AsString() == IdObjektu())
        return;
    pole->SetAsString(IdObjektu());
    if (pole->AsString() == IdObjektu())
        return;
    // The field converted or refused the id: show what it holds.
    TKSQLConnection* session = DejKSQLConnection();
    NastavText(pole->AsString().isEmpty() || !session ? QStringLiteral("????")
                                                      : session->DejNazevObjektu(pole->AsString()));
}

void ZapisIdDoZaznamu(TKEdit& edit)
{
    try {
        // For the data-aware edit the link's update handler is UlozPole, which copies the id into
        // the field. The caller is not told of a failure.
        edit.DataLink().Modified();
        edit.DataLink().UpdateRecord();
    } catch (std::exception&) {
        edit.setFocus();
    }
}

void TKDBEditObjekt::ZapisDoZaznamu()
{
    if (!FNacitani && DataLink().Editing())
        ZapisIdDoZaznamu(*this);
}

void TKDBEditObjekt::SetIdObjektu(const QString& value)
{
    // The object is loaded first, as UlozPole takes the id from the edit. Outside editing only the
    // display changes.
    TKEditObjekt::SetIdObjektu(value);
    ZapisDoZaznamu();
}

void TKDBEditObjekt::ZmenaUzivatelem()
{
    // Written before the event, so the handler finds the new id in the record. The event compares
    // with the id noted in DoEnter, so choosing that same object again stays silent.
    ZapisDoZaznamu();
    if (OnUserChange && JeVEditaci(DataLink().DataSet()) && IdObjektu() != FIdPriVstupu)
        OnUserChange(this);
}

bool TKDBEditObjekt::MuzeHledat() const
{
    return JeVEditaci(DataLink().DataSet());
}

void TKDBEditObjekt::EditingChange()
{
    TKEditObjekt::EditingChange();
}

void TKDBEditObjekt::Change()
{
    TKEditObjekt::Change();
    // Deleting lowers the searched length, so typing on searches again: after a search for four
    // characters, cutting the text to two and typing a third gives 3 > 2.
    if (text().size() < FHledanaDelka)
        FHledanaDelka = int(text().size());
}

void TKDBEditObjekt::DoEnter()
{
    TKEditObjekt::DoEnter();
    QString hint = toolTip();
    if (JeUrcen() && !Objekt().Cislo().isEmpty() && !Objekt().KodTridy().startsWith(QLatin1String("OBSU"))) {
        hint += QStringLiteral(" [") + Objekt().Cislo() + QLatin1Char(']');
        if (HintZeSlovniku())
            setToolTip(hint);
    }
    TKStatusAction::Globalni().SetText(Field() && ::DejWbField(Field()) ? hint : QString());
    FIdPriVstupu = IdObjektu();
}

bool TKDBEditObjekt::DoExit()
{
    const bool odchod = TKEditObjekt::DoExit();
    // The status text goes even when leaving was refused.
    TKStatusAction::Globalni().SetText(QString());
    return odchod;
}

void TKDBEditObjekt::DvojklikBezObsluhy()
{
    const TDataSet* data = DataLink().DataSet();
    if (!data || data->State() != TDataSetState::dsBrowse)
        return;
    // The viewer needs a determined object, so one known only by its id is loaded first.
    if (!JeUrcen() && !IdObjektu().isEmpty())
        Objekt().Stabilizuj(IdObjektu(), QString(), true);
    TKEditObjekt::DvojklikBezObsluhy();
}

TKVazbaDat TKDBEditObjekt::DejDataset() const
{
    TDataSet* data = DataLink().DataSet();
    if (!data)
        return {};
    return {1, data, Field(), nullptr};
}

bool TKDBEditObjekt::LzeNahradit() const
{
    // A new record may be filled when the edit is empty or, for subject classes, holds a
    // placeholder subject; an object of another class is never replaced.
    const QString id = IdObjektu();
    if (id.isEmpty())
        return true;
    if (!KodTridy().startsWith(QLatin1String("OBSU")))
        return false;
    const auto* glob = dynamic_cast<const TKGlobInfo*>(DejGlobInfo());
    return id == QLatin1String("111") || (glob && (id == glob->IdNoNameOsoba || id == glob->IdNoNameOrgan));
}

bool TKDBEditObjekt::MaAutoInit(TComponent* query) const
{
    // FAutoInitBezi keeps a fill from starting another one, and the action must concern this
    // edit's own dataset while it inserts.
    const TDataSet* data = DataLink().DataSet();
    if (!FAutoInit || FAutoInitBezi || !data || data->State() != TDataSetState::dsInsert || data != query
        || !LzeNahradit())
        return false;
    const TKSQLConnection* session = DejKSQLConnection();
    const QString zdroj = session ? session->KodTridyZdroje() : QString();
    // A source class equal to this edit's class or derived from it by prefix rules the fill out,
    // and with a source class known, subject edits are never filled.
    if (!zdroj.isEmpty() && (KodTridy().startsWith(QLatin1String("OBSU")) || zdroj.startsWith(KodTridy())))
        return false;
    const auto* user = dynamic_cast<const TKUserLumra*>(DejUzivatele());
    // The fill is on unless the user's preference turns it off; without such a user or preferences
    // it stays on.
    return !user || !user->Preference()
        || user->Preference()->ReadBool(QStringLiteral("PROB"), QStringLiteral("DELAT_AUTOINITY"), true);
}

bool TKDBEditObjekt::ExecuteAction(TBasicAction* action)
{
    auto* akce = dynamic_cast<TKOnNewRecQueTridaAction*>(action);
    if (!akce || !MaAutoInit(akce->Query))
        return false;
    FAutoInitBezi = true;
    try {
        // The proposal is built in a separate object, so the edit's own object is untouched unless
        // a determined one comes back.
        FAutoObjekt->Vymaz();
        FAutoObjekt->SetKodTridy(KodTridy());
        DejHlavniOkno().AutoInitObj(*FAutoObjekt, DejWbField());
        if (FAutoObjekt->Stabilni()) {
            Objekt().Assign(FAutoObjekt.get());
            UkazObjekt(Objekt());
            ZmenaUzivatelem();
        }
    } catch (std::exception& e) {
        TAppContext::Current().UserInteraction().ShowMessage(DejTextVyjimky(e));
    }
    FAutoInitBezi = false;
    // Every edit of the form gets the action.
    return false;
}

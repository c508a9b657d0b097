// What the object list's grid shows of a row beside its columns: the image
// index, the text colour by deadlines and the captions of the columns.
#include "nonvisual/datasets/TKWQuerySezDO.h"

#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/data/TFieldDefs.h"
#include "platform/data/TNumericFields.h"

#include <QDate>
#include <utility>

namespace {

const QString PoleObrazku = QStringLiteral("IMG_IND_OBJCT");
// A stage of this ID is the end of every process: nothing is due.
constexpr qint64 KonecneEtapa = 999999999;

} // namespace

void TKWQuerySezDO::InternalInitFieldDefs()
{
    TKWQuery::InternalInitFieldDefs();
    if (const int sloupec = FieldDefs()->IndexOf(PoleObrazku); sloupec >= 0) {
        TFieldDef* def = (*FieldDefs())[sloupec];
        def->SetAttributes(def->Attributes() | faHiddenCol);
    }
}

void TKWQuerySezDO::CreateFields()
{
    FieldDefs()->Update();
    auto* obrazek = new TIntegerField(this);
    obrazek->SetFieldName(PoleObrazku);
    obrazek->SetDisplayLabel(QStringLiteral(" "));
    obrazek->SetDisplayWidth(5);
    obrazek->SetFieldKind(TFieldKind::fkCalculated);
    obrazek->SetDataSet(this);
    TKWQuery::CreateFields();
    for (const char* skryty : {"ID_FIRST_OBJCT", "ID_WORDS", "ID_WORDS_VYHL"})
        if (TField* pole = FindField(QLatin1String(skryty)))
            pole->SetVisible(false);
    // The InBox's notice columns are computed, so no dictionary names them.
    for (const auto& [sloupec, titulek] : {std::pair{"ODESILATEL_VAAVI", "Avizoval"}, std::pair{"DT_CREATE_VAAVI", "Avizováno"}})
        if (TField* pole = FindField(QLatin1String(sloupec)))
            pole->SetDisplayLabel(QString::fromUtf8(titulek));
    if (FKodTridy == QLatin1String("OBKOEM"))
        if (TField* datum = FindField(QStringLiteral("DAT_VZNIK_OBJCT"))) {
            datum->SetDisplayFormat(QString());
            datum->SetDisplayWidth(17);
            datum->SetAlignment(Qt::AlignLeft);
        }
}

TKDatovaTrida* TKWQuerySezDO::DejTriduRadku()
{
    const TField* pole = FindField(QStringLiteral("TRIDA_OBJCT"));
    const QString kod = pole && !pole->IsNull() ? pole->AsString().trimmed() : QString();
    if (!kod.isEmpty() && (!TridaRadku || TridaRadku->KodTridy() != kod))
        TridaRadku = TKDatoveTridy::DejTriduPodleKodu(Uzivatel ? Uzivatel->DatoveTridy() : nullptr, kod, false);
    return TridaRadku;
}

int TKWQuerySezDO::DejIndexObrazku()
{
    const TField* id = FindField(QStringLiteral("ID_OBJCT"));
    const TField* typ = FindField(QStringLiteral("TYP_OBJCT"));
    if (!id && !typ)
        return -1;
    const int vychozi = typ && !typ->IsNull() ? typ->AsInteger() : -1;
    if (!id || !typ)
        return vychozi;
    const TKDatovaTrida* trida = DejTriduRadku();
    return trida ? trida->DejCisloIkony(id->AsString(), vychozi) : vychozi;
}

int TKWQuerySezDO::BarvaDleProcesu()
{
    return BarvaDleTerminu(FldDtlEndProcObjct, true);
}

int TKWQuerySezDO::BarvaDleEtapy()
{
    return BarvaDleTerminu(FldDtlEndStgObjct, false);
}

int TKWQuerySezDO::BarvaDleTerminu(TField* termin, bool proces)
{
    if (!Active() || !FldIdStageObjct || FldIdStageObjct->IsNull() || !termin || termin->IsNull())
        return BarvaTextuOkna;
    const TKDatovaTrida* trida = DejTriduRadku();
    return trida ? BarvaDleTerminu(trida->KodTridy(), FldIdStageObjct->AsLargeInt(), termin->AsDateTime(), proces)
                 : BarvaTextuOkna;
}

// The warning days are a setting of the row's class (section of the class
// code in the global settings); none by default.
int TKWQuerySezDO::BarvaDleTerminu(const QString& kodTridy, qint64 idEtapy, const QDateTime& limit, bool proces)
{
    if (kodTridy.isEmpty() || idEtapy == KonecneEtapa || !limit.isValid())
        return BarvaTextuOkna;
    const QDateTime dnes(QDate::currentDate(), QTime(0, 0));
    if (dnes > limit)
        return BarvaPoTerminu;
    const QString promennaDnu = proces ? QStringLiteral("DNY_VAROVANI_PROCESU") : QStringLiteral("DNY_VAROVANI_ETAPY");
    const QString klic = kodTridy + QLatin1Char('/') + promennaDnu;
    auto ulozene = FDnyVarovani.find(klic);
    if (ulozene == FDnyVarovani.end()) {
        auto* glob = qobject_cast<TKGlobInfo*>(GlobInfo);
        ulozene = FDnyVarovani.emplace(klic, glob ? glob->DejPromennouInt(kodTridy, promennaDnu) : 0).first;
    }
    const int dny = ulozene->second;
    return dny > 0 && dnes > limit.addDays(-dny) ? BarvaPredTerminem : BarvaTextuOkna;
}

void TKWQuerySezDO::DataEvent(TDataEvent event, qintptr info)
{
    // Once per open: the state changes with every calculated row too, and
    // a caption asks the server. Before the links hear of the open, as they
    // show the captions (the folder strip names the typed-ahead field).
    if (event == TDataEvent::deUpdateState && State() == TDataSetState::dsBrowse && !FTitulkyNastaveny
        && !ComponentState().testFlag(csDestroying)) {
        FTitulkyNastaveny = true;
        NastavTitulky();
    }
    TKWQuery::DataEvent(event, info);
}

// The captions name the list's class: "Číslo faktury", the class's caption
// of the name and of the creation date.
void TKWQuerySezDO::NastavTitulky()
{
    const TKDatovaTrida* skupina =
        FKodTridy.size() >= 4 ? TKDatoveTridy::DejTriduPodleKodu(Uzivatel ? Uzivatel->DatoveTridy() : nullptr,
                                                                  FKodTridy.left(4), false)
                              : nullptr;
    if (FKodTridy.startsWith(QLatin1String("OBSM")))
        if (TField* tech = FindField(QStringLiteral("NAZEV_TECH_SMKOM"))) {
            if (FKodTridy.startsWith(QLatin1String("OBSMEN"))) {
                tech->SetDisplayLabel(QStringLiteral("Název tabulky"));
                tech->SetDisplayWidth(8);
            } else if (FKodTridy.startsWith(QLatin1String("OBSMFL"))) {
                tech->SetDisplayLabel(QStringLiteral("Název fieldu"));
            }
        }
    if (!Trida)
        return;
    if (TField* nazev = FindField(QStringLiteral("NAZEV_OBJCT")))
        nazev->SetDisplayLabel(Trida->DejPopisNazvu());
    if (TField* datum = FindField(QStringLiteral("DAT_VZNIK_OBJCT")))
        datum->SetDisplayLabel(Trida->DejNadpisDatumu());
    if (TField* cislo = FindField(QStringLiteral("CISLO_OBJCT")); cislo && skupina)
        cislo->SetDisplayLabel(QStringLiteral("Číslo ") + skupina->DejNazevVPadu(2));
}

/*
 * Reads the object classes from TTRIDY into objects that this registry owns, and links them into a
 * tree by parent code. Inicializace does this on the first call; once classes are held, a later
 * call outside design mode only refreshes the rights. FTridy owns the classes in PORADI_TRIDY
 * order and FPodleKodu finds them by code, so both point to the same objects. KompletaceDT then
 * walks the finished tree from the leaves up, counting creatable classes and withdrawing
 * availability, so it has to follow the load. Advice counts climb the same parent links.
 */
#include "nonvisual/model/TKDatoveTridy.h"

#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KModelData.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKUserLumra.h"

namespace {

// The TTRIDY columns the loader reads, with the name translated.
const char* const SloupceTridy[] = {
    "ID_TRIDY", "KOD_TRIDY", "KOD_OTEC_TRIDY", "NAZEV_MNOZ_TRIDY", "ROD_TRIDY", "PORADI_TRIDY", "TABULKA_TRIDY",
    "T_OBSAH_TRIDY", "KOD_TRIDY_OBSAHU_TRIDY", "CAN_CREATE_TRIDY", "READY_FOR_USE_TRIDY", "CISLO_AUTOGEN_TRIDY",
    "POVINNE_CISLO_TRIDY", "NUTNA_SABLONA_TRIDY", "NUTNE_DAT_VZNIK_TRIDY", "NUTNO_DO_SLOZKY_TRIDY",
    "OWNGRP_NEED_TRIDY", "INIT_PROCS_TRIDY", "ID_DFLT_SCENA_TRIDY", "STD_ID_DEFPR_TRIDY", "FIELD_ACTOR_TRIDY",
    "COLOR_TRIDY", "NUM_ICON_DATOBJ_TRIDY", "NUM_ICON_NODE_TRIDY", "NAZEXT_ZNAKU_TRIDY", "NAZOBJ_DISP_TRIDY",
    "SEZNAM_FIELDU_TRIDY", "DOSTUP_TRIDA", "PRAVO_INS",
};

// Takes six-character codes under "OBSL", such as "OBSLDK"; "OBSL" itself and the eight-character
// "OBSLDKSK" fail the length test.
bool JeSlozkovaTrida(const QString& kod)
{
    return kod.startsWith(QStringLiteral("OBSL")) && kod.size() == 6;
}

// A dataset of its own on the session, opened on the text. The class tree
// is read to its end: planned for all its rows, which come in one window.
std::unique_ptr<TSQLQuovaDataSet> Otevri(TKSQLConnection* session, const QString& text)
{
    auto ds = std::make_unique<TSQLQuovaDataSet>();
    ds->SetConnection(session);
    ds->SetCommandText(text);
    ds->SetAllRows(true);
    ds->Open();
    return ds;
}

} // namespace

TKDatoveTridy::TKDatoveTridy(TComponent* owner)
    : TComponent(owner)
{
}

// Defined here because the header only declares TKDatovaTrida, and destroying the unique_ptrs in
// FTridy needs the complete type.
TKDatoveTridy::~TKDatoveTridy() = default;

void TKDatoveTridy::Inicializace()
{
    try {
        if (!FConnection)
            throw ExceptLumravia(QStringLiteral("Není přiřazen Connection"), {}, kve_Stredni, this,
                                 QStringLiteral("Inicializace"), QStringLiteral("1"));
        // A tree read now comes with the user's rights in its rows.
        if (FTridy.empty())
            NactiTridy();
        else if (!(ComponentState() & csDesigning))
            ResetPravaTrid();
    } catch (std::exception& e) {
        // Adds this method's context to the exception, then rethrows the same object, so the
        // caller still sees the original type.
        DoplnKontext(e, this, QStringLiteral("Inicializace"), QString());
        throw;
    }
}

// For the system language the row's own columns will do. For another language the name arrives as
// NAZEV_TRIDY through Preklad and the rest come from SloupceTridy, so a column newly read from the
// row must be added to that list too.
QString TKDatoveTridy::PrikazNacteni(const QString& systemLang, const QString& jazyk) const
{
    if (jazyk == systemLang)
        return QStringLiteral("SELECT * from TTRIDY order by PORADI_TRIDY");
    QStringList sloupce;
    for (const char* sloupec : SloupceTridy)
        sloupce << QString::fromLatin1(sloupec);
    sloupce << QStringLiteral("Preklad(ID_TRIDY, \"NAZEV_OBJCT\", %1) as NAZEV_TRIDY").arg(QuotedSQLStr(jazyk));
    return QStringLiteral("SELECT %1 from TTRIDY order by PORADI_TRIDY").arg(sloupce.join(QStringLiteral(", ")));
}

void TKDatoveTridy::NactiTridy()
{
    const QString systemLang = FConnection->SystemovyJazyk();
    TKBaseUser* user = FConnection->UserLumra();
    if (user && user->Jazyk().isEmpty())
        user->SetJazyk(systemLang);
    const auto ds = Otevri(FConnection, PrikazNacteni(systemLang, user ? user->Jazyk() : systemLang));
    std::vector<TKDatovaTrida*> slozkove;
    for (; !ds->Eof(); ds->Next()) {
        const QString kod = ds->FieldByName(QStringLiteral("KOD_TRIDY"))->AsString().trimmed();
        std::unique_ptr<TKDatovaTrida> trida(DejTypDatoveTridy(kod)(FConnection));
        // In design mode the class gets no row here and therefore no right.
        trida->InitPrava(ComponentState() & csDesigning ? nullptr : ds.get());
        trida->NactiZRadku(*ds);
        if (trida->NazExtZnaku() > 0 && kod == QStringLiteral("OBPD"))
            FNazExtZnakuProduktu = trida->NazExtZnaku();
        if (JeSlozkovaTrida(kod))
            slozkove.push_back(trida.get());
        // The raw pointer stays valid while FTridy grows, because the vector moves the unique_ptrs
        // and not the classes. With a repeated code the later row wins in the lookup.
        FPodleKodu.insert(kod, trida.get());
        FTridy.push_back(std::move(trida));
    }
    NactiKorenoveSlozky(slozkove);
    if (BeforeRecurDT)
        BeforeRecurDT(this);
    SestavStrom(nullptr);
    if (ComponentState() & csDesigning) {
        int pocet = 0;
        KompletaceDT(nullptr, pocet, false);
    }
}

// The private and the shared root of every folder class in one round trip.
void TKDatoveTridy::NactiKorenoveSlozky(const std::vector<TKDatovaTrida*>& tridy) const
{
    // Without folder classes there would be no expression to ask the server for.
    if (tridy.empty())
        return;
    const QString idUziv = TKBaseUser::DejIdUzivatele(FConnection->UserLumra());
    // A missing user is sent as a typed null, so the call keeps its number of arguments.
    const QString uzivatel = idUziv.isEmpty() ? QStringLiteral("CAST(null AS BIGINT)") : QString::number(IdNaCislo(idUziv));
    QStringList vyrazy;
    for (const TKDatovaTrida* trida : tridy) {
        const QString kod = QuotedSQLStr(trida->KodTridy());
        vyrazy << QStringLiteral("Dej_id_root_private(%1, %2)").arg(kod, uzivatel)
               << QStringLiteral("Dej_id_root_shared(%1)").arg(kod);
    }
    const QStringList koreny = DejHodnoty(*FConnection, vyrazy);
    for (size_t i = 0; i < tridy.size(); ++i) {
        // Class i put two expressions in the list, so its answers are at 2i and 2i+1: the third
        // class (i = 2) reads 4 and 5. A zero answer leaves the root ID empty.
        const qint64 privatni = koreny[qsizetype(2 * i)].toLongLong();
        const qint64 sdilena = koreny[qsizetype(2 * i + 1)].toLongLong();
        if (privatni != 0)
            tridy[i]->FIdRootPrivate = QString::number(privatni);
        if (sdilena != 0)
            tridy[i]->FIdRootShared = QString::number(sdilena);
    }
}

// Works depth first, so a class is linked to its parent before its own children are linked to it.
// The null start takes the classes with an empty parent code; a class whose parent code matches no
// class is never linked.
void TKDatoveTridy::SestavStrom(TKDatovaTrida* otec)
{
    const QString kodOtce = otec ? otec->KodTridy() : QString();
    for (const auto& trida : FTridy) {
        if (trida->KodOtce() != kodOtce)
            continue;
        trida->ZaradPod(otec);
        SestavStrom(trida.get());
    }
}

TKDatovaTrida* TKDatoveTridy::DejTriduPodleKodu(const QString& kod, bool vyjimka) const
{
    if (FTridy.empty())
        return nullptr;
    TKDatovaTrida* trida = FPodleKodu.value(kod);
    if (!trida && vyjimka)
        throw ExceptLumravia(QStringLiteral("Neznámá datová třída \"%s\""), {kod}, kve_Velka,
                             const_cast<TKDatoveTridy*>(this), QStringLiteral("DejTriduPodleKodu"),
                             QStringLiteral("10"), kod);
    return trida;
}

TKDatovaTrida* TKDatoveTridy::DejTriduPodleKodu(const TKDatoveTridy* tridy, const QString& kod, bool vyjimka)
{
    return tridy ? tridy->DejTriduPodleKodu(kod, vyjimka) : nullptr;
}

TKDatovaTrida* TKDatoveTridy::DejKorenovouTridu() const
{
    TKDatovaTrida* koren = DejTriduPodleKodu(QStringLiteral("OB"), true);
    // The lookup raises for an unknown code but returns null on an empty registry, so that case is
    // raised here.
    if (!koren)
        throw ExceptLumravia(QStringLiteral("Neznámá datová třída \"%s\""), {QStringLiteral("OB")}, kve_Velka,
                             const_cast<TKDatoveTridy*>(this), QStringLiteral("DejTriduPodleKodu"),
                             QStringLiteral("10"), QStringLiteral("OB"));
    return koren;
}

QString TKDatoveTridy::DejKodOtce(const QString& kod) const
{
    const TKDatovaTrida* trida = DejTriduPodleKodu(kod, false);
    return trida ? trida->Nazev() : QString();
}

void TKDatoveTridy::ResetPravaTrid()
{
    // All rights are dropped first, so a class absent from the server's answer ends with none.
    for (const auto& trida : FTridy)
        trida->InitPrava(nullptr);
    if (!FConnection || FTridy.empty())
        return;
    const auto ds = Otevri(FConnection, QStringLiteral("SELECT KOD_TRIDY, PRAVO_INS, DOSTUP_TRIDA from TTRIDY"));
    for (; !ds->Eof(); ds->Next()) {
        // Caught row by row: a code the registry does not know is reported and the remaining rows
        // still get their rights.
        try {
            NactiPravaZRadku(*ds);
        } catch (std::exception& e) {
            ZpracujVyjimku(e, this, QStringLiteral("ResetPravaTrid"));
        }
    }
}

void TKDatoveTridy::NactiPravaZRadku(const TSQLQuovaDataSet& radek)
{
    const QString kod = radek.FieldByName(QStringLiteral("KOD_TRIDY"))->AsString().trimmed();
    DejTriduPodleKodu(kod, true)->InitPrava(&radek);
}

// Each child is completed before its parent is judged. A creatable child with two creatable
// classes below it stores 3 and adds 3 to its parent's count.
void TKDatoveTridy::KompletaceDT(TKDatovaTrida* trida, int& pocet, bool hlaseni)
{
    if (!trida)
        trida = DejKorenovouTridu();
    pocet = 0;
    trida->Kompletace(ComponentState() & csDesigning, FSlovnik, FPrefixVetve, FNazExtZnakuProduktu);
    bool dostupnyPotomek = false;
    for (const auto& potomek : FTridy) {
        if (potomek->Otec() != trida)
            continue;
        int pocetPotomka = 0;
        KompletaceDT(potomek.get(), pocetPotomka, hlaseni);
        if (potomek->PravoIns() && potomek->GetCanCreate())
            ++pocetPotomka;
        potomek->FPocetVytvoritelnych = pocetPotomka;
        pocet += pocetPotomka;
        dostupnyPotomek = dostupnyPotomek || potomek->GetDostupna();
    }
    // A class that cannot be created and has no available child loses its own availability. As
    // children are settled first, the loss can travel up several levels.
    if (!dostupnyPotomek && !trida->GetCanCreate() && trida->GetDostupna())
        trida->FFlags &= ~kdt_Dostupna;
    // No caller above stores the count of a class without a parent, so it is stored here, without
    // the class itself.
    if (!trida->Otec())
        trida->FPocetVytvoritelnych = pocet;
}

// ---- advice counts

void TKDatoveTridy::ZmenPocetAviz(const QString& kodTridy, int zmena)
{
    if (zmena != 0 && zmena != 1)
        return;
    // Walks from the class to the root. Removing an advice lowers the counts but leaves the
    // new-advice marks, which ResetPrav clears.
    for (TKDatovaTrida* trida = DejTriduPodleKodu(kodTridy, true); trida; trida = trida->Otec()) {
        if (zmena == 0) {
            trida->SetPocetAviz(trida->PocetAviz() + 1);
            trida->SetNoveAvizo(true);
        } else {
            trida->SetPocetAviz(trida->PocetAviz() - 1);
        }
    }
    if (auto* user = dynamic_cast<TKUserLumra*>(FConnection ? FConnection->UserLumra() : nullptr))
        user->KontrolaLimituAviz();
}

void TKDatoveTridy::ResetPrav()
{
    for (const auto& trida : FTridy)
        trida->SetNoveAvizo(false);
}

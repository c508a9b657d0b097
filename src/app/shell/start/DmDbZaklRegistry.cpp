/*
 * Keeps the shell's registries of modules, windows, viewers, folder views and actions in one
 * TRegistryShellu held by the application context, and looks entries up by code. Registration
 * appends, so its order decides which of several equal entries a search meets first. Modules and
 * windows need an exact code, viewers fall back to ever shorter codes, and folder views fall back
 * to the entry registered under an asterisk.
 */
#include "app/shell/start/DmDbZakl.h"

#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "visual/actions/TKActCinnost.h"
#include "visual/dialogs/TKRadioButtonDialog.h"
#include "visual/forms/TKForm.h"

#include <QGuiApplication>

namespace {

template <class T>
T* PrvniSKodem(const std::vector<std::unique_ptr<T>>& registr, const QString& kod)
{
    // Only the request is cut to 20 characters, so a longer one still matches an entry whose code
    // has just those 20.
    const QString klic = kod.left(20);
    for (const auto& popiska : registr)
        if (popiska->Kod() == klic)
            return popiska.get();
    return nullptr;
}

// The code one level up: two characters shorter (an odd one ends with one).
QString KratsiKod(const QString& kod)
{
    // ABCDE gives ABC, then A, then an empty code. The max keeps the length from going below zero,
    // which left() would take as the whole string.
    return kod.left(std::max<qsizetype>(0, kod.size() - 2));
}

// One level of the walk without a choice: variant-0 viewers first, then
// the others; within a pass the first match, replaced by a later default.
TKPopiskaProhlizece* NajdiNaUrovni(const QString& kod)
{
    // With a default of variant 2 and a plain entry of variant 0 on the same level, the plain one
    // wins, because the first pass already returns it.
    for (const bool nulova : {true, false}) {
        TKPopiskaProhlizece* vysledek = nullptr;
        for (const auto& p : TRegistryShellu::Current().Prohlizece) {
            if (p->Kod() != kod || (p->Rezim() == 0) != nulova)
                continue;
            if (!vysledek || (p->Vychozi() && !vysledek->Vychozi()))
                vysledek = p.get();
            if (vysledek->Vychozi())
                break;
        }
        if (vysledek)
            return vysledek;
    }
    return nullptr;
}

// Every candidate of every level for the user's choice: per level the
// defaults, then the others whose class is not listed yet.
TKPopiskaProhlizece* VyberProhlizec(QString kod)
{
    std::vector<TKPopiskaProhlizece*> kandidati;
    auto uvedena = [&](const QString& trida) {
        return std::any_of(kandidati.begin(), kandidati.end(),
                           [&](const TKPopiskaProhlizece* k) { return k->NazevTridyOkna() == trida; });
    };
    for (; !kod.isEmpty(); kod = KratsiKod(kod)) {
        for (const auto& p : TRegistryShellu::Current().Prohlizece)
            if (p->Kod() == kod && p->Vychozi())
                kandidati.push_back(p.get());
        // The class test also covers candidates from longer codes, so a class offered on a closer
        // level is not repeated by a non-default entry of a higher one. Defaults are added without
        // this test.
        for (const auto& p : TRegistryShellu::Current().Prohlizece)
            if (p->Kod() == kod && !p->Vychozi() && !uvedena(p->NazevTridyOkna()))
                kandidati.push_back(p.get());
    }
    if (kandidati.empty())
        return nullptr;
    TKRadioButtonDialog dialog;
    dialog.SetTitle(QStringLiteral("Volba typu prohlížeče"));
    dialog.SetPovinnyVyber(true);
    QStringList polozky;
    for (size_t i = 0; i < kandidati.size(); ++i) {
        const QString popis =
            kandidati[i]->NazevDruhu().isEmpty() ? kandidati[i]->NazevTridyOkna() : kandidati[i]->NazevDruhu();
        // The part after the bar is the index that SelectedItem gives back, which keeps the choice
        // clear even where two entries show the same text.
        polozky << popis + QLatin1Char('|') + QString::number(i);
    }
    dialog.SetItems(polozky);
    dialog.SetSelectedItem(QStringLiteral("0"));
    if (!dialog.Execute())
        return nullptr;
    bool ok = false;
    const int index = dialog.SelectedItem().toInt(&ok);
    // An answer that is not a number within the list counts as no choice.
    return ok && index >= 0 && index < int(kandidati.size()) ? kandidati[size_t(index)] : nullptr;
}

// The registry owns the entry. The returned reference points at the heap object, so it stays valid
// when the vector grows.
template <class T>
T& Pridej(std::vector<std::unique_ptr<T>>& registr, const QString& kod, const TKTridaOkna& tridaOkna)
{
    auto popiska = std::make_unique<T>();
    popiska->SetKod(kod);
    popiska->SetTridaOkna(tridaOkna);
    registr.push_back(std::move(popiska));
    return *registr.back();
}

} // namespace

IOknoAlarmu::~IOknoAlarmu() = default;

TRegistryShellu& TRegistryShellu::Current()
{
    TAppContext& context = TAppContext::Current();
    // Created on first use, so a registration may be the first call that touches the registry.
    if (auto* nalezeny = context.Find<TRegistryShellu>())
        return *nalezeny;
    return context.Set(std::make_unique<TRegistryShellu>());
}

void RegistrujModul(const QString& kod, const TKTridaOkna& tridaOkna)
{
    Pridej(TRegistryShellu::Current().Moduly, kod, tridaOkna);
}

TKPopiskaModulu* DejPopiskuModulu(const QString& kod)
{
    return PrvniSKodem(TRegistryShellu::Current().Moduly, kod);
}

bool OtevriModul(const QString& kod, bool novaInstance)
{
    TKPopiskaModulu* popiska = DejPopiskuModulu(kod);
    if (!popiska)
        return false;
    // A second instance is made only when the entry already has a window and a class to create it
    // from; otherwise the normal opening applies. The extra window is not stored in the entry, so
    // it deletes itself on closing.
    if (novaInstance && popiska->Okno() && popiska->TridaOkna()) {
        TKForm* okno = popiska->TridaOkna().Vytvor(nullptr);
        okno->setAttribute(Qt::WA_DeleteOnClose);
        okno->Loaded();
        okno->show();
    } else {
        popiska->OtevriOkno();
    }
    return true;
}

void RegistrujOkno(const QString& kod, const TKTridaOkna& tridaOkna)
{
    Pridej(TRegistryShellu::Current().Okna, kod, tridaOkna);
}

TKPopiskaOkna* DejPopiskuOkna(const QString& kod)
{
    return PrvniSKodem(TRegistryShellu::Current().Okna, kod);
}

void RegistrujProhlizec(const QString& kodTridy, const QString& nazevTridy, const QString& popis,
                        const TKTridaOkna& tridaOkna, bool vychozi, quint8 varianta)
{
    auto& p = Pridej(TRegistryShellu::Current().Prohlizece, kodTridy, tridaOkna);
    p.SetNazevTridyOkna(nazevTridy);
    if (!popis.isEmpty())
        p.SetNazevDruhu(popis);
    p.SetVychozi(vychozi);
    p.SetRezim(varianta);
}

TKPopiskaProhlizece* DejPopiskuProhlizece(const QString& kodTridy, const QString& nazevTridy, bool volba)
{
    if (!nazevTridy.isEmpty()) {
        const QString hledana = nazevTridy.left(20).toUpper();
        for (const auto& p : TRegistryShellu::Current().Prohlizece)
            if (p->NazevTridyOkna() == hledana)
                return p.get();
        TAppContext::Current().UserInteraction().ShowMessage(
            QStringLiteral("Požadovaný prohlížeč \"%1\" neexistujeme, zkusíme jiný").arg(nazevTridy));
    }
    const QString kod = kodTridy.left(20);
    // Shift is queried at the moment of the call. The choice dialog then replaces the automatic
    // search, and cancelling it yields null.
    if (volba && (QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier))
        return VyberProhlizec(kod);
    for (QString uroven = kod; !uroven.isEmpty(); uroven = KratsiKod(uroven))
        if (TKPopiskaProhlizece* nalezeny = NajdiNaUrovni(uroven))
            return nalezeny;
    return nullptr;
}

void RegistrujFolderView(const QString& kod, const QString& nazevTridy, const TKTridaFolderView& trida)
{
    auto popiska = std::make_unique<TKPopiskaFolderView>();
    popiska->SetKod(kod);
    popiska->SetNazevTridyOkna(nazevTridy);
    popiska->SetVytvorFrame(trida);
    TRegistryShellu::Current().FolderViews.push_back(std::move(popiska));
}

TKPopiskaFolderView* DejPopiskuFolderView(const QString& kod)
{
    static const QStringList systemove{QStringLiteral("SYS_5"),  QStringLiteral("SYS_29"), QStringLiteral("SYS_14"),
                                       QStringLiteral("OBSLSS"), QStringLiteral("OBSLPS"), QStringLiteral("OBSLDS"),
                                       QStringLiteral("OBSUGR")};
    TKPopiskaFolderView* vychozi = nullptr;
    TKPopiskaFolderView* vlastni = nullptr;
    const QString klic = kod.left(20);
    // There is no early exit: among duplicates the last registration wins, unlike in PrvniSKodem,
    // where the first does.
    for (const auto& p : TRegistryShellu::Current().FolderViews) {
        if (p->Kod() == QLatin1String("*"))
            vychozi = p.get();
        if (p->Kod() == klic)
            vlastni = p.get();
    }
    // These codes get the asterisk entry even when an entry of their own is registered.
    if (systemove.contains(klic))
        return vychozi;
    return vlastni ? vlastni : vychozi;
}

void RegistrujCinnost(TKActCinnost* cinnost)
{
    TRegistryShellu::Current().Cinnosti.push_back(cinnost);
}

namespace {

struct TCinnostiAgendBezSeznamu {
    QObject Rodic;
};

} // namespace

void RegistrujCinnostAgendy(TKActCinnost* cinnost)
{
    TAppContext& context = TAppContext::Current();
    TCinnostiAgendBezSeznamu* drzitel = context.Find<TCinnostiAgendBezSeznamu>();
    if (!drzitel)
        drzitel = &context.Set(std::make_unique<TCinnostiAgendBezSeznamu>());
    // The holder's QObject becomes the parent and deletes the action when the context lets the
    // holder go. The QObject:: prefix selects the base class version of setParent.
    cinnost->QObject::setParent(&drzitel->Rodic);
    RegistrujCinnost(cinnost);
}

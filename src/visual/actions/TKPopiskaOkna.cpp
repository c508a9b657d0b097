/*
 * Opens the windows of registry entries, prepares the request handed to a viewer and keeps the
 * data of the menu item that stands for an open viewer. A request to open passes the server check
 * first, for modules also the class's own check or the backup check, and only then reaches the
 * entry's single window, which is created or brought to the front. Entries copy themselves through
 * AssignTo and hand a destination of an unsuitable type to TPersistent.
 */
#include "visual/actions/TKPopiskaOkna.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "visual/forms/TKForm.h"

// ---- TKPopiskaTridy, TKPopiskaOkna ----------------------------------------------------

void TKPopiskaTridy::AssignTo(TPersistent* dest) const
{
    auto* cil = dynamic_cast<TKPopiskaTridy*>(dest);
    if (!cil) {
        TPersistent::AssignTo(dest);
        return;
    }
    cil->SetKod(FKod);
    cil->SetTridaOkna(FTridaOkna);
}

TKPopiskaOkna::TKPopiskaOkna() = default;
TKPopiskaOkna::~TKPopiskaOkna() = default;

TKForm* TKPopiskaOkna::Okno() const
{
    return FOkno.data();
}

QString TKPopiskaOkna::ClassName() const
{
    return QStringLiteral("TKPopiskaOkna");
}

// True means refuse, and the message has then been shown. Without a session the server does not
// count as down.
bool TKPopiskaOkna::ServerOdpojen() const
{
    const TKSQLConnection* session = DejKSQLConnection();
    if (!session || !session->IsServerDown())
        return false;
    ZobrazZpravu(QStringLiteral("TKPopiskaOkna.OtevriOkno - oserver je odpojen, ukončete práci"));
    return true;
}

bool TKPopiskaOkna::OtevriOkno(QWidget* vlastnik)
{
    if (ServerOdpojen() || !TridaOkna())
        return false;
    if (!FOkno) {
        FOkno = TridaOkna().Vytvor(vlastnik);
        if (!FOkno)
            return false;
        // Closing deletes the window, which empties the QPointer FOkno, so the next call creates a
        // new one.
        FOkno->setAttribute(Qt::WA_DeleteOnClose);
        // Loaded once known: a request that comes while it loads brings
        // this window up instead of making another.
        FOkno->Loaded();
    } else if (FOkno->isMinimized()) {
        FOkno->showNormal();
    }
    ZobrazFormular(FOkno, false);
    FOkno->raise();
    return true;
}

void TKPopiskaOkna::AssignTo(TPersistent* dest) const
{
    auto* cil = dynamic_cast<TKPopiskaOkna*>(dest);
    if (!cil) {
        TPersistent::AssignTo(dest);
        return;
    }
    // FOkno stays behind, so the copy opens a window of its own.
    TKPopiskaTridy::AssignTo(dest);
    cil->SetNazev(FNazev);
}

bool OtevriOkno(TKPopiskaOkna* popiska, QWidget* vlastnik)
{
    if (!popiska) {
        ZobrazZpravu(QStringLiteral("TKPopiskaOkna.OtevriOkno - spuštění nad objektem NIL"));
        return false;
    }
    return popiska->OtevriOkno(vlastnik);
}

// ---- Modules, viewers, folder views ---------------------------------------------------

bool ModulLzeOtevrit()
{
    // Without a connected session nothing is asked and opening is allowed. An InfoZalohy of 0
    // allows it too, 1 or more refuses with the message.
    TKSQLConnection* session = DejKSQLConnection();
    if (!session || !session->Connected() || session->GetServerInfo(TSQLQuovaConnection::InfoZalohy) < 1)
        return true;
    ZobrazZpravu(QStringLiteral("Modul nelze otevřít, probíhá zálohování serveru"));
    return false;
}

bool TKPopiskaModulu::OtevriOkno(QWidget* vlastnik)
{
    if (ServerOdpojen())
        return false;
    // The class's own check replaces the backup check rather than adding to it. It runs before the
    // base looks at FOkno, so a refusal also keeps an already open window from being brought up.
    const bool lze = TridaOkna().LzeOtevrit ? TridaOkna().LzeOtevrit() : ModulLzeOtevrit();
    return lze && TKPopiskaOkna::OtevriOkno(vlastnik);
}

QString TKPopiskaModulu::ClassName() const
{
    return QStringLiteral("TKPopiskaModulu");
}

QString TKPopiskaProhlizece::ClassName() const
{
    return QStringLiteral("TKPopiskaProhlizece");
}

void TKPopiskaFolderView::AssignTo(TPersistent* dest) const
{
    auto* cil = dynamic_cast<TKPopiskaFolderView*>(dest);
    if (!cil) {
        TPersistent::AssignTo(dest);
        return;
    }
    TKPopiskaTridy::AssignTo(dest);
    cil->SetNazevTridyOkna(NazevTridyOkna());
    cil->SetVytvorFrame(FVytvorFrame);
}

QString TKPopiskaFolderView::ClassName() const
{
    return QStringLiteral("TKPopiskaFolderView");
}

// ---- Viewer request -------------------------------------------------------------------

TKZadostOprohlizec::TKZadostOprohlizec() = default;

std::unique_ptr<TKBaseZadostOprohlizec> TKZadostOprohlizec::NovaTehozTypu() const
{
    return std::make_unique<TKZadostOprohlizec>();
}

void TKZadostOprohlizec::Vycistit()
{
    TKBaseZadostOprohlizec::Vycistit();
    SetRezim(kzp_Zobrazit);
    FModul = nullptr;
    FDockHost = nullptr;
    FJakoSablonu = false;
    FZalozka.clear();
    ZrusParams();
}

void TKZadostOprohlizec::AssignTo(TPersistent* dest) const
{
    // The base's AssignTo runs even when this cast fails; only the fields added here depend on the
    // destination's type.
    if (auto* cil = dynamic_cast<TKZadostOprohlizec*>(dest)) {
        cil->FModul = FModul;
        cil->FDockHost = FDockHost;
        cil->FJakoSablonu = FJakoSablonu;
        cil->FZalozka = FZalozka;
    }
    TKBaseZadostOprohlizec::AssignTo(dest);
}

QString TKZadostOprohlizec::ClassName() const
{
    return QStringLiteral("TKZadostOprohlizec");
}

// ---- Open-viewer item -----------------------------------------------------------------

void TTBXItemProhlizec::SetIdObjektu(const QString& value)
{
    // Setting the same id again keeps the class already read; a new id drops it and leaves the
    // question to KodTridy.
    if (value == FIdObjektu)
        return;
    FIdObjektu = value;
    FKodTridy.clear();
    FZjistitTridu = !value.isEmpty();
}

void TTBXItemProhlizec::SetObjekt(const QString& idObjektu, const QString& kodTridy)
{
    FIdObjektu = idObjektu;
    FKodTridy = idObjektu.isEmpty() ? QString() : kodTridy;
    FZjistitTridu = false;
}

QString TTBXItemProhlizec::KodTridy() const
{
    if (FZjistitTridu) {
        // The answer is kept, even an empty one, so the server is asked once per id set. Without a
        // session the flag stays up and a later read tries again.
        TKSQLConnection* session = DejKSQLConnection();
        if (!session)
            return {};
        FKodTridy = session->DejTriduObjektu(FIdObjektu);
        FZjistitTridu = false;
    }
    return FKodTridy;
}

void TTBXItemProhlizec::AssignTo(TTBXItemProhlizec& cil) const
{
    cil.setText(text());
    cil.setStatusTip(statusTip());
    cil.setIcon(icon());
    cil.setEnabled(isEnabled());
    cil.setVisible(isVisible());
    cil.setChecked(isChecked());
    cil.FIdObjektu = FIdObjektu;
    cil.FKodTridy = FKodTridy;
    // A class question still open goes along, so the copy asks for itself when read.
    cil.FZjistitTridu = FZjistitTridu;
    cil.FIdVazby = FIdVazby;
    cil.FOkno = FOkno;
    cil.FViewer = FViewer;
}

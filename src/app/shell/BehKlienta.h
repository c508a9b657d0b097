#pragma once

#include <QStringList>
#include <memory>

class IChyboveDialogy;
class TDbZakl;
class TGlobAkce;
class TKZpravyKlienta;
class TMainForm;
class TNastrojePrvku;
class TPrepinace;
class TStartAplikace;
class TStartOkna;

// One run of the main client in the process context, as the program makes
// it after every folder has registered: the main data module, the global
// actions, the station's tools and settings, the object services, the main
// window with its error dialogs and the start-up with its windows. What it
// puts into the context goes when it ends, in the reverse order, the
// module windows still open first. Tests start the real client through it.
class TBehKlienta {
public:
    TBehKlienta(const TPrepinace& prepinace, const QStringList& argumenty, std::unique_ptr<IChyboveDialogy> dialogy);
    ~TBehKlienta();

    // The start-up (login, checks, the start module) and, when the client
    // runs, what follows it: messages of the other programs, the last
    // modules and classes, the module actions, the tools and the filter
    // kinds of the classes. False when the client does not run.
    bool Start();
    // The main window for the user: the run watch starts with the user's
    // commands, then the window shows.
    void Zobraz();

    TDbZakl& DbZakl() const { return FDbZakl; }
    TGlobAkce& GlobAkce() const { return FGlobAkce; }
    TMainForm& MainForm() const { return *FMainForm; }
    TStartOkna& Okna() const { return *FOkna; }

private:
    void Sestav(const TPrepinace& prepinace, const QStringList& argumenty, std::unique_ptr<IChyboveDialogy> dialogy);
    void Uklid();

    TDbZakl& FDbZakl;
    TGlobAkce& FGlobAkce;
    TNastrojePrvku& FNastroje;
    std::unique_ptr<TMainForm> FMainForm;
    std::unique_ptr<TStartOkna> FOkna;
    std::unique_ptr<TStartAplikace> FStart;
    std::unique_ptr<TKZpravyKlienta> FZpravy;
};

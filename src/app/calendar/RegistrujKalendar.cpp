/*
 * Plugs the calendar's windows, views, object tab and actions into the program's registries. Most
 * lines hand a class to its own Registruj; the rest set hooks that other parts call later, for the
 * process manager, for mails put into the task list and for the alarm window. Nothing is shown
 * while it runs.
 */
#include "app/calendar/RegistrujKalendar.h"

#include "app/calendar/CinnostiSlozky.h"
#include "app/calendar/FmeViewDataBox.h"
#include "app/calendar/FmeFolderViewContAnalyze.h"
#include "app/calendar/FmeFolderViewDnes.h"
#include "app/calendar/FmeFolderViewJournal.h"
#include "app/calendar/FmeFolderViewKalendar.h"
#include "app/calendar/FmeFolderViewUkoly.h"
#include "app/calendar/FmeViewSlozka.h"
#include "app/calendar/FmeViewSlozKomun.h"
#include "app/calendar/FmeViewPolitika.h"
#include "app/calendar/FmeViewZnalBase.h"
#include "app/calendar/FmeViewPozad.h"
#include "app/calendar/FmeViewUprava.h"
#include "app/calendar/FmeViewProvPrace.h"
#include "app/calendar/FramVazbaUkol.h"
#include "app/calendar/FrmAlarmsShow.h"
#include "app/calendar/FrmModulKalendar.h"
#include "app/calendar/FrmSpravceProcesu.h"
#include "app/calendar/KZalozkaKalendarUkoly.h"
#include "app/mail/FmeViewMail.h"
#include "app/mail/KCinnostiZasilky.h"
#include "app/shell/modules/FrmModulCW.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/dialogs/KOknaObjektu.h"

void RegistrujKalendar()
{
    RegistrujModulCW<TFormModulKalendar>(QStringLiteral("KAL"));
    TFmFolderViewUkoly::Registruj();
    TFrameVazbaUkol::Registruj();
    TFmFolderViewKalendar::Registruj();
    TFmFolderViewJournal::Registruj();
    TFmFolderViewDnes::Registruj();
    TFmFolderViewContAnalyze::Registruj();
    TFmViewSlozka::Registruj();
    TFmViewDataBox::Registruj();
    TFmViewSlozKomun::Registruj();
    TFmViewPolitika::Registruj();
    TFmViewZnalBase::Registruj();
    TFmViewPozad::Registruj();
    TFmViewUprava::Registruj();
    TFmViewProvPrace::Registruj();
    // The items' and assets' viewers (stock) show the item's tasks and calendar.
    TKZalozkaKalendarUkoly::Registruj(QStringLiteral("OBPR"));
    // Each action is passed on as a raw pointer and no copy of the pointer is kept here.
    RegistrujCinnostAgendy(new TKActCinnostPravaSlozkyNaObjekty());
    RegistrujCinnostAgendy(new TKActCinnostZrusitSdileni());
    RegistrujCinnostAgendy(new TKActCinnostPropojDoDodavky());
    RegistrujCinnostAgendy(new TKActCinnostIstResetAll());
    TOknaObjektu::Current().SpravceProcesu = &ZobrazSpravceProcesu;
    // A mail sent with "Vložit do úkolů" goes into the task list as any object would.
    TKActCinnostSendMail::VlozitDoUkolu() = [](const TKDatObjekt& mail) {
        // The action lives on the stack for one call. It is given the mail's address, which stays
        // valid through Execute because the action is destroyed when the lambda ends.
        TKActCinnostInsToTaskList vlozit(nullptr);
        vlozit.SetAktObjekt(&mail);
        vlozit.Execute();
    };
    TRegistryShellu::Current().VytvorOknoAlarmu = [](TKSQLConnection& session) {
        // Loaded runs while the concrete type is still known; then ownership moves into a pointer
        // to the interface, and the caller decides how long the window lives.
        auto okno = std::make_unique<TFormAlarmsShow>(nullptr, session);
        okno->Loaded();
        return std::unique_ptr<IOknoAlarmu>(std::move(okno));
    };
}

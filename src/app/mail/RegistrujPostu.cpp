#include "app/mail/RegistrujPostu.h"

#include "app/mail/FmeViewMail.h"
#include "app/mail/FmeViewMailDatZprava.h"
#include "app/mail/FramObsahDokumentu.h"
#include "app/mail/FramRP_OBKOEM.h"
#include "app/mail/FrmCfgMail.h"
#include "app/mail/FrmSmazatPredchoziZasilky.h"
#include "app/mail/KCinnostiMailu.h"
#include "app/mail/KCinnostiZasilky.h"
#include "app/mail/KDalsiCinnostiZasilky.h"
#include "app/shell/frame/SluzbyObjektu.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/generic/KZalozkyTrid.h"
#include "app/viewers/summary/FramRP.h"
#include "nonvisual/datasets/TKWQueryMail.h"

void RegistrujPostu()
{
    RegistrujFrameRP<TFrameRP_OBKOEM>();
    TFmViewMail::Registruj();
    // Documents open in the generic viewer: their content gets a tab there.
    RegistrujZalozkuTridy({QStringLiteral("OBDMBE"), QStringLiteral("TabShObsah"), QStringLiteral("Obsah dokumentu"),
                           [](QWidget* stranka, TKIniFile*) -> QWidget* {
                               return new TFrameObsahDokumentu(TDbZakl::Current().WDbLumravia(), stranka);
                           },
                           [](QWidget* ramec, const TKDatObjekt* objekt) {
                               static_cast<TFrameObsahDokumentu*>(ramec)->NastavDokument(objekt);
                           },
                           [](QWidget* ramec) { return static_cast<TFrameObsahDokumentu*>(ramec)->UlozHtml(); },
                           nullptr});
    RegistrujCinnostAgendy(new TKActCinnostPrilohyMailu());
    RegistrujCinnostAgendy(new TKActCinnostOdeslaniMailu());
    RegistrujCinnostAgendy(new TKActCinnostAdresatiMailu());
    RegistrujCinnostAgendy(new TKActCinnostSendMail());
    RegistrujCinnostAgendy(new TKActCinnostReMail());
    RegistrujCinnostAgendy(new TKActCinnostFwMail());
    RegistrujCinnostAgendy(new TKActCinnostPostoupitMail());
    RegistrujCinnostAgendy(new TKActCinnostOdstranitPredchoziZasilky());
    RegistrujCinnostAgendy(new TKActCinnostUpresniOdes());
    RegistrujCinnostAgendy(new TKActCinnostReturnToKoncept());
    RegistrujCinnostAgendy(new TKActCinnostSetLimitSend());
    RegistrujCinnostAgendy(new TKActCinnZaznamUpominkyMail());
    TFmViewMailDatZprava::Registruj();
    TOknaSluzeb::Current().AdresatNovehoMailu = [](QWidget* prohlizec, const TAdresatZasilky& adresat) {
        if (auto* mail = dynamic_cast<TFmViewMail*>(prohlizec); mail && mail->QueMail()) {
            mail->QueMail()->Adresati().Clear();
            mail->QueMail()->Adresati().AddAdresa(adresat);
        }
    };
    TRegistryShellu::Current().KonfiguraceMailu = [](QWidget* vlastnik, bool kontrolaSpamu) {
        TFormCfgMail::Spust(vlastnik, kontrolaSpamu);
    };
}

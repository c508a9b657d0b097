#include "app/mail/RegistrujPostu.h"

#include "app/mail/FramRP_OBKOEM.h"
#include "app/mail/FrmCfgMail.h"
#include "app/mail/KCinnostiMailu.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/summary/FramRP.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/AppContext.h"
#include "visual/forms/KModalRunner.h"

namespace {

// Holds the mail's activities until a login's activity list takes them.
struct TCinnostiMailuBezSeznamu {
    QObject Rodic;
};

template <class TCinnost>
void RegistrujCinnostMailu()
{
    TAppContext& context = TAppContext::Current();
    TCinnostiMailuBezSeznamu* drzitel = context.Find<TCinnostiMailuBezSeznamu>();
    if (!drzitel)
        drzitel = &context.Set(std::make_unique<TCinnostiMailuBezSeznamu>());
    auto* cinnost = new TCinnost();
    cinnost->QObject::setParent(&drzitel->Rodic);
    RegistrujCinnost(cinnost);
}

} // namespace

void RegistrujPostu()
{
    RegistrujFrameRP<TFrameRP_OBKOEM>();
    RegistrujCinnostMailu<TKActCinnostPrilohyMailu>();
    RegistrujCinnostMailu<TKActCinnostOdeslaniMailu>();
    RegistrujCinnostMailu<TKActCinnostAdresatiMailu>();
    TRegistryShellu::Current().KonfiguraceMailu = [](QWidget* vlastnik, bool kontrolaSpamu) {
        TDbZakl& db = TDbZakl::Current();
        TKUserLumra& uzivatel = db.UserLumra();
        // A top administrator is a mail administrator too, as the server has it.
        const bool spravce = uzivatel.GetMailAdmin() || uzivatel.GetTopAdmin();
        // Only a mail administrator may delete or release what he reviews.
        if (kontrolaSpamu && !spravce)
            return;
        TFormCfgMail okno(vlastnik, db.WDbLumravia(), db.GlobInfo(), &uzivatel, spravce);
        okno.SetKontrolaSpamu(kontrolaSpamu);
        TKModalRunner::Current().Spust(okno);
    };
}

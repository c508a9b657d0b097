#pragma once

#include "visual/support/DemoVisualFixture.h"

#include "nonvisual/framework/TKBaseDatObjekt.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "visual/forms/TKMessageForm.h"

#include <QDialog>
#include <QStringList>
#include <functional>

// The tests of the dialogs over the branch's objects: a demo login whose
// messages, statements and windows are recorded, and new objects to work on.
// TForm is the dialog's own form, the one NaFormular is given.
template <class TForm = QDialog>
class ObjectDialogTest : public DemoVisualTest {
protected:
    // Logs Login() in; from then on the message boxes' texts go to Hlaseni,
    // the session's statements to Prikazy and every form of the dialog shown
    // to NaFormular.
    void SetUp() override
    {
        DemoVisualTest::SetUp();
        Prihlas(Login());
        if (HasFatalFailure())
            return;
        runner->OnZobrazeno = [this](QDialog& okno) {
            if (auto* box = qobject_cast<TKMessageForm*>(&okno))
                Hlaseni << box->Text();
            if (auto* form = qobject_cast<TForm*>(&okno); form && NaFormular)
                NaFormular(*form);
        };
        Session()->OnTraceSQL = [this](const QString& prikaz) { Prikazy << prikaz; };
    }

    // The demo login the tests run as.
    virtual QString Login() const { return QStringLiteral("DEMOSPRAVCE"); }

    // A new object owned by the login's user (empty: the administrator's),
    // as the dialogs take it.
    static TKBaseDatObjekt Objekt(const QString& trida, const QString& nazev, const QString& vlastnik = QString())
    {
        const QString login = vlastnik.isEmpty() ? QStringLiteral("DEMOSPRAVCE") : vlastnik;
        TKBaseDatObjekt objekt;
        objekt.SetId(Hodnota("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, ID_OWNUSR_OBJCT) "
                             "VALUES (DEJ_CIS_ID(), $1, $2, $3) RETURNING ID_OBJCT",
                             {trida, nazev, IdUzivatele(login).toLongLong()}));
        objekt.SetKodTridy(trida);
        objekt.SetNazev(nazev);
        objekt.SetNacten(true);
        return objekt;
    }

    // A new relation of the type from a to b; its ID.
    static QString Vytvor(const TKBaseDatObjekt& a, const TKBaseDatObjekt& b, int typ)
    {
        Pg(QStringLiteral("CALL Create_Vazba(%1, %2, %3)").arg(a.Id(), b.Id()).arg(typ));
        return Hodnota("SELECT max(ID_VAZBY) FROM TVAZBY WHERE ID_A_VAZBY = $1 AND ID_B_VAZBY = $2 AND "
                       "ID_ROLES_VAZBY = $3",
                       {a.Id().toLongLong(), b.Id().toLongLong(), typ});
    }

    // The texts the user interaction was asked to show.
    QStringList Zpravy() const
    {
        QStringList texty;
        for (const TUserRequest& r : interaction->Requests())
            texty << r.Text;
        return texty;
    }

    // Every text the user was shown, in whatever way.
    QString Vse() const { return (Hlaseni + Zpravy() + okno->Volani()).join(u'\n'); }

    QStringList Hlaseni;
    QStringList Prikazy;
    std::function<void(TForm&)> NaFormular;
};

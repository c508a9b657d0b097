// Saving and deleting in a viewer over the demonstration branch: the link
// a new object gets to the master it was made from (row by row of the
// decision: relation type, search folder, excluded roles, the actor field
// that is itself the link, the type and side dialogs chosen or cancelled), the name placeholders, the template
// owner, the list put on the new object, the open log, the filing into a
// shared folder, and each outcome of the delete dialog.
#include "app/viewers/generic/FmeViewObjct.h"
#include "app/viewers/lists/KKartyTridy.h"
#include "app/viewers/support/NovyObjektFixture.h"
#include "app/viewers/support/OdeslaneDotazy.h"
#include "common/QtPrint.h"
#include "common/WaitUntil.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/actions/TKActCinnost.h"
#include "visual/actions/TKEveAkce.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/dialogs/TCopyMoveDialog.h"

#include <QLineEdit>
#include <QTest>
#include <QAction>
#include <QComboBox>
#include <QTabWidget>

namespace {

// Made before the suite's first login, so that the sessions know them.
int TypDodavatele = 0; // organisation - person, beside the master's own "Zaměstnanec organizace"
int TypPartnera = 0;   // organisation - organisation, the same name on both sides

class FmeViewUlozeniTest : public NovyObjektTest {
protected:
    static void SetUpTestSuite()
    {
        ProhlizeceTest::SetUpTestSuite();
        TypDodavatele = NovyTypVazby(QStringLiteral("OBSUOR"), QStringLiteral("OBSUOS"), QStringLiteral("Dodavatel"),
                                     QStringLiteral("Kontakt"));
        TypPartnera = NovyTypVazby(QStringLiteral("OBSUOR"), QStringLiteral("OBSUOR"), QStringLiteral("Partner"),
                                   QStringLiteral("Partner"));
        // A contract whose actor is the organisation it is made with: an
        // actor field that is itself the link (a subject is always its own
        // actor, so an organisation cannot be the example).
        Pg(QStringLiteral("UPDATE TSMFLD SET ID_ROLES_SMFLD = %1, MS_ROLES_SMFLD = 'A' WHERE ID_SMFLD IN "
                          "(SELECT ID_SMKOM FROM TSMKOM WHERE NAZEV_TECH_SMKOM = 'ID_ACTOR_OBJCT')")
               .arg(TypPartnera));
        Pg(QStringLiteral("UPDATE TSMTRI SET FIELD_ACTOR_SMTRI = 'ID_ACTOR_OBJCT' WHERE KOD_TRIDY_SMTRI = 'OBDMSM'"));
    }
    void TearDown() override
    {
        runner->OnZobrazeno = nullptr;
        NovyObjektTest::TearDown();
    }
    // Chooses the relation type in the copy/link dialog when it shows.
    void VolTypVazby(int typ)
    {
        runner->OnZobrazeno = [typ](QDialog& okno) {
            if (auto* form = dynamic_cast<TFormCopyMoveDialog*>(&okno))
                form->ComboTypyVazeb()->setCurrentIndex(form->ComboTypyVazeb()->findData(typ));
        };
    }
    // Templates saved by a test leave the suite: a class with one template
    // starts every new object from it.
    static void SmazSablony()
    {
        Pg(QStringLiteral("DELETE FROM TOBJCT WHERE SABLONA_OBJCT AND TRIDA_OBJCT = 'OBSUOR'"));
    }
    static QString Produkt() { return Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT LIKE 'OBPD%'"); }
};

QString R(int typ, const QString& a, const QString& b)
{
    return QStringLiteral("%1 %2 %3").arg(typ).arg(a, b);
}

// The link a new organisation gets to the master of its viewer.
TEST_F(FmeViewUlozeniTest, TheLinkOfANewObjectToItsMasterRowByRow)
{
    const QString slozka = NovyObjekt(QStringLiteral("OBSLDS"), QStringLiteral("Složka nových firem"));
    const QString osoba = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Osoba s firmami"));
    const QString partner = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Partnerská firma"));
    const QString hledani = NovyObjekt(QStringLiteral("OBSLVS"), QStringLiteral("Hledané firmy"));
    const QString produkt = Produkt();
    ASSERT_FALSE(produkt.isEmpty());
    const QString zadneSpojeni = QStringLiteral("Není žádné možné propojení se souvisejícím objektem,\r\n"
                                                "provede se tedy záznam tohoto objektu bez propojení s objektem \r\n");
    enum TSpojeni { Zadne, NovyA, NovyB };
    struct TPripad {
        const char* Popis;
        QString Master;
        int Role;                          // the request's link role, 0 none
        std::vector<TKModalniOdpoved> Okna; // answers of the windows that show
        int Volba;                         // the type chosen in the copy/link dialog, 0 none
        int Typ;                           // the type of the link made
        TSpojeni Strana;
        bool Zprava;                       // the user is told that no link is made
        const char* Trida = "OBSUOR";      // the class of the new object
    };
    const std::vector<TPripad> pripady{
        {"the only type of a folder", slozka, 0, {}, 0, 101, NovyA, false},
        {"two types: the chosen one", osoba, 0, {{mrOk}}, TypDodavatele, TypDodavatele, NovyA, false},
        {"two types: the dialog cancelled", osoba, 0, {{mrCancel}}, 0, 0, Zadne,
         true},
        {"the same names on both sides: the new one on side A", partner, 0, {{mrOk, 1}}, 0, TypPartnera, NovyA, false},
        {"the same names on both sides: the new one on side B", partner, 0, {{mrOk, 0}}, 0, TypPartnera, NovyB, false},
        {"no type at all", produkt, 0, {}, 0, 0, Zadne, true},
        {"a mailbox copy role never links", slozka, 6, {}, 0, 0, Zadne, false},
        {"a task role never links", slozka, 172, {}, 0, 0, Zadne, false},
        {"a search folder over the class", hledani, 0, {}, 0, 0, Zadne, false},
        // A new contract made from an organisation gets it as its actor:
        // without the actor field's role it would be linked, asked about or
        // told that no link is possible.
        {"the actor field already holds the master", partner, 0, {}, 0, 0, Zadne, false, "OBDMSM"},
    };
    for (const TPripad& p : pripady) {
        for (const TKModalniOdpoved& o : p.Okna)
            runner->PridejOdpoved(o);
        VolTypVazby(p.Volba);
        const int spustena = runner->Spustena().size();
        const TKDatObjekt master = Objekt(p.Master);
        QPointer<TFmView> prohlizec = OtevriNovy(QLatin1String(p.Trida), kzp_Novy, [&](TKZadostOprohlizec& z) {
            z.SetMasterObjekt(&master);
            if (p.Role) {
                TKVazba vazba;
                vazba.SetIdTypu(p.Role);
                vazba.SetStabilni(true);
                z.SetVazba(&vazba);
            }
        });
        ASSERT_TRUE(Vklada(prohlizec)) << p.Popis << Zpravy().join(u'\n').toStdString();
        VymazZpravy();
        if (QLatin1String(p.Trida) != QLatin1String("OBSUOR")) {
            EXPECT_EQ(prohlizec->QueObjekt()->FieldByName(QStringLiteral("ID_ACTOR_OBJCT"))->AsString(), p.Master)
                << p.Popis;
        }
        const QString id = UlozPodNazvem(*prohlizec, QStringLiteral("Firma: ") + QLatin1String(p.Popis));
        ASSERT_FALSE(id.isEmpty()) << p.Popis << Zpravy().join(u'\n').toStdString();
        QStringList ocekavane;
        if (p.Strana == NovyA)
            ocekavane << R(p.Typ, id, p.Master);
        else if (p.Strana == NovyB)
            ocekavane << R(p.Typ, p.Master, id);
        EXPECT_EQ(Vazby(id), ocekavane) << p.Popis;
        EXPECT_EQ(runner->Spustena().size() - spustena, int(p.Okna.size())) << p.Popis;
        EXPECT_EQ(runner->ZbyvaOdpovedi(), 0) << p.Popis;
        const QStringList zpravy = Zpravy();
        EXPECT_EQ(zpravy, p.Zprava ? QStringList{zadneSpojeni + master.Nazev()} : QStringList()) << p.Popis;
        delete prohlizec;
    }
}

TEST_F(FmeViewUlozeniTest, PlaceholdersLeaveTheNameOfAnObjectAndStayInATemplate)
{
    struct TPripad {
        QString Nazev;
        bool Sablona;
        QString Ulozeny;
    };
    const std::vector<TPripad> pripady{
        {QStringLiteral("Smlouva {CISLO_OBJCT}"), false, QStringLiteral("Smlouva ")},
        {QStringLiteral("{cislo_objct}/{NAZEV_OBJCT} a {CISLO_OBJCT}"), false, QStringLiteral("/ a ")},
        {QStringLiteral("Smlouva {CISLO_OBJCT}"), true, QStringLiteral("Smlouva {CISLO_OBJCT}")},
    };
    for (const TPripad& p : pripady) {
        QPointer<TFmView> prohlizec = OtevriNovy(QStringLiteral("OBSUOR"), kzp_Novy, [&](TKZadostOprohlizec& z) {
            z.SetJakoSablonu(p.Sablona);
        });
        ASSERT_TRUE(Vklada(prohlizec)) << Zpravy().join(u'\n').toStdString();
        // The demo branch names no system user: a template asks for its owner.
        if (p.Sablona) {
            dialog->Odpovedi.push_back(mrYes);
            interaction->AnswerInput(true, QStringLiteral("Smluvní šablona"));
        }
        const QString id = UlozPodNazvem(*prohlizec, p.Nazev);
        ASSERT_FALSE(id.isEmpty()) << p.Nazev.toStdString() << Zpravy().join(u'\n').toStdString();
        EXPECT_EQ(Hodnota("SELECT NAZEV_OBJCT || '|' || SABLONA_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()}),
                  p.Ulozeny + (p.Sablona ? QStringLiteral("|true") : QStringLiteral("|false")))
            << p.Nazev.toStdString();
        delete prohlizec;
    }
    SmazSablony();
}

TEST_F(FmeViewUlozeniTest, ATemplateOfAnotherOwnerIsSavedOnlyAfterYes)
{
    for (const qint16 odpoved : {mrNo, mrYes}) {
        QPointer<TFmView> prohlizec = OtevriNovy(QStringLiteral("OBSUOR"), kzp_Novy,
                                                 [](TKZadostOprohlizec& z) { z.SetJakoSablonu(true); });
        ASSERT_TRUE(Vklada(prohlizec));
        prohlizec->QueObjekt()->FieldByName(QStringLiteral("ID_OWNUSR_OBJCT"))
            ->SetAsString(TDbZakl::Current().UserLumra().IdUzivatele());
        dialog->Odpovedi.push_back(odpoved);
        if (odpoved == mrYes)
            interaction->AnswerInput(true, QStringLiteral("Šablona s vlastníkem"));
        VymazZpravy();
        const QString id = UlozPodNazvem(*prohlizec, QStringLiteral("Šablona s vlastníkem"));
        EXPECT_EQ(Zpravy().filter(QStringLiteral("Vlastníkem objektů vytvořených podle této šablony bude uživatel ")).size(), 1)
            << Zpravy().join(u'\n').toStdString();
        EXPECT_EQ(id.isEmpty(), odpoved == mrNo);
        EXPECT_EQ(prohlizec->QueObjekt()->State(), odpoved == mrNo ? TDataSetState::dsInsert : TDataSetState::dsBrowse);
        delete prohlizec;
    }
    SmazSablony();
}

TEST_F(FmeViewUlozeniTest, AfterTheSaveTheListStandsOnTheNewObjectAndTheOpenLogStartsAtTheCreation)
{
    TKWQuery seznam;
    seznam.SetConnection(&Session());
    seznam.SetCommandText(QStringLiteral("SELECT ID_OBJCT, NAZEV_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUOR' "
                                         "ORDER BY ID_OBJCT"));
    seznam.SetPrimaryKey(QStringLiteral("ID_OBJCT"));
    seznam.Open();
    TDataSource zdroj;
    zdroj.SetDataSet(&seznam);
    QPointer<TFmView> prohlizec =
        OtevriNovy(QStringLiteral("OBSUOR"), kzp_Novy, [&](TKZadostOprohlizec& z) { z.SetDataSource(&zdroj); });
    ASSERT_TRUE(Vklada(prohlizec)) << Zpravy().join(u'\n').toStdString();
    const QString zalozeni = Hodnota("SELECT localtimestamp(0)");
    test::Idle(1100);
    const QString id = UlozPodNazvem(*prohlizec, QStringLiteral("Firma na konci seznamu"));
    ASSERT_FALSE(id.isEmpty()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(seznam.FieldByName(QStringLiteral("ID_OBJCT"))->AsString(), id);
    EXPECT_EQ(DejVlozeneTridy().Strings(0), QStringLiteral("OBSUOR"));
    ASSERT_GT(prohlizec->IdLogOtevreni(), 0);
    // The log row's start is the creation's start, not the save's.
    EXPECT_EQ(Hodnota("SELECT ID_OBJCT_OBJES || ' ' || (DAT_OBJES <= $2::timestamp + interval '1 second') FROM TOBJES "
                      "WHERE ID_OBJES = $1",
                      {prohlizec->IdLogOtevreni(), zalozeni}),
              id + QStringLiteral(" true"));
    delete prohlizec;
}

TEST_F(FmeViewUlozeniTest, TheRequestLearnsTheNewObjectAndMayCloseTheViewer)
{
    QString ohlaseny;
    QPointer<TFmView> prohlizec = OtevriNovy(QStringLiteral("OBSUOR"), kzp_Novy, [&](TKZadostOprohlizec& z) {
        z.SetZavritPoUlozeni(true);
        z.PoUlozeni = [&](TObject*) {};
    });
    ASSERT_TRUE(Vklada(prohlizec));
    prohlizec->Zadost()->PoUlozeni = [&](TObject*) { ohlaseny = prohlizec->Zadost()->Objekt()->Id(); };
    const QString id = UlozPodNazvem(*prohlizec, QStringLiteral("Ohlášená firma"));
    EXPECT_EQ(ohlaseny, id);
    EXPECT_TRUE(test::WaitUntil([&] { return !prohlizec || !prohlizec->isVisible(); }));
}

// A contact without a name is refused before its number is asked for: the
// mandatory check's message, the name's edit gets the focus, nothing is
// stored. A person keeps the name typed in the generic viewer, which edits
// no surname.
TEST_F(FmeViewUlozeniTest, AContactIsSavedOnlyWithAName)
{
    const QString nevyplneno = QStringLiteral("\"Název\" (NAZEV_OBJCT)\r\n\r\nHodnota musí být vyplněna");
    struct TPripad {
        const char* Trida;
        QString Nazev;
        bool Ulozen;
    };
    const std::vector<TPripad> pripady{
        {"OBSUOS", QString(), false},
        {"OBSUOS", QStringLiteral("   "), false},
        {"OBSUOR", QString(), false},
        {"OBSUOR", QStringLiteral(" \t "), false},
        {"OBSUOS", QStringLiteral("Nováková Jana"), true},
        {"OBSUOR", QStringLiteral("Firma se jménem s.r.o."), true},
    };
    for (const TPripad& p : pripady) {
        const std::string popis = QStringLiteral("%1 \"%2\"").arg(QLatin1String(p.Trida), p.Nazev).toStdString();
        QPointer<TFmView> prohlizec = OtevriNovy(QLatin1String(p.Trida));
        ASSERT_TRUE(Vklada(prohlizec)) << popis << Zpravy().join(u'\n').toStdString();
        const QString id = prohlizec->QueObjekt()->FieldByName(QStringLiteral("ID_OBJCT"))->AsString();
        auto* nazev = prohlizec->findChild<QWidget*>(QStringLiteral("DBNAZEV_OBJCT"));
        ASSERT_TRUE(nazev);
        prohlizec->findChild<QWidget*>(QStringLiteral("DBNAZEV_EXT_OBJCT"))->setFocus();
        VymazZpravy();
        if (p.Ulozen) {
            EXPECT_EQ(UlozPodNazvem(*prohlizec, p.Nazev), id) << popis << Zpravy().join(u'\n').toStdString();
            EXPECT_EQ(Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()}), p.Nazev) << popis;
            EXPECT_TRUE(Zpravy().isEmpty()) << popis << Zpravy().join(u'\n').toStdString();
            delete prohlizec;
            continue;
        }
        // Without a number, so that the question for one would come.
        prohlizec->QueObjekt()->FldNazevObjct->SetAsString(p.Nazev);
        prohlizec->Akce().ActSaveObjekt->trigger();
        EXPECT_EQ(Zpravy(), QStringList{nevyplneno}) << popis;
        EXPECT_EQ(prohlizec->QueObjekt()->State(), TDataSetState::dsInsert) << popis;
        EXPECT_EQ(prohlizec->focusWidget(), nazev) << popis;
        EXPECT_EQ(Hodnota("SELECT count(*) FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()}), QStringLiteral("0"))
            << popis;
        prohlizec->Akce().ActCancelObjekt->trigger();
        EXPECT_TRUE(test::WaitUntil([&] { return !prohlizec || !prohlizec->isVisible(); })) << popis;
        delete prohlizec;
    }
}

// A name emptied in the viewer is refused at its field in Czech, whatever
// the class: the server's refusal (its own English text in the error
// dialog) came for every class but the contacts.
TEST_F(FmeViewUlozeniTest, AnEmptiedNameIsRefusedAtItsField)
{
    const QString nevyplneno = QStringLiteral("\"Název\" (NAZEV_OBJCT)\r\n\r\nHodnota musí být vyplněna");
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    for (const char* trida : {"OBSUOR", "OBSLDS", "OBPDNS"}) {
        SCOPED_TRACE(trida);
        const QString id = NovyObjekt(QLatin1String(trida), QStringLiteral("Pojmenovaný objekt"));
        GlobAkce().OtevriProhlizecId(id, nullptr, false);
        QPointer<TFmView> prohlizec = Prohlizec(id);
        ASSERT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
        auto* nazev = prohlizec->findChild<QLineEdit*>(QStringLiteral("DBNAZEV_OBJCT"));
        ASSERT_TRUE(nazev);
        prohlizec->QueObjekt()->Edit();
        nazev->setFocus();
        nazev->selectAll();
        QTest::keyClick(nazev, Qt::Key_Delete);
        prohlizec->findChild<QWidget*>(QStringLiteral("DBNAZEV_EXT_OBJCT"))->setFocus();
        VymazZpravy();
        const size_t pozadavku = interaction->Requests().size();
        prohlizec->Akce().ActSaveObjekt->trigger();
        EXPECT_EQ(Zpravy(), QStringList{nevyplneno});
        EXPECT_EQ(interaction->Requests().size(), pozadavku);
        EXPECT_EQ(prohlizec->focusWidget(), nazev);
        EXPECT_EQ(prohlizec->QueObjekt()->State(), TDataSetState::dsEdit);
        EXPECT_EQ(Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()}),
                  QStringLiteral("Pojmenovaný objekt"));
        prohlizec->QueObjekt()->Cancel();
        delete prohlizec;
    }
}

TEST_F(FmeViewUlozeniTest, FilingIntoASharedFolderEndsWhenLinkedOrWhenTheUserLeaves)
{
    Pg(QStringLiteral("UPDATE TSMTRI SET NUTNO_DO_SLOZKY_SMTRI = true WHERE KOD_TRIDY_SMTRI = 'OBSUOR'"));
    const QString sdilena = Hodnota("SELECT min(ID_SLOZK) FROM TSLOZK WHERE ZARAZENI_SLOZK = 'S'");
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    struct TPripad {
        const char* Popis;
        bool Propojit;                // the filing command links the object
        std::vector<qint16> Odpovedi; // the answers to the questions
        int Pokusu;                   // filing commands run
        bool Varovani;                // the user is told where the object is
    };
    const std::vector<TPripad> pripady{
        {"linked at once", true, {}, 1, false},
        {"the administrator leaves", false, {mrYes}, 1, true},
        {"the administrator tries again, then leaves", false, {mrNo, mrYes}, 2, true},
    };
    for (const TPripad& p : pripady) {
        QPointer<TFmView> prohlizec = OtevriNovy(QStringLiteral("OBSUOR"));
        ASSERT_TRUE(Vklada(prohlizec)) << p.Popis << Zpravy().join(u'\n').toStdString();
        int pokusu = 0;
        prohlizec->OnPropojDoSlozek = [&](TFmView* v) {
            ++pokusu;
            if (p.Propojit)
                Pg(QStringLiteral("INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, "
                                  "TRIDA_B_VAZBY) VALUES (nextval('seq_id_objct'), 101, %1, %2, 'OBSUOR', 'OBSLDS')")
                       .arg(v->GetAktObj()->Id(), sdilena));
        };
        for (qint16 o : p.Odpovedi)
            dialog->Odpovedi.push_back(o);
        VymazZpravy();
        const QString id = UlozPodNazvem(*prohlizec, QStringLiteral("Zařazovaná firma"));
        ASSERT_FALSE(id.isEmpty()) << p.Popis;
        EXPECT_EQ(pokusu, p.Pokusu) << p.Popis;
        EXPECT_EQ(dialog->Chyby().size(), p.Varovani ? 1 : 0) << p.Popis << Zpravy().join(u'\n').toStdString();
        delete prohlizec;
    }
    // Without the filing command nobody is held: the object is saved and the user told.
    QPointer<TFmView> prohlizec = OtevriNovy(QStringLiteral("OBSUOR"));
    ASSERT_TRUE(Vklada(prohlizec));
    VymazZpravy();
    const QString id = UlozPodNazvem(*prohlizec, QStringLiteral("Nezařazená firma"));
    ASSERT_FALSE(id.isEmpty());
    ASSERT_EQ(dialog->Chyby().size(), 1) << Zpravy().join(u'\n').toStdString();
    EXPECT_TRUE(dialog->Chyby().first().contains(id));
    delete prohlizec;
    Pg(QStringLiteral("UPDATE TSMTRI SET NUTNO_DO_SLOZKY_SMTRI = false WHERE KOD_TRIDY_SMTRI = 'OBSUOR'"));
}

} // namespace

namespace {

class FmeViewMazaniTest : public NovyObjektTest {
protected:
    void SetUp() override
    {
        NovyObjektTest::SetUp();
        seznam.SetConnection(&Session());
        seznam.SetCommandText(QStringLiteral("SELECT ID_OBJCT, NAZEV_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUOR' "
                                             "AND NAZEV_OBJCT LIKE 'Mazaná %' AND NOT DELETED_OBJCT ORDER BY ID_OBJCT"));
        seznam.SetPrimaryKey(QStringLiteral("ID_OBJCT"));
        zdroj.SetDataSet(&seznam);
    }
    void TearDown() override
    {
        zdroj.SetDataSet(nullptr);
        seznam.Close();
        seznam.SetConnection(nullptr);
        NovyObjektTest::TearDown();
    }
    // The viewer of the list's current object, opened from the list.
    TFmView* OtevriZeSeznamu(const QString& id, bool prispendlit)
    {
        seznam.Close();
        seznam.Open();
        NajdiZaznamPodleId(&seznam, id);
        TKZadostOprohlizec zadost;
        const TKDatObjekt objekt = Objekt(id);
        zadost.SetObjekt(&objekt);
        zadost.SetDataSource(&zdroj);
        GlobAkce().OtevriProhlizec(zadost, nullptr);
        TFmView* prohlizec = Prohlizec(id);
        if (prohlizec)
            prohlizec->SetPrispendlen(prispendlit);
        return prohlizec;
    }
    TKWQuery seznam;
    TDataSource zdroj;
};

TEST_F(FmeViewMazaniTest, DeletingTheObjectKeepsOnlyAPinnedViewerWhoseListMovedOn)
{
    struct TPripad {
        const char* Popis;
        bool Prispendlen;
        bool Zustava;
    };
    for (const TPripad& p : {TPripad{"pinned", true, true}, TPripad{"not pinned", false, false}}) {
        const QString mazany = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Mazaná firma"));
        const QString dalsi = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Mazaná sousedka"));
        QPointer<TFmView> prohlizec = OtevriZeSeznamu(mazany, p.Prispendlen);
        ASSERT_TRUE(prohlizec) << p.Popis << Zpravy().join(u'\n').toStdString();
        runner->PridejOdpoved({mrOk, 0});
        prohlizec->Akce().KActQueDeleteObjekt->trigger();
        EXPECT_EQ(Hodnota("SELECT count(*) FROM TOBJCT WHERE ID_OBJCT = $1 AND NOT DELETED_OBJCT",
                          {mazany.toLongLong()}),
                  QStringLiteral("0"))
            << p.Popis << Zpravy().join(u'\n').toStdString();
        test::Idle(50);
        EXPECT_EQ(prohlizec && prohlizec->isVisible(), p.Zustava) << p.Popis;
        if (p.Zustava) {
            EXPECT_EQ(prohlizec->GetAktObj()->Id(), dalsi) << p.Popis;
        }
        delete prohlizec;
        Pg(QStringLiteral("DELETE FROM TOBJCT WHERE ID_OBJCT IN (%1, %2)").arg(mazany, dalsi));
    }
}

TEST_F(FmeViewMazaniTest, DeletingTheLinkKeepsTheViewerWithoutItsMaster)
{
    const QString slozka = NovyObjekt(QStringLiteral("OBSLDS"), QStringLiteral("Složka s vazbou"));
    const QString firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Propojená firma"));
    Pg(QStringLiteral("INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, "
                      "TRIDA_B_VAZBY) VALUES (nextval('seq_id_objct'), 101, %1, %2, 'OBSUOR', 'OBSLDS')")
           .arg(firma, slozka));
    const QString idVazby = Hodnota("SELECT ID_VAZBY FROM TVAZBY WHERE ID_A_VAZBY = $1", {firma.toLongLong()});
    TKZadostOprohlizec zadost;
    const TKDatObjekt objekt = Objekt(firma);
    const TKDatObjekt master = Objekt(slozka);
    TKVazba vazba(&Session());
    ASSERT_TRUE(vazba.Stabilizuj(idVazby));
    zadost.SetObjekt(&objekt);
    zadost.SetMasterObjekt(&master);
    zadost.SetVazba(&vazba);
    GlobAkce().OtevriProhlizec(zadost, nullptr);
    QPointer<TFmView> prohlizec = Prohlizec(firma);
    ASSERT_TRUE(prohlizec);
    EXPECT_TRUE(prohlizec->Akce().ActDeletePropojeni->isEnabled());
    runner->PridejOdpoved({mrOk});
    prohlizec->Akce().ActDeletePropojeni->trigger();
    EXPECT_EQ(Vazby(firma), QStringList()) << Zpravy().join(u'\n').toStdString();
    EXPECT_TRUE(prohlizec->isVisible());
    EXPECT_TRUE(prohlizec->GetMasterObj()->Id().isEmpty());
    EXPECT_FALSE(prohlizec->Akce().ActDeletePropojeni->isEnabled());
}

} // namespace

namespace {

// A new contact's viewer has its "Rekapitulace" tab from the start, closed
// until the contact is saved.
TEST_F(FmeViewUlozeniTest, TheClassTabOfANewObjectOpensWhenItIsSaved)
{
    QPointer<TFmView> prohlizec = OtevriNovy(QStringLiteral("OBSUOR"));
    ASSERT_TRUE(Vklada(prohlizec)) << Zpravy().join(u'\n').toStdString();
    auto* obecny = dynamic_cast<TFmViewObjct*>(prohlizec.data());
    ASSERT_TRUE(obecny);
    const QWidget* karta = obecny->KartyTridy()->Zalozka();
    ASSERT_TRUE(karta);
    const QTabWidget* zalozky = prohlizec->PgCtrViewObjct();
    EXPECT_EQ(zalozky->tabText(zalozky->indexOf(karta)), QStringLiteral("Rekapitulace"));
    EXPECT_FALSE(zalozky->isTabEnabled(zalozky->indexOf(karta)));
    ASSERT_FALSE(UlozPodNazvem(*prohlizec, QStringLiteral("Firma s rekapitulací")).isEmpty())
        << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(obecny->KartyTridy()->Zalozka(), karta);
    EXPECT_TRUE(zalozky->isTabEnabled(zalozky->indexOf(karta)));
}


// A new organisation saved in a viewer opened from a folder costs a fixed
// number of round trips beyond the post of the same row by a class query:
// the folder's read right with the owning group (the ownership taken from
// the folder) in one question, the link and its row read back, and its
// open log with its data-box address, the crossroads and the read right
// that all the activities share in one question. The link's type comes
// from the session's relation types; the labels of the author and the
// owner keep their texts; the new object's text, null, is no question.
TEST_F(FmeViewUlozeniTest, ANewObjectLinkedToItsFolderSavesInAFixedNumberOfRoundTrips)
{
    const TKDatObjekt slozka = Objekt(NovyObjekt(QStringLiteral("OBSLDS"), QStringLiteral("Složka počítaných firem")));
    cdp_t cdp = Session().Handle();
    // The first save of a session reads what the session keeps.
    const auto uloz = [&](const QString& nazev) {
        QPointer<TFmView> prohlizec = OtevriNovy(QStringLiteral("OBSUOR"), kzp_Novy,
                                                 [&](TKZadostOprohlizec& z) { z.SetMasterObjekt(&slozka); });
        EXPECT_TRUE(Vklada(prohlizec)) << Zpravy().join(u'\n').toStdString();
        if (!Vklada(prohlizec))
            return QByteArray();
        prohlizec->QueObjekt()->FieldByName(QStringLiteral("NAZEV_OBJCT"))->SetAsString(nazev);
        prohlizec->QueObjekt()->FieldByName(QStringLiteral("CISLO_OBJCT"))->SetAsString(QStringLiteral("P-") + nazev);
        const QByteArray sent = Odeslane(cdp, [&] { prohlizec->UlozObjekt(); });
        EXPECT_EQ(prohlizec->QueObjekt()->State(), TDataSetState::dsBrowse) << Zpravy().join(u'\n').toStdString();
        delete prohlizec;
        return sent;
    };
    uloz(QStringLiteral("První počítaná"));
    const QByteArray prohlizec = uloz(QStringLiteral("Druhá počítaná"));

    TKWQueryTrida query;
    query.SetConnection(&Session());
    query.SetKodTridy(QStringLiteral("OBSUOR"));
    query.Open();
    query.Insert();
    query.FieldByName(QStringLiteral("NAZEV_OBJCT"))->SetAsString(QStringLiteral("Samotná"));
    query.FieldByName(QStringLiteral("CISLO_OBJCT"))->SetAsString(QStringLiteral("P-Samotná"));
    const QByteArray samotny = Odeslane(cdp, [&] { query.Post(); });
    query.Close();
    EXPECT_EQ(Obratek(prohlizec) - Obratek(samotny), 4) << prohlizec.toStdString() << "\n----\n" << samotny.toStdString();
}

// An object's viewer opens in a fixed number of round trips once its class
// was shown in the session: the open log, whether the object was printed
// and the developer mode ride on the data-box question, the "Objekty"
// item takes the class the viewer knows, the class query's parameters
// are typed from the description the session keeps of its statement, and
// the client check with the object's read right and the server's lock
// rides on the opener's header read. The open is logged once.
TEST_F(FmeViewUlozeniTest, AnObjectsViewerOpensInAFixedNumberOfRoundTrips)
{
    const QString prvni = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Firma otevřená napřed"));
    const QString druha = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Firma otevřená potom"));
    cdp_t cdp = Session().Handle();
    const auto otevri = [&](const QString& id) {
        QPointer<TFmView> prohlizec;
        const QByteArray sent = Odeslane(cdp, [&] {
            GlobAkce().OtevriProhlizecId(id, nullptr, false);
            prohlizec = Prohlizec(id);
        });
        EXPECT_TRUE(prohlizec && prohlizec->IdLogOtevreni() > 0) << Zpravy().join(u'\n').toStdString();
        delete prohlizec;
        return sent;
    };
    otevri(prvni);
    const QByteArray sent = otevri(druha);
    EXPECT_EQ(Obratek(sent), 6) << sent.toStdString();
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TOBJES WHERE ID_OBJCT_OBJES = $1 AND EXCODE_OBJES = 'OPEN'", {druha}),
              QStringLiteral("1"));
}

// The commands without activity rights of their own take the object's read
// right from the opening's check at the first load, which does not ask it
// again: they stand as a reload that asks it leaves them, for the top
// administrator and for a plain user.
TEST_F(FmeViewUlozeniTest, TheFirstLoadTakesTheReadRightTheOpeningsCheckFound)
{
    const QString id = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Firma čtená dvakrát"));
    const auto stavy = [](const TFmView& prohlizec) {
        QStringList bezPrav;
        for (const TKActCinnost* cinnost : prohlizec.CinnostiObjektu())
            if (!cinnost->AkceptovatPrava())
                bezPrav << cinnost->KodCinnosti() + (cinnost->Enabled() ? QStringLiteral("+") : QStringLiteral("-"));
        return bezPrav;
    };
    for (const char* login : {"DEMOSPRAVCE", "DEMOOBCHODNIK"}) {
        SCOPED_TRACE(login);
        Prihlas(QString::fromLatin1(login));
        GlobAkce().OtevriProhlizecId(id, nullptr, false);
        QPointer<TFmView> prohlizec = Prohlizec(id);
        ASSERT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
        const QStringList poOtevreni = stavy(*prohlizec);
        EXPECT_FALSE(poOtevreni.isEmpty());
        prohlizec->NactiDataPoZmeneObjektu();
        EXPECT_EQ(stavy(*prohlizec), poOtevreni);
        delete prohlizec;
    }
}

// The viewer's question of the data-box address and the crossroads link,
// with the read right (within a save) and the open log of a new object
// (after its save) as further answers, on the server: a new organisation
// has neither, its author reads it, and its open is logged.
TEST_F(FmeViewUlozeniTest, TheDataBoxQuestionBringsTheReadRightAndTheOpenLogWhenAskedFor)
{
    const QString schranka = QStringLiteral(
        "coalesce(Dej_Id_Dflt_El_Adr(NULL, :<Id, \"D\"), 0) > 0, Objct_V_Rozcestniku( :<Id, IdUserLumra, :<Role )");
    const QString otevreni = QStringLiteral("Objct_Log_Open_Since( :<Id, :<Routine, :<Zacatek ), ");
    const QString pravo = QStringLiteral(", Pravo_Objct_Uziv( :<Id, \"R\", NULL, NULL )");
    const QString tisk = QStringLiteral(", Objct_Tisteno( :<Id )");
    struct TPripad {
        bool Pravo;
        bool Otevreni;
        QString Text;
        bool Tisk = false;
        bool Vyvojar = false;
    };
    const std::vector<TPripad> pripady{
        {false, false, "SELECT " + schranka + " into :>Schranka, :>Rozcestnik"},
        {true, false, "SELECT " + schranka + pravo + " into :>Schranka, :>Rozcestnik, :>Cist"},
        {false, true, "SELECT " + otevreni + schranka + " into :>Log, :>Schranka, :>Rozcestnik"},
        {true, true, "SELECT " + otevreni + schranka + pravo + " into :>Log, :>Schranka, :>Rozcestnik, :>Cist"},
        {false, true,
         "SELECT " + otevreni + schranka + tisk + ", Je_Vyvojar() into :>Log, :>Schranka, :>Rozcestnik, :>Tisteno, "
                                                  ":>Vyvojar",
         true, true},
    };
    QPointer<TFmView> prohlizec = OtevriNovy(QStringLiteral("OBSUOR"));
    ASSERT_TRUE(Vklada(prohlizec)) << Zpravy().join(u'\n').toStdString();
    const QString id = UlozPodNazvem(*prohlizec, QStringLiteral("Firma bez schránky"));
    ASSERT_FALSE(id.isEmpty()) << Zpravy().join(u'\n').toStdString();
    const QDateTime zacatek = QDateTime::currentDateTime();
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Text.toStdString());
        EXPECT_EQ(TFmView::SqlSchrankyARozcestniku(p.Pravo, p.Otevreni, p.Tisk, p.Vyvojar), p.Text);
        TKSQLArgs vstupy{SQLArgId(QStringLiteral("Id"), id), SQLArgInt(QStringLiteral("Role"), 226)};
        if (p.Otevreni) {
            vstupy.push_back(SQLArgText(QStringLiteral("Routine"), QStringLiteral("TFmViewObjct")));
            vstupy.push_back({QStringLiteral("Zacatek"), zacatek, KT_TIMESTAMP});
        }
        TKHostVars vars(vstupy);
        if (p.Otevreni)
            vars.AddOutput(QStringLiteral("Log"), KT_INT64);
        vars.AddOutput(QStringLiteral("Schranka"), KT_BOOLEAN);
        vars.AddOutput(QStringLiteral("Rozcestnik"), KT_BOOLEAN);
        if (p.Pravo)
            vars.AddOutput(QStringLiteral("Cist"), KT_BOOLEAN);
        if (p.Tisk)
            vars.AddOutput(QStringLiteral("Tisteno"), KT_BOOLEAN);
        if (p.Vyvojar)
            vars.AddOutput(QStringLiteral("Vyvojar"), KT_BOOLEAN);
        ASSERT_TRUE(ProvedHostSQL(&Session(), p.Text, vars));
        int odpoved = int(vstupy.size());
        if (p.Otevreni) {
            const qint64 log = vars.Value(odpoved++).toLongLong();
            ASSERT_GT(log, 0);
            EXPECT_EQ(Hodnota("SELECT ID_OBJCT_OBJES || ' ' || EXCODE_OBJES FROM TOBJES WHERE ID_OBJES = $1", {log}),
                      id + QStringLiteral(" OPEN"));
        }
        EXPECT_FALSE(vars.Value(odpoved++).toBool());
        EXPECT_FALSE(vars.Value(odpoved++).toBool());
        if (p.Pravo) {
            EXPECT_TRUE(vars.Value(odpoved++).toBool());
        }
        // Never printed; the developer mode as the server answers it alone.
        if (p.Tisk) {
            EXPECT_FALSE(vars.Value(odpoved++).toBool());
        }
        if (p.Vyvojar) {
            EXPECT_EQ(vars.Value(odpoved).toBool(), Session().DejSQLBool(QStringLiteral("SET :Result = Je_Vyvojar()"), false));
        }
    }
}

} // namespace


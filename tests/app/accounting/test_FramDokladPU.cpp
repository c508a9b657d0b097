// The pre-contations frame over an issued invoice of the demonstration
// branch: both kinds listed, a new base pre-contation with the document's
// fixed account saved through the panel, choosing one for a content row
// with Ctrl making it the default, and a posted document's frame offering
// no change.
#include "app/accounting/FramDokladPU.h"
#include "app/viewers/support/ProhlizeceFixture.h"

#include "common/QtPrint.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "platform/data/TField.h"
#include "platform/data/DataSetModel.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QCoreApplication>
#include <QStyleOptionViewItem>
#include <QDialog>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

class FramDokladPUTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        doklad = Hodnota("SELECT min(ID_DOKLA) FROM TDOKLA JOIN TOBJCT ON ID_OBJCT = ID_DOKLA "
                         "WHERE TRIDA_OBJCT = 'OBDODDPR'");
        // The demo posts this invoice: its entries go with its pre-contations.
        Pg(QStringLiteral("DELETE FROM TUDENI USING TDOKPU WHERE ID_DOKPU = ID_DOKPU_UDENI AND ID_DOKLA_DOKPU = %1; "
                          "DELETE FROM TDOKOB WHERE ID_DOKLA_DOKOB = %1; DELETE FROM TDOKPU WHERE ID_DOKLA_DOKPU = %1; "
                          "UPDATE TDOKLA SET UCET_MD_DOKLA = '311-001', UCET_DAL_DOKLA = NULL, "
                          "ZAUCTOVAN_DOKLA = false WHERE ID_DOKLA = %1; "
                          "INSERT INTO TDOKPU (ID_DOKLA_DOKPU, DRUH_DOKPU, NAZEV_DOKPU, UCET_MD_DOKPU, UCET_DAL_DOKPU, "
                          "IMPLICIT_DOKPU) VALUES (%1, 'Z', 'Zboží', '311-001', '604-001', true), "
                          "(%1, 'Z', 'Služby', '311-001', '602-001', false), "
                          "(%1, 'D', 'DPH 21 %', '311-001', '343-021', true)")
               .arg(doklad));
        hlavicka = std::make_unique<TKWQueryTridaDokla>();
        hlavicka->SetConnection(&Session());
        hlavicka->SetKodTridy(QStringLiteral("OBDODDPR"));
        hlavicka->SetCommandText(
            QStringLiteral("SELECT USER * from TOBJCT, TDOKLA where ID_OBJCT = :PAR_ID and ID_DOKLA = :PAR_ID"));
        hlavicka->SetIdObjektu(doklad);
        hlavicka->Open();
    }
    void TearDown() override
    {
        radek.Close();
        hlavicka.reset();
        ProhlizeceTest::TearDown();
    }
    QStringList Nazvy(TFrameDokladPU& frame) const
    {
        QStringList nazvy;
        TKWQuery* q = frame.QueDoklPU();
        for (q->First(); !q->Eof(); q->Next())
            nazvy << q->FieldByName(QStringLiteral("NAZEV_DOKPU"))->AsString();
        q->First();
        return nazvy;
    }
    bool Povoleno(TFrameDokladPU& frame, const char* akce) const
    {
        return frame.Akce(QLatin1String(akce))->isEnabled();
    }

    QString doklad;
    std::unique_ptr<TKWQueryTridaDokla> hlavicka;
    TKWQuery radek;
};

TEST_F(FramDokladPUTest, TheTabListsBothKindsAndSavesANewBasePreContation)
{
    TFrameDokladPU frame;
    frame.Pripojit(hlavicka.get(), QStringLiteral("Nová předkontace"));
    frame.NastavRezim(TFrameDokladPU::RezimEditace | TFrameDokladPU::RezimZaklad | TFrameDokladPU::RezimDph);
    frame.Otevri();
    EXPECT_EQ(Nazvy(frame), (QStringList{QStringLiteral("DPH 21 %"), QStringLiteral("Služby"), QStringLiteral("Zboží")}));
    EXPECT_FALSE(frame.Akce(QStringLiteral("ActionVolba"))->isVisible());

    frame.Akce(QStringLiteral("ActQueInsertZakl"))->trigger();
    ASSERT_TRUE(frame.Edituje());
    EXPECT_EQ(frame.Aktualni().UcetMd, QStringLiteral("311-001"));
    EXPECT_EQ(frame.Aktualni().Nazev, QStringLiteral("Nová předkontace"));
    EXPECT_FALSE(Povoleno(frame, "ActQueInsertZakl"));
    frame.findChild<QLineEdit*>(QStringLiteral("EdtUcetDal"))->setText(QStringLiteral("602-001"));
    frame.Akce(QStringLiteral("ActPost"))->trigger();
    EXPECT_FALSE(frame.Edituje()) << Zpravy().join(u'|').toStdString();
    EXPECT_EQ(Hodnota("SELECT UCET_MD_DOKPU || '/' || UCET_DAL_DOKPU FROM TDOKPU WHERE NAZEV_DOKPU = 'Nová předkontace' "
                      "AND ID_DOKLA_DOKPU = $1",
                      {doklad}),
              QStringLiteral("311-001/602-001"));
    EXPECT_EQ(frame.Aktualni().Nazev, QStringLiteral("Nová předkontace"));
}

TEST_F(FramDokladPUTest, ChoosingWithCtrlMakesTheChosenPreContationTheDefaultAndAttachesIt)
{
    Pg(QStringLiteral("INSERT INTO TDOKOB (ID_DOKLA_DOKOB) VALUES (%1)").arg(doklad));
    radek.SetConnection(&Session());
    radek.SetCommandText(QStringLiteral("SELECT ID_DOKOB, ID_DOKPU_Z_DOKOB FROM TDOKOB WHERE ID_DOKLA_DOKOB = %1").arg(doklad));
    radek.Open();

    QDialog okno;
    auto* frame = new TFrameDokladPU(&okno);
    (new QVBoxLayout(&okno))->addWidget(frame);
    frame->Pripojit(hlavicka.get(), QString());
    frame->SetFieldIdPrKon(radek.FieldByName(QStringLiteral("ID_DOKPU_Z_DOKOB")));
    frame->NastavRezim(TFrameDokladPU::RezimVolba | TFrameDokladPU::RezimEditace | TFrameDokladPU::RezimZaklad);
    frame->Otevri();
    EXPECT_EQ(Nazvy(*frame), (QStringList{QStringLiteral("Služby"), QStringLiteral("Zboží")}));
    EXPECT_TRUE(Povoleno(*frame, "ActionVolba"));
    frame->Zvol(true);
    EXPECT_EQ(okno.result(), QDialog::Accepted);
    const QString sluzby = Hodnota("SELECT ID_DOKPU FROM TDOKPU WHERE NAZEV_DOKPU = 'Služby' AND ID_DOKLA_DOKPU = $1", {doklad});
    EXPECT_EQ(radek.FieldByName(QStringLiteral("ID_DOKPU_Z_DOKOB"))->AsString(), sluzby);
    EXPECT_EQ(Hodnota("SELECT string_agg(NAZEV_DOKPU, ',' ORDER BY NAZEV_DOKPU) FROM TDOKPU WHERE IMPLICIT_DOKPU "
                      "AND ID_DOKLA_DOKPU = $1",
                      {doklad}),
              QStringLiteral("DPH 21 %,Služby"));
}

TEST_F(FramDokladPUTest, APostedDocumentOffersNoChange)
{
    Pg(QStringLiteral("UPDATE TDOKLA SET ZAUCTOVAN_DOKLA = true WHERE ID_DOKLA = %1").arg(doklad));
    TFrameDokladPU frame;
    frame.Pripojit(hlavicka.get(), QString());
    frame.Otevri();
    for (const char* akce : {"ActQueInsertZakl", "ActQueInsertDPH", "ActQueEdit", "ActQueDelete"})
        EXPECT_FALSE(Povoleno(frame, akce)) << akce;
    frame.Edituj();
    EXPECT_FALSE(frame.Edituje());
    EXPECT_TRUE(Povoleno(frame, "ActDefaultPredkon"));
}

// Moving the list off an edited pre-contation asks "Nejsou uložená data.
// Uložit?": Storno keeps the row and the edit, No drops the edit, Yes
// saves it and the list shows it saved.
TEST_F(FramDokladPUTest, LeavingAnEditedPreContationAsksWhetherToSaveIt)
{
    TFrameDokladPU frame;
    frame.Pripojit(hlavicka.get(), QString());
    frame.Otevri();
    auto* grid = frame.findChild<TKDBGrid*>(QStringLiteral("KDBGridPU"));
    ASSERT_TRUE(grid);
    const int nazev = grid->ColumnByFieldName(QStringLiteral("NAZEV_DOKPU"));
    const auto prejdiNa = [&](int row) { grid->setCurrentIndex(grid->Model()->index(row, nazev)); };
    const auto uprav = [&](const QString& text) {
        frame.Edituj();
        ASSERT_TRUE(frame.Edituje());
        frame.findChild<QLineEdit*>(QStringLiteral("EdtNazev"))->setText(text);
    };
    ASSERT_EQ(frame.Aktualni().Nazev, QStringLiteral("DPH 21 %"));
    uprav(QStringLiteral("DPH základní"));

    interaction->AnswerMessage(mrCancel);
    prejdiNa(1);
    EXPECT_TRUE(Zpravy().contains(QStringLiteral("Nejsou uložená data. Uložit?"))) << Zpravy().join(u'|').toStdString();
    EXPECT_EQ(grid->currentIndex().row(), 0);
    EXPECT_EQ(frame.QueDoklPU()->FieldByName(QStringLiteral("NAZEV_DOKPU"))->AsString(), QStringLiteral("DPH 21 %"));
    EXPECT_TRUE(frame.Edituje());

    interaction->AnswerMessage(mrNo);
    prejdiNa(1);
    EXPECT_FALSE(frame.Edituje());
    EXPECT_EQ(frame.Aktualni().Nazev, QStringLiteral("Služby"));
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TDOKPU WHERE NAZEV_DOKPU = 'DPH 21 %' AND ID_DOKLA_DOKPU = $1", {doklad}),
              QStringLiteral("1"));

    uprav(QStringLiteral("Služby a práce"));
    interaction->AnswerMessage(mrYes);
    prejdiNa(2);
    QCoreApplication::processEvents();
    EXPECT_FALSE(frame.Edituje());
    EXPECT_EQ(frame.Aktualni().Nazev, QStringLiteral("Zboží"));
    EXPECT_EQ(Nazvy(frame), (QStringList{QStringLiteral("DPH 21 %"), QStringLiteral("Služby a práce"), QStringLiteral("Zboží")}));
}

// The default pre-contation is drawn bold and blue (yellow when selected);
// the printed list is titled by the document's number.
TEST_F(FramDokladPUTest, TheDefaultIsDrawnBoldAndThePrintNamesTheDocument)
{
    TFrameDokladPU frame;
    frame.Pripojit(hlavicka.get(), QString());
    frame.Otevri();
    auto* grid = frame.findChild<TKDBGrid*>(QStringLiteral("KDBGridPU"));
    ASSERT_TRUE(grid && grid->OnCustomDrawCell);
    const int nazev = grid->ColumnByFieldName(QStringLiteral("NAZEV_DOKPU"));
    for (int row = 0; row < 3; ++row) {
        QStyleOptionViewItem volby;
        grid->OnCustomDrawCell(grid->Model()->index(row, nazev), volby);
        const QString jmeno = grid->Model()->index(row, nazev).data().toString().trimmed();
        const bool vychozi = jmeno != QStringLiteral("Služby");
        SCOPED_TRACE(jmeno.toStdString());
        EXPECT_EQ(volby.font.bold(), vychozi);
        EXPECT_EQ(volby.palette.color(QPalette::Text) == QColor(Qt::blue), vychozi);
        EXPECT_EQ(volby.palette.color(QPalette::HighlightedText) == QColor(Qt::yellow), vychozi);
    }
    EXPECT_EQ(frame.QueDoklPU()->TiskSestNadpis(),
              QStringLiteral("Předkontace pro doklad ") + hlavicka->FieldByName(QStringLiteral("CISLO_OBJCT"))->AsString());
}

TEST_F(FramDokladPUTest, AttachingSomethingElseThanADocumentIsRefused)
{
    TFrameDokladPU frame;
    EXPECT_THROW(frame.Pripojit(nullptr, QString()), ExceptLumravia);
}

} // namespace

namespace {

TEST_F(FramDokladPUTest, OnlyAReceivedInvoiceFromAbroadDetachesItsRowsPreContation)
{
    const QString prijata = Hodnota("SELECT min(ID_DOKLA) FROM TDOKLA JOIN TOBJCT ON ID_OBJCT = ID_DOKLA "
                                    "WHERE TRIDA_OBJCT = 'OBDODDNA'");
    ASSERT_FALSE(prijata.isEmpty());
    Pg(QStringLiteral("DELETE FROM TDOKOB WHERE ID_DOKLA_DOKOB = %1; UPDATE TDOKLA SET OBLAST_URC_DOKLA = 'E' "
                      "WHERE ID_DOKLA = %1; INSERT INTO TDOKPU (ID_DOKLA_DOKPU, DRUH_DOKPU, NAZEV_DOKPU) "
                      "VALUES (%1, 'Z', 'Nákup z EU'); INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKPU_Z_DOKOB) "
                      "SELECT %1, max(ID_DOKPU) FROM TDOKPU WHERE ID_DOKLA_DOKPU = %1")
           .arg(prijata));
    TKWQueryTridaDokla faktura;
    faktura.SetConnection(&Session());
    faktura.SetKodTridy(QStringLiteral("OBDODDNA"));
    faktura.SetCommandText(
        QStringLiteral("SELECT USER * from TOBJCT, TDOKLA where ID_OBJCT = :PAR_ID and ID_DOKLA = :PAR_ID"));
    faktura.SetIdObjektu(prijata);
    faktura.Open();
    radek.SetConnection(&Session());
    radek.SetCommandText(QStringLiteral("SELECT ID_DOKOB, ID_DOKPU_Z_DOKOB FROM TDOKOB WHERE ID_DOKLA_DOKOB = %1").arg(prijata));
    radek.Open();
    TFrameDokladPU frame;
    frame.Pripojit(&faktura, QString());
    frame.SetFieldIdPrKon(radek.FieldByName(QStringLiteral("ID_DOKPU_Z_DOKOB")));
    frame.NastavRezim(TFrameDokladPU::RezimVolba | TFrameDokladPU::RezimZaklad);
    frame.Otevri();
    ASSERT_TRUE(Povoleno(frame, "ActionOdpojit"));
    frame.Odpoj();
    EXPECT_TRUE(radek.FieldByName(QStringLiteral("ID_DOKPU_Z_DOKOB"))->IsNull());
    EXPECT_EQ(Hodnota("SELECT count(ID_DOKPU_Z_DOKOB) FROM TDOKOB WHERE ID_DOKLA_DOKOB = $1", {prijata}), QStringLiteral("0"));
    faktura.Close();

    // An issued invoice never offers it.
    TFrameDokladPU vydana;
    vydana.Pripojit(hlavicka.get(), QString());
    vydana.NastavRezim(TFrameDokladPU::RezimVolba | TFrameDokladPU::RezimZaklad);
    vydana.Otevri();
    EXPECT_FALSE(Povoleno(vydana, "ActionOdpojit"));
}

} // namespace

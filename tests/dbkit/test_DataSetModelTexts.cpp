// A list makes the values and texts of its rows from what it kept of their
// records, when a view asks for a cell: each is the one the field gives on
// the cell's own record, for every type, null, a display format and a text
// made by a handler, and it follows the records when they change.
#include "common/QtPrint.h"
#include "dbkit/support/DataSetFixture.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TDataSource.h"

namespace {

class DataSetModelTexts : public SQLQuovaDataSet {
protected:
    void SetUp() override
    {
        SQLQuovaDataSet::SetUp();
        ASSERT_FALSE(test::Sql(Admin, "CREATE TABLE texty (id integer PRIMARY KEY, nazev varchar(20), kod char(4), "
                                      "castka numeric(15,2), pocet bigint, datum date, cas timestamp, "
                                      "poznamka text, ano boolean)"));
        ASSERT_FALSE(test::Sql(Admin, "INSERT INTO texty VALUES "
                                      "(1, 'Žluťoučký', 'AB', 1234567.5, 9000000000, '2026-03-01', "
                                      "'2026-03-01 23:59:58', 'první', true), "
                                      "(2, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL), "
                                      "(3, '', 'CDEF', -0.01, -1, '2032-12-31', '2000-01-01 00:00:00', '', false), "
                                      "(4, 'kůň', 'G', 0, 0, '1999-12-31', '2026-10-25 02:30:00', 'a\nb', true)"));
        Data = MakeDataSet(QStringLiteral("SELECT * FROM texty ORDER BY id"));
        Data->Open();
        Data->FieldByName(QStringLiteral("castka"))->SetDisplayFormat(QStringLiteral(",0.00"));
        // A handler may read the record's other fields.
        Data->FieldByName(QStringLiteral("nazev"))->OnGetText = [this](TField* field, QString& text, bool) {
            text = field->AsString() + QLatin1Char('/') + Data->FieldByName(QStringLiteral("kod"))->AsString();
        };
        Source.SetDataSet(Data.get());
        Model.SetDataSource(&Source);
    }

    void TearDown() override
    {
        Model.SetDataSource(nullptr);
        Source.SetDataSet(nullptr);
        SQLQuovaDataSet::TearDown();
    }

    // The texts of every cell, asked while the dataset stands on its first
    // record (a text read from the current record would show in every row).
    QList<QStringList> CellTexts()
    {
        Data->First();
        QList<QStringList> rows;
        for (int row = 0; row < Model.rowCount(); ++row) {
            QStringList texts;
            for (int column = 0; column < Model.columnCount(); ++column)
                texts << Model.data(Model.index(row, column)).toString();
            rows << texts;
        }
        return rows;
    }

    // The same as the fields show them on each record.
    QList<QStringList> FieldTexts()
    {
        QList<QStringList> rows;
        for (Data->First(); !Data->Eof(); Data->Next()) {
            QStringList texts;
            for (int column = 0; column < Model.columnCount(); ++column) {
                const TField* field = Model.FieldOfColumn(column);
                texts << (field->DataType() == TFieldType::ftBoolean ? QString() : field->DisplayText());
            }
            rows << texts;
        }
        return rows;
    }

    // The values a cell is edited with, asked as the texts are, beside the
    // fields' values on each record.
    void ExpectTheRecordsValues()
    {
        Data->First();
        QList<QVariantList> cells;
        for (int row = 0; row < Model.rowCount(); ++row) {
            QVariantList values;
            for (int column = 0; column < Model.columnCount(); ++column)
                values << Model.data(Model.index(row, column), Qt::EditRole);
            cells << values;
        }
        int row = 0;
        for (Data->First(); !Data->Eof(); Data->Next(), ++row)
            for (int column = 0; column < Model.columnCount(); ++column)
                EXPECT_EQ(cells[row][column], Model.FieldOfColumn(column)->AsVariant()) << row << " " << column;
        EXPECT_EQ(row, Model.rowCount());
    }

    TDataSource Source;
    TDataSetModel Model;
};

TEST_F(DataSetModelTexts, ACellShowsTheTextOfItsOwnRecord)
{
    ASSERT_EQ(Model.rowCount(), 4);
    const QList<QStringList> cells = CellTexts();
    EXPECT_EQ(cells, FieldTexts());
    EXPECT_EQ(cells[1][1], "/") << "a null name beside a null code";
    EXPECT_EQ(cells[2][1], "/CDEF");
    EXPECT_EQ(cells[0][3], "1 234 567,50");
    EXPECT_EQ(cells[1][3], "");
    Data->First();
    EXPECT_EQ(Model.CellText(3, 3), "0,00") << "the text the view shows";
    ExpectTheRecordsValues();
    EXPECT_TRUE(Model.data(Model.index(1, 3), Qt::EditRole).isNull());
    EXPECT_EQ(Model.data(Model.index(0, 8), Qt::CheckStateRole), QVariant(Qt::Checked));
    EXPECT_FALSE(Model.data(Model.index(1, 8), Qt::CheckStateRole).isValid());
}

// A row changed on the server and refreshed, a display format changed: the
// texts shown are made again, none kept from before.
TEST_F(DataSetModelTexts, TextsFollowTheRecordsAndTheFormats)
{
    ASSERT_EQ(CellTexts()[1][3], "");
    ASSERT_FALSE(test::Sql(Admin, "UPDATE texty SET castka = 42.1, nazev = 'nový', kod = 'X', "
                                  "datum = '2027-01-02' WHERE id = 2"));
    Data->Refresh();
    QList<QStringList> cells = CellTexts();
    EXPECT_EQ(cells, FieldTexts());
    EXPECT_EQ(cells[1][1], "nový/X   ") << "a fixed-length code padded";
    EXPECT_EQ(cells[1][3], "42,10");
    ExpectTheRecordsValues();
    Data->FieldByName(QStringLiteral("castka"))->SetDisplayFormat(QStringLiteral("0.000"));
    cells = CellTexts();
    EXPECT_EQ(cells, FieldTexts());
    EXPECT_EQ(cells[1][3], "42,100");
}

} // namespace

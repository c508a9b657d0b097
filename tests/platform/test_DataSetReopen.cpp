#include "common/QtPrint.h"
#include "platform/data/TDataLink.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TNumericFields.h"
#include "platform/data/TStringFields.h"
#include "platform/support/TMemDataSet.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Writes each arrival and departure it hears of into a log ("+X", "-X").
class Listener : public TComponent {
public:
    Listener(TComponent* owner, std::vector<QString>* log) : TComponent(owner), FLog(log) {}

protected:
    void Notification(TComponent* c, TOperation op) override
    {
        if (c != this)
            FLog->push_back((op == TOperation::opInsert ? QStringLiteral("+") : QStringLiteral("-")) + c->Name());
        TComponent::Notification(c, op);
    }

private:
    std::vector<QString>* FLog;
};

TIntegerField* NamedField(TComponent* owner, const char* name)
{
    auto* field = new TIntegerField(owner);
    field->SetName(QString::fromLatin1(name));
    return field;
}

// Fields take no part in their owner's rounds of notifications, except a
// field that owns a component or has a free notification: those must still
// hear of their siblings.
TEST(FieldNotifications, OnlyFieldsThatCanReactHearTheRound)
{
    std::vector<QString> log;
    TComponent owner;
    auto* listener = new Listener(&owner, &log);
    listener->SetName(QStringLiteral("L"));
    for (const char* name : {"A", "B", "C"})
        NamedField(&owner, name);
    TField* parent = NamedField(&owner, "P");
    auto* child = new Listener(parent, &log);
    child->SetName(QStringLiteral("Child"));
    log.clear();

    TField* late = NamedField(&owner, "D");
    // The name comes after the arrival; both listeners hear it, the child
    // through the field that owns it.
    EXPECT_EQ(log, (std::vector<QString>{"+", "+"}));
    log.clear();
    delete late;
    EXPECT_EQ(log, (std::vector<QString>{"-D", "-D"}));
    log.clear();
    delete listener;
    EXPECT_EQ(log, std::vector<QString>{"-L"});
}

// Gives fields a component of their own when it hears of X's arrival.
class ChildGiver : public TComponent {
public:
    ChildGiver(TComponent* owner, std::vector<QString>* log) : TComponent(owner), FLog(log) {}
    std::vector<TField*> Fields;

protected:
    void Notification(TComponent* c, TOperation op) override
    {
        TComponent::Notification(c, op);
        if (op == TOperation::opInsert && c->Name() == "X")
            for (TField* field : Fields)
                new Listener(field, FLog);
    }

private:
    std::vector<QString>* FLog;
};

// Fields that come to own a component during a round hear the rest of it
// like any component: the one whose turn is still to come hears it, the one
// passed by before does not.
TEST(FieldNotifications, AFieldThatCanReactSinceARoundBeganHearsItsRest)
{
    std::vector<QString> log;
    TComponent owner;
    TField* before = NamedField(&owner, "F");
    auto* giver = new ChildGiver(&owner, &log);
    TField* after = NamedField(&owner, "G");
    giver->Fields = {before, after};
    auto* x = new TComponent;
    x->SetName(QStringLiteral("X"));
    owner.InsertComponent(x);
    EXPECT_EQ(log, std::vector<QString>{"+X"});
    EXPECT_EQ(before->ComponentCount(), 1);
    EXPECT_EQ(after->ComponentCount(), 1);
}

TEST(FieldNotifications, AFieldWatchingAnotherOwnersComponentForgetsIt)
{
    std::vector<QString> log;
    TComponent fieldOwner;
    auto* otherOwner = new TComponent;
    auto* watched = new Listener(otherOwner, &log);
    TField* watcher = NamedField(&fieldOwner, "W");
    watcher->FreeNotification(watched);
    delete otherOwner;
    // Freeing the field afterwards must not reach the freed component
    // (the sanitizer sees it).
    delete watcher;
    EXPECT_EQ(fieldOwner.ComponentCount(), 0);
}

TEST(FieldNotifications, ComponentsOfTheDataSetHearEveryDefaultFieldComeAndGo)
{
    std::vector<QString> log;
    TMemDataSet ds;
    ds.AddFieldDef(QStringLiteral("ID"), TFieldType::ftInteger);
    ds.AddFieldDef(QStringLiteral("NAME"), TFieldType::ftString, 20);
    new Listener(&ds, &log);
    for (int round = 0; round < 2; ++round) {
        log.clear();
        ds.Open();
        EXPECT_EQ(log, (std::vector<QString>{"+", "+"}));
        log.clear();
        ds.Close();
        EXPECT_EQ(log, (std::vector<QString>{"-", "-"}));
        EXPECT_EQ(ds.ComponentCount(), 1);
    }
}

// The comparison of names decides; the keys that spare it must never
// keep two equal names apart.
TEST(FieldNames, LookUpsAgreeWithTheCaseInsensitiveComparison)
{
    const char* const names[] = {"NÁZEV", "K", "ſ", "\xF0\x90\x90\x80" /* DESERET CAPITAL LONG I */, "Id_Objct"};
    const char* const probes[] = {"název", "k", "\xE2\x84\xAA" /* KELVIN SIGN */, "S", "s",
                                  "\xF0\x90\x90\xA8" /* DESERET SMALL LONG I */, "ID_OBJCT", "ID_OBJC", "id_objct ", ""};
    TMemDataSet ds;
    for (const char* name : names)
        ds.AddFieldDef(QString::fromUtf8(name), TFieldType::ftInteger);
    ds.Open();
    for (const char* probe : probes) {
        const QString text = QString::fromUtf8(probe);
        int expected = -1;
        for (int i = 0; i < ds.FieldDefs()->Count(); ++i)
            if (ds.FieldDefs()->Items(i)->Name().compare(text, Qt::CaseInsensitive) == 0)
                expected = i;
        EXPECT_EQ(ds.FieldDefs()->IndexOf(text), expected) << probe;
        EXPECT_EQ(ds.FindField(text), expected < 0 ? nullptr : ds.Fields()[expected]) << probe;
    }
}

TEST(FieldNames, ARenamedFieldOrDefinitionIsFoundByItsNewName)
{
    TMemDataSet ds;
    auto* field = new TIntegerField(&ds);
    field->SetFieldName(QStringLiteral("STARY"));
    field->SetDataSet(&ds);
    field->SetFieldName(QStringLiteral("Novy"));
    EXPECT_EQ(ds.FindField(QStringLiteral("STARY")), nullptr);
    EXPECT_EQ(ds.FindField(QStringLiteral("NOVY")), field);
    auto* other = new TIntegerField(&ds);
    other->SetFieldName(QStringLiteral("novy"));
    EXPECT_THROW(other->SetDataSet(&ds), EDatabaseError);

    ds.AddFieldDef(QStringLiteral("X"), TFieldType::ftInteger);
    ds.FieldDefs()->Items(0)->SetName(QStringLiteral("NOVY"));
    EXPECT_EQ(ds.FieldDefs()->IndexOf(QStringLiteral("x")), -1);
    EXPECT_EQ(ds.FieldDefs()->IndexOf(QStringLiteral("nový")), -1);
    EXPECT_EQ(ds.FieldDefs()->IndexOf(QStringLiteral("novy")), 0);
    EXPECT_THROW(ds.AddFieldDef(QStringLiteral("Novy"), TFieldType::ftInteger), EDatabaseError);
    delete other;
}

// Persistent fields are bound to their definitions whatever their order,
// and a reopen keeps them as they are.
TEST(PersistentFields, BindInAnyOrderAndOutliveTheReopen)
{
    TMemDataSet ds;
    for (const char* name : {"A", "B", "C", "D"})
        ds.AddFieldDef(QString::fromLatin1(name), TFieldType::ftInteger);
    std::vector<TField*> fields;
    for (const char* name : {"D", "b", "C"}) {
        auto* field = new TIntegerField(&ds);
        field->SetFieldName(QString::fromLatin1(name));
        field->SetDataSet(&ds);
        fields.push_back(field);
    }
    fields[1]->SetDisplayLabel(QStringLiteral("Bé"));
    int changes = 0;
    fields[2]->OnChange = [&](TField*) { ++changes; };
    for (int round = 0; round < 2; ++round) {
        ds.Open();
        EXPECT_FALSE(ds.DefaultFields());
        ASSERT_EQ(ds.FieldCount(), 3);
        EXPECT_EQ(std::vector<TField*>(ds.Fields().begin(), ds.Fields().end()), fields);
        EXPECT_EQ(fields[0]->FieldNo(), 4);
        EXPECT_EQ(fields[1]->FieldNo(), 2);
        EXPECT_EQ(fields[2]->FieldNo(), 3);
        EXPECT_EQ(fields[1]->DisplayLabel(), "Bé");
        ds.Append();
        fields[2]->SetAsInteger(round);
        ds.Cancel();
        EXPECT_EQ(changes, round + 1);
        ds.Close();
        EXPECT_EQ(ds.FieldCount(), 3);
    }
    auto* stray = new TIntegerField(&ds);
    stray->SetFieldName(QStringLiteral("E"));
    stray->SetDataSet(&ds);
    try {
        ds.Open();
        FAIL() << "opened with a field of no column";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "Pole 'E' nebylo nalezeno");
    }
    EXPECT_FALSE(ds.Active());
}

// Whatever was set on a default field goes with it at the close; the next
// open makes fields of the columns as they are then.
TEST(DefaultFields, EachOpenMakesThemAfreshFromTheColumns)
{
    TMemDataSet ds;
    ds.AddFieldDef(QStringLiteral("ID"), TFieldType::ftInteger);
    ds.AddFieldDef(QStringLiteral("NAME"), TFieldType::ftString, 20);
    ds.Open();
    TField* name = ds.FieldByName(QStringLiteral("NAME"));
    name->SetDisplayLabel(QStringLiteral("Jméno"));
    name->SetVisible(false);
    name->SetTag(7);
    name->SetReadOnly(true);
    int changes = 0;
    name->OnChange = [&](TField*) { ++changes; };
    ds.Close();
    EXPECT_EQ(ds.FieldCount(), 0);
    EXPECT_EQ(ds.FindField(QStringLiteral("NAME")), nullptr);

    ds.Open();
    name = ds.FieldByName(QStringLiteral("NAME"));
    EXPECT_EQ(name->DisplayLabel(), "NAME");
    EXPECT_TRUE(name->Visible());
    EXPECT_EQ(name->Tag(), 0);
    EXPECT_FALSE(name->ReadOnly());
    EXPECT_FALSE(name->OnChange);
    ds.Append();
    name->SetAsString(QStringLiteral("x"));
    ds.Cancel();
    EXPECT_EQ(changes, 0);
    ds.Close();

    struct TShape {
        const char* Name;
        TFieldType Type;
        int Size;
        const char* Class;
    };
    ds.FieldDefs()->Items(0)->SetDataType(TFieldType::ftLargeint);
    ds.FieldDefs()->Items(1)->SetSize(40);
    ds.AddFieldDef(QStringLiteral("CENA"), TFieldType::ftFloat);
    ds.Open();
    const TShape shapes[] = {{"ID", TFieldType::ftLargeint, 0, "TLargeintField"},
                             {"NAME", TFieldType::ftString, 40, "TStringField"},
                             {"CENA", TFieldType::ftFloat, 0, "TFloatField"}};
    ASSERT_EQ(ds.FieldCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const TField* field = ds.Fields()[i];
        EXPECT_EQ(field->FieldName(), shapes[i].Name);
        EXPECT_EQ(field->DataType(), shapes[i].Type) << shapes[i].Name;
        EXPECT_EQ(field->Size(), shapes[i].Size) << shapes[i].Name;
        EXPECT_EQ(field->ClassName(), shapes[i].Class);
        EXPECT_EQ(field->FieldNo(), i + 1);
    }
}

// Counts what a data link is told and which fields it finds.
class WatchingLink : public TDataLink {
public:
    std::vector<QString> seen;

protected:
    void ActiveChanged() override
    {
        seen.push_back(QStringLiteral("active %1 fields %2")
                           .arg(Active() ? 1 : 0)
                           .arg(DataSet() ? DataSet()->FieldCount() : -1));
    }
    void LayoutChanged() override { seen.push_back(QStringLiteral("layout")); }
};

TEST(DefaultFields, ALinkSeesTheReopenAsACloseAndAnOpen)
{
    TMemDataSet ds;
    ds.AddFieldDef(QStringLiteral("ID"), TFieldType::ftInteger);
    ds.AddFieldDef(QStringLiteral("NAME"), TFieldType::ftString, 20);
    TDataSource source;
    source.SetDataSet(&ds);
    WatchingLink link;
    link.SetDataSource(&source);
    ds.Open();
    ds.Close();
    ds.Open();
    // The links hear of the close before its fields go.
    EXPECT_EQ(link.seen, (std::vector<QString>{"active 1 fields 2", "active 0 fields 2", "active 1 fields 2"}));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("name"))->DataSet(), &ds);
}

} // namespace

/*
 * Checks a filter made of a condition and a description, and its full-text variant with search
 * words and a "where" setting, above all for when OnChange fires. A counter hooked to the filter
 * turns the notices into a running total, which each test compares after a series of calls, so the
 * order of the calls matters. New conditions and words notify while repeated ones do not, and
 * copying with Assign follows the same rule.
 */
#include "nonvisual/model/TKFilter.h"

#include "platform/Exception.h"

#include <gtest/gtest.h>

namespace {

// Counts the change notices of a filter.
struct Zmeny {
    // Takes over the OnChange handler of the filter. The handler refers to both objects, so the
    // filter must not change once the counter is gone.
    explicit Zmeny(TKFilter& filter)
    {
        filter.OnChange = [this, &filter](TObject* sender) {
            EXPECT_EQ(sender, &filter);
            ++pocet;
        };
    }
    int pocet = 0;
};

TEST(TKFilter, PridejVyrazJoinsConditionsQuietly)
{
    TKFilter f;
    Zmeny zmeny(f);
    // An empty condition adds nothing, and its description is dropped with it.
    f.PridejVyraz(QString(), QStringLiteral("nic"));
    EXPECT_TRUE(f.JePrazdny());
    EXPECT_EQ(f.Popis(), QString());
    f.PridejVyraz(QStringLiteral("a"), QStringLiteral("první"));
    EXPECT_EQ(f.Vyraz(), QStringLiteral("(a)"));
    EXPECT_EQ(f.Popis(), QStringLiteral("první"));
    f.PridejVyraz(QStringLiteral("b"), QStringLiteral("druhá"));
    // Each condition gets its own brackets, so an "or" inside one cannot mix with the joining
    // "and".
    EXPECT_EQ(f.Vyraz(), QStringLiteral("(a)\r\nand\r\n(b)"));
    EXPECT_EQ(f.Popis(), QStringLiteral("první\r\n a zároveň \r\ndruhá"));
    EXPECT_EQ(zmeny.pocet, 0);
}

TEST(TKFilter, SetVyrazAndVymazNotifyOnRealChange)
{
    TKFilter f;
    Zmeny zmeny(f);
    f.SetPopis(QStringLiteral("popis"));
    f.SetVyraz(QStringLiteral("X = 1"));
    f.SetVyraz(QStringLiteral("X = 1"));
    // One notice for three calls: SetPopis is quiet, the first SetVyraz counts and the second
    // brings the same text.
    EXPECT_EQ(zmeny.pocet, 1);
    EXPECT_EQ(f.Popis(), QStringLiteral("popis"));
    // Emptying the condition is a change like another, and it takes the description along.
    f.SetVyraz(QString());
    EXPECT_EQ(zmeny.pocet, 2);
    EXPECT_EQ(f.Popis(), QString());

    f.Vymaz(true); // already empty
    EXPECT_EQ(zmeny.pocet, 2);
    f.SetVyraz(QStringLiteral("Y"));
    f.Vymaz(false);
    // The third notice comes from setting "Y"; Vymaz(false) empties the filter without one.
    EXPECT_EQ(zmeny.pocet, 3);
    EXPECT_TRUE(f.JePrazdny());
    f.SetVyraz(QStringLiteral("Y"));
    f.SetPopis(QStringLiteral("p"));
    f.Vymaz(true);
    // Setting "Y" makes four and Vymaz(true) makes five.
    EXPECT_EQ(zmeny.pocet, 5);
    EXPECT_EQ(f.Popis(), QString());
    // The static form takes a null pointer and counts it as empty, so callers need no check of
    // their own.
    EXPECT_TRUE(TKFilter::JePrazdny(nullptr));
    EXPECT_TRUE(TKFilter::JePrazdny(&f));
}

TEST(TKFilterFullText, WordsWhereAndClearing)
{
    TKFilterFullText f;
    Zmeny zmeny(f);
    f.SetKde(kdeNazevCelaSlova); // no words: changes quietly
    EXPECT_EQ(f.Kde(), kdeNazevCelaSlova);
    EXPECT_EQ(zmeny.pocet, 0);
    EXPECT_TRUE(f.JePrazdny());

    f.SetSlova(QStringLiteral("modrásek"));
    EXPECT_EQ(zmeny.pocet, 1);
    // Words alone make the filter non-empty, even without a condition.
    EXPECT_FALSE(f.JePrazdny());
    f.SetSlova(QStringLiteral("modrásek"));
    f.SetKde(kdeNazevCelaSlova);
    EXPECT_EQ(zmeny.pocet, 1);
    // With words present the "where" setting affects the search, so changing it now notifies.
    f.SetKde(kdeJenText);
    EXPECT_EQ(zmeny.pocet, 2);

    // The description stays while words remain.
    f.SetVyraz(QStringLiteral("X"));
    f.SetPopis(QStringLiteral("popis"));
    f.SetVyraz(QString());
    EXPECT_EQ(f.Popis(), QStringLiteral("popis"));
    // Notices three and four come from setting and emptying the condition.
    EXPECT_EQ(zmeny.pocet, 4);
    // With the condition already gone, losing the words leaves the filter empty, and only now does
    // the description go.
    f.SetSlova(QString());
    EXPECT_EQ(f.Popis(), QString());
    EXPECT_EQ(zmeny.pocet, 5);

    f.SetSlova(QStringLiteral("slovo"));
    f.Vymaz(true);
    // Setting the word makes six and clearing makes seven.
    EXPECT_EQ(zmeny.pocet, 7);
    EXPECT_TRUE(f.JePrazdny());
    EXPECT_EQ(f.Slova(), QString());
    EXPECT_EQ(f.Kde(), kdeJenText);
    f.Vymaz(true);
    EXPECT_EQ(zmeny.pocet, 7);
}

TEST(TKFilterFullText, CopyNotifiesTheTargetOnce)
{
    const struct {
        const char* slova;
        bool zmena;
    } pripady[] = {{"", false}, {"slovo", true}};
    for (const auto& p : pripady) {
        // Same condition and words, another "where".
        TKFilterFullText zdroj, cil;
        for (TKFilterFullText* f : {&zdroj, &cil}) {
            f->SetVyraz(QStringLiteral("X"));
            f->SetSlova(QString::fromUtf8(p.slova));
        }
        zdroj.SetKde(kdeNazevZacatkySlov);
        // Attached after the preparation, so that only notices from Assign are counted.
        Zmeny zmeny(cil);
        cil.Assign(&zdroj);
        EXPECT_EQ(zmeny.pocet, p.zmena ? 1 : 0) << p.slova;
        EXPECT_EQ(cil.Kde(), kdeNazevZacatkySlov);
    }

    TKFilterFullText zdroj;
    zdroj.SetVyraz(QStringLiteral("A"));
    zdroj.SetSlova(QStringLiteral("b c"));
    zdroj.SetKde(kdeNazevCelaSlova);
    zdroj.SetPopis(QStringLiteral("popis"));
    TKFilterFullText cil;
    Zmeny zmenyCile(cil);
    cil.Assign(&zdroj);
    // Condition, words, "where" and description all differ, yet the target notifies once, not once
    // per value.
    EXPECT_EQ(zmenyCile.pocet, 1);
    EXPECT_EQ(cil.Vyraz(), QStringLiteral("A"));
    EXPECT_EQ(cil.Slova(), QStringLiteral("b c"));
    EXPECT_EQ(cil.Kde(), kdeNazevCelaSlova);
    EXPECT_EQ(cil.Popis(), QStringLiteral("popis"));

    // Into a plain filter: condition and description, one notice.
    TKFilter prosty;
    Zmeny zmenyProsteho(prosty);
    prosty.Assign(&zdroj);
    prosty.Assign(&zdroj);
    // The second copy brings an equal condition and adds no notice.
    EXPECT_EQ(zmenyProsteho.pocet, 1);
    EXPECT_EQ(prosty.Vyraz(), QStringLiteral("A"));
    EXPECT_EQ(prosty.Popis(), QStringLiteral("popis"));
}

TEST(TKFilter, CopyGoesThroughTheTargetsSetter)
{
    TKFilter zdroj;
    zdroj.SetVyraz(QStringLiteral("A"));
    zdroj.SetPopis(QStringLiteral("popis"));
    TKFilterFullText cil;
    cil.SetSlova(QStringLiteral("slovo"));
    Zmeny zmeny(cil);
    cil.Assign(&zdroj);
    cil.Assign(&zdroj);
    EXPECT_EQ(zmeny.pocet, 1);
    EXPECT_EQ(cil.Vyraz(), QStringLiteral("A"));
    EXPECT_EQ(cil.Popis(), QStringLiteral("popis"));
    // A plain filter has no words to give, so those of the target survive the copy.
    EXPECT_EQ(cil.Slova(), QStringLiteral("slovo"));

    // An empty condition empties the copied description, as the setter does.
    TKFilter prazdny;
    prazdny.SetPopis(QStringLiteral("bez podmínky"));
    TKFilter cil2;
    cil2.SetVyraz(QStringLiteral("B"));
    cil2.Assign(&prazdny);
    EXPECT_TRUE(cil2.JePrazdny());
    EXPECT_EQ(cil2.Popis(), QString());
}

TEST(TKFilter, CopyIntoAnotherClassIsRefused)
{
    // Derives from TPersistent without any copying of its own, so Assign has to throw rather than
    // leave the target silently unchanged.
    struct TJiny : TPersistent {};
    TKFilter f;
    TJiny jiny;
    EXPECT_THROW(jiny.Assign(&f), EConvertError);
    TKFilterFullText ft;
    EXPECT_THROW(jiny.Assign(&ft), EConvertError);
}

} // namespace

#include "nonvisual/framework/KOdkazyTextu.h"
#include "nonvisual/framework/KSlovaRadku.h"

#include <gtest/gtest.h>

namespace {

TEST(KSlovaRadku, AnObjectNumberIsALongEnoughRunWithADigitAndASeparator)
{
    struct Pripad {
        const char* Radek;
        int Sloupec;
        const char* Cislo;
    };
    const Pripad pripady[] = {
        {"Faktura FV-2012/0045 zaplacena", 14, "FV-2012/0045"}, // the caret inside
        {"Faktura FV-2012/0045 zaplacena", 20, "FV-2012/0045"}, // just after it
        {"Faktura FV-2012/0045", 8, ""},                        // just before it: the blank is left of the caret
        {"viz FV-2012/0045.", 17, "FV-2012/0045"},             // a dot ends the run, the run before it counts
        {"viz FV-2012/0045, ano", 17, "FV-2012/0045"},
        {"číslo 12345 zde", 11, ""},                            // no separator
        {"číslo ABC-DEF zde", 13, ""},                          // no digit
        {"číslo A-1B zde", 10, ""},                             // shorter than 5
        {"A-1/2", 5, "A-1/2"},                                  // exactly 5, the whole line
        {"A-1/", 4, ""},                                        // a line shorter than 5
        {"OB_1-X", 3, "OB_1-X"},
        {"fv-2012/0045", 12, "-2012/0045"},                     // lower case ends the run
        {"FV.2012.0045", 12, ""},                               // dots end runs: 0045 alone
        {"FV-2012/0045", 0, ""},                                // nothing left of the caret
        {"   FV-2012", 99, "FV-2012"},                          // a column beyond the line is its end
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(DejCisloObjektuRadku(QString::fromUtf8(p.Radek), p.Sloupec), QString::fromUtf8(p.Cislo))
            << p.Radek << " @" << p.Sloupec;
}

TEST(KOdkazyTextu, TheLinksOfALine)
{
    struct Pripad {
        const char* Radek;
        QList<TOdkazTextu> Odkazy;
    };
    const Pripad pripady[] = {
        {"bez odkazu", {}},
        {"web http://x.cz/a?b=1, dál", {{4, 17}}},
        {"(https://firma.cz).", {{1, 16}}},
        {"piš na jan@firma.cz.", {{7, 12}}},
        {"objekt lumra:FV-2012/0045 a LUMRA:X.1", {{7, 18}, {28, 9}}},
        {"file:///etc/passwd", {{0, 18}}},
        {"http: nic", {}},          // a scheme with nothing after it
        {"xhttp://a.cz", {}},       // a scheme inside a word
        {"mailto:jan@firma.cz", {{0, 19}}},
        {"čas 10:30", {}},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(NajdiOdkazy(QString::fromUtf8(p.Radek)), p.Odkazy) << p.Radek;
    EXPECT_EQ(DruhyOdkazu().first(), QStringLiteral("e-mail"));
    EXPECT_EQ(DruhyOdkazu().last(), QStringLiteral("lumra"));
    EXPECT_EQ(DruhyOdkazu().size(), 13);
}

// Only valid web addresses go to the browser unasked; nothing else is
// opened without the user's yes.
TEST(KOdkazyTextu, WhatAClickMayDo)
{
    const std::pair<const char*, TNalozeniOdkazu> pripady[] = {
        {"http://firma.cz/a", TNalozeniOdkazu::Prohlizec},
        {"HTTPS://firma.cz", TNalozeniOdkazu::Prohlizec},
        {"http://", TNalozeniOdkazu::PoDotazu},
        {"http://fir ma.cz", TNalozeniOdkazu::PoDotazu},
        {"file:///etc/passwd", TNalozeniOdkazu::PoDotazu},
        {"ftp://firma.cz", TNalozeniOdkazu::PoDotazu},
        {"lumra:FV-1/2", TNalozeniOdkazu::PoDotazu},
        {"javascript:alert(1)", TNalozeniOdkazu::PoDotazu},
        {"mailto:jan@firma.cz", TNalozeniOdkazu::NovyMail},
        {"http://jan@firma.cz", TNalozeniOdkazu::NovyMail},
    };
    for (const auto& [odkaz, nalozeni] : pripady)
        EXPECT_EQ(NalozeniOdkazu(QString::fromUtf8(odkaz)), nalozeni) << odkaz;
    EXPECT_EQ(RozlozOdkaz(QStringLiteral("lumra:FV.1")).Schema, QStringLiteral("LUMRA"));
    EXPECT_EQ(RozlozOdkaz(QStringLiteral("mailto:a@b.cz")).Zbytek, QStringLiteral("a@b.cz"));
    EXPECT_EQ(RozlozOdkaz(QStringLiteral("a@b.cz")).Zbytek, QStringLiteral("a@b.cz"));
    EXPECT_TRUE(RozlozOdkaz(QStringLiteral("a@b.cz")).Schema.isEmpty());
}

} // namespace

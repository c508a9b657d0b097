// The spelling engine over Debian's Czech dictionary: the words a text
// gives to check, the dictionary of a language, right and wrong words with
// their suggestions, and a dictionary that is not installed.
#include "visual/controls/KPravopis.h"

#include <gtest/gtest.h>

namespace {

// Cuts the words out of the text by the positions and lengths returned, so a wrong offset shows as
// a wrong word.
QString Slova(const QString& text, int od = 0)
{
    QStringList slova;
    for (const TKSlovoTextu& s : SlovaKKontrole(text, od))
        slova << text.mid(s.Pozice, s.Delka);
    return slova.join(u'|');
}

TEST(KPravopisTest, TheWordsOfATextSkipNumbersAndAddresses)
{
    // A hyphen inside a word belongs to it, one at its edge does not. A token with a digit is
    // dropped whole, so X3 and 3D leave no letter behind, and mail and web addresses leave no
    // parts either.
    const std::pair<const char*, const char*> pripady[] = {
        {"Žluťoučký kůň úpěl ďábelské ódy.", "Žluťoučký|kůň|úpěl|ďábelské|ódy"},
        {"bezmezer", "bezmezer"},
        {"konec\nřádku\r\ndalší", "konec|řádku|další"},
        {"česko-slovenský slovník, -pomlčka- a 'uvozovky'", "česko-slovenský|slovník|pomlčka|a|uvozovky"},
        {"2 kusy po 150,50 Kč, model X3 a 3D", "kusy|po|Kč|model|a"},
        {"Pište na jan.novak@firma.cz, www.firma.cz nebo https://firma.cz/cenik?a=b.", "Pište|na|nebo"},
        {"(závorka) \"citát\" – pomlčka…", "závorka|citát|pomlčka"},
        {"", ""},
    };
    for (const auto& [text, slova] : pripady)
        EXPECT_EQ(Slova(QString::fromUtf8(text)), QString::fromUtf8(slova)) << text;
    // Position 5 is the space after "jedna", so the check begins with "dva".
    EXPECT_EQ(Slova(QStringLiteral("jedna dva tři"), 5), QStringLiteral("dva|tři"));
    const auto pozice = SlovaKKontrole(QStringLiteral("a  čtvrté"));
    // The size is asserted before the second item is read. The two spaces put "čtvrté" at 3, and
    // its length is 6 characters, not bytes.
    ASSERT_EQ(pozice.size(), 2u);
    EXPECT_EQ(pozice[1].Pozice, 3);
    EXPECT_EQ(pozice[1].Delka, 6);
}

TEST(KPravopisTest, CzechWordsAreCheckedWithSuggestionsAndAMissingDictionaryIsTold)
{
    EXPECT_EQ(SlovnikJazyka(0x0405), QStringLiteral("cs_CZ"));
    EXPECT_EQ(SlovnikJazyka(0x041B), QStringLiteral("sk_SK"));
    // An unknown language number gives an empty name, not an error.
    EXPECT_EQ(SlovnikJazyka(0x7FFF), QString());

    const TKPravopis pravopis(QStringLiteral("cs_CZ"));
    for (const char* spravne : {"Žluťoučký", "kůň", "úpěl", "ďábelské", "česko-slovenský", "Praha", "spolupráci"})
        EXPECT_TRUE(pravopis.JeSpravne(QString::fromUtf8(spravne))) << spravne;
    const std::pair<const char*, const char*> chybne[] = {
        {"nabýdku", "nabídku"}, {"pozdravm", "pozdravem"}, {"cenik", "ceník"}, {"zaa", "za"}};
    for (const auto& [slovo, navrh] : chybne) {
        EXPECT_FALSE(pravopis.JeSpravne(QString::fromUtf8(slovo))) << slovo;
        // The right word must be among the suggestions; its place in the list is left open.
        EXPECT_TRUE(pravopis.Navrhy(QString::fromUtf8(slovo)).contains(QString::fromUtf8(navrh))) << slovo;
    }

    // Caught by hand because the text matters: it must start with the Czech sentence and also name
    // the dictionary that was asked for.
    try {
        TKPravopis chybi(QStringLiteral("xx_XX"));
        ADD_FAILURE() << "no such dictionary";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(
            QStringLiteral("Nemáte nainstalovanou požadovanou jazykovou mutaci slovníku pro kontrolu pravopisu!")));
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("xx_XX")));
    }
}

} // namespace

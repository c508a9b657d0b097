/*
 * Runs the print options with two hooks set on the current presentation and remembers what the
 * user confirmed. The preset hook puts in the wanted orientation, the confirmed hook checks an
 * envelope's orientation and then fills the shared record that VybranyTisk shows read-only. The
 * envelope table serves both the address position and the test whether a paper counts as an
 * envelope. Paper numbers start at 1 and index the name table, which also supplies the name in the
 * question put to the user.
 */
#include "report/EnvelopePrint.h"

#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "report/Presentation.h"

#include <array>

namespace {

// One record for the whole program, created at first use. Code here writes through this reference;
// others see it as const, and each PrintOptWithHook changes what an earlier reference shows.
TVybranyTisk& Vybrany()
{
    static TVybranyTisk vybrany;
    return vybrany;
}

// The paper names as the system's printer settings describe them.
constexpr std::array<const char16_t*, 118> NazvyPapiru = {
    u"Letter 8 12 x 11 in", u"Letter Small 8 12 x 11 in", u"Tabloid 11 x 17 in", u"Ledger 17 x 11 in",
    u"Legal 8 12 x 14 in", u"Statement 5 12 x 8 12 in", u"Executive 7 14 x 10 12 in", u"A3 297 x 420 mm",
    u"A4 210 x 297 mm", u"A4 Small 210 x 297 mm", u"A5 148 x 210 mm", u"B4 (JIS) 250 x 354",
    u"B5 (JIS) 182 x 257 mm", u"Folio 8 12 x 13 in", u"Quarto 215 x 275 mm", u"10x14 in", u"11x17 in",
    u"Note 8 12 x 11 in", u"Envelope #9 3 78 x 8 78", u"Envelope #10 4 18 x 9 12", u"Envelope #11 4 12 x 10 38",
    u"Envelope #12 4 34 x 11", u"Envelope #14 5 x 11 12", u"C size sheet", u"D size sheet", u"E size sheet",
    u"Envelope DL 110 x 220mm", u"Envelope C5 162 x 229 mm", u"Envelope C3  324 x 458 mm",
    u"Envelope C4  229 x 324 mm", u"Envelope C6  114 x 162 mm", u"Envelope C65 114 x 229 mm",
    u"Envelope B4  250 x 353 mm", u"Envelope B5  176 x 250 mm", u"Envelope B6  176 x 125 mm",
    u"Envelope 110 x 230 mm", u"Envelope Monarch 3.875 x 7.5 in", u"6 34 Envelope 3 58 x 6 12 in",
    u"US Std Fanfold 14 78 x 11 in", u"German Std Fanfold 8 12 x 12 in", u"German Legal Fanfold 8 12 x 13 in",
    u"B4 (ISO) 250 x 353 mm", u"Japanese Postcard 100 x 148 mm", u"9 x 11 in", u"10 x 11 in", u"15 x 11 in",
    u"Envelope Invite 220 x 220 mm", u"RESERVED--DO NOT USE", u"RESERVED--DO NOT USE",
    u"Letter Extra 9 12 x 12 in", u"Legal Extra 9 12 x 15 in", u"Tabloid Extra 11.69 x 18 in",
    u"A4 Extra 9.27 x 12.69 in", u"Letter Transverse 8 12 x 11 in", u"A4 Transverse 210 x 297 mm",
    u"Letter Extra Transverse 9 12 x 12 in", u"SuperA/SuperA/A4 227 x 356 mm", u"SuperB/SuperB/A3 305 x 487 mm",
    u"Letter Plus 8.5 x 12.69 in", u"A4 Plus 210 x 330 mm", u"A5 Transverse 148 x 210 mm",
    u"B5 (JIS) Transverse 182 x 257 mm", u"A3 Extra 322 x 445 mm", u"A5 Extra 174 x 235 mm",
    u"B5 (ISO) Extra 201 x 276 mm", u"A2 420 x 594 mm", u"A3 Transverse 297 x 420 mm",
    u"A3 Extra Transverse 322 x 445 mm", u"Japanese Double Postcard 200 x 148 mm", u"A6 105 x 148 mm",
    u"Japanese Envelope Kaku #2", u"Japanese Envelope Kaku #3", u"Japanese Envelope Chou #3",
    u"Japanese Envelope Chou #4", u"Letter Rotated 11 x 8 12 11 in", u"A3 Rotated 420 x 297 mm",
    u"A4 Rotated 297 x 210 mm", u"A5 Rotated 210 x 148 mm", u"B4 (JIS) Rotated 364 x 257 mm",
    u"B5 (JIS) Rotated 257 x 182 mm", u"Japanese Postcard Rotated 148 x 100 mm",
    u"Double Japanese Postcard Rotated 148 x 200 mm", u"A6 Rotated 148 x 105 mm",
    u"Japanese Envelope Kaku #2 Rotated", u"Japanese Envelope Kaku #3 Rotated",
    u"Japanese Envelope Chou #3 Rotated", u"Japanese Envelope Chou #4 Rotated", u"B6 (JIS) 128 x 182 mm",
    u"B6 (JIS) Rotated 182 x 128 mm", u"12 x 11 in", u"Japanese Envelope You #4",
    u"Japanese Envelope You #4 Rotated", u"PRC 16K 146 x 215 mm", u"PRC 32K 97 x 151 mm",
    u"PRC 32K(Big) 97 x 151 mm", u"PRC Envelope #1 102 x 165 mm", u"PRC Envelope #2 102 x 176 mm",
    u"PRC Envelope #3 125 x 176 mm", u"PRC Envelope #4 110 x 208 mm", u"PRC Envelope #5 110 x 220 mm",
    u"PRC Envelope #6 120 x 230 mm", u"PRC Envelope #7 160 x 230 mm", u"PRC Envelope #8 120 x 309 mm",
    u"PRC Envelope #9 229 x 324 mm", u"PRC Envelope #10 324 x 458 mm", u"PRC 16K Rotated", u"PRC 32K Rotated",
    u"PRC 32K(Big) Rotated", u"PRC Envelope #1 Rotated 165 x 102 mm", u"PRC Envelope #2 Rotated 176 x 102 mm",
    u"PRC Envelope #3 Rotated 176 x 125 mm", u"PRC Envelope #4 Rotated 208 x 110 mm",
    u"PRC Envelope #5 Rotated 220 x 110 mm", u"PRC Envelope #6 Rotated 230 x 120 mm",
    u"PRC Envelope #7 Rotated 230 x 160 mm", u"PRC Envelope #8 Rotated 309 x 120 mm",
    u"PRC Envelope #9 Rotated 324 x 229 mm", u"PRC Envelope #10 Rotated 458 x 324 mm"};

// Papir is the paper's number; Zleva and Shora are the address's distances from the left and the
// top edge, in millimetres.
struct TPoziceObalky {
    int Papir;
    int Zleva;
    int Shora;
};
// Paper 27 puts the address 115 mm from the left and 63 mm from the top. An entry added here also
// makes JeObalka true for that paper, and so turns on the orientation question for it.
constexpr std::array<TPoziceObalky, 4> PoziceObalek = {{{27, 115, 63}, {28, 124, 115}, {31, 44, 115}, {37, 85, 51}}};

// An envelope here is a paper with an address position; the outputs of the lookup are thrown away.
// Paper 30 is named an envelope in the name table but has no position, so it is not counted.
bool JeObalka(int papir)
{
    int zleva = 0;
    int shora = 0;
    return DejPoziciAdresyObalky(papir, zleva, shora);
}

// An envelope goes through the printer lying: portrait is offered to be
// mended before the print starts.
void ZkontrolujOrientaci(TPrintSettings& settings)
{
    // Just an envelope in portrait (1) goes on to the question; other papers and orientations pass
    // unchanged.
    if (!JeObalka(settings.Paper) || settings.Orientation != 1)
        return;
    const QString otazka = QStringLiteral("Orientace zvolené obálky \"%1\" je chybná.\r\nOpravit automaticky?")
                               .arg(DejNazevFormatuPapiru(settings.Paper));
    // A No keeps portrait and the print goes ahead with it; the answer cannot cancel the options.
    // A Yes changes the caller's settings through the reference.
    if (TAppContext::Current().UserInteraction().MessageDlg(otazka, TMsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes)
        settings.Orientation = 2;
}

// Takes the hooks off the presentation however the options end.
class THookyVoleb {
public:
    explicit THookyVoleb(TPresentation& presentation) : FPresentation(presentation) {}
    ~THookyVoleb()
    {
        // The presentation is shared and outlives this call. Hooks left on it would preset and
        // record for a later print that did not come through PrintOptWithHook.
        FPresentation.OnOptionsPreset = nullptr;
        FPresentation.OnOptionsConfirmed = nullptr;
    }
    // A copy's destructor would take the hooks off while the original is still needed.
    THookyVoleb(const THookyVoleb&) = delete;
    THookyVoleb& operator=(const THookyVoleb&) = delete;

private:
    TPresentation& FPresentation;
};

} // namespace

const TVybranyTisk& VybranyTisk()
{
    return Vybrany();
}

bool PrintOptWithHook(QObject* window, int chtenaOrientace)
{
    // Cleared before the options open, so that cancelling leaves an empty printer name and callers
    // can tell. Paper and orientation keep the values of the previous choice, so they mean
    // something just when the printer is set.
    Vybrany().VybranaTiskarna.clear();
    TPresentation& presentation = TPresentation::Current();
    // Created before the hooks are set, so they come off on return and also when Print_opt throws.
    const THookyVoleb hooky(presentation);
    presentation.OnOptionsPreset = [chtenaOrientace](TPrintSettings& settings) {
        // Any value other than 1 or 2, 0 among them, leaves the orientation as the settings have
        // it.
        if (chtenaOrientace == 1 || chtenaOrientace == 2)
            settings.Orientation = chtenaOrientace;
    };
    // The choice is recorded as it will print, the mended orientation too.
    presentation.OnOptionsConfirmed = [](TPrintSettings& settings) {
        // Has to come before the copying below: an envelope sent in as 1 and mended is then
        // recorded as 2.
        ZkontrolujOrientaci(settings);
        TVybranyTisk& vybrany = Vybrany();
        // At most the first 256 characters are kept, so a longer printer name would not compare
        // equal to the full one.
        vybrany.VybranaTiskarna = settings.PrinterName.left(256);
        vybrany.VybranyFormatPapiru = settings.Paper;
        vybrany.VybranaOrientace = settings.Orientation;
    };
    // The hooks have to run inside this call, since the guard removes them as soon as it returns.
    return Print_opt(window);
}

// The outputs are written on a match alone, so a caller may fill them with its own defaults
// beforehand. Paper 31 gives 44 and 115; paper 9 is not in the table and gives false.
bool DejPoziciAdresyObalky(int formatPapiru, int& zleva, int& shora)
{
    for (const TPoziceObalky& p : PoziceObalek)
        if (p.Papir == formatPapiru) {
            zleva = p.Zleva;
            shora = p.Shora;
            return true;
        }
    return false;
}

QString DejNazevFormatuPapiru(int formatPapiru)
{
    // The range check guards the index below. Paper 9 reads entry 8, "A4 210 x 297 mm"; 0,
    // negative numbers and 119 get the fallback text. An entry inserted into the table would shift
    // the name of each later paper.
    if (formatPapiru < 1 || formatPapiru > int(NazvyPapiru.size()))
        return QStringLiteral("?? neznámý formát papíru ??");
    return QString::fromUtf16(NazvyPapiru[size_t(formatPapiru - 1)]);
}

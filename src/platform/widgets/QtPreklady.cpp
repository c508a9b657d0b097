/*
 * Installs two translators in the application: Qt's Czech file, if it loads, and a small one that
 * answers for the standard buttons from MsgDlgButtonCaption. The result tells only whether the
 * file was found; the button captions are installed either way.
 */
#include "platform/widgets/QtPreklady.h"

#include "platform/UserInteraction.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// The standard buttons in the words of the system's message dialogs; it
// stands before Qt's translation, so it is asked first.
class TTlacitkaSystemu : public QTranslator {
public:
    using QTranslator::QTranslator;

    // No file is loaded here, so the base class would report itself empty, and Qt sends no
    // LanguageChange event for an empty translator.
    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        // A null string means "not translated", and Qt goes on to the next translator.
        if (qstrcmp(context, "QPlatformTheme") != 0)
            return {};
        static const struct {
            const char* Anglicky;
            TMsgDlgBtn Tlacitko;
        } tlacitka[] = {{"OK", mbOK},         {"Cancel", mbCancel}, {"&Yes", mbYes},
                        {"&No", mbNo},        {"Abort", mbAbort},   {"Retry", mbRetry},
                        {"Ignore", mbIgnore}, {"Help", mbHelp},     {"Yes to &All", mbYesToAll},
                        {"N&o to All", mbNoToAll}};
        // Only a leading "&" is carried over: "&Yes" keeps a mnemonic, "N&o to All" gets the plain
        // caption.
        for (const auto& t : tlacitka)
            if (qstrcmp(sourceText, t.Anglicky) == 0)
                return sourceText[0] == '&' ? QLatin1Char('&') + MsgDlgButtonCaption(t.Tlacitko)
                                            : MsgDlgButtonCaption(t.Tlacitko);
        return {};
    }
};

} // namespace

bool NactiPrekladyQt(QObject* vlastnik)
{
    auto* qt = new QTranslator(vlastnik);
    const bool nalezen = qt->load(QStringLiteral("qtbase_cs"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (nalezen)
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    // Must come after the file's translator, because Qt asks the last one installed first.
    QCoreApplication::installTranslator(new TTlacitkaSystemu(vlastnik));
    return nalezen;
}

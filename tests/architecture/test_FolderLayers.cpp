// The folders of a layered library include only their own folder and the
// folders below it; a folder not placed in the order fails too, so a new
// one gets its place when it is made.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

struct TVrstvy {
    // The library's folder under src/, also the first part of its include paths.
    QString Knihovna;
    // Bottom first.
    QStringList Poradi;
};

const TVrstvy Nonvisual{QStringLiteral("nonvisual"),
                        {QStringLiteral("framework"), QStringLiteral("model"), QStringLiteral("mail"), QStringLiteral("datasets"),
                         QStringLiteral("calendar"), QStringLiteral("filters"), QStringLiteral("queries")}};
const TVrstvy Visual{QStringLiteral("visual"),
                     {QStringLiteral("style"), QStringLiteral("trees"), QStringLiteral("forms"),
                      QStringLiteral("actions"), QStringLiteral("bars"), QStringLiteral("controls"),
                      QStringLiteral("calendar"), QStringLiteral("dialogs"), QStringLiteral("grid"), QStringLiteral("filters"),
                      QStringLiteral("report")}};
// The main client's rooms: the shell's and the viewers' (each library's
// own files, its registration, stand above its rooms), then the
// libraries of src/app/ themselves, the agendas in their order.
const TVrstvy Shell{QStringLiteral("app/shell"),
                    {QStringLiteral("help"), QStringLiteral("start"), QStringLiteral("errors"), QStringLiteral("upgrade"),
                     QStringLiteral("monitoring"), QStringLiteral("catalogue"), QStringLiteral("frame"),
                     QStringLiteral("modules"), QStringLiteral("tools")}};
const TVrstvy Viewers{QStringLiteral("app/viewers"),
                      {QStringLiteral("summary"), QStringLiteral("boxes"), QStringLiteral("properties"),
                       QStringLiteral("dialogs"), QStringLiteral("base"), QStringLiteral("lists"), QStringLiteral("links"),
                       QStringLiteral("generic")}};
// An agenda's rooms: its library's own files stand above them.
const TVrstvy Doklady{QStringLiteral("app/documents"), {QStringLiteral("model"), QStringLiteral("summary")}};
const TVrstvy Kalendar{QStringLiteral("app/calendar"), {QStringLiteral("model")}};
const TVrstvy Aplikace{QStringLiteral("app"),
                       {QStringLiteral("shell"), QStringLiteral("viewers"), QStringLiteral("accounting"),
                        QStringLiteral("contacts"), QStringLiteral("mail"), QStringLiteral("calendar"),
                        QStringLiteral("products"), QStringLiteral("documents"), QStringLiteral("stock"),
                        QStringLiteral("orders"), QStringLiteral("assets"), QStringLiteral("cashdesks"),
                        QStringLiteral("payroll"), QStringLiteral("groupware"), QStringLiteral("sysmodel"),
                        QStringLiteral("lumravia")}};

// The mail programs: the engines without widgets, the programs over them.
const TVrstvy Posta{QStringLiteral("mail"),
    {QStringLiteral("core"), QStringLiteral("receive"), QStringLiteral("send"), QStringLiteral("systemd")}};

// Every include that runs upward or into an unplaced folder, and every
// folder without a place, as "file: what".
QStringList Poruseni(const QString& src, const TVrstvy& vrstvy)
{
    QStringList chyby;
    const QDir knihovna(src + QLatin1Char('/') + vrstvy.Knihovna);
    const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*"%1/([^/"]+)/)")
                                         .arg(QRegularExpression::escape(vrstvy.Knihovna)));
    for (const QString& slozka : knihovna.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const qsizetype uroven = vrstvy.Poradi.indexOf(slozka);
        if (uroven < 0) {
            chyby << slozka + QStringLiteral(": folder without a place in the order");
            continue;
        }
        QDirIterator soubory(knihovna.filePath(slozka), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                             QDirIterator::Subdirectories);
        while (soubory.hasNext()) {
            const QString cesta = soubory.next();
            QFile soubor(cesta);
            if (!soubor.open(QIODevice::ReadOnly | QIODevice::Text)) {
                chyby << cesta + QStringLiteral(": cannot be read");
                continue;
            }
            QTextStream text(&soubor);
            while (!text.atEnd()) {
                const QString radek = text.readLine();
                const QRegularExpressionMatch shoda = include.match(radek);
                if (!shoda.hasMatch())
                    continue;
                const qsizetype cil = vrstvy.Poradi.indexOf(shoda.captured(1));
                if (cil < 0 || cil > uroven)
                    chyby << knihovna.relativeFilePath(cesta) + QStringLiteral(": ") + radek.trimmed();
            }
        }
    }
    return chyby;
}

TEST(FolderLayers, EveryFolderIncludesOnlyItselfAndTheFoldersBelow)
{
    for (const TVrstvy& vrstvy : {Nonvisual, Visual, Shell, Viewers, Doklady, Kalendar, Aplikace, Posta}) {
        SCOPED_TRACE(vrstvy.Knihovna.toStdString());
        ASSERT_TRUE(QDir(QStringLiteral(LUMRA_SOURCE_DIR "/") + vrstvy.Knihovna).exists());
        EXPECT_EQ(Poruseni(QStringLiteral(LUMRA_SOURCE_DIR), vrstvy).join(QLatin1Char('\n')).toStdString(), "");
    }
}

// Every include of an agenda's part without widgets (src/app/<agenda>/model/)
// that reaches widget code: the visual layer, the widget parts of the
// platform, the shell, the viewers or an agenda's widget files.
QStringList WidgetyVModelech(const QString& src, const QString& slozka = QStringLiteral("/app"),
    const QString& znak = QStringLiteral("/model/"))
{
    QStringList chyby;
    const QRegularExpression include(QStringLiteral(R"re(^\s*#\s*include\s*"([^"]+)")re"));
    const QRegularExpression dovoleno(
        QStringLiteral(R"re(^(app/[^/]+/model/|mail/core/|nonvisual/|dbkit/|kernel/|report/|dataslice/|platform/(?!widgets/)))re"));
    QDirIterator soubory(src + slozka, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                         QDirIterator::Subdirectories);
    while (soubory.hasNext()) {
        const QString cesta = soubory.next();
        if (!cesta.contains(znak))
            continue;
        QFile soubor(cesta);
        if (!soubor.open(QIODevice::ReadOnly | QIODevice::Text)) {
            chyby << cesta + QStringLiteral(": cannot be read");
            continue;
        }
        QTextStream text(&soubor);
        while (!text.atEnd()) {
            const QString radek = text.readLine();
            const QRegularExpressionMatch shoda = include.match(radek);
            if (shoda.hasMatch() && !dovoleno.match(shoda.captured(1)).hasMatch())
                chyby << QDir(src).relativeFilePath(cesta) + QStringLiteral(": ") + radek.trimmed();
        }
    }
    return chyby;
}

TEST(FolderLayers, AnAgendasModelIncludesNoWidgetCode)
{
    EXPECT_EQ(WidgetyVModelech(QStringLiteral(LUMRA_SOURCE_DIR)).join(QLatin1Char('\n')).toStdString(), "");
}

// The check finds the visual layer, the platform's widget parts and an
// agenda's widget files, and lets the layers below the windows pass.
// The mail engines run in services without a display.
TEST(FolderLayers, TheMailEnginesIncludeNoWidgetCode)
{
    EXPECT_EQ(WidgetyVModelech(QStringLiteral(LUMRA_SOURCE_DIR), QStringLiteral("/mail"), QStringLiteral("/core/"))
                  .join(QLatin1Char('\n'))
                  .toStdString(),
        "");
}

TEST(FolderLayers, WidgetIncludesOfAModelAreFound)
{
    QTemporaryDir src;
    ASSERT_TRUE(src.isValid());
    QDir(src.path()).mkpath(QStringLiteral("app/agenda/model"));
    QFile soubor(src.filePath(QStringLiteral("app/agenda/model/A.cpp")));
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly | QIODevice::Text));
    soubor.write("#include \"app/agenda/model/A.h\"\n#include \"nonvisual/model/B.h\"\n#include \"platform/C.h\"\n"
                 "#include \"platform/widgets/D.h\"\n#include \"visual/forms/E.h\"\n#include \"app/agenda/F.h\"\n");
    soubor.close();
    EXPECT_EQ(WidgetyVModelech(src.path()),
              (QStringList{QStringLiteral("app/agenda/model/A.cpp: #include \"platform/widgets/D.h\""),
                           QStringLiteral("app/agenda/model/A.cpp: #include \"visual/forms/E.h\""),
                           QStringLiteral("app/agenda/model/A.cpp: #include \"app/agenda/F.h\"")}));
}

// The check itself finds an upward include, one into an unplaced folder
// and an unplaced folder, and lets downward and same-folder ones pass.
TEST(FolderLayers, UpwardIncludesAndUnplacedFoldersAreFound)
{
    QTemporaryDir src;
    ASSERT_TRUE(src.isValid());
    const auto zapis = [&](const QString& cesta, const QString& obsah) {
        QDir(src.path()).mkpath(QFileInfo(src.filePath(cesta)).path());
        QFile soubor(src.filePath(cesta));
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly | QIODevice::Text));
        soubor.write(obsah.toUtf8());
    };
    zapis(QStringLiteral("lib/dolni/A.h"), QStringLiteral("#pragma once\n#include \"lib/dolni/B.h\"\n"));
    zapis(QStringLiteral("lib/dolni/A.cpp"), QStringLiteral("#include \"lib/horni/C.h\"\n#include <lib/horni/C.h>\n"));
    zapis(QStringLiteral("lib/horni/C.h"), QStringLiteral("  #  include \"lib/dolni/A.h\"\n#include \"jina/horni/X.h\"\n"));
    zapis(QStringLiteral("lib/horni/sub/D.cpp"), QStringLiteral("#include \"lib/cizi/E.h\"\n"));
    zapis(QStringLiteral("lib/cizi/E.h"), QStringLiteral("#pragma once\n"));
    const TVrstvy vrstvy{QStringLiteral("lib"), {QStringLiteral("dolni"), QStringLiteral("horni")}};
    EXPECT_EQ(Poruseni(src.path(), vrstvy),
              (QStringList{QStringLiteral("cizi: folder without a place in the order"),
                           QStringLiteral("dolni/A.cpp: #include \"lib/horni/C.h\""),
                           QStringLiteral("horni/sub/D.cpp: #include \"lib/cizi/E.h\"")}));
}

} // namespace

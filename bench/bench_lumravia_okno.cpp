// The bare twin of the main client's start, as a program of its own: a Qt
// main window (a caption, a label and a status bar) with one libpq login
// (the server and the login from libpq's own environment, PGHOST...),
// started by bench_lumravia. It writes a line to its output at the window's
// first paint, then closes its login and ends.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <cstdio>
#include <libpq-fe.h>

namespace {

class TOkno : public QMainWindow {
protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !FNakresleno) {
            FNakresleno = true;
            std::fputs("painted\n", stdout);
            std::fflush(stdout);
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return QMainWindow::event(e);
    }

private:
    bool FNakresleno = false;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PGconn* spojeni = PQconnectdb("");
    if (PQstatus(spojeni) != CONNECTION_OK) {
        std::fprintf(stderr, "login failed: %s", PQerrorMessage(spojeni));
        return 1;
    }
    TOkno okno;
    okno.setWindowTitle(QStringLiteral("Lumravia"));
    okno.setCentralWidget(new QLabel(QString::fromUtf8(PQuser(spojeni))));
    okno.statusBar()->showMessage(QString::fromUtf8(PQdb(spojeni)));
    okno.resize(1000, 700);
    okno.show();
    const int vysledek = app.exec();
    PQfinish(spojeni);
    return vysledek;
}

// SPDX-License-Identifier: MIT
// How the program ends: closing the window, and a run-time error. Each case runs the
// real window in a child process, since both paths end that process.
#include "app/program.h"
#include "view/qt/fendrelwindow.h"
#include "view/errordialog.h"
#include "runtime/errorreport.h"
#include "runtime/integer.h"
#include "tests/childprocess.h"
#include "tests/fakes.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

// A running program: QApplication and the assembled window, shown.
struct Running {
    // Sets showErrorDialog as the error presenter before the window shows, so a run-time error
    // raised in any later event goes to the message window; the scripted random hands out 0.5 to
    // the first draw.
    Running() : random(log, {0.5f})
    {
        setErrorPresenter(showErrorDialog);
        form.window().show();
    }
    // Members are built in declaration order, which matters here: argc and argv must exist before
    // application, since QApplication keeps a reference to argc and the argv pointers for its
    // whole life, and the QApplication must exist before form builds any widget.
    int argc = 1;
    char name[8] = "fendrel";
    char* argv[2] = {name, nullptr};
    QApplication application{argc, argv};
    CallLog log;
    ScriptedRandom random;
    // Declared last so it is built after the QApplication, the log and the random it uses.
    Program<FendrelWindow> form{random, decimalComma};
};

} // namespace

class ExitPathsTest : public QObject {
    Q_OBJECT
private slots:
    // Two rows: closing while the prompt is shown, and closing after a click has started a run.
    void closingTheWindowEndsWithStatusZero_data()
    {
        QTest::addColumn<bool>("duringRun");
        QTest::newRow("idle") << false;
        QTest::newRow("during a run") << true;
    }
    void closingTheWindowEndsWithStatusZero()
    {
        QFETCH(bool, duringRun);
        // Each row runs in a child process, because the lambda ends that process with _exit; the
        // parent only sees the exit status and standard error.
        const ChildOutcome outcome = runInChild([duringRun] {
            Running program;
            if (duringRun)
                program.form.fendrel().Form_Click();
            // A zero-delay timer runs only once exec's event loop has started; closing the last
            // window then makes exec return.
            QTimer::singleShot(0, &program.form.window(), &QWidget::close);
            const int status = QApplication::exec();
            // Printed after exec returns, so the parent can tell that closing kept the run state
            // as it was. _exit hands exec's status on as the child's exit status.
            std::fprintf(stderr, "running=%d", program.form.fendrel().Running);
            _exit(status);
        });
        QCOMPARE(outcome.exitStatus, 0);
        QVERIFY(outcome.errorOutput.ends_with(duringRun ? "running=1" : "running=0"));
    }

    void overflowShowsMessageWindowAndEndsWithFailure()
    {
        const ChildOutcome outcome = runInChild([] {
            Running program;
            // Answer the message window as a user would, after noting what it said.
            QTimer answer;
            // The message window runs its own modal loop, so the timer keeps firing inside it;
            // every 5 ms it looks for a modal QMessageBox, writes its title and text to standard
            // error, and accepts it.
            QObject::connect(&answer, &QTimer::timeout, [] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    std::fprintf(stderr, "[window: %s | %s]", qPrintable(box->windowTitle()), qPrintable(box->text()));
                    box->accept();
                }
            });
            answer.start(5);
            // Integer::max + 1 leaves the range and raises the overflow error from inside the
            // event loop.
            QTimer::singleShot(0, [] { Integer(Integer::max) + Integer(1); });
            QApplication::exec();
            // Written only if exec returned; the test requires it to be absent, so the error path
            // must end the process after the message window is answered.
            std::fprintf(stderr, "survived");
        });
        QVERIFY(outcome.exitStatus > 0);
        QVERIFY2(outcome.errorOutput.find("[window: Fendrel | Laufzeitfehler 6: Überlauf.") != std::string::npos,
                 outcome.errorOutput.c_str());
        QVERIFY(outcome.errorOutput.find("survived") == std::string::npos);
    }
};

QTEST_APPLESS_MAIN(ExitPathsTest)
#include "test_exitpaths.moc"

/*
 * Tests CSessionLock, which locks the wallet on events from logind. The events are PrepareForSleep
 * before a sleep, the session's Lock signal, and a LockedHint change to true. Logind is played by
 * FakeLogind on a private bus whose address is put into DBUS_SYSTEM_BUS_ADDRESS. follow() must run
 * first in each test: it waits until the lock reports `following` and checks that one sleep
 * inhibitor is held. The `asleep` duration is handed to CSessionLock through a callback, so tests
 * can raise it to show time spent asleep.
 */
#include "session/SessionLock.h"

#include "cards/edit/KeptOverLock.h"
#include "frame/CommandIds.h"
#include "support/EnvScope.h"
#include "support/PrivateBus.h"
#include "ui/frame/FrameFixture.h"
#include "ui/session/FakeLogind.h"

#include <QDialog>
#include <QSignalSpy>
#include <QTest>

namespace {

using namespace std::chrono_literals;

class SessionLockTest : public FrameTest {
protected:
    void SetUp() override { KELDRA_SKIP_IF_MISSING(missingProgram({"dbus-daemon"})); }
    // The main window on a wallet with the password "pw", unlocked, and the lock following the stand-in's session.
    void follow()
    {
        openFrame();
        ui.passwordAnswers.push_back({true, "pw", "pw", ""});
        ASSERT_TRUE(doc->setPassword());
        // The callback reads `asleep` each time it is called, so later changes to the member are
        // seen.
        sessionLock = std::make_unique<CSessionLock>(services, *frame, [this] { return asleep; });
        QSignalSpy following(sessionLock.get(), &CSessionLock::following);
        // QSignalSpy::wait gives up after its default five seconds.
        ASSERT_TRUE(following.wait());
        ASSERT_EQ(logind.inhibitorsHeld(), 1);
    }
    void unlock()
    {
        ui.passwordAnswers.push_back({true, "pw", "", ""});
        ASSERT_EQ(doc->obtainDocumentKey(), CWalletDoc::kKeyHeld);
    }
    // Polls while processing events, up to QTest::qWaitFor's default five seconds, so queued bus
    // signals get delivered.
    bool locked() { return QTest::qWaitFor([this] { return !doc->isUnlocked(); }); }

    PrivateBus systemBus;
    EnvScope systemBusAddress{"DBUS_SYSTEM_BUS_ADDRESS", systemBus.address()};
    // Members start in declaration order. The private bus exists and the environment names it
    // before FakeLogind connects, and before any CSessionLock is made in follow().
    FakeLogind logind{systemBus.address()};
    std::chrono::milliseconds asleep{0};
    std::unique_ptr<CSessionLock> sessionLock;
};

} // namespace

TEST_F(SessionLockTest, TheWalletLocksBeforeTheSystemSleeps)
{
    follow();
    // "auto" is the session argument the lock passes to GetSession.
    EXPECT_EQ(logind.sessionsAsked, QStringList{"auto"}) << "the caller's session, or the user's graphical one";
    EXPECT_EQ(logind.inhibitions, QStringList{"sleep|Keldra|The wallet locks before the system sleeps.|delay"});

    logind.prepareForSleep(true);
    EXPECT_TRUE(locked());
    // Once locked, the lock lets go of its delay inhibitor.
    EXPECT_TRUE(QTest::qWaitFor([this] { return logind.inhibitorsHeld() == 0; })) << "the system may sleep once the wallet is locked";
    EXPECT_EQ(frame->selectedCategory(), &doc->getRoot()) << "as the Lock command leaves the views";

    logind.prepareForSleep(false);
    // After waking a new inhibitor is taken: the old pipe shows a hangup and the new one is held,
    // so the count is 1.
    EXPECT_TRUE(QTest::qWaitFor([this] { return logind.inhibitorsHeld() == 1; })) << "ready for the next sleep";
    EXPECT_TRUE(ui.quitRequests.empty());
}

TEST_F(SessionLockTest, TheSessionsLockAndItsLockedHintLockTheWallet)
{
    follow();
    logind.lockSession();
    EXPECT_TRUE(locked());
    unlock();
    // The hint is set false and then true, so the lock after unlocking comes from a change to
    // true.
    logind.setLockedHint(false);
    logind.setLockedHint(true);
    EXPECT_TRUE(locked());
    EXPECT_EQ(logind.inhibitorsHeld(), 1) << "no sleep is coming";
}

TEST_F(SessionLockTest, WhenInactivityClosesTheWalletTheProgramEnds)
{
    options.setInactivityEnabled(true);
    options.setInactivityCloses(true);
    follow();
    logind.prepareForSleep(true);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !ui.quitRequests.empty(); }));
    // A single quit request, with code 0.
    EXPECT_EQ(ui.quitRequests, std::vector<int>{0});
    EXPECT_EQ(logind.inhibitorsHeld(), 1) << "the inhibitor goes with the program";
}

TEST_F(SessionLockTest, AnOpenDialogClosesBeforeTheWalletLocks)
{
    follow();
    QDialog editor(frame.get());
    int result = -1;
    // A zero timer fires inside exec's event loop, so the Lock signal arrives while the dialog is
    // running modally.
    QTimer::singleShot(0, [this] { logind.lockSession(); });
    result = editor.exec();
    EXPECT_EQ(result, QDialog::Rejected) << "closed as with Cancel";
    EXPECT_TRUE(locked());
}

// Before a sleep too: the inhibitor goes once the wallet is locked, the editor waiting hidden.
TEST_F(SessionLockTest, AnEditorKeptOverTheLockWaitsForThePassword)
{
    follow();
    QDialog editor(frame.get());
    keepOverLock(editor);
    // The lambda runs inside editor.exec() below, with the editor as its context object.
    QTimer::singleShot(0, &editor, [&] {
        logind.prepareForSleep(true);
        EXPECT_TRUE(locked());
        EXPECT_TRUE(QTest::qWaitFor([this] { return logind.inhibitorsHeld() == 0; }));
        EXPECT_FALSE(editor.isVisible());
        EXPECT_TRUE(frame->keepsDialogs());
        unlock();
        EXPECT_TRUE(QTest::qWaitFor([&] { return editor.isVisible(); }));
        // Shown again, so that accepting ends its run also after a failed expectation.
        editor.show();
        editor.accept();
    });
    // Accepted only because the lambda accepted the editor after the wallet was unlocked again.
    EXPECT_EQ(editor.exec(), QDialog::Accepted);
    EXPECT_FALSE(frame->keepsDialogs());
}

TEST_F(SessionLockTest, TimeAsleepCountsAsInactivity)
{
    options.setInactivityEnabled(true);
    options.setInactivityMinutes(5);
    follow();
    // Restarts the inactivity period at its full five minutes.
    frame->restartInactivityTimer();

    // A short sleep the wallet did not hear coming: what is left of the five minutes is shorter by it.
    const int leftBefore = frame->inactivityTimer().remainingTime();
    asleep += 1min;
    logind.prepareForSleep(false);
    // One minute asleep takes 60000 ms off what was left; for example, 299000 ms left means an
    // interval of at most 239000.
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame->inactivityTimer().interval() <= leftBefore - 60000; }));
    EXPECT_TRUE(doc->isUnlocked());
    EXPECT_TRUE(frame->inactivityTimer().isActive());

    // A longer one uses up what was left.
    asleep += 5min;
    logind.prepareForSleep(false);
    EXPECT_TRUE(locked());
    EXPECT_EQ(frame->inactivityTimer().interval(), 5 * 60000) << "the next period is a whole one";
}

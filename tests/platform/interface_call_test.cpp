// Synchronous calls from a worker onto the interface thread, and their end
// when the window closes.

#include <QCoreApplication>
#include <QTest>
#include <QThread>

#include <atomic>
#include <thread>

#include "platform/interface_call.h"

class InterfaceCallTest : public QObject {
    Q_OBJECT

private slots:
    void workerCallRunsOnTheInterfaceThreadAndReturnsAfterIt() {
        InterfaceCall call;
        call.Open();
        QThread* ranOn = nullptr;
        bool finished = false;
        std::atomic<bool> returnedAfterRun{false};
        std::atomic<bool> returned{false};
        std::thread worker([&] {
            call.Run([&] {
                ranOn = QThread::currentThread();
                finished = true;
            });
            returnedAfterRun = finished;
            returned = true;
        });
        QTRY_VERIFY(returned);
        worker.join();
        QCOMPARE(ranOn, QThread::currentThread());
        QVERIFY(returnedAfterRun);
    }

    void callOnTheInterfaceThreadRunsAtOnce() {
        InterfaceCall call;
        call.Open();
        int runs = 0;
        call.Run([&] { ++runs; });
        QCOMPARE(runs, 1);  // no event was processed in between
    }

    void callsWhileClosedReturnWithoutRunning() {
        InterfaceCall call;
        int runs = 0;
        const auto count = [&] { ++runs; };
        call.Run(count);  // before the first opening
        std::thread(&InterfaceCall::Run, &call, count).join();
        call.Open();
        call.Close();
        call.Run(count);
        std::thread(&InterfaceCall::Run, &call, count).join();
        QCoreApplication::processEvents();
        QCOMPARE(runs, 0);

        call.Open();  // a window made anew takes calls again
        std::atomic<bool> returned{false};
        std::thread worker([&] {
            call.Run(count);
            returned = true;
        });
        QTRY_VERIFY(returned);
        worker.join();
        QCOMPARE(runs, 1);
    }

    // The interface thread closes without serving the call in between: the
    // worker must come back all the same, and the call must never run.
    void closingReleasesAPendingCall() {
        InterfaceCall call;
        call.Open();
        std::atomic<bool> calling{false};
        std::atomic<bool> ran{false};
        std::thread worker([&] {
            calling = true;
            call.Run([&] { ran = true; });
        });
        while (!calling) std::this_thread::yield();
        call.Close();
        worker.join();
        QCoreApplication::processEvents();
        QVERIFY(!ran);
    }
};

QTEST_MAIN(InterfaceCallTest)
#include "interface_call_test.moc"

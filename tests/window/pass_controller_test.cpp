// The pass controller: what a pass reports reaches the event thread in the
// order it was reported, boxes included, and the pass never waits for a box.
#include "window/pass_controller.h"
#include "tests/window/window_harness.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTest>

#include <atomic>
#include <stdexcept>
#include <thread>

using velmora::LogLine;
using velmora::NeedsFixRows;
using velmora::PassBox;
using velmora::PassController;
using velmora::PassRequest;
using velmora::PassSink;
using velmora::testing::wait_until;

namespace {

LogLine renamed(const char32_t* name) {
    return {.kind = LogLine::Kind::renamed, .name = name, .other = U"new"};
}

// What the controller's signals told, in order, one text per signal.
struct Told {
    QStringList steps;

    void listen(PassController& controller) {
        QObject::connect(
            &controller, &PassController::lines_reached,
            [this](const QString& lines, velmora::LogTag) {
                for (const QString& line : lines.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                    steps.append(line);
                }
            });
        QObject::connect(&controller, &PassController::rows_found, [this](NeedsFixRows& rows) {
            steps.append(QStringLiteral("rows %1").arg(rows.size()));
        });
        QObject::connect(&controller, &PassController::status_reached,
                         [this](const QString& text) { steps.append("status " + text); });
        QObject::connect(&controller, &PassController::box_reached,
                         [this](const PassBox&) { steps.append(QStringLiteral("box")); });
        QObject::connect(&controller, &PassController::finished,
                         [this] { steps.append(QStringLiteral("finished")); });
    }
};

}  // namespace

class PassControllerTest : public QObject {
    Q_OBJECT

private slots:
    void reports_arrive_in_order_with_the_box_among_them();
    void the_pass_goes_on_while_a_box_is_open();
    void a_second_stop_stops_the_refresh();
    void a_failing_pass_ends_with_an_error_line();
};

void PassControllerTest::reports_arrive_in_order_with_the_box_among_them() {
    PassController controller;
    Told told;
    told.listen(controller);
    controller.start({}, [](const PassRequest&, PassSink& sink) {
        sink.report(renamed(U"a"));
        NeedsFixRows rows;
        rows.add(velmora::NeedsFixRow::Kind::entry, "x:y", "x-y");
        sink.report(std::move(rows));
        sink.report(PassBox{.kind = PassBox::Kind::no_folder});
        sink.report(renamed(U"b"));
        sink.report(LogLine{.kind = LogLine::Kind::renamed_summary, .count = 2});
    });
    QVERIFY(wait_until([&] { return !controller.running(); }));
    QCOMPARE(told.steps, (QStringList{"rows 1", "Renamed: a  →  new", "box", "Renamed: b  →  new",
                                      "status --- 2 Files Renamed. Errors: 0 ---",
                                      "--- 2 Files Renamed. Errors: 0 ---", "finished"}));
}

// The box is shown on the event thread while the pass has already gone on to
// its end: what it reported after the box shows once the box is closed.
void PassControllerTest::the_pass_goes_on_while_a_box_is_open() {
    PassController controller;
    Told told;
    told.listen(controller);
    std::atomic<bool> pass_returned{false};
    QStringList shown_with_the_box;
    QObject::connect(&controller, &PassController::box_reached, [&](const PassBox&) {
        // A pass that waited for the box would never get here.
        while (!pass_returned.load()) std::this_thread::yield();
        QCoreApplication::processEvents();  // as a modal box's own loop does
        shown_with_the_box = told.steps;
    });
    controller.start({}, [&](const PassRequest&, PassSink& sink) {
        sink.report(renamed(U"before"));
        sink.report(PassBox{.kind = PassBox::Kind::cannot_read_folder});
        sink.report(renamed(U"after"));
        pass_returned = true;
    });
    QVERIFY(wait_until([&] { return !controller.running(); }));
    QCOMPARE(shown_with_the_box, (QStringList{"Renamed: before  →  new", "box"}));
    QCOMPARE(told.steps.mid(2), (QStringList{"Renamed: after  →  new", "finished"}));
}

void PassControllerTest::a_second_stop_stops_the_refresh() {
    PassController controller;
    std::atomic<int> stage{0};
    std::atomic<bool> stopped{false};
    std::atomic<bool> refresh_stopped{false};
    controller.start({}, [&](const PassRequest& request, PassSink&) {
        stage = 1;
        while (!request.stop.stop_requested()) std::this_thread::yield();
        stopped = true;
        stage = 2;
        while (!request.stop_refresh.stop_requested()) std::this_thread::yield();
        refresh_stopped = true;
    });
    QVERIFY(wait_until([&] { return stage == 1; }));
    controller.request_stop();
    QVERIFY(wait_until([&] { return stage == 2; }));
    QVERIFY(stopped);
    QVERIFY(!refresh_stopped);
    controller.request_stop();
    QVERIFY(wait_until([&] { return !controller.running(); }));
    QVERIFY(refresh_stopped);
}

void PassControllerTest::a_failing_pass_ends_with_an_error_line() {
    PassController controller;
    Told told;
    told.listen(controller);
    controller.start({}, [](const PassRequest&, PassSink& sink) {
        sink.report(renamed(U"a"));
        throw std::runtime_error("no memory for the list");
    });
    QVERIFY(wait_until([&] { return !controller.running(); }));
    QCOMPARE(told.steps,
             (QStringList{"Renamed: a  →  new", "ERROR: no memory for the list", "finished"}));
}

QTEST_MAIN(PassControllerTest)
#include "pass_controller_test.moc"

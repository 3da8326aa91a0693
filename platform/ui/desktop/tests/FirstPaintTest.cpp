// A window shown on a real X display without a window manager paints itself at once: what
// the screen holds where it stands is its own picture, not black. Runs under Xvfb, in a child
// process of this test program (Qt's platform is chosen once per process). The clicks that open
// the windows are either Qt's own synthesized events or real pointer input the X server sends
// (xdotool's XTest), which reaches the widgets through the X event dispatch as a clerk's does.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTest>
#include <QThread>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/desktop/tests/DesktopFixture.h"

extern char** environ;

namespace {

// The child's mode: "synthesized" or "x" (real X input through kXdotool).
constexpr const char* kChild = "ORVEX_FIRST_PAINT_CHILD";
constexpr const char* kXdotool = "ORVEX_FIRST_PAINT_XDOTOOL";

// Where a program is on the PATH; empty when it is not installed.
std::string FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string p = path ? path : "/usr/bin:/bin";
    for (size_t start = 0; start <= p.size();) {
        const size_t end = p.find(':', start);
        const std::string dir = p.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return {};
}

// The program with this process's environment, each NAME=VALUE of env in place of the inherited one.
pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env, posix_spawn_file_actions_t* io) {
    std::vector<std::string> a = args, e = env;
    std::vector<char*> argv, envp;
    for (auto& s : a) argv.push_back(s.data());
    argv.push_back(nullptr);
    for (auto& s : e) envp.push_back(s.data());
    for (char** v = environ; *v; ++v) {
        const std::string_view inherited(*v);
        const bool replaced = std::any_of(e.begin(), e.end(), [&](const std::string& s) {
            const size_t eq = s.find('=');
            return eq != std::string::npos && inherited.substr(0, eq + 1) == std::string_view(s).substr(0, eq + 1);
        });
        if (!replaced) envp.push_back(*v);
    }
    envp.push_back(nullptr);
    pid_t pid = 0;
    return posix_spawn(&pid, argv[0], io, nullptr, argv.data(), envp.data()) == 0 ? pid : -1;
}

// What the X server holds where the widget stands, read once the server has shown it. A loaded
// machine may take seconds to map and expose a window: the waits are bounded by time, not rounds.
QImage OnScreen(QWidget* w) {
    QWindow* window = w->windowHandle();
    QDeadlineTimer shown(60000);
    while (!(window && window->isExposed()) && !shown.hasExpired()) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
        window = w->windowHandle();
    }
    if (!window || !window->isExposed()) return {};
    QDeadlineTimer settle(250);
    while (!settle.hasExpired()) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    const QPoint at = w->mapToGlobal(QPoint(0, 0));
    return screen ? screen->grabWindow(0, at.x(), at.y(), w->width(), w->height()).toImage() : QImage();
}

// Faults of a picture a person would call black or blank.
std::string Blank(const QImage& shot) {
    if (shot.isNull()) return "never shown";
    long black = 0, all = 0;
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2, ++all) {
            const QRgb p = shot.pixel(x, y) & 0xFFFFFF;
            colours.insert(p);
            if (p == 0) ++black;
        }
    if (black * 2 >= all) return "mostly black";
    if (colours.size() <= 2) return "blank";
    return "";
}

// Faults of what the screen holds where the widget stands: black or blank, or another picture
// than the widget's own (what stood there before it, left unpainted).
std::string PictureFault(QWidget* w) {
    const QImage shot = OnScreen(w);
    if (std::string fault = Blank(shot); !fault.empty()) return fault;
    const QImage own = w->grab().toImage().convertToFormat(shot.format());
    if (own.size() != shot.size()) return "shown at another size";
    long differ = 0, all = 0;
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2, ++all)
            if ((shot.pixel(x, y) & 0xFFFFFF) != (own.pixel(x, y) & 0xFFFFFF)) ++differ;
    return differ * 20 > all ? "another picture than its own" : "";
}

std::string NotItsPicture(QWidget* w) {
    std::string fault = PictureFault(w);
    // A picture on its way to the server is not a fault: look again for a while.
    for (QDeadlineTimer again(10000); !fault.empty() && !again.hasExpired();) fault = PictureFault(w);
    return fault;
}

ui::Panel* ColouredPanel(desktoptest::DesktopFixture& d, ui::Form* form, const std::string& name) {
    auto* panel = new ui::Panel(form);
    panel->SetName(name);
    panel->SetParent(form);
    panel->SetAlign(ui::Align::alTop);
    panel->SetBounds(0, 0, 400, 60);
    panel->SetCaption("Faturamento de Entrada");
    panel->SetColor(ui::Color(0x00C0FFC0));
    auto* label = d.Add<ui::Label>(name + "_Label", nullptr, 20, 100, 200, 20);
    label->SetParent(form);
    label->SetCaption("Fornecedor");
    return panel;
}

// A left click in the middle of the widget, sent by the X server as a pointer would send it; the
// event loop goes on meanwhile, as it does for a clerk's click.
class RealClicks {
public:
    explicit RealClicks(std::string xdotool) : xdotool_(std::move(xdotool)) {}
    ~RealClicks() {
        for (pid_t pid : pids_) waitpid(pid, nullptr, 0);
    }
    void Click(QWidget* w) {
        const QPoint at = w->mapToGlobal(w->rect().center());
        // The server takes the move before the click; xdotool's --sync would wait on a pointer
        // that is already there.
        const pid_t pid =
            Spawn({xdotool_, "mousemove", std::to_string(at.x()), std::to_string(at.y()), "click", "1"}, {}, nullptr);
        if (pid > 0) pids_.push_back(pid);
        else ADD_FAILURE() << "xdotool did not start";
    }

private:
    std::string xdotool_;
    std::vector<pid_t> pids_;
};

// A modal form with a coloured panel, a button that opens what comes next, and OK.
struct ModalForm {
    ui::Form* form;
    ui::Button* next;
    ui::Button* ok;
};

ModalForm MakeModal(desktoptest::DesktopFixture& d, const std::string& name, const std::string& caption, int width,
                    int height) {
    ModalForm m{ui::Create<ui::Form>(&d.app), nullptr, nullptr};
    m.form->SetName(name);
    m.form->SetCaption(caption);
    m.form->SetBounds(0, 0, width, height);
    ColouredPanel(d, m.form, name + "_Panel");
    auto button = [&](const std::string& n, const std::string& text, int left) {
        auto* b = new ui::Button(m.form);
        b->SetName(name + n);
        b->SetParent(m.form);
        b->SetCaption(text);
        b->SetBounds(left, 200, 75, 25);
        return b;
    };
    m.next = button("_Next", "Grava", 8);
    m.ok = button("_OK", "OK", 100);
    m.ok->SetModalResult(ui::mrOk);
    return m;
}

// The child: shows a window, then from its event loop a modal window, from the modal's loop a
// second modal window and from the second's a message box, as a clerk's clicks open them (a
// title's editor from its list, its occurrence window, the box refusing to add), and reads back
// what the X server holds where each one is.
TEST(FirstPaint, ChildShowsTheWindowAndReadsTheScreen) {
    const char* mode = std::getenv(kChild);
    if (!mode) GTEST_SKIP() << "run by the two tests below";
    const bool real = std::string(mode) == "x";
    RealClicks pointer(real && std::getenv(kXdotool) ? std::getenv(kXdotool) : "");
    desktoptest::DesktopFixture d;
    // Clicks that never arrive would leave the modal loops waiting for ever.
    QTimer::singleShot(120000, qApp, [] {
        ADD_FAILURE() << "the clicks never reached the windows";
        std::_Exit(1);
    });
    ColouredPanel(d, d.form, "Panel1");
    d.ShowForm();
    QWidget* top = d.desktop.WidgetOf(*d.form);
    ASSERT_NE(top, nullptr);
    const QImage shot = OnScreen(top);
    EXPECT_EQ(Blank(shot), "") << "the window";
    if (!shot.isNull()) {
        EXPECT_EQ(shot.pixelColor(top->width() / 2, 30), QColor(0xC0, 0xFF, 0xC0)) << "the panel's colour";
    }

    auto* open = d.Add<ui::Button>("B_Abre", nullptr, 8, 200, 75, 25);
    open->SetCaption("Abre");
    const ModalForm editor = MakeModal(d, "F_Modal", "Título", 600, 400);
    const ModalForm inner = MakeModal(d, "F_Ocorrencia", "Ocorrência", 500, 300);
    std::string editorFault = "not run", innerFault = "not run", boxFault = "not run";
    bool closed = false;
    auto press = [&](QWidget* w) {
        if (real) pointer.Click(w);
        else QTest::mouseClick(w, Qt::LeftButton);
    };
    auto click = [&](ui::Control& c) {
        if (QWidget* w = d.desktop.WidgetOf(c)) press(w);
    };
    // Once the form is on screen: its picture, then the click on its next button.
    auto lookThenNext = [&](const ModalForm& m, std::string& fault) {
        QTimer::singleShot(0, qApp, [&d, &click, form = m.form, next = m.next, out = &fault] {
            QWidget* w = d.desktop.WidgetOf(*form);
            *out = w ? NotItsPicture(w) : "no widget";
            click(*next);
        });
    };
    inner.next->OnClick = [&](ui::Component*) {
        QTimer::singleShot(0, qApp, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            boxFault = box ? NotItsPicture(box) : "no message box";
            if (box) press(box->button(QMessageBox::Ok));
        });
        ui::MessageDlg("Título gravado.", ui::MsgDlgType::mtInformation, ui::mbOK, &d.app);
        QTimer::singleShot(0, qApp, [&] { click(*inner.ok); });
    };
    editor.next->OnClick = [&](ui::Component*) {
        lookThenNext(inner, innerFault);
        inner.form->ShowModal();
        QTimer::singleShot(0, qApp, [&] { click(*editor.ok); });
    };
    open->OnClick = [&](ui::Component*) {
        lookThenNext(editor, editorFault);
        editor.form->ShowModal();
        closed = true;
    };
    d.desktop.Sync();
    ASSERT_NE(d.desktop.WidgetOf(*open), nullptr);
    click(*open);
    // A click of the X server arrives through the event loop.
    while (!closed) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_EQ(editorFault, "") << "the modal window opened from the window";
    EXPECT_EQ(innerFault, "") << "the modal window opened from the modal window";
    EXPECT_EQ(boxFault, "") << "the message box opened from the second modal window";
    inner.form->Free();
    editor.form->Free();
}

// Runs the child under a fresh Xvfb in the given mode; its exit status.
int RunChildUnderXvfb(const std::string& xvfb, const std::string& mode, const std::string& xdotool) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    posix_spawn_file_actions_t io;
    posix_spawn_file_actions_init(&io);
    posix_spawn_file_actions_addclose(&io, fds[0]);
    posix_spawn_file_actions_adddup2(&io, fds[1], 3);
    posix_spawn_file_actions_addopen(&io, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // The server picks a free display and writes its number on descriptor 3.
    const pid_t server =
        Spawn({xvfb, "-displayfd", "3", "-screen", "0", "1366x768x24", "-nolisten", "tcp"}, {}, &io);
    posix_spawn_file_actions_destroy(&io);
    close(fds[1]);
    if (server <= 0) {
        close(fds[0]);
        return -1;
    }
    std::string display;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') display += c;
    close(fds[0]);
    if (display.empty()) {
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
        return -2;
    }
    const pid_t child = Spawn({"/proc/self/exe", "--gtest_filter=FirstPaint.ChildShowsTheWindowAndReadsTheScreen"},
                              {std::string(kChild) + "=" + mode, std::string(kXdotool) + "=" + xdotool,
                               "DISPLAY=:" + display, "QT_QPA_PLATFORM=xcb",
                               // the child runs its one test whatever CTest shard the parent is in
                               "GTEST_TOTAL_SHARDS=1", "GTEST_SHARD_INDEX=0",
                               // the X platform's D-Bus connection is left to the process's exit
                               "LSAN_OPTIONS=suppressions=/dev/null:detect_leaks=0"},
                              nullptr);
    int status = -1;
    if (child > 0) waitpid(child, &status, 0);
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    return child > 0 ? status : -1;
}

void ExpectChildPassed(int status, const char* what) {
    if (status == -2) GTEST_SKIP() << "Xvfb did not start here";
    ASSERT_NE(status, -1) << "the child or Xvfb could not be started";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << what << " (child output above)";
}

TEST(FirstPaint, WindowUnderXvfbIsNotBlack) {
    if (std::getenv(kChild)) GTEST_SKIP() << "the child's own run";
    const std::string xvfb = FindProgram("Xvfb");
    if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb)";
    ExpectChildPassed(RunChildUnderXvfb(xvfb, "synthesized", ""), "the windows' pictures under Xvfb");
}

// The clicks come from the X server, so each window opens inside the X event dispatch of the
// click before it (the modal window inside the window's, the message box inside the modal's).
TEST(FirstPaint, WindowsOpenedByRealClicksAreNotBlack) {
    if (std::getenv(kChild)) GTEST_SKIP() << "the child's own run";
    const std::string xvfb = FindProgram("Xvfb");
    if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb)";
    const std::string xdotool = FindProgram("xdotool");
    if (xdotool.empty()) GTEST_SKIP() << "xdotool is not installed (Debian package xdotool)";
    ExpectChildPassed(RunChildUnderXvfb(xvfb, "x", xdotool), "the windows' pictures under Xvfb, opened by X clicks");
}

}  // namespace

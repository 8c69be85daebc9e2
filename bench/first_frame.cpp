// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and memory of the game against a bare Qt window, measured from outside both programs.
//
//   first_frame RUNS GAME BARE     (on an X display without a window manager, in $DISPLAY)
//
// Each run starts the program, watches the X display for its window to be mapped, then reads one
// pixel of the window off the screen until it shows the program's first frame; the time from just
// before the program is spawned to that moment is the start-up. The window is then closed with
// WM_DELETE_WINDOW and the program's peak resident memory taken from wait4 (ru_maxrss). The runs
// alternate (game, bare, game, bare...) after one unmeasured warm-up run of each.
//
// The benchmark's builds of both programs mark the phases of their start-up on stderr (see
// app/toolkit/phases.h): each program gets the moment it was spawned in TAVIX_SPAWN_NS. The median
// of each phase's end and of the peak resident memory at that moment are printed side by side,
// with the first frame seen from outside.
#include "xwatch.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A program and a pixel that only its painted first frame shows at that place.
struct Program
{
    const char *name;
    std::string path;
    int x, y;
    std::uint32_t rgb;
};

// The end of a phase of start-up, and the peak resident memory then.
struct Phase
{
    std::string name;
    double ms;
    double peakMiB;
};

struct Sample
{
    double firstFrameMs;
    double peakMiB;
    std::vector<Phase> phases; // in the order the program marked them
};

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Waits for the program to end; kills it if it does not within the bound. Returns ru_maxrss in KiB.
long reap(pid_t pid, const Program &program)
{
    int status = 0;
    rusage usage{};
    const auto deadline = Clock::now() + 10s;
    while (wait4(pid, &status, WNOHANG, &usage) == 0) {
        if (Clock::now() > deadline) {
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &usage);
            throw std::runtime_error(std::string(program.name) + " did not end after its window was closed");
        }
        std::this_thread::sleep_for(2ms);
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(std::string(program.name) + " did not end with exit code 0");
    return usage.ru_maxrss;
}

// The program's stderr, read back after it ended: the phases it marked, other lines passed on.
class StderrPipe
{
public:
    StderrPipe()
    {
        if (pipe2(m_ends, O_CLOEXEC) != 0)
            throw std::runtime_error("cannot make a pipe");
        fcntl(m_ends[0], F_SETFL, O_NONBLOCK);
        posix_spawn_file_actions_init(&m_actions);
        posix_spawn_file_actions_adddup2(&m_actions, m_ends[1], STDERR_FILENO);
    }
    ~StderrPipe()
    {
        posix_spawn_file_actions_destroy(&m_actions);
        close(m_ends[0]);
        if (m_ends[1] >= 0)
            close(m_ends[1]);
    }
    StderrPipe(const StderrPipe &) = delete;
    StderrPipe &operator=(const StderrPipe &) = delete;

    const posix_spawn_file_actions_t *actions() const { return &m_actions; }
    void closeWriteEnd()
    {
        close(m_ends[1]);
        m_ends[1] = -1;
    }
    // Whatever is waiting in the pipe; called while the program runs, so that it never blocks.
    void drain()
    {
        char buffer[4096];
        ssize_t n = 0;
        while ((n = read(m_ends[0], buffer, sizeof buffer)) > 0)
            m_text.append(buffer, std::size_t(n));
    }
    // The lines "phase MS KIB NAME"; every other line goes on to this program's stderr.
    std::vector<Phase> phases()
    {
        drain();
        std::vector<Phase> marks;
        std::size_t from = 0;
        for (std::size_t end; (end = m_text.find('\n', from)) != std::string::npos; from = end + 1) {
            const std::string line = m_text.substr(from, end - from);
            double ms = 0;
            long kib = 0;
            int nameAt = 0;
            if (std::sscanf(line.c_str(), "phase %lf %ld %n", &ms, &kib, &nameAt) == 2 && nameAt > 0)
                marks.push_back({line.substr(std::size_t(nameAt)), ms, double(kib) / 1024.0});
            else
                std::fprintf(stderr, "%s\n", line.c_str());
        }
        return marks;
    }

private:
    int m_ends[2] = {-1, -1};
    posix_spawn_file_actions_t m_actions{};
    std::string m_text;
};

// The environment with the moment of the spawn added.
std::vector<char *> environmentWith(std::string &spawnedAt, Clock::time_point start)
{
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
    spawnedAt = "TAVIX_SPAWN_NS=" + std::to_string(ns);
    std::vector<char *> environment;
    for (char **entry = environ; *entry != nullptr; ++entry)
        environment.push_back(*entry);
    environment.push_back(spawnedAt.data());
    environment.push_back(nullptr);
    return environment;
}

Sample measure(XWatch &x, const Program &program)
{
    char *argv[] = {const_cast<char *>(program.path.c_str()), nullptr};
    pid_t pid = 0;
    StderrPipe errors;
    std::string spawnedAt;
    const auto start = Clock::now();
    std::vector<char *> environment = environmentWith(spawnedAt, start);
    if (posix_spawn(&pid, program.path.c_str(), errors.actions(), nullptr, argv, environment.data()) != 0)
        throw std::runtime_error("cannot start " + program.path);
    errors.closeWriteEnd();

    std::optional<xcb_window_t> window;
    while (!window) {
        if (msSince(start) > 30000 || waitpid(pid, nullptr, WNOHANG) != 0)
            throw std::runtime_error(std::string(program.name) + " showed no window");
        window = x.mappedWindowOf(pid, 5);
    }
    std::optional<std::uint32_t> seen;
    while ((seen = x.pixel(*window, program.x, program.y)) != program.rgb) {
        if (msSince(start) > 30000) {
            char text[16];
            std::snprintf(text, sizeof text, "%06X", seen.value_or(0));
            throw std::runtime_error(std::string(program.name) + " never painted its first frame: the probe shows " +
                                     (seen ? text : "nothing readable"));
        }
        std::this_thread::sleep_for(200us);
    }
    const double firstFrame = msSince(start);

    std::this_thread::sleep_for(300ms); // let the late events of a new window (focus, exposes) in
    errors.drain();
    x.askToClose(*window);
    const long peakKiB = reap(pid, program);
    return {firstFrame, double(peakKiB) / 1024.0, errors.phases()};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// Each phase's median end and peak resident memory, in the order the program marks them, then
// the first frame seen from outside and the peak over the whole run.
std::map<std::string, std::pair<double, double>> medianPhases(const std::vector<Sample> &samples,
                                                              std::vector<std::string> &order)
{
    std::map<std::string, std::pair<std::vector<double>, std::vector<double>>> marks;
    for (const Sample &sample : samples) {
        std::vector<Phase> phases = sample.phases;
        phases.push_back({"seen on the screen", sample.firstFrameMs, sample.peakMiB});
        for (const Phase &phase : phases) {
            if (!marks.count(phase.name) && std::find(order.begin(), order.end(), phase.name) == order.end())
                order.push_back(phase.name);
            marks[phase.name].first.push_back(phase.ms);
            marks[phase.name].second.push_back(phase.peakMiB);
        }
    }
    std::map<std::string, std::pair<double, double>> medians;
    for (const auto &[name, values] : marks)
        medians[name] = {median(values.first), median(values.second)};
    return medians;
}

// Both programs' phases side by side, the game's order first: the median end, the time since the
// program's previous phase, and the peak resident memory by then. "seen on the screen" is the first
// frame; its memory is the peak of the whole run (the window closed 300 ms after).
void printPhases(const std::vector<Sample> &game, const std::vector<Sample> &bare)
{
    std::vector<std::string> order;
    const auto gameMarks = medianPhases(game, order);
    const auto bareMarks = medianPhases(bare, order);
    if (order.size() <= 1)
        return;
    std::printf("phases, median (end and length in ms, peak resident memory in MiB):\n");
    std::printf("  %-22s %8s %7s %6s   %8s %7s %6s\n", "", "game end", "length", "peak", "bare end", "length", "peak");
    double previous[2] = {0, 0};
    for (const std::string &name : order) {
        std::printf("  %-22s", name.c_str());
        int side = 0;
        for (const auto *marks : {&gameMarks, &bareMarks}) {
            if (const auto found = marks->find(name); found != marks->end()) {
                const auto [end, peak] = found->second;
                std::printf(" %8.2f %7.2f %6.1f  ", end, end - previous[side], peak);
                previous[side] = end;
            } else {
                std::printf(" %8s %7s %6s  ", "", "", "");
            }
            ++side;
        }
        std::printf("\n");
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s RUNS GAME BARE\n", argv[0]);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    // The game: the bottom letter cell's colour, which its first frame shows and nothing before it.
    // The bare window: Qt's default window colour (Fusion style) in its bottom right corner.
    const std::vector<Program> programs{{"game", argv[2], 322, 340, 0x2EC0F1}, {"bare", argv[3], 375, 640, 0xEFEFEF}};
    try {
        XWatch x;
        for (const Program &program : programs)
            measure(x, program); // warm-up: the libraries into the page cache
        std::vector<std::vector<Sample>> samples(programs.size());
        for (int run = 0; run < runs; ++run)
            for (std::size_t p = 0; p < programs.size(); ++p) {
                samples[p].push_back(measure(x, programs[p]));
                std::printf("run %2d %-5s first frame %7.1f ms  peak RSS %6.1f MiB\n", run + 1, programs[p].name,
                            samples[p].back().firstFrameMs, samples[p].back().peakMiB);
            }
        std::vector<double> frame(programs.size()), memory(programs.size());
        for (std::size_t p = 0; p < programs.size(); ++p) {
            std::vector<double> f, m;
            for (const Sample &s : samples[p]) {
                f.push_back(s.firstFrameMs);
                m.push_back(s.peakMiB);
            }
            frame[p] = median(f);
            memory[p] = median(m);
        }
        printPhases(samples[0], samples[1]);
        std::printf("first frame  median of %d: game %.1f ms, bare %.1f ms, game/bare %.2f\n", runs, frame[0], frame[1],
                    frame[0] / frame[1]);
        std::printf("peak memory  median of %d: game %.1f MiB, bare %.1f MiB, game/bare %.2f\n", runs, memory[0],
                    memory[1], memory[0] / memory[1]);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "first_frame: %s\n", error.what());
        return 1;
    }
    return 0;
}
